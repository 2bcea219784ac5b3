/*
 * Checks path, country and name helpers against literal inputs and results, several of them
 * through tables whose failure message prints the input. The cases concentrate on the edges: paths
 * without a separator, names no longer than the suffix, numbers that have no code, and names that
 * hold the sought word but don't rank by it.
 */
#include "foundation/paths/PathHelpers.h"

#include <gtest/gtest.h>

#include "foundation/paths/CountryCodes.h"
#include "foundation/paths/NameRanking.h"

namespace {

TEST(PathHelpersTest, SiblingDirectoryAndExtension) {
    EXPECT_EQ(MakeSiblingPath(L"maps\\a.fsr", L"b.fsr"), L"maps\\b.fsr");
    EXPECT_EQ(MakeSiblingPath(L"\\a.fsr", L"b.fsr"), L"\\b.fsr");
    // Without a separator the whole text counts as the directory part, as GetDirectoryPart shows
    // below, so the new name is put beneath it.
    EXPECT_EQ(MakeSiblingPath(L"a.fsr", L"b.fsr"), L"a.fsr\\b.fsr");
    // A forward slash separates as well: the cut falls at the last one, leaving x/y\z, and the new
    // name is joined with a backslash.
    EXPECT_EQ(MakeSiblingPath(L"x/y\\z/a.fsr", L"b"), L"x/y\\z\\b");
    EXPECT_EQ(GetDirectoryPart(L"\\Card\\Maps\\a.fsr"), L"\\Card\\Maps");
    EXPECT_EQ(GetDirectoryPart(L"a.fsr"), L"a.fsr");
    // A dot in a folder name is enough for the cut, and everything after it goes, the file name
    // included.
    EXPECT_EQ(StripExtension(L"dir.old\\file"), L"dir");
    EXPECT_EQ(StripExtension(L"route.rte"), L"route");
    EXPECT_EQ(StripExtension(L"route"), L"route");
}

TEST(PathHelpersTest, Suffixes) {
    EXPECT_EQ(AppendSuffixIfMissing(L"route.RTE", L".rte"), L"route.RTE");
    EXPECT_EQ(AppendSuffixIfMissing(L"rte", L".rte"), L"rte.rte");
    EXPECT_EQ(AppendSuffixIfMissing(L".rte", L".rte"), L".rte.rte");  // not longer than the suffix
    EXPECT_TRUE(HasSuffix(L"a.rte", L".rte"));
    EXPECT_FALSE(HasSuffix(L".rte", L".rte"));
    // Case matters here, while AppendSuffixIfMissing above accepts .RTE as .rte.
    EXPECT_FALSE(HasSuffix(L"a.RTE", L".rte"));
    EXPECT_EQ(ToWideString(nullptr), L"");
    EXPECT_EQ(ToWideString(L"x"), L"x");
}

TEST(CountryCodesTest, TableAndNormalisation) {
    // Numbers without a code give empty text, whether negative, past the end or in a gap such as
    // 71.
    const struct {
        int number;
        const wchar_t* code;
    } cases[] = {{0, L""}, {1, L"AL"}, {17, L"D"}, {48, L"GB"}, {70, L"GE"}, {71, L""}, {83, L"MNE"}, {84, L""}, {-1, L""}};
    for (const auto& c : cases) EXPECT_EQ(CountryCodeText(c.number), c.code) << c.number;
    // Pairs of input and expected id. Several ids may fold onto one, as 21 and 29 do onto 1; 17
    // and 0 stay as they are.
    const int folds[][2] = {{21, 1}, {29, 1}, {22, 4}, {26, 6}, {65, 7}, {67, 3}, {17, 17}, {0, 0}};
    for (const auto& f : folds) EXPECT_EQ(NormalizeCountryId(f[0]), f[1]) << f[0];
}

TEST(NameRankingTest, LeadingWordRanks) {
    const struct {
        const wchar_t* name;
        // 0 for the first word, 1 for the second, 10 for neither. The word must be followed by
        // something other than a letter: Berlin12 ranks 0, but plain Berlin ranks 10.
        int rank;
    } cases[] = {{L"Berlin-Mitte", 0}, {L"Berlin", 10},  {L"Berlin 12", 0}, {L"Berlin12", 0},
                 {L"Hamburg_Nord", 1}, {L"-Berlin", 10}, {L"Bergen", 10}};
    for (const auto& c : cases) EXPECT_EQ(NameRankByLeadingWord(c.name, L"Berlin", L"Hamburg"), c.rank) << c.name;

    std::vector<std::wstring> names{L"Bergen", L"Hamburg-Ost", L"Berlin-Mitte", L"Berlin", L"Berlin-Ost", L"Aa"};
    SortNamesByLeadingWord(names, L"Berlin", L"Hamburg");
    // Groups follow the rank: 0, 1, then 10. Don't count on alphabetical order inside a group:
    // Berlin-Ost precedes Berlin-Mitte here, and below Berlin stays ahead of Bergen.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Berlin-Ost", L"Berlin-Mitte", L"Hamburg-Ost", L"Aa", L"Bergen", L"Berlin"}));
    std::vector<std::wstring> three{L"Berlin-Mitte", L"Berlin", L"Bergen"};
    SortNamesByLeadingWord(three, L"Berlin", L"");
    EXPECT_EQ(three, (std::vector<std::wstring>{L"Berlin-Mitte", L"Berlin", L"Bergen"}));
}

TEST(PathHelpersTest, SafeRelativePaths) {
    const struct {
        const wchar_t* name;
        // Only a whole component of two dots is refused, after either kind of slash; dots inside a
        // name, as in a..b.bmp, pass.
        bool safe;
    } cases[] = {{L"head.bmp", true},     {L"pics\\a.bmp", true}, {L"pics/a..b.bmp", true}, {L"", false},
                 {L"\\Card\\x.bmp", false}, {L"/x.bmp", false},      {L"C:x.bmp", false},      {L"..", false},
                 {L"..\\x.bmp", false},   {L"a/../x.bmp", false}, {L"a\\..", false}};
    for (const auto& c : cases) EXPECT_EQ(IsSafeRelativePath(c.name), c.safe) << c.name;
}

}  // namespace
