/*
 * Feeds hand-made byte sequences to the binary stream reader and checks both the values returned
 * and how many bytes were taken. The fixture creates the reader, which also becomes the current
 * one, and Bind points it at a fresh stream for each input. Truncated values must raise
 * CGUIStreamingException, since this format has no tags by which a reader could find its place
 * again. The last test works without the fixture and follows how creating, selecting and deleting
 * the binary and tagged text readers changes the current instance.
 */
#include "gui/framework/CGUIBinaryStreamReader.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/errors/CGUIStreamingException.h"
#include "tests/gui/framework/GuiFilesFixture.h"
#include "tests/support/writers/GuiStreamWriter.h"

namespace {

using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;
using testsupport::GuiStringEnd;

class BinaryReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A result of 1 means a new reader was made; 0 would mean that an earlier test left one
        // behind.
        ASSERT_EQ(CGUIBinaryStreamReader::CreateInstance(), 1);
        reader = CGUIStreamReader::GetInstance();
    }
    void TearDown() override { CGUIBinaryStreamReader::DeleteInstance(); }
    // The fixture keeps the stream alive while the reader uses it. Binding again frees the
    // previous stream, so SetStream has to follow before the next read.
    void Bind(std::vector<uint8_t> bytes) {
        stream = std::make_unique<BytesStream>(std::move(bytes));
        reader->SetStream(&stream->file);
    }
    uint32_t Consumed() { return stream->file.GetPosition(); }

    CGUIStreamReader* reader = nullptr;
    std::unique_ptr<BytesStream> stream;
};

}  // namespace

TEST_F(BinaryReaderTest, ReadsLittleEndianValuesWithoutTags) {
    // The 14 bytes split into 4, 2, 1, 1, 2 and 4: 78 56 00 00 is 0x5678, FF FF is -1, 02 counts
    // as true because it is not zero, 00 is false, 80 7F is 0x7F80 and 00 00 C0 3F is 0x3FC00000,
    // or 1.5. ReadComment takes no bytes.
    Bind({0x78, 0x56, 0x00, 0x00, 0xFF, 0xFF, 0x02, 0x00, 0x80, 0x7F, 0x00, 0x00, 0xC0, 0x3F});
    EXPECT_EQ(reader->ReadInt("ignored"), 0x5678);
    EXPECT_EQ(reader->ReadShort(), -1);
    reader->ReadComment("nothing");
    EXPECT_TRUE(reader->ReadBool());
    EXPECT_FALSE(reader->ReadBool());
    EXPECT_EQ(reader->ReadShort(), 0x7F80);
    EXPECT_EQ(reader->ReadFloat(), 1.5f);
    EXPECT_EQ(reader->GetLineNumber(), 1);
}

