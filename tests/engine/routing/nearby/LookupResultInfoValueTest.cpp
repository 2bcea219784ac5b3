/*
 * Checks how a value is looked up in the sectioned contact text of a search result, and how the
 * counted result behind a handle is kept and given back. HandleOf wraps the same GeoResult in a
 * new handle for a lookup, so a test can change the result between calls and compare use counts.
 */
#include "engine/routing/nearby/LookupResultInfoValue.h"

#include <gtest/gtest.h>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/nearby/SearchResultIntfPtr.h"

namespace {

quor::IntfPtr<ISearchResult> HandleOf(const GeoResultPtr& result) {
    quor::IntfPtr<ISearchResult> handle;
    MakeSearchResultIntfPtr(handle, result);
    return handle;
}

TEST(LookupResultInfoValueTest, ReadsTheSectionOfAttributeSeven) {
    GeoResultPtr poi(new GeoResult(GeoResult::kPoi));
    poi->SetInfoText(L"section=ExtPoi~ID=99~");  // the second text is not the extra information
    EXPECT_EQ(LookupResultInfoValue(HandleOf(poi), L"ExtPoi", L"ID", L"0", L'~'), L"0");
    // The section starts after the bar, and the blanks around key and value are dropped, so this
    // text yields 17.
    poi->GetAttributes()->SetText(ResultAttributes::kContactText, L"phone=1|x~section=ExtPoi~ ID = 17 ~");
    EXPECT_EQ(LookupResultInfoValue(HandleOf(poi), L"ExtPoi", L"ID", L"0", L'~'), L"17");
    // Keys are compared with regard to case: id does not match ID and the default comes back.
    EXPECT_EQ(LookupResultInfoValue(HandleOf(poi), L"ExtPoi", L"id", L"0", L'~'), L"0");
    EXPECT_EQ(LookupResultInfoValue(HandleOf(poi), L"Other", L"ID", L"none", L'~'), L"none");
    EXPECT_EQ(LookupResultInfoValue(nullptr, L"ExtPoi", L"ID", L"0", L'~'), L"0");
}

TEST(LookupResultInfoValueTest, ReleasesTheHandleItWasGiven) {
    GeoResultPtr poi(new GeoResult(GeoResult::kPoi));
    quor::IntfPtr<ISearchResult> handle = HandleOf(poi);
    ASSERT_EQ(poi.UseCount(), 2);
    (void)LookupResultInfoValue(std::move(handle), L"ExtPoi", L"ID", L"0", L'~');
    // Moving the handle in ends its count with the call, which leaves poi as the one owner.
    EXPECT_EQ(poi.UseCount(), 1);
}

TEST(LookupResultInfoValueTest, AHandleGivesItsCountedResultBack) {
    GeoResultPtr poi(new GeoResult(GeoResult::kPoi));
    const quor::IntfPtr<ISearchResult> handle = HandleOf(poi);
    const quor::IntfPtr<ISearchResult> clone = handle;
    EXPECT_EQ(GetSearchResultOfHandle(clone).Get(), poi.Get());
    // Handles made another way have no counted result to give.
    EXPECT_FALSE(GetSearchResultOfHandle(quor::MakeIntfPtr<ISearchResult>(poi)));
    EXPECT_FALSE(GetSearchResultOfHandle(nullptr));
}

}  // namespace
