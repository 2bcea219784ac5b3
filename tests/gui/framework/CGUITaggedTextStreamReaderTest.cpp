/*
 * Checks the reader that takes values from tagged text: how it converts the text between two tags,
 * how far it moves the stream, how it counts lines and when it throws. The fixture creates the
 * reader for each test, and Bind gives it a new text. The last test stands apart from the fixture
 * and sends one sequence of values through the writer and back through the binary and the tagged
 * reader. Reads must follow the order of the writes, since tag names are not compared.
 */
#include "gui/framework/CGUITaggedTextStreamReader.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/errors/CGUIStreamingException.h"
#include "tests/gui/framework/GuiFilesFixture.h"
#include "tests/support/writers/GuiStreamWriter.h"

namespace {

using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;

class TaggedReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(CGUITaggedTextStreamReader::CreateInstance(), 1);
        reader = CGUIStreamReader::GetInstance();
    }
    // Deletes the instance made in SetUp, so that no test hands its reader and last text on to the
    // next.
    void TearDown() override { CGUITaggedTextStreamReader::DeleteInstance(); }
    void Bind(const std::string& text) {
        stream = std::make_unique<BytesStream>(text);
        // Also sets the line count back to 1, which is why expected line numbers can be counted
        // from the start of each bound text.
        reader->SetStream(&stream->file);
    }

    CGUIStreamReader* reader = nullptr;
    std::unique_ptr<BytesStream> stream;
};

}  // namespace

TEST_F(TaggedReaderTest, ConvertsTheValueText) {
    using Read = std::function<int64_t(CGUIStreamReader&)>;
    const Read readInt = [](CGUIStreamReader& r) { return r.ReadInt(); };
    const Read readHex = [](CGUIStreamReader& r) { return r.ReadHex(); };
    const Read readShort = [](CGUIStreamReader& r) { return r.ReadShort(); };
    const Read readBool = [](CGUIStreamReader& r) { return r.ReadBool() ? 1 : 0; };
    struct Case {
        std::string element;
        Read read;
        int64_t expected;
    };
    // Shorts keep the low 16 bits without a sign: -1 gives 65535 and 70000 gives 4464. Ints stop
    // at 2147483647 instead of wrapping, and a bool is true only for exactly "true". Hex drops two
    // characters unseen, so "56AB" is read as AB.
    const Case cases[] = {
        {"<a>0x7F80</a>", readHex, 0x7F80},
        {"<a>56AB</a>", readHex, 0xAB},  // the first two bytes are always skipped
        {"<a>0xffffffff</a>", readHex, 0xFFFFFFFF},
        {"<a>7</a>", readHex, 0},  // too short to hold the prefix
        {"<a></a>", readHex, 0},
        {"<a>True</a>", readBool, 0},
        {"<a> true</a>", readBool, 0},
        {"<a>true </a>", readBool, 0},
        {"<a>true</a>", readBool, 1},
        {"<a>-1</a>", readShort, 65535},
        {"<a>70000</a>", readShort, 70000 - 65536},
        {"<a></a>", readInt, 0},
        {"<a>abc</a>", readInt, 0},
        {"<a>\n  -42x</a>", readInt, -42},
        {"<a>5</b>", readInt, 5},  // tag names are free
        {"junk <Int attr=\"1\">12</Int junk>", readInt, 12},
        {"<a>99999999999</a>", readInt, 2147483647},
    };
    for (const Case& c : cases) {
        Bind(c.element);
        EXPECT_EQ(c.read(*reader), c.expected) << c.element;
    }
    // -2.25e1 is -22.5. Strings are not trimmed: the leading blank and the line feed belong to the
    // value.
    Bind("<f>-2.25e1</f><s> a b\n</s>");
    EXPECT_EQ(reader->ReadFloat(), -22.5f);
    EXPECT_STREQ(reader->ReadString().GetUtf8(), " a b\n");

    // Between reads the stream stands right after the element or tag read.
    Bind("<a>7</a><b>8</b>rest of the file");
    EXPECT_EQ(reader->ReadInt(), 7);
    // "<a>7</a>" is 8 bytes long, so nothing of the next element has been consumed.
    EXPECT_EQ(stream->file.GetPosition(), 8u);
    // Takes just the tag "<b>" and leaves its value in the stream.
    reader->ReadComment();
    EXPECT_EQ(ReadRest(&stream->file), "8</b>rest of the file");
}

TEST_F(TaggedReaderTest, CountsEveryLineFeedItConsumes) {
    Bind("<Dialog>\n<v>\n7\n</v>\n\n\n<>\n<w>8</w>");
    reader->ReadComment();
    // Still 1, because the line feed after "<Dialog>" is left for the next read.
    EXPECT_EQ(reader->GetLineNumber(), 1);
    EXPECT_EQ(reader->ReadInt(), 7);  // opening tag, value and closing tag on three lines
    // Three line feeds were passed: the one before "<v>", the one after it and the one after the
    // 7. The one behind "</v>" waits for the next read.
    EXPECT_EQ(reader->GetLineNumber(), 4);
    reader->ReadComment();  // an empty tag ends at its second byte
    EXPECT_EQ(reader->GetLineNumber(), 7);
    EXPECT_EQ(reader->ReadInt(), 8);
    EXPECT_EQ(reader->GetLineNumber(), 8);
    // Binding the same stream again restarts the count, even though the file stands at its end.
    reader->SetStream(&stream->file);
    EXPECT_EQ(reader->GetLineNumber(), 1);
}

