// The address index over one small map folder: block and filter choice, restricted searches,
// the query cache and the house-number search.
#include "engine/addressdb/index/AddressIndexImpl.h"

#include <gtest/gtest.h>

#include "engine/addressdb/nameindex/NameSearchIndex.h"
#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/results/IAddressResultList.h"
#include "engine/addressdb/streets/ICrossingAreaSource.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "tests/engine/addressdb/StreetFilesTestBase.h"
#include "tests/support/AddressSearchFiles.h"

namespace {

// Knows no area for any element, so no result in these tests can rest on area data.
class IndexNoAreas final : public ICrossingAreaSource {
public:
    int32_t GetElementAreaId(int32_t) override { return -1; }
    std::vector<int32_t> GetAreasOfType(int32_t, int) override { return {}; }
};

class AddressIndexTest : public StreetFilesTestBase {
protected:
    void SetUp() override {
        StreetFilesTestBase::SetUp();
        // The files have to be in the folder before the first search runs. The fixture is built
        // anew for each test, so no cached query carries over from another one.
        for (const auto& [name, bytes] : testsupport::BuildAddressSearchFiles().files) Write(name, bytes);
        index_ = std::make_unique<AddressIndexImpl>(L"\\Card\\Maps\\Demo", areas_);
        Request(1, 0x0102, 0, 2);
    }
    // Sets the country, region and kind for the searches that follow, until the next call replaces
    // them.
    void Request(uint32_t country, uint32_t region, uint32_t kind, uint32_t kindMode, uint32_t maskA = 1) {
        SearchRequestInfo r;
        r.countryCode = country;
        r.regionCode = region;
        r.kindCode = kind;
        r.kindMode = kindMode;
        r.maskA = maskA;
        r.maskB = 1;
        r.matcherFlag = 1;
        index_->SetSearchRequest(r);
    }
    // Names of the entries; "<null>" for a failed search.
    static std::vector<std::wstring> Names(const AddressResultListPtr& list) {
        // Keeps a failed search, which has no list, apart from a successful one that found nothing
        // and gives an empty vector.
        if (!list) return {L"<null>"};
        std::vector<std::wstring> out;
        // Moves the list's cursor to the end, so a test that wants the first entry's id must read
        // it before calling this.
        for (bool more = list->HasCurrent(); more; more = list->Next()) out.push_back(list->Current()->Name());
        return out;
    }

    // Declared before index_, which is given this object: members are destroyed in reverse order,
    // so it outlives the index.
    IndexNoAreas areas_;
    std::unique_ptr<AddressIndexImpl> index_;
    const uint32_t street0_[2] = {0, 0};
    const uint32_t street1_[2] = {1, 1};
    const uint32_t street2_[2] = {2, 2};
};

using Strings = std::vector<std::wstring>;

TEST_F(AddressIndexTest, StreetsComeFromTheRegionsBlockAndFilters) {
    NextLetterSet next;
    // Put in beforehand to show that the search replaces the set's contents instead of adding to
    // them.
    next.Add('Q');
    AddressResultListPtr list = index_->FindStreets(L"B", &next);
    ASSERT_TRUE(list) << LastCode();
    EXPECT_EQ(list->Current()->Id()[0], 0u);
    // The expected order is that of the results, not of the alphabet, and the comparison depends
    // on it.
    EXPECT_EQ(Names(list), (Strings{L"BERLINER STRASSE", L"BAHNHOFSTRASSE", L"BERGSTRASSE", L"BERLINER RING",
                                    L"BUCHENWEG", L"BERGWEG", L"BURGWEG"}));
    EXPECT_FALSE(next.Contains('Q'));
    EXPECT_TRUE(next.Contains('E') && next.Contains('U') && !next.Contains('I'));  // BIRKENWEG is filtered out

    // The priority record keeps its place: street searches have no priority pass.
    Strings all = Names(index_->FindStreets(L"", nullptr));
    ASSERT_EQ(all.size(), 13u);
    EXPECT_EQ(all[0], L"BERLINER STRASSE");
    EXPECT_EQ(all[10], L"HAUPTSTRASSE");

    Request(1, 0x0203, 0, 2);
    list = index_->FindStreets(L"BERG", nullptr);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Current()->Id()[0], 2u);
    // An id is a pair whose halves may differ, here 2 and 18, unlike the equal pairs the fixture
    // uses for its streets.
    EXPECT_EQ(list->Current()->Id()[1], 18u);
    EXPECT_EQ(Names(list), (Strings{L"BERGSTRASSE", L"BERGER WEG"}));

