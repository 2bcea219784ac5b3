/*
 * Pins down a string that stores UTF-8 and converts from and to Latin-1, 16-bit and wide text.
 * Lengths, indexes and split counts are in characters, while GetByteLength, GetCapacity and the
 * result of SplitAt are in bytes, and the capacity includes the terminator. Plain 8-bit input is
 * taken as Latin-1 unless a selector says otherwise. Constructing from UTF-8 keeps just the
 * well-formed beginning, but SetUtf8 stores the bytes as given, so the tests on malformed text go
 * through the latter and check that the other methods stop at the damage.
 */
#include "foundation/strings/CGUIString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string Bytes(const CGUIString& s) { return std::string(s.GetUtf8(), s.GetByteLength()); }

// A count of 0 means no limit, not an empty string.
CGUIString Utf8(const char* text) { return CGUIString(text, 0, CGUIString::kUtf8); }

// The bytes and a terminator in a block of exactly that size.
std::unique_ptr<char[]> ExactCopy(const std::string& bytes) {
    // One extra byte for the terminator, which c_str() supplies to the copy.
    auto block = std::make_unique<char[]>(bytes.size() + 1);
    std::memcpy(block.get(), bytes.c_str(), bytes.size() + 1);
    return block;
}

// Raw bytes taken as they come, in an exactly sized buffer so that ASan sees any read
// past the terminator.
CGUIString Raw(const std::string& bytes) {
    // The UTF-8 constructor would drop everything from the first bad sequence on, so SetUtf8 is
    // used to get such bytes into the string.
    CGUIString s;
    s.SetUtf8(bytes.c_str());
    return s;
}