TEST_F(TaggedReaderTest, WithoutAStreamTheLastTextIsConvertedAgain) {
    Bind("<a>7</a>");
    EXPECT_EQ(reader->ReadInt(), 7);
    reader->ReleaseStream();
    // No stream is bound now, so the 7 can only come from the text kept from the last element.
    EXPECT_EQ(reader->ReadInt(), 7);
    // Has no result to check; it must simply return without throwing.
    reader->ReadComment();
}

// The end of the stream anywhere inside an element, or an overlong value, stops the read.
TEST_F(TaggedReaderTest, CutOrOverlongElementsThrowWithTheLine) {
    struct Case {
        std::string text;
        int line;
    };
    // The expected line is 1 plus the line feeds consumed before the failure: "<Int>12\n<" passes
    // one and reports 2. A value of 1024 characters is already too long, while 1023 still fit, as
    // the last check shows.
    const Case cases[] = {
        {"", 1},
        {"no tag at all\n", 2},
        {"\n<Int", 2},
        {"<Int>12", 1},
        {"<Int>12\n<", 2},
        {"<Int>12</Int", 1},
        {"<Int>" + std::string(1024, '9') + "</Int>", 1},
        {"\n\n<Text>" + std::string(2000, 'x') + "</Text>", 3},
    };
    for (const Case& c : cases) {
        Bind(c.text);
        try {
            (void)reader->ReadInt();
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would end the
            // test. The text is cut to 20 characters because some cases are thousands long.
            ADD_FAILURE() << c.text.substr(0, 20) << ": no exception";
        } catch (const CGUIStreamingException& e) {
            EXPECT_EQ(e.GetLineNumber(), c.line) << c.text.substr(0, 20);
        }
    }
    // A comment cut inside its tag as well.
    Bind("<Dia");
    EXPECT_THROW(reader->ReadComment(), CGUIStreamingException);
    // The longest value that fits.
    Bind("<s>" + std::string(1023, 'y') + "</s>");
    EXPECT_EQ(reader->ReadString().GetByteLength(), 1023u);
}

// The kit's writer and both readers agree on every value in either format.
TEST(GuiStreamWriterTest, BothFormatsReadBackThroughTheirReaders) {
    for (const GuiStreamFormat format : {GuiStreamFormat::Binary, GuiStreamFormat::TaggedText}) {
        GuiStreamWriter w(format);
        w.Tag("Values").Int(-123456).Hex(0x00A0B0C0).Float(3.14159f).Short(-2).Bool(true).Bool(false);
        // The literal is split before the "e" because a hex escape takes every hex digit that
        // follows; unsplit, \x9Fe would be one escape.
        w.String("Gr\xC3\xBC\xC3\x9F" "e").String("").Tag("/Values");
        ASSERT_EQ(w.Error(), "");
        const bool tagged = format == GuiStreamFormat::TaggedText;
        // Each round creates its own reader and deletes it at the end, so that GetInstance returns
        // the reader of the format under test.
        ASSERT_EQ(tagged ? CGUITaggedTextStreamReader::CreateInstance() : CGUIBinaryStreamReader::CreateInstance(), 1);
        CGUIStreamReader& r = *CGUIStreamReader::GetInstance();
        BytesStream stream(w.Bytes());
        r.SetStream(&stream.file);
        r.ReadComment();
        EXPECT_EQ(r.ReadInt(), -123456);
        EXPECT_EQ(r.ReadHex(), 0x00A0B0C0u);
        EXPECT_EQ(r.ReadFloat(), 3.14159f);
        // The one value on which the readers differ: binary keeps the sign, tagged text gives
        // 65536 - 2 = 65534.
        EXPECT_EQ(r.ReadShort(), tagged ? 65534 : -2);
        EXPECT_TRUE(r.ReadBool());
        EXPECT_FALSE(r.ReadBool());
        EXPECT_STREQ(r.ReadString().GetUtf8(), "Gr\xC3\xBC\xC3\x9F" "e");
        EXPECT_STREQ(r.ReadString().GetUtf8(), "");
        r.ReadComment();
        EXPECT_EQ(r.GetLineNumber(), tagged ? 10 : 1);
        if (tagged) {
            CGUITaggedTextStreamReader::DeleteInstance();
        } else {
            CGUIBinaryStreamReader::DeleteInstance();
        }
    }
    // A "<" would end the value early for the tagged reader, so the writer reports an error. It
    // also refuses a line feed inside a binary string.
    EXPECT_EQ(GuiStreamWriter(GuiStreamFormat::TaggedText).String("a<b").Error(), "value text holds '<': a<b");
    EXPECT_NE(GuiStreamWriter(GuiStreamFormat::Binary).String("a\nb").Error(), "");
    EXPECT_EQ(GuiStreamWriter(GuiStreamFormat::TaggedText).Int(5, "v").Text(), "<v>5</v>\n");
}
