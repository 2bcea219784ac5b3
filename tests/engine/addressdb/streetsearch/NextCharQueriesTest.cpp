/*
 * Checks the searches that return matches for a typed beginning along with the character codes
 * that can follow it. The queries take no area or id of their own: they use the context last given
 * to SetSearchContext, so the tests hand it over again after a change. The code set passed in
 * serves as output only; what it held before must be gone afterwards, even if a street query
 * returns null.
 */
#include "engine/addressdb/streetsearch/NextCharQueries.h"

#include <gtest/gtest.h>

#include "engine/addressdb/streetsearch/IStreetGroupCursor.h"
#include "engine/addressdb/streetsearch/SearchContext.h"
#include "tests/engine/addressdb/streetsearch/StreetSearchTestBase.h"

namespace {

class NextCharQueriesTest : public StreetSearchTestBase {
protected:
    INextCharSearch& NextChars() { return adb_.GetNextCharSearch(); }
};

TEST_F(NextCharQueriesTest, ContextNameKeepsFifteenCharacters) {
    SearchContext context;
    // Twenty letters go in and A to O, the first fifteen, come out; null gives an empty name.
    context.SetName(L"ABCDEFGHIJKLMNOPQRST");
    EXPECT_STREQ(context.Name(), L"ABCDEFGHIJKLMNO");
    context.SetName(nullptr);
    EXPECT_STREQ(context.Name(), L"");
    // An unterminated name is cut when stored.
    context.name.fill(L'x');
    // The array was filled directly, past SetName, so the cut to fifteen has to happen on the way
    // through this call.
    NextChars().SetSearchContext(context);
    EXPECT_EQ(std::wstring(NextChars().GetSearchContext()->Name()), std::wstring(15, L'x'));
}

TEST_F(NextCharQueriesTest, StreetsByTheContextsMode) {
    Road("~Lindenweg", {{0, 0}, {100, 0}});
    Road("~Linienstr.", {{0, 40}, {100, 40}});
    Road("~Ahornweg", {{0, 80}, {100, 80}});
    OpenAddresses();
    SearchContext context;
    context.mode = SearchContext::kRect;
    context.rect = Rect(-100, -100, 200, 200);
    NextChars().SetSearchContext(context);
    // 1, 2 and 'Q' are leftovers that must not survive. The matches continue with d in Lindenweg
    // and i in Linienstr., and no code below 32 may appear.
    INextCharSearch::CodeSet codes{1, 2, 'Q'};
    const StreetCursorPtr cursor = NextChars().NextCharsStreets(L"Lin", codes);
    EXPECT_EQ(Names(cursor.Get()), (std::vector<std::wstring>{L"Lindenweg", L"Linienstr."}));
    ASSERT_FALSE(codes.empty());
    EXPECT_GE(*codes.begin(), 32);
    EXPECT_EQ(codes.count('Q'), 0u);
    EXPECT_TRUE(codes.count('D') + codes.count('d') > 0);
    EXPECT_TRUE(codes.count('I') + codes.count('i') > 0);
    // The extended form (no street is a representative here, so no groups).
    EXPECT_NE(NextChars().NextCharsStreetsEx(L"Lin", codes), nullptr);

    context.mode = SearchContext::kAround;
    context.point = Degrees(50, 0);
    // The point lies on Lindenweg, while the other two roads are 40 and 80 units away and fall
    // outside this radius.
    context.radius = 30;
    NextChars().SetSearchContext(context);
    EXPECT_EQ(Names(NextChars().NextCharsStreets(L"", codes).Get()), std::vector<std::wstring>{L"Lindenweg"});

    for (int32_t mode : {5, -1, 0}) {
        context.mode = mode;
        NextChars().SetSearchContext(context);
        codes = {'A'};
        EXPECT_EQ(NextChars().NextCharsStreets(L"Lin", codes), nullptr) << mode;
        EXPECT_TRUE(codes.empty());
        // 'A' is put back because the first call has emptied the set; otherwise the second check
        // would prove nothing.
        codes = {'A'};
        EXPECT_EQ(NextChars().NextCharsStreetsEx(L"Lin", codes), nullptr) << mode;
        EXPECT_TRUE(codes.empty());
    }
}

TEST_F(NextCharQueriesTest, GlobalPoisAndPostalCodesUseTheContextsId) {
    globalPois_ = {{1, 20, "Museum", 0, 3}, {1, 21, "Mole", 0, 3}, {2, 30, "Burg", 0, 3}};
    postalCodes_ = {{4, "60311", 1, {0, 0, 10, 10}}, {4, "60313", 1, {0, 0, 10, 10}}};
    OpenAddresses();
    SearchContext context;
    // The same id field serves as the POI group here and, set to 4 further down, as the number the
    // postal codes are stored under.
    context.id = 1;
    NextChars().SetSearchContext(context);
    INextCharSearch::CodeSet codes;
    EXPECT_NE(NextChars().NextCharsGlobalPois(L"M", codes), nullptr);
    EXPECT_TRUE(codes.count('U') + codes.count('u') > 0);
    context.id = 4;
    NextChars().SetSearchContext(context);
    EXPECT_NE(NextChars().NextCharsPostalCodes(L"6031", codes), nullptr);
    EXPECT_EQ(codes, (INextCharSearch::CodeSet{'1', '3'}));
    EXPECT_EQ(adb_.GetLastQueryKind(), 0);
}

}  // namespace