TEST_F(BinaryReaderTest, StringsEndWithZeroOrALineEndAndOneMoreByte) {
    struct Case {
        std::string bytes;
        std::string text;
        uint32_t consumed;
    };
    // Strings with an inner zero get an explicit length, because the literal alone would stop at
    // that zero. The runs of 63 and 64 letters put the line end on either side of a 64-byte
    // border: 63 + 2 = 65 and 64 + 2 = 66 bytes are taken.
    const Case cases[] = {
        {std::string("abc\0X", 5), "abc", 4},
        {"abc\r\nX", "abc", 5},
        {"abc\nXY", "abc", 5},  // the byte after a line feed goes too
        {"abc\rXY", "abc", 5},
        {std::string("\0X", 2), "", 1},
        {"abc\n", "abc", 4},  // the missing byte at the very end is forgiven
        {std::string(63, 'a') + "\r\nX", std::string(63, 'a'), 65},  // a line end across the read chunks
        {std::string(64, 'a') + "\nYX", std::string(64, 'a'), 66},
    };
    for (const Case& c : cases) {
        Bind(std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
        EXPECT_STREQ(reader->ReadString().GetUtf8(), c.text.c_str()) << c.bytes;
        // The next value starts where this string stopped, so one byte too many or too few would
        // spoil everything read after it.
        EXPECT_EQ(Consumed(), c.consumed) << c.bytes;
    }
}

TEST_F(BinaryReaderTest, OverlongTextKeeps1023BytesAndDropsThe1024th) {
    const std::string text = std::string(1023, 'a') + "b" + "cdefgh";
    Bind(GuiStreamWriter(GuiStreamFormat::Binary).String(text).Int(7).Bytes());
    EXPECT_EQ(std::string(reader->ReadString().GetUtf8()), std::string(1023, 'a'));
    // The rest of a long text is not skipped: after 1023 letters are kept and the b is lost, the
    // following read returns what remains up to the zero, and the integer behind it is still
    // aligned.
    EXPECT_STREQ(reader->ReadString().GetUtf8(), "cdefgh");
    EXPECT_EQ(reader->ReadInt(), 7);
}

// A value cut by the end of the stream fails instead of reading as zero.
TEST_F(BinaryReaderTest, ValueCutByTheEndThrowsTheStreamingException) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::function<void(CGUIStreamReader&)> read;
    };
    // The last case must pass its first read and fail on the second, which shows that a complete
    // value at the very end is accepted.
    const std::vector<Case> cases = {
        {"int of 3 bytes", {1, 2, 3}, [](CGUIStreamReader& r) { (void)r.ReadInt(); }},
        {"hex of 0 bytes", {}, [](CGUIStreamReader& r) { (void)r.ReadHex(); }},
        {"float of 2 bytes", {1, 2}, [](CGUIStreamReader& r) { (void)r.ReadFloat(); }},
        {"short of 1 byte", {1}, [](CGUIStreamReader& r) { (void)r.ReadShort(); }},
        {"bool of 0 bytes", {}, [](CGUIStreamReader& r) { (void)r.ReadBool(); }},
        {"string without end", {'a', 'b'}, [](CGUIStreamReader& r) { (void)r.ReadString(); }},
        {"second int", {1, 0, 0, 0}, [](CGUIStreamReader& r) { (void)r.ReadInt(), (void)r.ReadInt(); }},
    };
    for (const Case& c : cases) {
        // The same reader serves the whole table, so a thrown exception must leave it fit to take
        // another stream.
        Bind(c.bytes);
        try {
            c.read(*reader);
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const CGUIStreamingException& e) {
            EXPECT_EQ(e.GetLineNumber(), 1) << c.what;
        }
    }
    // Reading with no stream bound is reported by the same exception type.
    reader->ReleaseStream();
    EXPECT_THROW((void)reader->ReadInt(), CGUIStreamingException);
}

TEST(StreamReaderInstancesTest, OneOfEachKindAndTheCurrentOneFollowsThem) {
    // Holds only if earlier tests in this process deleted their readers.
    ASSERT_EQ(CGUIStreamReader::GetInstance(), nullptr);
    EXPECT_EQ(CGUIBinaryStreamReader::SetAsCurrent(), 0);
    ASSERT_EQ(CGUIBinaryStreamReader::CreateInstance(), 1);
    CGUIStreamReader* binary = CGUIStreamReader::GetInstance();
    ASSERT_NE(binary, nullptr);
    EXPECT_EQ(CGUIBinaryStreamReader::CreateInstance(), 0);
    EXPECT_EQ(CGUIStreamReader::GetInstance(), binary);

    // Both kinds can exist side by side; creating one makes it current, and the other has to be
    // chosen again with SetAsCurrent.
    ASSERT_EQ(CGUITaggedTextStreamReader::CreateInstance(), 1);
    CGUIStreamReader* tagged = CGUIStreamReader::GetInstance();
    EXPECT_NE(tagged, binary);
    EXPECT_EQ(CGUITaggedTextStreamReader::CreateInstance(), 0);
    EXPECT_EQ(CGUIBinaryStreamReader::SetAsCurrent(), 1);
    EXPECT_EQ(CGUIStreamReader::GetInstance(), binary);
    // Deleting a reader that is not current leaves the current one.
    CGUITaggedTextStreamReader::DeleteInstance();
    EXPECT_EQ(CGUIStreamReader::GetInstance(), binary);
    // Selecting a kind that has no instance returns 0 and leaves the current reader in place.
    EXPECT_EQ(CGUITaggedTextStreamReader::SetAsCurrent(), 0);
    EXPECT_EQ(CGUIStreamReader::GetInstance(), binary);
    CGUIBinaryStreamReader::DeleteInstance();
    EXPECT_EQ(CGUIStreamReader::GetInstance(), nullptr);
    CGUIBinaryStreamReader::DeleteInstance();  // nothing to delete
}
