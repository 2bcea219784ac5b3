/*
 * Checks that NormalizeName capitalises the letter after a blank or separator and lowers the rest,
 * and that ToWideName decodes a Windows-1252 field and applies the same casing.
 */
#include <gtest/gtest.h>

#include "engine/mapdb/places/NormalizeName.h"
#include "engine/mapdb/places/ToWideName.h"

namespace {

TEST(NormalizeName, WordsAndTwoLetterPrefixes) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"am markt", L"Am Markt"},
        {L"ad hoc-weg", L"AD Hoc-Weg"},
        {L"as roma", L"AS Roma"},
        {L"ak alpha", L"AK Alpha"},
        {L"AB CD", L"Ab Cd"},                       // only d, k and s follow the A
        {L"as", L"As"},                             // too short
        {L"asx roma", L"Asx Roma"},                 // third character not a blank
        {L"st.peter(ost);x,y/z\\w", L"St.Peter(Ost);X,Y/Z\\W"},
        {L"\u00E4RGER \u00DCBER", L"\u00C4rger \u00DCber"},  // code-page letters
        {L"", L""},
    };
    for (const auto& [in, out] : cases) {
        // NormalizeName changes its argument in place, so each literal is copied first.
        std::wstring text = in;
        NormalizeName(text);
        EXPECT_EQ(text, out) << in;
    }
}

TEST(NormalizeName, CharactersOutsideTheCodePageStay) {
    // U+0100 is a capital letter and would become U+0101 if the case mapping covered all of
    // Unicode.
    std::wstring text = L"\u4E2D\u0100b";
    NormalizeName(text);
    EXPECT_EQ(text, L"\u4E2D\u0100b");
}

TEST(ToWideName, FieldEndsAtZeroOrAtItsEnd) {
    // The y and z behind the zero byte must not reach the result; the second field has no zero and
    // ends after its fourth byte.
    const char field[8] = {'b', 'a', 'd', ' ', 'x', 0, 'y', 'z'};
    EXPECT_EQ(ToWideName(field, field + sizeof field), L"Bad X");
    const char full[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(ToWideName(full, full + sizeof full), L"Abcd");
    EXPECT_EQ(ToWideName("k\xF6ln"), L"K\u00F6ln");
    EXPECT_EQ(ToWideName(nullptr), L"");
}

}  // namespace
