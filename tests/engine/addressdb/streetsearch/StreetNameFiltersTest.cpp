/*
 * Checks how typed text narrows the crossings and house numbers of one street, and which next
 * letters are offered for it. FakeStreet stands in for a real street: it serves fixed lists and
 * records how it was asked, so a test sees both the filtered result and whether the filters went
 * back to the street. The crossing list is kept between calls for one street, so the order of the
 * calls within a test matters. The last test covers the step that copies a letter set into the
 * code set given to callers.
 */
#include "engine/addressdb/streetsearch/StreetNameFilters.h"

#include <gtest/gtest.h>

#include "engine/addressdb/streetquery/CrossingObject.h"
#include "engine/addressdb/streetresults/IStreet.h"
#include "engine/addressdb/streetsearch/NextCharQueries.h"
#include "engine/mapdb/namematch/NextLetterSet.h"

namespace {

// A street that answers from lists and counts how often it was asked.
class FakeStreet final : public IStreet {
public:
    // The id is what tells two fakes apart for the filters, so streets with different lists need
    // different ids.
    FakeStreet(uint32_t id, std::vector<std::wstring> crossings, size_t houseNumbers)
        : id_(id), crossingNames_(std::move(crossings)), houseNumbers_(houseNumbers) {}

    uint32_t GetId() override { return id_; }
    const wchar_t* GetName() override { return L""; }
    const wchar_t* GetFirstName() override { return L""; }
    uint16_t GetNameKind() override { return 0; }
    const wchar_t* GetPostalCode() override { return L""; }
    const wchar_t* GetTypeName() override { return L""; }
    uint16_t GetTypeCode() override { return 0; }
    void GetAreaIds(std::vector<int32_t>&, int) override {}
    bool IsListedStreet() override { return false; }
    const std::vector<int32_t>& GetElementIds() override { return ids_; }
    // Builds new objects at each call and counts the call. The second element number runs 2, 3, 4
    // and so on in list order, so no two crossings of a street share it.
    std::vector<CrossingObjectPtr> GetCrossings() override {
        ++crossingLoads;
        std::vector<CrossingObjectPtr> out;
        for (const std::wstring& name : crossingNames_) {
            out.emplace_back(new CrossingObject(1, static_cast<int32_t>(out.size()) + 2, name, {}));
        }
        return out;
    }
    bool HasHouseNumbers(uint32_t) override { return houseNumbers_ > 0; }
    bool HasHouseNumber(const HouseNumber&, uint32_t) override { return false; }
    bool GetHouseNumberRange(StreetHouseNumberRange&, uint32_t) override { return false; }
    // Gives at most as many texts as the limit asks for.
    bool ListHouseNumbers(std::vector<std::wstring>& out, uint32_t variant) override {
        // The last argument serves as the limit here, and it is recorded so that the test can
        // check what the filter asked for.
        askedLimit = variant;
        for (size_t i = 1; i <= houseNumbers_ && i <= variant; ++i) out.push_back(std::to_wstring(i));
        return !out.empty();
    }
    std::vector<StreetPositionResultPtr>& LocateHouseNumber(std::vector<StreetPositionResultPtr>& out,
                                                            const HouseNumber&, uint32_t) override {
        return out;
    }
    bool GetAreaNames(int, std::vector<std::wstring>&) override { return false; }

    int crossingLoads = 0;
    uint32_t askedLimit = 0;

private:
    uint32_t id_;
    std::vector<std::wstring> crossingNames_;
    size_t houseNumbers_;
    std::vector<int32_t> ids_;
};

std::vector<std::wstring> Names(const std::vector<CrossingObjectPtr>& crossings) {
    std::vector<std::wstring> out;
    for (const CrossingObjectPtr& c : crossings) out.push_back(c->SecondName());
    return out;
}

// Prefix first, then word starts.
constexpr StreetNameFilters::Matching kTwoStages{1 | 8, true};

TEST(StreetNameFiltersTest, CrossingsLoadOncePerStreetAndComeByStage) {
    StreetNameFilters filters;
    FakeStreet street(5, {L"Am Ring", L"Ringstr.", L"Bahnhofstr.", L"Ring"}, 0);
    NextLetterSet next;
    // Put in beforehand to show that the filter clears the set before it fills it.
    next.Add('#');
    const std::vector<CrossingObjectPtr> first = filters.FilterCrossings(L"Ring", street, kTwoStages, &next);
    // Ringstr. and Ring match as prefixes and keep their list order. Am Ring matches at a word
    // start only and so comes last, although it is first in the list.
    EXPECT_EQ(Names(first), (std::vector<std::wstring>{L"Ringstr.", L"Ring", L"Am Ring"}));
    EXPECT_FALSE(next.Contains('#'));
    EXPECT_FALSE(next.IsEmpty());
    EXPECT_EQ(Names(filters.FilterCrossings(L"Bahn", street, kTwoStages, nullptr)),
              std::vector<std::wstring>{L"Bahnhofstr."});
    EXPECT_EQ(street.crossingLoads, 1);
    // Another street empties the cache; coming back loads again.
    FakeStreet other(6, {L"Ulmenweg"}, 0);
    // An empty text lets every crossing of the street through.
    EXPECT_EQ(Names(filters.FilterCrossings(L"", other, kTwoStages, nullptr)), std::vector<std::wstring>{L"Ulmenweg"});
    EXPECT_EQ(other.crossingLoads, 1);
    static_cast<void>(filters.FilterCrossings(L"", street, kTwoStages, nullptr));
    // The second load shows that the filters hold the crossings of one street at a time.
    EXPECT_EQ(street.crossingLoads, 2);
}

TEST(StreetNameFiltersTest, HouseNumbersAreFilteredOverAtMostFiveThousand) {
    StreetNameFilters filters;
    FakeStreet street(5, {}, 6000);
    const std::vector<std::wstring> all = filters.FilterHouseNumbers(L"", street, kTwoStages, nullptr);
    // The street has 6000 numbers, so the limit comes from the filter and not from the list
    // running out.
    EXPECT_EQ(street.askedLimit, 5000u);
    EXPECT_EQ(all.size(), 5000u);
    NextLetterSet next;
    // 5001 and above were never listed.
    EXPECT_EQ(filters.FilterHouseNumbers(L"500", street, kTwoStages, &next),
              (std::vector<std::wstring>{L"500", L"5000"}));
    // The 0 comes from 5000, which goes on after the typed 500. A 1 could come from 5001 only, and
    // that lies past the limit.
    EXPECT_TRUE(next.Contains('0'));
    EXPECT_FALSE(next.Contains('1'));
}

TEST(StreetNameFiltersTest, CodeSetsGetOnlyPrintableCodes) {
    NextLetterSet set;
    // 31 and 32 sit on both sides of the lower bound, and 255 shows that high codes are kept.
    for (uint32_t c : {0u, 5u, 31u, 32u, 65u, 255u}) set.Add(c);
    INextCharSearch::CodeSet codes;
    NextCharQueries::CopyCodes(set, codes);
    EXPECT_EQ(codes, (INextCharSearch::CodeSet{32, 65, 255}));
}

}  // namespace