size_t CountLines(const std::string& out, const std::string& line) {
    size_t n = 0;
    for (size_t at = out.find(line); at != std::string::npos; at = out.find(line, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(CGUIStringTest, Latin1RoundTrip) {
    const CGUIString s("Gr\xFC\xDF" "e");
    // Five characters, of which two need two bytes each, make 7 bytes; the capacity of 8 adds the
    // terminator.
    EXPECT_EQ(s.GetByteLength(), 7u);
    EXPECT_EQ(s.GetLength(), 5u);
    EXPECT_EQ(s.GetCapacity(), 8u);
    EXPECT_EQ(Bytes(s), "Gr\xC3\xBC\xC3\x9F" "e");

    char latin1[6] = {};
    // A null buffer only asks for the count, which leaves out the terminator. The caller has to
    // provide one more byte, hence the array of 6.
    EXPECT_EQ(s.ToLatin1(nullptr), 5u);
    EXPECT_EQ(s.ToLatin1(latin1), 5u);
    EXPECT_STREQ(latin1, "Gr\xFC\xDF" "e");
}

TEST(CGUIStringTest, MaximumCountNeverCutsASequence) {
    EXPECT_EQ(Bytes(CGUIString("abcdef", 3)), "abc");
    // The limit is in characters: 2 keeps four of the six bytes, and the capacity is those four
    // plus the terminator.
    const CGUIString umlauts("\xC3\xA4\xC3\xB6\xC3\xBC", 2, CGUIString::kUtf8);
    EXPECT_EQ(Bytes(umlauts), "\xC3\xA4\xC3\xB6");
    EXPECT_EQ(umlauts.GetCapacity(), 5u);
    EXPECT_EQ(Bytes(CGUIString("ab", 10)), "ab");
    // The cast selects the overload, as a bare nullptr would fit several pointer types. Null text
    // gives an empty string.
    EXPECT_TRUE(CGUIString(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_TRUE(CGUIString(static_cast<const wchar_t*>(nullptr)).IsEmpty());
}

TEST(CGUIStringTest, WideTextEncodesAndDropsUnitsItCannotCarry) {
    EXPECT_EQ(Bytes(CGUIString(L"A\u00E9\u20AC")), "A\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(Bytes(CGUIString(L"abc", 2)), "ab");
    // Selector 2 on the 8-bit form: 16-bit little-endian units.
    const char units[] = {'A', 0, '\xE9', 0, 0, 0};
    EXPECT_EQ(Bytes(CGUIString(units, 0, CGUIString::kUtf16)), "A\xC3\xA9");

    testing::internal::CaptureStdout();
    const CGUIString privateUse(L"a\uE000b");
    const std::u16string pair = u"x\xD83D\xDE00y";
    const CGUIString surrogates(pair.c_str());
    // Where wchar_t has 16 bits, the cast leaves 0xF600, a private use value, which is dropped as
    // well. One message is therefore expected on either width.
    const wchar_t beyond[] = {L'p', static_cast<wchar_t>(0x1F600), L'q', 0};
    const CGUIString wide(beyond);
    std::fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(Bytes(privateUse), "ab");
    EXPECT_EQ(Bytes(surrogates), "xy");
    EXPECT_EQ(Bytes(wide), "pq");
    // One line for the private use unit, two for the halves of the pair and one for the value
    // beyond 16 bits. They all share the same message text.
    EXPECT_EQ(CountLines(out, "Surrogate detected and skipped!\n"), 4u);
}

TEST(CGUIStringTest, ToWideSkipsLongSequencesButCountsThem) {
    const CGUIString s = Utf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" "b");
    EXPECT_EQ(s.GetLength(), 5u);
    // The size is in bytes and without the terminator. It includes the 4-byte sequence that is not
    // written, so it is an upper bound: 5 places are reported and 4 characters come out.
    EXPECT_EQ(s.ToWide(nullptr), 5 * sizeof(wchar_t));
    wchar_t buffer[6];
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    s.ToWide(buffer);
    EXPECT_EQ(std::wstring(buffer), L"a\u00E9\u20ACb");
    EXPECT_EQ(GUIStringToWString(s), L"a\u00E9\u20ACb");
}

TEST(CGUIStringTest, ToLatin1DropsWhatLatin1Lacks) {
    const CGUIString euro = Utf8("\xE2\x82\xAC" "uro");
    EXPECT_STREQ(euro.ToLatin1Alloc().get(), "uro");
    EXPECT_EQ(euro.ToLatin1(nullptr), 4u);  // dropped characters still counted
    // C4 80 is U+0100, the first code outside Latin-1, and is dropped. C3 BF is U+00FF, the last
    // one inside, and is kept.
    EXPECT_STREQ(Utf8("\xC4\x80\xC3\xBF").ToLatin1Alloc().get(), "\xFF");
}

TEST(CGUIStringTest, NumbersFormatAsOnTheDevice) {
    // Unsigned values are printed as signed 32-bit numbers: 3000000000 - 4294967296 = -1294967296.
    EXPECT_EQ(Bytes(CGUIString(3000000000u)), "-1294967296");
    EXPECT_EQ(Bytes(CGUIString(-42)), "-42");
    EXPECT_EQ(Bytes(CGUIString(7L)), "7");
    EXPECT_EQ(Bytes(CGUIString(1.5f)), "1.500000");
    EXPECT_EQ(Bytes(CGUIString('x', 3)), "xxx");
    EXPECT_EQ(Bytes(CGUIString('\xE4', 2)), "\xC3\xA4\xC3\xA4");
}

TEST(CGUIStringTest, Find) {
    struct Case {
        const char* text;
        const char* needle;
        int start;
        int expected;
    };
    // Start and result are character indexes. From index 2 of "aab" only "b" is left, so "ab" is
    // no longer found. An empty needle, a negative start, and a start at or beyond the end all
    // give -1.
    const Case cases[] = {
        {"aab", "ab", 0, 1},
        {"aab", "ab", 2, -1},
        {"aab", "", 0, -1},
        {"aab", "aab", 0, 0},
        {"aab", "b", 3, -1},
        {"aab", "b", 4, -1},
        {"aab", "a", -1, -1},
        {"\xC3\xA4x\xC3\xA4y", "\xC3\xA4y", 0, 2},  // character index, not byte offset
        {"abc", "abcd", 0, -1},
        // A 4-byte sequence is one character and is not skipped over.
        {"\xF0\x9F\x98\x80" "ab", "ab", 0, 1},
        {"a\xF0\x9F\x98\x80" "b", "ab", 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8(c.text).Find(Utf8(c.needle), c.start), c.expected) << c.text << " / " << c.needle;
    }
}

TEST(CGUIStringTest, SplitAt) {
    struct Case {
        const char* text;
        unsigned count;
        char breakChar;
        const char* left;
        const char* right;
        int result;
    };
    // The count is in characters and the result is the byte length of the left part. Six
    // characters reach "abc de", and the cut moves back to just after the last blank, giving "abc
    // " and 4. Without a blank in reach, as with count 2, the left part is empty. A break
    // character of 0 cuts exactly at the count, so two umlauts give 4 bytes.
    const Case cases[] = {
        {"abc def ghi", 6, ' ', "abc ", "def ghi", 4},
        {"abc def ghi", 2, ' ', "", "abc def ghi", 0},
        {"abc def ghi", 6, 0, "abc de", "f ghi", 6},
        {"abc def ghi", 20, ' ', "abc def ", "ghi", 8},  // whole text walked: still back to a blank
        {"abc def ghi", 0, ' ', "", "abc def ghi", 0},
        {"", 5, ' ', "", "", 0},
        {"\xC3\xA4\xC3\xB6\xC3\xBC", 2, 0, "\xC3\xA4\xC3\xB6", "\xC3\xBC", 4},
    };
    for (const Case& c : cases) {
        // The old contents show that the parts are replaced even when the new part is empty.
        CGUIString left("old");
        CGUIString right("old");
        EXPECT_EQ(Utf8(c.text).SplitAt(c.count, &left, &right, c.breakChar), c.result) << c.text << " " << c.count;
        EXPECT_EQ(Bytes(left), c.left) << c.text << " " << c.count;
        EXPECT_EQ(Bytes(right), c.right) << c.text << " " << c.count;
    }

    // Parts may be omitted, or be the string itself.
    CGUIString s("abc def");
    CGUIString rest;
    // The left part is the string being split, so writing it must not spoil the text still needed
    // for the right part.
    EXPECT_EQ(s.SplitAt(4, &s, &rest, ' '), 4);
    EXPECT_EQ(Bytes(s), "abc ");
    EXPECT_EQ(Bytes(rest), "def");
    // Without a break character the cut falls exactly at the count.
    EXPECT_EQ(CGUIString("abc").SplitAt(2, nullptr, nullptr), 2);
}

TEST(CGUIStringTest, CharAt) {
    const CGUIString s = Utf8("\xC3\x84" "B");
    EXPECT_EQ(Bytes(s.CharAt(0)), "\xC3\x84");
    EXPECT_EQ(Bytes(s.CharAt(1)), "B");
    // Index 2 equals the length and 3 lies beyond it; both give an empty string rather than an
    // error.
    EXPECT_TRUE(s.CharAt(2).IsEmpty());
    EXPECT_TRUE(s.CharAt(3).IsEmpty());
}

TEST(CGUIStringTest, EqualityIsByBytes) {
    // The two inputs are encoded differently but are stored as the same UTF-8 bytes.
    EXPECT_TRUE(CGUIString("Gr\xFC\xDF" "e") == Utf8("Gr\xC3\xBC\xC3\x9F" "e"));
    EXPECT_TRUE(CGUIString("a") != CGUIString("A"));
    EXPECT_TRUE(CGUIString("ab") != CGUIString("abc"));
}

TEST(CGUIStringTest, ConcatenationAssignmentAndBuffers) {
    const CGUIString message("message");
    EXPECT_EQ(Bytes("ERROR: " + message), "ERROR: message");
    EXPECT_EQ(Bytes(message + " \xE4"), "message \xC3\xA4");
    EXPECT_EQ(Bytes(message + message), "messagemessage");

    CGUIString s("ab");
    s += 'c';
    s += "\xFC";
    s += CGUIString("!");
    // Source and target are the same object, so the text has to survive the growth of its own
    // buffer.
    s += s;
    EXPECT_EQ(Bytes(s), "abc\xC3\xBC!abc\xC3\xBC!");

    // Assignment and clearing never shrink the buffer.
    const unsigned grown = s.GetCapacity();
    s = CGUIString("x");
    EXPECT_EQ(s.GetCapacity(), grown);
    s.Clear();
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.GetCapacity(), grown);
    s = s;
    EXPECT_TRUE(s.IsEmpty());

    // A shrinking resize still leaves a terminated text behind.
    CGUIString r("abcdef");
    r.Resize(3, true);
    // The capacity of 3 includes the terminator, so only two of the six characters remain.
    EXPECT_EQ(r.GetCapacity(), 3u);
    EXPECT_EQ(Bytes(r), "ab");
    r.Resize(0, false);
    // No buffer is left at all, not even room for a terminator, yet the string must still read as
    // empty and accept an append.
    EXPECT_EQ(r.GetCapacity(), 0u);
    EXPECT_TRUE(r.IsEmpty());
    r += "again";
    EXPECT_EQ(Bytes(r), "again");
    r.Resize(0, false);
    r.Clear();
    // Clearing a string without a buffer allocates the one byte that holds the terminator.
    EXPECT_EQ(r.GetCapacity(), 1u);

    // Replacing the content sizes the buffer exactly, in either direction.
    CGUIString t("a long text to start with");
    t.SetLatin1("\xE4");
    EXPECT_EQ(t.GetCapacity(), 3u);
    t.SetWide(L"\u20AC\u20AC");
    EXPECT_EQ(Bytes(t), "\xE2\x82\xAC\xE2\x82\xAC");
    // Two euro signs of three bytes each plus the terminator.
    EXPECT_EQ(t.GetCapacity(), 7u);
    t.SetUtf8("ok");
    EXPECT_EQ(t.GetCapacity(), 3u);
    t.SetNumber(-7);
    EXPECT_EQ(Bytes(t), "-7");
    t.SetFloat(0.25f);
    EXPECT_EQ(Bytes(t), "0.250000");
}

TEST(CGUIStringTest, WideHelpersRoundTrip) {
    const std::wstring text = L"Gr\u00FC\u00DFe \u20AC";
    const CGUIString s = WStringToGUIString(text);
    EXPECT_EQ(s.GetLength(), 7u);
    EXPECT_EQ(GUIStringToWString(s), text);
    EXPECT_EQ(GUIStringToWString(WCharsToGUIString(text.c_str())), text);
    EXPECT_TRUE(WCharsToGUIString(nullptr).IsEmpty());
}

TEST(CGUIStringTest, Utf8ToWide) {
    wchar_t buffer[8];
    // The 4-byte sequence is counted but not written, so the result can exceed the length of the
    // text in the buffer.
    EXPECT_EQ(Utf8ToWide("a\xC3\xA9\xF0\x9F\x98\x80z", buffer, 8), 4u);
    EXPECT_EQ(std::wstring(buffer), L"a\u00E9z");
    EXPECT_EQ(Utf8ToWide("abcdef", buffer, 3), 6u);  // the buffer bounds what is written
    EXPECT_EQ(std::wstring(buffer), L"ab");
    buffer[0] = L'#';
    // The two good characters before the bad byte are not delivered: the result is 0 and the
    // buffer holds an empty text.
    EXPECT_EQ(Utf8ToWide("ab\xFF", buffer, 8), 0u);
    EXPECT_EQ(buffer[0], L'\0');
    buffer[0] = L'#';
    // A null source leaves the buffer untouched, unlike malformed text, which writes a terminator.
    // The caller cannot tell the two apart by the result.
    EXPECT_EQ(Utf8ToWide(nullptr, buffer, 8), 0u);
    EXPECT_EQ(buffer[0], L'#');
    EXPECT_EQ(Utf8ToWide("ab", nullptr, 8), 0u);
}

// Invalid lead bytes and sequences cut off by the terminator: every operation stops at
// the last complete character, never loops and never reads past the buffer (each input
// sits in an exactly sized heap block, so AddressSanitizer sees any overrun).
TEST(CGUIStringTest, MalformedUtf8IsHandledSafely) {
    struct Case {
        std::string bytes;
        unsigned validChars;      // characters before the first bad or cut-off sequence
        std::string validPrefix;  // their bytes
    };
    const std::vector<Case> cases = {
        {"\x80", 0, ""},
        {"a\xBF" "b", 1, "a"},
        {"ab\x80" "cd", 2, "ab"},
        {"ab\xFE", 2, "ab"},
        {"\xFF" "abc", 0, ""},
        {"a\xC3", 1, "a"},
        {"a\xE2\x82", 1, "a"},
        {"\xE2", 0, ""},
        {"\xF0\x9F\x98", 0, ""},
        {"\xF8\x88\x80\x80", 0, ""},
        {"x\xFC\x80\x80\x80\x80", 1, "x"},
        {"\xC3\xA4\xE2\x82\xAC\xF0\x9F", 2, "\xC3\xA4\xE2\x82\xAC"},
        // Complete by length (continuation bytes are not examined): no error.
        {"x\xFC\x80\x80\x80\x80\x80", 2, "x\xFC\x80\x80\x80\x80\x80"},
        {"\xC3" "A", 1, "\xC3" "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        // A case is broken when some bytes lie behind the valid prefix. The last two cases have
        // none, although their bytes are not proper UTF-8, because only the sequence lengths
        // count.
        const bool broken = c.validPrefix.size() < c.bytes.size();
        const CGUIString s = Raw(c.bytes);
        EXPECT_EQ(s.GetByteLength(), c.bytes.size());
        EXPECT_EQ(s.GetLength(), c.validChars);
        // Emptiness depends on the first character, not on the byte count: FF followed by "abc"
        // has four bytes and still counts as empty.
        EXPECT_EQ(s.IsEmpty(), c.validChars == 0);

        // ToWide reports bytes without a terminator, so the size is divided and one place added.
        // That also keeps the vector from being empty when no character is valid.
        std::vector<wchar_t> wide(s.ToWide(nullptr) / sizeof(wchar_t) + 1);
        s.ToWide(wide.data());
        // An upper bound only, since long sequences count as characters but are not written.
        EXPECT_LE(std::wcslen(wide.data()), c.validChars);
        EXPECT_EQ(GUIStringToWString(s), std::wstring(wide.data()));
        EXPECT_LE(std::strlen(s.ToLatin1Alloc().get()), c.validChars);

        // Every split count and index: splitting into the bad byte gives 0 and leaves the
        // parts alone; the characters before it come out whole.
        for (unsigned count = 0; count <= c.validChars + 1; ++count) {
            CGUIString left("L");
            CGUIString right("R");
            const int cut = s.SplitAt(count, &left, &right);
            // For "a", BF, "b" a count of 2 needs the bad byte, so nothing is split. Counts 0 and
            // 1 work and leave the bad bytes in the right part. An intact text takes a count
            // beyond its end and goes wholly to the left.
            if (count > c.validChars && broken) {
                EXPECT_EQ(cut, 0) << count;
                EXPECT_EQ(Bytes(left), "L") << count;
                EXPECT_EQ(Bytes(right), "R") << count;
            } else {
                EXPECT_EQ(Bytes(left) + Bytes(right), c.bytes) << count;
                EXPECT_EQ(static_cast<size_t>(cut), Bytes(left).size()) << count;
            }
            const CGUIString one = s.CharAt(count);
            EXPECT_EQ(one.GetLength(), count < c.validChars ? 1u : 0u) << count;
        }
        // The needle is damaged in the same way as the text; its valid beginning is enough for a
        // match at 0. Without a valid character it acts like an empty needle and gives -1.
        EXPECT_EQ(s.Find(Raw(c.bytes), 0), c.validChars > 0 ? 0 : -1);
        EXPECT_EQ(Utf8("z").Find(s, 0), -1);

        // Utf8ToWide is strict: a bad or cut-off sequence writes only the terminator.
        const std::unique_ptr<char[]> exact = ExactCopy(c.bytes);
        wchar_t out[16];
        out[0] = L'#';
        const unsigned n = Utf8ToWide(exact.get(), out, 16);
        if (broken) {
            EXPECT_EQ(n, 0u);
            EXPECT_EQ(out[0], L'\0');
        } else {
            EXPECT_EQ(n, c.validChars);
        }
        // The constructor with selector 1 keeps the well-formed beginning.
        const CGUIString kept(exact.get(), 0, CGUIString::kUtf8);
        EXPECT_EQ(Bytes(kept), c.validPrefix);
        EXPECT_EQ(kept.GetCapacity(), c.validPrefix.size() + 1);
    }
}

TEST(CGUIStringTest, SequenceLength) {
    struct Case {
        unsigned char lead;
        unsigned length;
    };
    // The codes sit at the edges of the lead byte ranges. Continuation bytes 80 to BF, as well as
    // FE and FF, cannot start a sequence and give 0.
    const Case cases[] = {{0x41, 1}, {0x80, 0}, {0xBF, 0}, {0xC0, 2}, {0xDF, 2}, {0xE0, 3}, {0xEF, 3},
                          {0xF0, 4}, {0xF7, 4}, {0xF8, 5}, {0xFB, 5}, {0xFC, 6}, {0xFD, 6}, {0xFE, 0},
                          {0xFF, 0}};
    for (const Case& c : cases) {
        const char text[2] = {static_cast<char>(c.lead), 0};
        // The text holds nothing but the lead byte, so the length is derived from that byte alone.
        EXPECT_EQ(CGUIString::GetSequenceLength(text, CGUIString::kUtf8), c.length) << int(c.lead);
        EXPECT_EQ(CGUIString::GetSequenceLength(text, CGUIString::kUtf16), 2u);
        // The 16-bit selector gives 2 whatever the byte is, and an unknown selector counts single
        // bytes.
        EXPECT_EQ(CGUIString::GetSequenceLength(text, 7), 1u);
    }
    EXPECT_EQ(CGUIString::GetSequenceLength(nullptr, CGUIString::kUtf8), 0u);
}