    // A street search needs both a country and a region that has a block. An unknown region,
    // country 0 and region 0 each fail with code 19.
    for (auto [country, region] : {std::pair{1u, 0x0999u}, std::pair{0u, 0x0102u}, std::pair{1u, 0u}}) {
        Request(country, region, 0, 2);
        // Cleared in each round, so the 19 cannot be left over from the round before.
        ClearThreadErrorInfo();
        EXPECT_FALSE(index_->FindStreets(L"B", nullptr)) << region;
        EXPECT_EQ(LastCode(), 19);
    }
}

TEST_F(AddressIndexTest, CityFiltersFollowCountryRegionAndKind) {
    // Country 0 lifts the filter for cities, whereas it makes a street search fail. BERGHEIM, the
    // only match under 0x2C, then joins the three of country 1, even though a region is set.
    const struct {
        uint32_t country, region, kind, kindMode;
        Strings expected;
    } cases[] = {
        {0, 0x0102, 0, 2, {L"BERGEN", L"BERLIN", L"BERNAU", L"BERGHEIM"}},
        {0x2C, 0, 0, 2, {L"BERGHEIM"}},
        {1, 0x0102, 0, 2, {L"BERGEN", L"BERLIN", L"BERNAU"}},
    };
    for (const auto& c : cases) {
        Request(c.country, c.region, c.kind, c.kindMode);
        EXPECT_EQ(Names(index_->FindCities(L"BER", nullptr)), c.expected) << c.country;
    }
    // With kind 2, each higher mode lets through what the lower one did and adds more: 2, then 5,
    // then 8 cities.
    const struct {
        uint32_t kindMode;
        Strings expected;
    } kinds[] = {
        {0, {L"BAD EMS", L"BREMEN"}},
        {1, {L"BOCHUM", L"BAD EMS", L"BERNAU", L"BREMEN", L"BERGHEIM"}},
        {2, {L"BONN", L"BOCHUM", L"BAD EMS", L"BERGEN", L"BERLIN", L"BERNAU", L"BREMEN", L"BERGHEIM"}},
    };
    for (const auto& k : kinds) {
        Request(0, 0, 2, k.kindMode);
        EXPECT_EQ(Names(index_->FindCities(L"B", nullptr)), k.expected) << k.kindMode;
    }
}

TEST_F(AddressIndexTest, CitiesOfAStreetAreCachedWhileTyping) {
    Request(0, 0, 0, 2);
    uint32_t count = 0;
    EXPECT_EQ(Names(index_->FindCitiesOfStreet(street0_, L"B", &count, nullptr)),
              (Strings{L"BERLIN", L"BERNAU", L"BREMEN"}));
    // The count is not the number of names returned: three cities are listed here, and it is 2.
    EXPECT_EQ(count, 2u);
    // Longer text for the same street must be answered from the cached query, which shows in an
    // unchanged number of file reads. The count is zeroed first, to prove that the cached path
    // fills it too.
    const uint32_t reads = index_->StreetFileReads();
    count = 0;
    EXPECT_EQ(Names(index_->FindCitiesOfStreet(street0_, L"BE", &count, nullptr)), (Strings{L"BERLIN", L"BERNAU"}));
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(index_->StreetFileReads(), reads);

    EXPECT_EQ(Names(index_->FindCitiesOfStreet(street1_, L"B", &count, nullptr)), (Strings{L"BERNAU", L"BREMEN"}));
    EXPECT_GT(index_->StreetFileReads(), reads);
    const uint32_t afterOther = index_->StreetFileReads();
    // A house-number search for the same street comes in between and must displace the cached
    // query. The plain search after it has to go back to the files, hence at least two more reads
    // by the end.
    const uint32_t four = 4;
    EXPECT_EQ(Names(index_->FindCitiesWithHouseNumber(street1_, &four, L"B", &count, nullptr)), Strings{});
    EXPECT_EQ(Names(index_->FindCitiesOfStreet(street1_, L"BR", &count, nullptr)), Strings{L"BREMEN"});
    EXPECT_GT(index_->StreetFileReads(), afterOther + 1);
}

