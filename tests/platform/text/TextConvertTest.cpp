/*
 * Pins down how text moves between wide strings and UTF-8, UTF-16 and code page 1252, mainly for
 * input that is broken. Conversions do not fail: what cannot be represented becomes U+FFFD, or a
 * question mark in the code page. Tables pair input bytes with the exact expected text, so the
 * number of marks is part of the contract. Wide characters here hold a whole code point, up to
 * 0x10FFFF, in one unit.
 */
#include "platform/text/TextConvert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Copies the bytes into an exact-size heap block so AddressSanitizer catches any read
// past the input.
std::wstring DecodeExact(const std::string& bytes) {
    std::unique_ptr<char[]> block(new char[bytes.size()]);
    std::memcpy(block.get(), bytes.data(), bytes.size());
    return platform::Utf8ToWide(std::string(block.get(), bytes.size()));
}

TEST(TextConvert, MalformedUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
        std::wstring expected;
    };
    const std::wstring R(1, 0xFFFD);
    // A broken sequence costs just its first byte, and decoding goes on with the next one. For E2
    // 82 41 that gives a mark for E2, a mark for 82, which is now a lone continuation byte, and
    // then the letter A. This is why an overlong or truncated form yields as many marks as it has
    // bytes.
    const Case cases[] = {
        {"lone continuation", "\x80", R},
        {"bad lead C0", "\xC0\xAF", R + R},
        {"bad lead F5", "\xF5\x80\x80\x80", R + R + R + R},
        {"bad lead FF", "a\xFF" "b", L"a" + R + L"b"},
        {"truncated 2 at end", "\xC3", R},
        {"truncated 3 at end", "\xE2\x82", R + R},
        {"truncated 4 at end", "\xF0\x9F\x98", R + R + R},
        {"truncated before ascii", "\xE2\x82" "A", R + R + L"A"},
        {"overlong 3", "\xE0\x80\xAF", R + R + R},
        {"overlong 4", "\xF0\x80\x80\xAF", R + R + R + R},
        {"surrogate", "\xED\xA0\x80", R + R + R},
        {"above 10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"valid mix", "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", std::wstring{L'A', 0xE9, 0x20AC, 0x1F600}},
        {"embedded nul", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
        // Runs of ASCII long enough to be taken in blocks, next to bad and good sequences.
        {"block then truncated", "abcdefgh\xC3", L"abcdefgh" + R},
        {"sequence across a block", "abcdefg\xC3\xA9ijklmnopq\xFF", L"abcdefg\u00E9ijklmnopq" + R},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeExact(c.bytes), c.expected) << c.name;
        // Validity is read off the expected text: a mark means bad input. A case that holds a
        // correctly encoded U+FFFD would break this rule and need its own flag.
        const bool valid = c.expected.find(0xFFFD) == std::wstring::npos;
        EXPECT_EQ(platform::IsValidUtf8(c.bytes), valid) << c.name;
    }
}

TEST(TextConvert, Utf8RoundTripAndInvalidWide) {
    // The values sit at the borders of the encoded lengths: 0x7FF is the last with two bytes,
    // 0x800 and 0xFFFF the first and last with three, 0x10000 and 0x10FFFF the first and last with
    // four.
    const std::wstring text{L'x', 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF};
    EXPECT_EQ(platform::Utf8ToWide(platform::WideToUtf8(text)), text);
    // Surrogates and values beyond Unicode have no UTF-8 form.
    const std::wstring bad{static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000), static_cast<wchar_t>(-1)};
    // One mark for each bad unit, EF BF BD being U+FFFD in UTF-8.
    EXPECT_EQ(platform::WideToUtf8(bad), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    // Plain letters stand on both sides of the accented and the bad character, so copying letters
    // in blocks would have to stop and resume at the right places.
    EXPECT_EQ(platform::WideToUtf8(L"abc\u00E9defg" + std::wstring(1, static_cast<wchar_t>(0xDC00)) + L"hijk"),
              "abc\xC3\xA9" "defg\xEF\xBF\xBD" "hijk");
    EXPECT_EQ(platform::WideToUtf8(std::wstring{0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000}),
              "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80");
}

std::unique_ptr<uint8_t[]> ExactBytes(const std::vector<uint8_t>& bytes) {
    std::unique_ptr<uint8_t[]> block(new uint8_t[bytes.size()]);
    // An empty vector may hand out a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (!bytes.empty()) std::memcpy(block.get(), bytes.data(), bytes.size());
    return block;
}

TEST(TextConvert, Utf16LeRoundTrip) {
    const std::wstring text{L'A', 0xE9, 0x1F600, 0x10FFFF};
    const std::vector<uint8_t> bytes = platform::WideToUtf16Le(text);
    // U+1F600 becomes a surrogate pair: less 0x10000 it is 0xF600, whose upper ten bits 0x3D give
    // D83D and lower ten bits 0x200 give DE00. Stored low byte first, that is 3D D8 00 DE.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x41, 0, 0xE9, 0, 0x3D, 0xD8, 0x00, 0xDE, 0xFF, 0xDB, 0xFF, 0xDF}));
    // Two units of one word and two pairs: 2 + 2 + 4 + 4 = 12 bytes, counted without converting.
    EXPECT_EQ(platform::Utf16LeByteCount(text), bytes.size());
    EXPECT_EQ(platform::Utf16LeToWide(bytes.data(), bytes.size()), text);
    EXPECT_EQ(platform::Utf16ToWide(platform::WideToUtf16(text)), text);

    // What has no UTF-16 form is written as U+FFFD, and counted as such.
    const std::wstring bad{static_cast<wchar_t>(0xDC00), static_cast<wchar_t>(0x110000), static_cast<wchar_t>(-1)};
    EXPECT_EQ(platform::WideToUtf16Le(bad), (std::vector<uint8_t>{0xFD, 0xFF, 0xFD, 0xFF, 0xFD, 0xFF}));
    // The count must agree with what the conversion writes, replacements included, or a buffer
    // sized by it would not fit.
    EXPECT_EQ(platform::Utf16LeByteCount(bad), 6u);
    EXPECT_EQ(platform::Utf16LeByteCount(L""), 0u);
}

