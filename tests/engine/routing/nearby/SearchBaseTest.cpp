/*
 * Checks the common behaviour of named searches through a scripted one that makes its results
 * itself, so no map data is needed. The scripted search counts its steps and numbers its results,
 * and the checks of skipping, cloning and assignment read these values to see what the base did.
 * First starts a run over and Next continues it. The remaining checks feed the helpers around the
 * searches: level masks, codes read from the ancestors of a result, name comparison, name
 * filtering and the first name of a map element.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/namematch/NameCollation.h"
#include "engine/mapdb/namematch/NameFilter.h"
#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "engine/routing/nearby/AncestorCode.h"
#include "engine/routing/nearby/ElementNames.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/NamedSearch.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "foundation/pointers/CounterPool.h"
#include "tests/engine/routing/nearby/NearbyFixture.h"
#include "tests/engine/routing/nearby/ResultKindsFixture.h"

namespace {

using resultkinds::MakeChain;
using resultkinds::NameOf;

// Hands out `count` cities named after the search text, one per step.
class ScriptedSearch final : public NamedSearch {
public:
    ScriptedSearch(int count, const wchar_t* name, int level, GeoResultPtr parent = GeoResultPtr())
        : NamedSearch(std::move(parent), name, level), count_(count) {}

    // Starts over: the base is reset and handedOut returns to 0 before the first step. steps is
    // left alone, so it counts across several runs.
    void First(GeoResultPtr& out) override {
        Reset();
        handedOut = 0;
        Next(out);
    }
    // Every call counts in steps, also one that finds nothing. Once count_ results are out, the
    // answer is null.
    void Next(GeoResultPtr& out) override {
        ++steps;
        if (handedOut >= count_) {
            out = nullptr;
            return;
        }
        ++handedOut;
        // A fresh result for each step. Its info text is the running number from 1, which tells
        // results of the same name apart.
        out = MakeChain({{5, GetName()}});
        out->SetInfoText(std::to_wstring(handedOut).c_str());
    }
    bool CanStart() override { return canStart; }
    // The implicit copy constructor takes the counters and canStart along, so a clone goes on from
    // where its source stands.
    std::unique_ptr<SearchBase> Clone() const override { return std::make_unique<ScriptedSearch>(*this); }

    int handedOut = 0;
    int steps = 0;
    bool canStart = true;

private:
    int count_;
};

class StubDatabaseInfo final : public SearchDatabaseInfo {
public:
    StubDatabaseInfo() : SearchDatabaseInfo(nullptr) {}
};

// Level 0 has bit 0 alone, level 1 adds bits 1 and 2, and each further level adds one bit three
// places higher: 7 + 32 = 39, 39 + 256 = 295, 295 + 2048 = 2343. Levels outside 0 to 4 get the
// mask of level 0.
TEST(SearchBaseTest, LevelMaskAddsOneStagePerLevel) {
    const int masks[][2] = {{0, 1}, {1, 7}, {2, 39}, {3, 295}, {4, 2343}, {5, 1}, {-1, 1}};
    for (const auto& [level, mask] : masks) EXPECT_EQ(SearchLevelMask(level), mask) << level;
}

TEST(SearchBaseTest, SkipStepsOverAtMostTheResultsThereAre) {
    ScriptedSearch three(3, L"Ulm", 1);
    // A skip of 0 still fetches the first result, hence 1 and not 0.
    EXPECT_EQ(three.Skip(0), 1u);
    EXPECT_EQ(three.handedOut, 1);
    // Skip begins at the first result again: after two of them the next one carries number 3.
    // Going on from the earlier call would have used up all three.
    EXPECT_EQ(three.Skip(2), 2u);
    GeoResultPtr next;
    three.Next(next);
    EXPECT_EQ(next->GetInfoText(), std::wstring(L"3"));
    EXPECT_EQ(three.Skip(5), 3u);
    EXPECT_EQ(three.handedOut, 3);
    three.Next(next);
    EXPECT_FALSE(next);
    ScriptedSearch none(0, L"Ulm", 1);
    // The first empty step ends the skip, so steps is 1 and not 5.
    EXPECT_EQ(none.Skip(5), 0u);
    EXPECT_EQ(none.steps, 1);
}

TEST(SearchBaseTest, CreateSearchGivesAnUnpreparedCloneAndLeavesTheObject) {
    ScriptedSearch search(2, L"Ulm", 2);
    search.SetDatabaseInfo(SearchDatabaseInfoPtr(new StubDatabaseInfo));
    // The return value tells whether the search was already prepared before the call.
    EXPECT_FALSE(search.Prepare());
    EXPECT_TRUE(search.Prepare());
    // The pool is a shared instance, so the checks compare with this starting value and not with
    // fixed numbers.
    const int32_t cellsBefore = CounterPool<SearchBase>::Instance().InUse();
    // A null name and level -1 keep the values of the source. The prepared state is not taken
    // over, unlike with Clone.
    SearchBasePtr same = search.CreateSearch(nullptr, -1);
    ASSERT_TRUE(same);
    EXPECT_EQ(same.UseCount(), 1);
    EXPECT_EQ(CounterPool<SearchBase>::Instance().InUse(), cellsBefore + 1);
    EXPECT_STREQ(same->GetName(), L"Ulm");
    EXPECT_EQ(same->GetLevel(), 2);
    EXPECT_FALSE(same->IsPrepared());
    EXPECT_EQ(same->GetDatabaseInfo(), search.GetDatabaseInfo());
    const SearchBasePtr other = search.CreateSearch(L"Ber", 3);
    EXPECT_STREQ(other->GetName(), L"Ber");
    EXPECT_EQ(other->GetLevel(), 3);
    GeoResultPtr first;
    other->First(first);
    EXPECT_EQ(NameOf(first), L"Ber");
    // The object itself is unchanged.
    EXPECT_STREQ(search.GetName(), L"Ulm");
    EXPECT_EQ(search.GetLevel(), 2);
    EXPECT_TRUE(search.IsPrepared());
    same = nullptr;
    // The cell of the released search is back and that of the other is still in use, so the count
    // is one above the start and not two.
    EXPECT_EQ(CounterPool<SearchBase>::Instance().InUse(), cellsBefore + 1);
}

TEST(SearchBaseTest, DuplicatesAndAssignmentCarryTheRightState) {
    const GeoResultPtr parent = MakeChain({{5, L"Ulm"}});
    ScriptedSearch a(1, nullptr, 4, parent);
    EXPECT_STREQ(a.GetName(), L"");
    a.ResultPosition()[0] = 3;
    a.QueryStatus()[1] = 5;
    a.Options().reportQueryStatus = true;
    a.SetRunsOnWorker(true);
    (void)a.Prepare();
    const std::unique_ptr<SearchBase> clone = a.Clone();
    EXPECT_TRUE(clone->IsPrepared());
    EXPECT_EQ(clone->QueryStatus()[1], 5);
    EXPECT_EQ(static_cast<ScriptedSearch&>(*clone).GetParentResult(), parent);
    ScriptedSearch b(1, L"x", 0);
    // Assignment takes over level, result position, options, worker flag, prepared flag and
    // parent, but not the query status: a holds 5 there and b shows 0. Clone above keeps the 5.
    b = a;
    EXPECT_EQ(b.GetLevel(), 4);
    EXPECT_EQ(b.ResultPosition()[0], 3);
    EXPECT_EQ(b.QueryStatus()[1], 0);
    EXPECT_TRUE(b.Options().reportQueryStatus);
    EXPECT_TRUE(b.RunsOnWorker());
    EXPECT_TRUE(b.IsPrepared());
    EXPECT_EQ(b.GetParentResult(), parent);
    b.Reset();
    EXPECT_EQ(b.ResultPosition()[0], 0);
    EXPECT_TRUE(b.CanStart());
    b.canStart = false;
    EXPECT_FALSE(b.CanStart());
}

// One chain, leaf first, the codes to set on its elements and the expected answer. The output
// variable is preset to 1234, so an expected 1234 means that the call left it alone.
struct AncestorCase {
    std::vector<std::pair<int, const wchar_t*>> chain;
    int stateCode;    // -1: the state has no code
    int countryCode;  // -1: the country has no code
    int mode;
    bool ok;
    uint32_t out;
};

TEST(SearchBaseTest, AncestorCodesOfCountryAndFederalState) {
    // Mode 2 asks for the state (kind 2), mode 0 for the country (kind 0). A state without a code
    // gives 0xFFFF, one with a code its low 16 bits: 0x10009 gives 9. State code 0 or a missing
    // state fails with 0. A country without a code succeeds with 0, a missing country fails with
    // 0. Mode 7 fails and writes nothing.
    const AncestorCase cases[] = {
        {{{9, L"Weg"}, {2, L"BY"}, {0, L"D"}}, -1, 276, 2, true, 0xFFFF},
        {{{9, L"Weg"}, {2, L"BY"}, {0, L"D"}}, 0x10009, 276, 2, true, 9},
        {{{9, L"Weg"}, {2, L"BY"}, {0, L"D"}}, 0, 276, 2, false, 0},
        {{{9, L"Weg"}, {0, L"D"}}, -1, 276, 2, false, 0},
        {{{9, L"Weg"}, {2, L"BY"}, {0, L"D"}}, -1, 276, 0, true, 276},
        {{{9, L"Weg"}, {0, L"D"}}, -1, -1, 0, true, 0},
        {{{9, L"Weg"}, {2, L"BY"}}, -1, -1, 0, false, 0},
        {{{9, L"Weg"}, {2, L"BY"}, {0, L"D"}}, 9, 276, 7, false, 1234},
    };
    for (const AncestorCase& c : cases) {
        std::vector<std::pair<int, const wchar_t*>> chain = c.chain;
        // The elements are made one by one, so that the codes can be set on each before it goes
        // above the leaf.
        const GeoResultPtr leaf = MakeChain({chain[0]});
        for (size_t i = 1; i < chain.size(); ++i) {
            const GeoResultPtr r = MakeChain({chain[i]});
            if (chain[i].first == 2 && c.stateCode != -1) r->GetAttributes()->SetInt(ResultAttributes::kFederalStateCode, c.stateCode);
            if (chain[i].first == 0 && c.countryCode != -1) r->GetAttributes()->SetInt(ResultAttributes::kCountryCode, c.countryCode);
            GeoResult::InsertAncestor(leaf, r);
        }
        uint32_t out = 1234;
        EXPECT_EQ(GetAncestorCode(leaf, c.mode, &out), c.ok) << c.mode << " " << c.stateCode;
        EXPECT_EQ(out, c.out) << c.mode << " " << c.stateCode;
        EXPECT_EQ(leaf.UseCount(), 1);
    }
    EXPECT_FALSE(GetAncestorCode(MakeChain({{0, L"D"}}), 0, nullptr));
    uint32_t out = 1234;
    EXPECT_FALSE(GetAncestorCode(GeoResultPtr(), 0, &out));
    // Without a result the output stays as it was, whereas a chain that lacks the wanted element
    // sets it to 0.
    EXPECT_EQ(out, 1234u);
}

TEST(SearchBaseTest, NameHelpersOfTheSearches) {
    // A name that is the beginning of the other sorts first. A null on either side answers 0, the
    // same as equal names.
    EXPECT_GT(CompareNames(L"Berlin", L"Berli"), 0);
    EXPECT_LT(CompareNames(L"Berli", L"Berlin"), 0);
    EXPECT_EQ(CompareNames(nullptr, L"Berlin"), 0);
    EXPECT_EQ(CompareNames(L"Berlin", nullptr), 0);
    EXPECT_EQ(CompareNamesPrimary(L"berlin", L"BERLIN"), 0);
    const NameFilter filter(L"BER", SearchLevelMask(1));
    EXPECT_FALSE(filter.Matches(nullptr, nullptr));
    EXPECT_TRUE(filter.Matches(L"Berlin", nullptr));
    EXPECT_FALSE(filter.Matches(L"Ulm", nullptr));
    // Longer than the filter's own buffer.
    EXPECT_TRUE(filter.Matches((L"Berlin" + std::wstring(600, L'x')).c_str(), nullptr));
    EXPECT_FALSE(filter.Matches((L"Ulm" + std::wstring(600, L'x')).c_str(), nullptr));

    nearbytest::FakeElement element(1, 0x801, 2, {});
    std::wstring name = L"old";
    // An element without names answers false. Otherwise a display name goes before the others:
    // Second is the answer until display is filled, then First.
    EXPECT_FALSE(GetFirstNameOf(element, name));
    element.others = {L"Second", L"Third"};
    EXPECT_TRUE(GetFirstNameOf(element, name));
    EXPECT_EQ(name, L"Second");
    element.display = {L"First"};
    EXPECT_TRUE(GetFirstNameOf(element, name));
    EXPECT_EQ(name, L"First");
}

}  // namespace
