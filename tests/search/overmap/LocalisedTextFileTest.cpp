// Numbered texts of the per-language text files, good and damaged.
#include "search/overmap/LocalisedTextFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/writers/LocalisedTextFileWriter.h"

namespace {

using testsupport::LocalisedTextFileWriter;

// Text n of the file's bytes; every read must lie inside them.
std::wstring TextOf(const std::vector<uint8_t>& file, int32_t n) {
    const localisedtexts::ReadAt read = [&file](void* buffer, uint32_t length, uint32_t offset) {
        // The offset is tested first, so the subtraction cannot wrap. A read outside the file
        // fails the test even if the reader copes with the false result: it has to check ranges
        // before it reads.
        if (offset > file.size() || length > file.size() - offset) {
            ADD_FAILURE() << "read of " << length << " bytes at " << offset << " outside " << file.size();
            return false;
        }
        std::memcpy(buffer, file.data() + offset, length);
        return true;
    };
    return localisedtexts::ReadText(read, file.size(), n);
}

TEST(LocalisedTextFileTest, TextsByNumber) {
    // Text 6 starts with a stray continuation byte and is lost as a whole, whereas text 5 loses
    // only its four-byte character.
    const std::vector<uint8_t> file = LocalisedTextFileWriter()
                                          .Add("Museum")
                                          .Add("Caf\xC3\xA9 \xE2\x82\xAC")
                                          .Add("")
                                          .Add(std::string("ab\0cd", 5))  // a zero byte ends the text
                                          .Add("a\xF0\x9F\x98\x80" "b")  // four-byte characters are left out
                                          .Add("\x80" "abc")              // not UTF-8
                                          .Build();
    const struct {
        int32_t n;
        std::wstring text;
    } cases[] = {{0, L""},  {-1, L""}, {1, L"Museum"}, {2, L"Caf\u00e9 \u20ac"}, {3, L""},
                 {4, L"ab"}, {5, L"ab"}, {6, L""},        {7, L""}};
    for (const auto& c : cases) EXPECT_EQ(TextOf(file, c.n), c.text) << c.n;
}

TEST(LocalisedTextFileTest, DamagedFilesGiveEmptyTexts) {
    const auto two = [] { return LocalisedTextFileWriter().Add("first").Add("second"); };
    // The texts start after the 4-byte count and two rows of 8 bytes, at 20. "first" takes bytes
    // 20 to 24 and "second" 25 to 30, 31 in all. Cutting at textsAt + 7 = 27 leaves two bytes of
    // "second", and a length of 7 from offset 25 ends one byte past the file.
    const size_t textsAt = 4 + 2 * 8;
    const struct {
        const char* what;
        std::vector<uint8_t> file;
        int32_t n;
    } cases[] = {
        {"empty file", {}, 1},
        {"count cut", two().CutTo(3).Build(), 1},
        {"table cut", two().CutTo(10).Build(), 1},
        {"text cut", two().CutTo(textsAt + 7).Build(), 2},
        {"negative count", two().StateCount(-5).Build(), 1},
        {"count beyond the file", two().StateCount(1000).Build(), 1},
        {"huge count", two().StateCount(INT32_MAX).Build(), 2},
        {"negative offset", two().StateRow(1, -4, 5).Build(), 1},
        {"huge offset", two().StateRow(1, INT32_MAX, 5).Build(), 1},
        {"negative length", two().StateRow(1, static_cast<int32_t>(textsAt), -1).Build(), 1},
        {"text past the end", two().StateRow(2, static_cast<int32_t>(textsAt + 5), 7).Build(), 2},
        {"huge length", two().StateRow(1, static_cast<int32_t>(textsAt), INT32_MAX).Build(), 1},
    };
    // Count, offset and length are all signed in the file. With INT32_MAX rows the table size
    // exceeds 32 bits, so a product computed in 32 bits would wrap and could seem to fit.
    for (const auto& c : cases) EXPECT_EQ(TextOf(c.file, c.n), L"") << c.what;
    // The rows of the texts around a damaged one still read.
    EXPECT_EQ(TextOf(two().StateRow(2, -1, 3).Build(), 1), L"first");
}

TEST(LocalisedTextFileTest, LengthCap) {
    // The cap is inclusive. One byte more gives an empty text, not a shortened one.
    const std::string longest(localisedtexts::kMaxTextBytes, 'x');
    const std::vector<uint8_t> file = LocalisedTextFileWriter().Add(longest).Add(longest + "y").Build();
    EXPECT_EQ(TextOf(file, 1).size(), longest.size());
    EXPECT_EQ(TextOf(file, 2), L"");
}

TEST(LocalisedTextFileTest, FileNames) {
    EXPECT_EQ(localisedtexts::FileName(3), L"Lang_3.dat");
    // The number is written as it is, sign included; a language without a file shows only when the
    // file is opened.
    EXPECT_EQ(localisedtexts::FileName(-1), L"Lang_-1.dat");
}

}  // namespace