// Broken pairs and odd lengths, each in an exactly sized block: the whole-buffer form
// marks every broken unit, the zero-terminated form stops at the first zero unit.
TEST(TextConvert, MalformedUtf16Le) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::wstring whole;
        std::wstring terminated;
    };
    const wchar_t R = 0xFFFD;
    // A leftover odd byte is one mark in the whole-buffer form and is dropped by the terminated
    // form: 41 00 42 gives A and a mark, or just A. A high surrogate without its partner costs one
    // mark, and the unit after it is read afresh, so D83D D83D DE00 still ends in U+1F600. Zero
    // bytes end the text only as an aligned pair, which 00 41 00 does not contain.
    const Case cases[] = {
        {"empty", {}, L"", L""},
        {"odd byte only", {0x41}, std::wstring{R}, L""},
        {"dangling odd byte", {0x41, 0, 0x42}, std::wstring{L'A', R}, L"A"},
        {"high at end", {0x41, 0, 0x3D, 0xD8}, std::wstring{L'A', R}, std::wstring{L'A', R}},
        {"high then odd byte", {0x3D, 0xD8, 0x00}, std::wstring{R, R}, std::wstring{R}},
        {"high before letter", {0x3D, 0xD8, 0x41, 0}, std::wstring{R, L'A'}, std::wstring{R, L'A'}},
        {"low alone", {0x00, 0xDC, 0x42, 0}, std::wstring{R, L'B'}, std::wstring{R, L'B'}},
        {"low before high", {0x00, 0xDC, 0x3D, 0xD8}, std::wstring{R, R}, std::wstring{R, R}},
        {"high high low", {0x3D, 0xD8, 0x3D, 0xD8, 0x00, 0xDE}, std::wstring{R, 0x1F600}, std::wstring{R, 0x1F600}},
        {"zero ends the text", {0x41, 0, 0, 0, 0x42, 0}, std::wstring(L"A\0B", 3), L"A"},
        {"high before zero", {0x3D, 0xD8, 0, 0, 0x00, 0xDE}, std::wstring{R, 0, R}, std::wstring{R}},
        {"zero byte pair split", {0x00, 0x41, 0x00}, std::wstring{0x4100, R}, std::wstring{0x4100}},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<uint8_t[]> block = ExactBytes(c.bytes);
        EXPECT_EQ(platform::Utf16LeToWide(block.get(), c.bytes.size()), c.whole) << c.name;
        EXPECT_EQ(platform::Utf16LeZToWide(block.get(), c.bytes.size()), c.terminated) << c.name;
    }
    // A null pointer gives empty text whatever length comes with it.
    EXPECT_EQ(platform::Utf16LeToWide(nullptr, 4), L"");
    EXPECT_EQ(platform::Utf16LeZToWide(nullptr, 4), L"");
}

TEST(TextConvert, Cp1252RoundTripsEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::wstring wide = platform::Cp1252ToWide(all);
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(platform::WideToCp1252(wide), all);
    EXPECT_EQ(wide[0x80], 0x20AC);
    // Byte 0x81 has no character in the code page and maps to the same number, which keeps the
    // round trip complete.
    EXPECT_EQ(wide[0x81], 0x81);
    EXPECT_EQ(wide[0x9F], 0x178);
    EXPECT_EQ(wide[0xE9], 0xE9);

    uint8_t b = 0;
    // Byte 0x82 stands for U+201A, so U+0082 has no byte of its own.
    EXPECT_FALSE(platform::WideCharToCp1252(0x82, &b));  // C1 control the page maps elsewhere
    EXPECT_FALSE(platform::WideCharToCp1252(0x3A9, &b));
    // The string form puts a question mark where the single-character form reports false.
    EXPECT_EQ(platform::WideToCp1252(std::wstring{L'a', 0x3A9, 0x20AC}), "a?\x80");
}

TEST(TextConvert, FoldCase) {
    EXPECT_TRUE(platform::EqualsNoCase(L"Straße ÄÖÜ", L"STRAßE äöü"));
    // The distance between the cases varies: 1 for the first two pairs, 0x20 for the Cyrillic one,
    // and 0x178 folds down to 0xFF. No single offset covers them.
    EXPECT_TRUE(platform::EqualsNoCase(std::wstring{0x141, 0x17D, 0x178, 0x410}, std::wstring{0x142, 0x17E, 0xFF, 0x430}));
    // The two signs lie 0x20 apart, just like the accented letters around them, but are not a pair
    // of cases.
    EXPECT_FALSE(platform::EqualsNoCase(L"×", L"÷"));
    EXPECT_FALSE(platform::EqualsNoCase(L"ab", L"abc"));
}

}  // namespace