TEST_F(AddressIndexTest, RestrictedSearchesOverCrossingsAndHouseNumbers) {
    Request(0, 0, 0, 2);
    // Starts from a value no search would give, so the count is seen to be written even when the
    // result is empty, where it must be 0.
    uint32_t count = 99;
    EXPECT_EQ(Names(index_->FindCitiesOfCrossing(street0_, street1_, L"", &count, nullptr)), Strings{L"BERLIN"});
    EXPECT_EQ(count, 1u);
    count = 99;
    EXPECT_EQ(Names(index_->FindCitiesOfCrossing(street0_, street2_, L"", &count, nullptr)), Strings{});
    EXPECT_EQ(count, 0u);
    const uint32_t four = 4;
    EXPECT_EQ(Names(index_->FindCitiesWithHouseNumber(street0_, &four, L"", &count, nullptr)),
              (Strings{L"BERNAU", L"BREMEN"}));
    EXPECT_EQ(count, 1u);

    // The city searches above ran without country or region; the search for crossing streets
    // returns streets and is given both.
    Request(1, 0x0102, 0, 2);
    EXPECT_EQ(Names(index_->FindCrossingStreets(street0_, L"", nullptr)), Strings{L"BAHNHOFSTRASSE"});
    EXPECT_EQ(Names(index_->FindCrossingStreets(street2_, L"", nullptr)), Strings{});
}

TEST_F(AddressIndexTest, HouseNumbersOfAStreet) {
    NextLetterSet next;
    EXPECT_EQ(Names(index_->FindHouseNumbers(street0_, L"", &next)),
              (Strings{L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"}));
    EXPECT_TRUE(next.Contains('1') && next.Contains('9') && !next.Contains('0'));
    EXPECT_EQ(Names(index_->FindHouseNumbers(street0_, L"12a", &next)), Strings{});
    // Text that is no plain number is not an error: the list is empty and the letters from the
    // previous search are removed.
    EXPECT_TRUE(next.IsEmpty());
    EXPECT_EQ(Names(index_->FindHouseNumbers(street2_, L"", nullptr)), Strings{});
    // Empty text parses as 0 and leading zeros are dropped, so "012" is 12. A letter makes the
    // text non-numeric, and so does a value above 4294967295, which must be refused and not
    // wrapped.
    const struct {
        const wchar_t* text;
        bool numeric;
        uint32_t value;
    } cases[] = {{L"", true, 0}, {L"0", true, 0}, {L"012", true, 12}, {L"12a", false, 0}, {L"99999999999", false, 0}};
    for (const auto& c : cases) {
        uint32_t value = 7;
        EXPECT_EQ(AddressIndexImpl::ParseHouseNumber(c.text, value), c.numeric) << c.text;
        // The value is compared only after a success; what it holds after a refusal is left open.
        if (c.numeric) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST_F(AddressIndexTest, MissingFilesFailTheSearch) {
    // A folder without files does not stop the construction; the failure appears at the search.
    // Code 18 sets it apart from the 19 given for a missing region. The null count and letter set
    // are allowed.
    auto empty = std::make_unique<AddressIndexImpl>(L"\\Card\\Maps\\Nothing\\", areas_);
    EXPECT_FALSE(empty->FindCities(L"B", nullptr));
    EXPECT_FALSE(empty->FindCitiesOfStreet(street0_, L"B", nullptr, nullptr));
    EXPECT_EQ(LastCode(), 18);
}

}  // namespace
