/*
 * Checks the way between files and trees: bytes are read from a temporary device root, decoded,
 * parsed, printed, encoded and written back. The fixture's root holds the files for the load and
 * save tests, and its teardown clears the process-wide rename hook. The encoding tests need no
 * files and compare the direct byte routes with the longer route through wide text. Two rules run
 * through all of it: input that is not valid UTF-8 still decodes to characters, and a failed save
 * leaves the existing file as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/xml/XmlDeclaration.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlElement.h"
#include "foundation/xml/XmlFile.h"
#include "platform/text/TextConvert.h"
#include "foundation/xml/XmlText.h"
#include "platform/files/File.h"
#include "tests/foundation/xml/XmlTestHelpers.h"
#include "tests/support/TempDeviceRoot.h"

using xmltest::Compact;

namespace {

// Puts the byte order mark first and then the two bytes of each unit in the order it announces:
// U+20AC becomes AC 20 in little endian and 20 AC in big endian. A character beyond U+FFFF is
// already two units in the string, and their order stays the same in both forms.
std::string Utf16Bytes(const std::u16string& text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

std::string AsString(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Returns the value of the root's first child, or a placeholder when there is no root or child, so
// that a comparison fails with a readable text instead of following a null pointer.
std::wstring RootText(XmlDocument& document) {
    const XmlElement* root = document.FirstChildElement();
    if (root == nullptr || root->FirstChild() == nullptr) return L"<none>";
    return root->FirstChild()->Value().str();
}

class XmlFileTest : public ::testing::Test {
protected:
    // The hook outlives a test, so it is reset here even when an assertion leaves the test early;
    // otherwise later saves would go on failing.
    void TearDown() override { SetXmlRenameHookForTesting(nullptr); }
    TempDeviceRoot root_;
};

}  // namespace

TEST_F(XmlFileTest, MissingFileIsErrorTwoEmptyFileIsNoError) {
    XmlDocument document;
    EXPECT_FALSE(document.LoadFile(L"\\Missing.xml"));
    EXPECT_TRUE(document.Error());
    EXPECT_EQ(document.ErrorId(), 2);
    EXPECT_EQ(document.ErrorDesc().str(), L"Failed to open file");
    EXPECT_EQ(document.Value().str(), L"\\Missing.xml");

    root_.WriteFile(L"\\Empty.xml", std::string());
    XmlDocument fresh;
    // An empty file makes LoadFile return false without recording an error, unlike Parse with
    // empty text, which records 13. A caller has to look at the return value as well as at
    // Error().
    EXPECT_FALSE(fresh.LoadFile(L"\\Empty.xml"));
    EXPECT_FALSE(fresh.Error());

    // Only the first error is kept: a failed open after a failed parse keeps the parse's.
    XmlDocument earlier;
    earlier.Parse(L"", nullptr);
    EXPECT_FALSE(earlier.LoadFile(L"\\Missing.xml"));
    EXPECT_EQ(earlier.ErrorId(), 13);
}

TEST_F(XmlFileTest, LoadReplacesTheTreeAndFailsOnTruncatedFiles) {
    root_.WriteFile(L"\\Card\\Settings.xml", std::string("<Settings><A>1</A></Settings>\n"));
    XmlDocument document;
    // The path differs from the written one in case and is still found, and the document keeps the
    // spelling it was asked for.
    ASSERT_TRUE(document.LoadFile(L"\\card\\SETTINGS.XML"));
    EXPECT_EQ(Compact(document), L"<Settings><A>1</A></Settings>");
    EXPECT_EQ(document.Value().str(), L"\\card\\SETTINGS.XML");

    struct Case {
        const char* bytes;
        int code;
    };
    const Case cases[] = {
        {"<Settings><A b=\"1\" b=\"2\">1</A></Settings>", 7},
        {"<Settings><A>1</A><B ", 4},
        {"<?xml version=\"1.0\" ", 12},
        {"<Settings><A>1</A>", 6},
    };
    // One document is reused for all cases. As the first error recorded is the one kept, the
    // changing codes 7, 4, 12 and 6 show that each load clears the previous error before it
    // parses.
    for (const Case& c : cases) {
        root_.WriteFile(L"\\Bad.xml", std::string(c.bytes));
        EXPECT_FALSE(document.LoadFile(L"\\Bad.xml")) << c.bytes;
        EXPECT_EQ(document.ErrorId(), c.code) << c.bytes;
    }
    // A tail of zeros, as a crash can leave it, ends the text inside the root.
    root_.WriteFile(L"\\Bad.xml", std::string("<Settings><A>1</A>\0\0\0\0</Settings>", 33));
    // The 33 bytes are 18 up to the zeros, 4 zeros and 11 for the end tag. The length is given
    // explicitly because a plain C string would stop at the first zero. The parser does not see
    // the end tag, hence error 6 for the unfinished root.
    EXPECT_FALSE(document.LoadFile(L"\\Bad.xml"));
    EXPECT_EQ(document.ErrorId(), 6);

    root_.WriteFile(L"\\Blank.xml", std::string(" \r\n "));
    // White space alone loads successfully as an empty document, and the error and tree of the
    // failed load before it are gone.
    EXPECT_TRUE(document.LoadFile(L"\\Blank.xml"));
    EXPECT_EQ(document.FirstChild(), nullptr);
}

TEST_F(XmlFileTest, ReadsEveryEncodingTheDeviceMeets) {
    struct Case {
        const char* what;
        std::string bytes;
        std::wstring text;
    };
    const std::u16string utf16 = u"<A>\u00E4\u20AC\U0001F600</A>";
    // Bytes that form no valid UTF-8 are read as Windows-1252, and this is decided sequence by
    // sequence, not for the whole file. In the mixed case C3 A4 is valid and gives U+00E4, then
    // the lone E4 gives U+00E4 again. The cut sequence E2 82 becomes two characters, U+00E2 and
    // U+201A.
    const Case cases[] = {
        {"UTF-8", "<A>Gr\xC3\xBC\xC3\x9F\xE2\x82\xAC\xF0\x9F\x98\x80</A>", L"Gr\u00FC\u00DF\u20AC\U0001F600"},
        {"UTF-8 with mark", "\xEF\xBB\xBF<A>\xC3\xA4</A>", L"\u00E4"},
        {"UTF-16LE", Utf16Bytes(utf16, false), L"\u00E4\u20AC\U0001F600"},
        {"UTF-16BE", Utf16Bytes(utf16, true), L"\u00E4\u20AC\U0001F600"},
        {"Windows-1252", "<A>Gr\xFC\xDF \x80\x96</A>", L"Gr\u00FC\u00DF \u20AC\u2013"},
        {"mixed", "<A>\xC3\xA4\xE4</A>", L"\u00E4\u00E4"},
        {"cut sequence", "<A>\xE2\x82</A>", L"\u00E2\u201A"},
        {"overlong", "<A>\xC0\xAF</A>", L"\u00C0\u00AF"},
    };
    for (const Case& c : cases) {
        root_.WriteFile(L"\\In.xml", c.bytes);
        XmlDocument document;
        ASSERT_TRUE(document.LoadFile(L"\\In.xml")) << c.what << " error " << document.ErrorId();
        EXPECT_EQ(RootText(document), c.text) << c.what;
    }
}

TEST_F(XmlFileTest, SaveWritesUtf8WithoutMarkAndReadsBackExactly) {
    XmlDocument document;
    document.LinkEndChild(std::make_unique<XmlDeclaration>(L"1.0", L"UTF-8", L""));
    auto settings = std::make_unique<XmlElement>(L"Settings");
    auto name = std::make_unique<XmlElement>(L"Name");
    // The entity is stored as written and must not be escaped a second time on saving. The
    // no-break space after the ordinary one must survive loading, so it does not count as white
    // space to be collapsed.
    name->LinkEndChild(std::make_unique<XmlText>(L"Gr\u00FC\u00DF \u20AC\U0001F600 &amp; \u00A0x"));
    // Name gets its text before it is moved into Settings, because the local pointer is null after
    // the move.
    settings->LinkEndChild(std::move(name));
    settings->LinkEndChild(std::make_unique<XmlElement>(L"Empty"));
    document.LinkEndChild(std::move(settings));

    ASSERT_TRUE(document.SaveFile(L"\\Out.xml"));
    const std::string saved = AsString(root_.ReadFile(L"\\Out.xml"));
    EXPECT_EQ(saved,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
              "<Settings>\n"
              "    <Name>Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC\xF0\x9F\x98\x80 &amp; \xC2\xA0x</Name>\n"
              "    <Empty />\n"
              "</Settings>\n");

    XmlDocument loaded;
    ASSERT_TRUE(loaded.LoadFile(L"\\Out.xml"));
    EXPECT_EQ(loaded.PrintToString(), document.PrintToString());
    // Saving what was loaded gives the same bytes, so repeated load and save cycles do not let a
    // file drift.
    ASSERT_TRUE(loaded.SaveFile(L"\\Out2.xml"));
    EXPECT_EQ(AsString(root_.ReadFile(L"\\Out2.xml")), saved);
}

TEST_F(XmlFileTest, OldCodePageFileIsSavedAsUtf8WithTheSameText) {
    root_.WriteFile(L"\\Old.xml", std::string("<A>M\xFCller \x80</A>"));
    XmlDocument document;
    ASSERT_TRUE(document.LoadFile(L"\\Old.xml"));
    // The file is overwritten under its own name: the single byte FC becomes C3 BC and 80 becomes
    // E2 82 AC, after which the text still reads the same.
    ASSERT_TRUE(document.SaveFile(L"\\Old.xml"));
    EXPECT_EQ(AsString(root_.ReadFile(L"\\Old.xml")), "<A>M\xC3\xBCller \xE2\x82\xAC</A>\n");
    XmlDocument again;
    ASSERT_TRUE(again.LoadFile(L"\\Old.xml"));
    EXPECT_EQ(RootText(again), L"M\u00FCller \u20AC");
}

TEST_F(XmlFileTest, FailedSaveLeavesTheOldFileWhole) {
    root_.WriteFile(L"\\Keep.xml", std::string("<Old/>\n"));
    auto document = xmltest::Parsed(L"<New>1</New>");

    // A hook that returns false stands for a rename that fails. The save works by writing a
    // temporary file and renaming it over the target, so at this point the old content must be
    // intact and the temporary file removed.
    SetXmlRenameHookForTesting([](const std::wstring&, const std::wstring&) { return false; });
    EXPECT_FALSE(document->SaveFile(L"\\Keep.xml"));
    SetXmlRenameHookForTesting(nullptr);
    EXPECT_EQ(AsString(root_.ReadFile(L"\\Keep.xml")), "<Old/>\n");
    EXPECT_FALSE(platform::FileExists(XmlTemporaryPath(L"\\Keep.xml")));

    // A missing folder makes the save fail; it is not created on the way.
    EXPECT_FALSE(document->SaveFile(L"\\NoSuchFolder\\Keep.xml"));

    // Saving under another case replaces the existing file. The count below must be 1, which rules
    // out both a second file beside Keep.xml and a leftover temporary one.
    ASSERT_TRUE(document->SaveFile(L"\\KEEP.xml"));
    EXPECT_EQ(AsString(root_.ReadFile(L"\\Keep.xml")), "<New>1</New>\n");
    EXPECT_FALSE(platform::FileExists(XmlTemporaryPath(L"\\Keep.xml")));
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(root_.Path())) ++files;
    EXPECT_EQ(files, 1u);
}

// Encoding and decoding work on runs of ASCII at a time; what stands next to a run, at any
// offset inside it, must come out the same as character by character.
TEST(XmlFileEncodingTest, CharactersBesideAsciiRunsAtEveryOffset) {
    struct Case {
        const char* name;
        std::string bytes;   // inserted into an ASCII run
        std::wstring text;   // what it decodes to
        std::string saved;   // what that text is written as
    };
    // The cases sit on both sides of the limits of UTF-8. ED 9F BF is the last code point before
    // the surrogates and decodes as one character, while ED A0 80 would be a surrogate and falls
    // back to three single characters. Likewise F4 8F BF BF is the highest code point, and F4 90
    // 80 80 lies beyond it. A byte that Windows-1252 leaves undefined, such as 81, keeps its value
    // as U+0081.
    const Case cases[] = {
        {"two-byte", "\xC3\xA9", L"\u00E9", "\xC3\xA9"},
        {"three-byte", "\xE2\x82\xAC", L"\u20AC", "\xE2\x82\xAC"},
        {"four-byte", "\xF0\x9F\x98\x80", L"\U0001F600", "\xF0\x9F\x98\x80"},
        {"stray byte as code page 1252", "\x80", L"\u20AC", "\xE2\x82\xAC"},
        {"cut-off sequence", "\xE2\x82", L"\u00E2\u201A", "\xC3\xA2\xE2\x80\x9A"},
        {"encoded surrogate", "\xED\xA0\x80", L"\u00ED\u00A0\u20AC", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"C0 lead", "\xC0\xAF", L"\u00C0\u00AF", "\xC3\x80\xC2\xAF"},
        {"F5 lead", "\xF5\x80", L"\u00F5\u20AC", "\xC3\xB5\xE2\x82\xAC"},
        {"FF", "\xFF", L"\u00FF", "\xC3\xBF"},
        {"overlong four-byte", "\xF0\x80\x80\xAF", L"\u00F0\u20AC\u20AC\u00AF", "\xC3\xB0\xE2\x82\xAC\xE2\x82\xAC\xC2\xAF"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", L"\u00F4\u0090\u20AC\u20AC", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        {"cut four-byte", "\xF0\x9F\x98", L"\u00F0\u0178\u02DC", "\xC3\xB0\xC5\xB8\xCB\x9C"},
        {"undefined 1252 byte", "\x81", L"\u0081", "\xC2\x81"},
        {"last before surrogates", "\xED\x9F\xBF", L"\uD7FF", "\xED\x9F\xBF"},
        {"highest", "\xF4\x8F\xBF\xBF", L"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
    };
    const std::string run = "abcdefghijklmnopq";
    for (const Case& c : cases) {
        // The 17 letters give 18 offsets, from before the first letter to after the last, so the
        // insert also stands at the very start and the very end.
        for (size_t at = 0; at <= run.size(); ++at) {
            const std::string bytes = run.substr(0, at) + c.bytes + run.substr(at);
            const std::wstring text = XmlDecodeFileBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            const std::wstring wideRun(run.begin(), run.end());
            EXPECT_EQ(text, wideRun.substr(0, at) + c.text + wideRun.substr(at)) << c.name << " at " << at;
            // Encoding is not the inverse of decoding for malformed input: the single byte 80 is
            // read as U+20AC and written as three bytes. Hence the separate saved column.
            EXPECT_EQ(XmlEncodeFileText(text), run.substr(0, at) + c.saved + run.substr(at)) << c.name << " at " << at;
        }
    }
    // Characters no file can hold are written as U+FFFD.
    const std::wstring unwritable = {L'a', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000), L'b'};
    // The literal is split before the b because b is a hex digit and would otherwise be taken into
    // the escape. The value 0x110000 needs a wchar_t of 32 bits; in 16 bits the cast would cut it
    // to 0.
    EXPECT_EQ(XmlEncodeFileText(unwritable), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
}

TEST(XmlFileEncodingTest, FileBytesAreTheEncodedPrintedForm) {
    auto document = xmltest::Parsed(
        L"<?xml version=\"1.0\"?><R a='\u00E9\U0001F600'><\u0416>\u4E2D \u20AC</\u0416><!-- \u00DF --><E/></R>");
    ASSERT_FALSE(document->Error());
    // PrintToFileBytes has to stay byte for byte what encoding the printed text gives; a change to
    // one route must be made to the other.
    EXPECT_EQ(document->PrintToFileBytes(), XmlEncodeFileText(document->PrintToString()));

    // Large enough that the bytes are gathered in several pieces, with characters of every
    // length falling across the seams.
    std::wstring big = L"<R>";
    // The growing number of digits and the padding of 0 to 6 letters vary the element length, so
    // the multi-byte characters do not keep falling on the same place relative to a seam.
    for (int i = 0; i < 9000; ++i) {
        big += L"<E a='" + std::to_wstring(i) + L"\u00E9'>x\u20AC\U0001F600" + std::wstring(static_cast<size_t>(i % 7), L'y') +
               L"</E>";
    }
    big += L"</R>";
    auto large = xmltest::Parsed(big.c_str());
    ASSERT_FALSE(large->Error());
    const std::string bytes = large->PrintToFileBytes();
    // Guards the test itself: with less output than this, fewer seams would be crossed and the
    // comparisons below would prove little.
    EXPECT_GT(bytes.size(), 3u * 65536);
    // Three results must agree here, so XmlEncodeFileText also has to include whatever
    // XmlFileStart returns.
    EXPECT_EQ(bytes, XmlFileStart() + platform::WideToUtf8(large->PrintToString()));
    EXPECT_EQ(XmlEncodeFileText(large->PrintToString()), bytes);
}

// Files are parsed in their bytes, decoding only names, stored text and columns: every
// character of every length or malformation, at every offset of an ASCII run in every
// place of the markup, must give the tree, error and positions of the decoded text.
TEST(XmlFileEncodingTest, BytesParsedInPlaceGiveTheTreeOfTheDecodedText) {
    const std::string inserts[] = {
        "\xC3\xA9",          "\xC3\x89",     "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\x80", "\xE2\x82", "\xED\xA0\x80",
        "\xC0\xAF",          "\xF5\x80",     "\xFF",         "\xF0\x9F\x98",     "\xC4", "\xD0\x96", "\xE2\x84\xAA",
        "\xEF\xBB\xBF",      "\x81",         " \t",          "\r\n",             "&amp;",
    };
    // "@" marks where the run with the insert goes; several places in one document share it.
    const std::string documents[] = {
        "<R@ a@='x@y'>@</R@>",
        "<R b=@ c='@' d=\"@\"/>",
        "<R>  @  \n\t @ <!--@--><!@><?x @?><E>@\r\n@</E></R>",
        "<@R>@</@r>",
        "<R>\n\t@</X>",
        "<R>\n@\t@<",
        "<R a='@",
        "<R>@",
    };
    const std::string run = "abcdefghij";
    for (const std::string& document : documents) {
        for (const std::string& insert : inserts) {
            // Steps of 3 through ten letters give the offsets 0, 3, 6 and 9.
            for (size_t at = 0; at <= run.size(); at += 3) {
                std::string bytes;
                // Each @ in the template is replaced by the same run with its insert, so in the
                // tag templates the name varies along with the text. The one-character string
                // gives both branches of the conditional the same type.
                for (char c : document) bytes += c == '@' ? run.substr(0, at) + insert + run.substr(at) : std::string(1, c);
                SCOPED_TRACE(bytes);
                xmltest::ParsedBytes(bytes);
                // The same bytes are tried again behind a UTF-8 byte order mark, which shifts
                // every byte offset by three.
                xmltest::ParsedBytes("\xEF\xBB\xBF" + bytes);
            }
        }
    }
    // Pieces longer than what is decoded on the stack, with and without runs to collapse.
    std::string longText;
    // Every ninth piece ends in two spaces and a line break to collapse, and the others have
    // single spaces. The 200 pieces make 1177 bytes.
    for (int i = 0; i < 200; ++i) longText += i % 9 == 0 ? "\xC3\xA9  \n" : "\xE2\x82\xAC\x80 a";
    xmltest::ParsedBytes("<R a='" + longText + "'>" + longText + "<!--" + longText + "--></R>");
    // A zero byte ends the text, as the terminator of the decoded text does.
    EXPECT_EQ(Compact(*xmltest::ParsedBytes(std::string("<R>a</R>\0<S/>", 13))), L"<R>a</R>");
    // Here the zero stands inside the root, after 4 of the 9 bytes, so the end tag is not seen and
    // the element counts as unfinished. In the check before, the root was already closed when the
    // zero came.
    EXPECT_EQ(xmltest::ParsedBytes(std::string("<R>a\0</R>", 9))->ErrorId(), kXmlErrorReadingElementValue);
}
