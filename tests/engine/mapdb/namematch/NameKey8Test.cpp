/*
 * Exercises the matching of typed text against a name in four stages of growing tolerance,
 * together with the key building and word splitting that feed it. Typed text is first turned into
 * a search key; the name is passed as plain bytes and compared without regard to case. A match
 * gives its kind, how many bytes of the name it used, and the letters that may be typed next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/mapdb/namematch/NameKey8.h"
#include "engine/mapdb/namematch/NextLetterSet.h"

namespace {

// Latin-1 bytes of a wide text.
std::string L1(const std::wstring& text) {
    std::string out;
    // Characters above 0xFF lose their high byte, so this suits Latin-1 texts only.
    for (wchar_t c : text) out.push_back(static_cast<char>(c & 0xFF));
    return out;
}

std::string Key(const std::wstring& text) { return MakeSearchKey8(text).Key(); }

// The result names the kind of match, not the stage: 0 plain, 1 umlaut, 2 loose, 4 none. The
// length counts letters of the name, not of the typed text.
struct MatchCase {
    int stage;  // 0 plain, 1 umlaut, 2 umlaut loose, 3 loose
    std::wstring name;
    std::wstring typed;
    bool acceptShort;
    int result;
    int length;           // checked on success
    std::vector<int> next;  // letters that must be in the set on success
};

TEST(NameKey8Test, MatchersTable) {
    const MatchCase cases[] = {
        {0, L"Strasse", L"str", false, 0, 3, {'A'}},
        {0, L"Gr\u00fcn", L"GRUE", false, 4, 0, {}},
        {0, L"ABD", L"ABC", true, 4, 0, {}},  // the name goes on: the flag does not help
        {1, L"Gr\u00fcn", L"GRUE", false, 1, 3, {'N'}},
        {1, L"Gr\u00fcn", L"GRU", false, 1, 3, {'E'}},
        {1, L"Gr\u00fcn", L"GRUX", false, 4, 0, {}},
        {1, L"Gruen", L"GR\u00dc", false, 1, 4, {'N'}},
        {1, L"Grun", L"GR\u00dc", false, 4, 0, {}},
        {1, L"Gru", L"GR\u00dc", true, 1, 3, {0}},  // spelled-out name ends: only with the flag
        {1, L"Gru", L"GR\u00dc", false, 4, 0, {}},
        {1, L"Strasse", L"STRA\u00df", false, 1, 6, {'E'}},
        {1, L"Stra\u00dfe", L"STRASSE", false, 1, 6, {0}},
        {1, L"M\u00fcller", L"MUELLER", false, 1, 6, {}},
        {1, L"Gr\u00fcn", L"GR", false, 0, 2, {0xDC, 'U'}},   // umlaut: its base letter too
        {1, L"Gruen", L"GR", false, 0, 2, {'U', 0xDC}},       // U followed by E: the umlaut too
        {2, L"Grun", L"GR\u00dc", false, 2, 3, {'N'}},
        {2, L"Gr\u00fcn", L"GRUN", false, 2, 4, {}},
        {2, L"Caf\u00e9", L"CAFE", false, 2, 4, {}},
        {2, L"M\u00fcller", L"MUEELLER", false, 2, 6, {}},
        {2, L"Gr\u00fcn", L"GRUE", false, 1, 3, {'N'}},
        {2, L"Ost", L"O", false, 0, 1, {'S'}},
        {3, L"Caf\u00e9", L"CAFE", false, 2, 4, {}},
        {3, L"Caf\u00e9 Bar", L"CAFE", false, 2, 4, {' '}},
        {3, L"Caf\u00e9 Bar", L"CAFEX", true, 4, 0, {}},
        {3, L"Caf\u00e9", L"CAFEX", true, 2, 4, {0}},
        {3, L"Cafe", L"CAF", false, 0, 3, {'E'}},
        {3, L"\u00c9cole", L"F", false, 4, 0, {}},
    };
    for (const MatchCase& c : cases) {
        // A new set for each row keeps letters gathered by one row from satisfying another.
        NextLetterSet set;
        int length = -1;
        const int result = NameKey8::MatchStage(c.stage, L1(c.name), Key(c.typed), length, &set, c.acceptShort);
        const std::string label = "stage " + std::to_string(c.stage) + " " + L1(c.name) + " / " + L1(c.typed);
        EXPECT_EQ(result, c.result) << label;
        // Length and letters are promised only on a match. If just one side says no match, the
        // comparison above has already reported it.
        if (result == NameKey8::kNoMatch || c.result == NameKey8::kNoMatch) continue;
        EXPECT_EQ(length, c.length) << label;
        for (int letter : c.next) EXPECT_TRUE(set.Contains(static_cast<uint32_t>(letter))) << label << " " << letter;
    }
}

TEST(NameKey8Test, TypedTextLongerThanTheNameNeedsTheFlag) {
    for (int stage = 0; stage < 4; ++stage) {
        NextLetterSet set;
        int length = -1;
        EXPECT_EQ(NameKey8::MatchStage(stage, "ABC", "ABCD", length, &set, false), NameKey8::kNoMatch) << stage;
        EXPECT_EQ(NameKey8::MatchStage(stage, "ABC", "ABCD", length, &set, true), NameKey8::kPlain) << stage;
        // The length stops at the three letters the name has, although four were typed, and the
        // set receives 0 for the ended name.
        EXPECT_EQ(length, 3);
        EXPECT_TRUE(set.Contains(0));
        // A null set is allowed.
        EXPECT_EQ(NameKey8::MatchStage(stage, "ABC", "AB", length, nullptr, false), NameKey8::kPlain);
    }
    int length = 0;
    // Stages run from 0 to 3; a number beyond them matches nothing, even with the flag set.
    EXPECT_EQ(NameKey8::MatchStage(4, "ABC", "A", length, nullptr, true), NameKey8::kNoMatch);
}

TEST(NameKey8Test, SearchKeysAndWords) {
    EXPECT_EQ(Key(L"Stra\u00dfe-Nord"), L1(L"STRA\u00dfE NORD"));
    NameKey8 key;
    key.FromText(L1(L"\u00e4b"));
    EXPECT_EQ(key.Key(), L1(L"\u00c4B"));
    key.FromWideRef(L"x\u0100");  // low byte only
    // The low byte of U+0100 is 0, so the key is two bytes long with a zero at its end. It is
    // appended as a char because a literal would be cut at the zero.
    EXPECT_EQ(key.Key(), std::string("X") + '\0');

    struct Case {
        std::string text;
        std::string rest;
        std::vector<std::string> words;
    };
    // The rest loses only its leading blanks; inner and trailing ones stay. Runs of blanks
    // separate words without producing empty ones, yet a blank or empty text gives one empty word,
    // not an empty list.
    const Case cases[] = {
        {"  AM  SEE ", "AM  SEE ", {"AM", "SEE"}},
        {"BONN", "BONN", {"BONN"}},
        {"   ", "", {""}},
        {"", "", {""}},
    };
    for (const Case& c : cases) {
        // The old contents show that both outputs are replaced and not appended to.
        std::string rest = "old";
        std::vector<std::string> words = {"old"};
        NameKey8::SplitWords(c.text, rest, words);
        EXPECT_EQ(rest, c.rest) << c.text;
        EXPECT_EQ(words, c.words) << c.text;
    }
}

}  // namespace
