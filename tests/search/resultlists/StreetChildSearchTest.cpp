// The crossings and house numbers of a street and the streets of a federal state.
#include <gtest/gtest.h>

#include <memory>

#include "engine/mapdb/namematch/SearchLevelMask.h"
#include "search/results/GeoCrossingResult.h"
#include "search/results/GeoHouseNumberResult.h"
#include "search/resultlists/StreetChildSearch.h"
#include "tests/search/resultlists/ResultListFakes.h"

namespace resultlisttest {
namespace {

// Given to each search here; the request is then expected to carry its SearchLevelMask.
constexpr int kLevel = 2;

struct LinkHolder {
    quor::RefCntPtr<IndexLink> link{new IndexLink};
    quor::IntfPtr<IRariDidCoreLink> Handle() const { return quor::MakeIntfPtr<IRariDidCoreLink>(link); }
    ScriptedIndex& Index() const { return link->Index(); }
};

std::vector<AddressEntryPtr> TwoRecords() {
    return {Record(L"Bahnhofstrasse", 11, 100), Record(L"Ringweg", 12, 200)};
}

// Returns the base type and has the same signature for each search class, so its instantiations
// fit the function pointer in ChildCase. The link is attached here, before any query.
template <class Search>
std::unique_ptr<ResultListSearch> Make(const GeoResultPtr& parent, const LinkHolder& holder, const wchar_t* name) {
    auto search = std::make_unique<Search>(parent, name, kLevel);
    search->SetCoreLink(holder.Handle());
    return search;
}


// One row per search class: how to build it, which ScriptedIndex query it must send and which kind
// of result it must hand out.
struct ChildCase {
    const char* what;
    std::unique_ptr<ResultListSearch> (*make)(const GeoResultPtr&, const LinkHolder&, const wchar_t*);
    const char* query;
    int kind;
    bool underState;  // linked under the state rather than the street
};

const ChildCase kChildCases[] = {
    {"crossings", &Make<CrossingSearch>, "crossings", 11, false},
    {"house numbers", &Make<HouseNumberSearch>, "house numbers", 16, false},
    {"streets of a state", &Make<StateStreetSearch>, "streets", 9, true},
};

TEST(StreetChildSearchTest, ListsTheQueryRecordsLinkedUnderTheirParentWithTheirPositions) {
    for (const ChildCase& c : kChildCases) {
        SCOPED_TRACE(c.what);
        LinkHolder holder;
        holder.Index().records = TwoRecords();
        const Chain chain = Chain::Make();
        // The street is the parent in every row. The search for a state's streets has to climb
        // from it to the state, which the parent check below confirms.
        auto search = c.make(chain.street, holder, L"B");
        ASSERT_TRUE(search->CanStart());

        GeoResultPtr first;
        search->First(first);
        ASSERT_TRUE(first);
        EXPECT_EQ(holder.Index().asked, c.query);
        EXPECT_EQ(holder.Index().name, L"B");
        if (!c.underState) {
            EXPECT_EQ(holder.Index().street, 4u);  // around the street's key
        }
        // The result must take its kind from the search, since the scripted records are the same
        // for all rows.
        EXPECT_EQ(first->GetKind(), c.kind);
        EXPECT_EQ(first->GetParent().Get(), (c.underState ? chain.state : chain.street).Get());
        EXPECT_EQ(first->Name(), L"Bahnhofstrasse");
        EXPECT_EQ(search->ResultPosition()[0], 100);
        EXPECT_EQ(search->ResultPosition()[7], 107);
        EXPECT_EQ(first->GetSource().Get(), holder.link.Get());

        const SearchRequestInfo& request = holder.Index().request;
        EXPECT_EQ(request.countryCode, 49u);
        EXPECT_EQ(request.regionCode, 7u);
        EXPECT_EQ(request.kindMode, 1u);
        EXPECT_EQ(request.maskA, 0u);
        EXPECT_EQ(request.maskB, static_cast<uint32_t>(SearchLevelMask(kLevel)));
        EXPECT_EQ(request.matcherFlag, 0u);
        // The query status option was left off, so the search must pass no letter set to the
        // index.
        EXPECT_FALSE(holder.Index().statusAsked);

        GeoResultPtr next;
        search->Next(next);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->Name(), L"Ringweg");
        EXPECT_EQ(search->ResultPosition()[0], 200);
        // The variable still holds "Ringweg", so this also checks that running past the end clears
        // it. The repeat after it checks that the end is stable.
        search->Next(next);
        EXPECT_FALSE(next);
        search->Next(next);
        EXPECT_FALSE(next);

        // First restarts with a new query.
        holder.Index().asked.clear();
        search->First(first);
        ASSERT_TRUE(first);
        EXPECT_EQ(holder.Index().asked, c.query);

        // A clone runs on its own.
        std::unique_ptr<SearchBase> clone = search->Clone();
        // The clone gets no link of its own here, so its First succeeds only if cloning carried
        // the link over.
        ASSERT_TRUE(clone);
        GeoResultPtr cloned;
        clone->First(cloned);
        ASSERT_TRUE(cloned);
        EXPECT_EQ(cloned->GetKind(), c.kind);
    }
}

TEST(StreetChildSearchTest, MissingLinkIndexOrAncestorGivesNothing) {
    for (const ChildCase& c : kChildCases) {
        SCOPED_TRACE(c.what);
        LinkHolder holder;
        holder.Index().records = TwoRecords();
        GeoResultPtr out;

        // No ancestor to list under: the street (B, C) or the state (E).
        const Chain without = c.underState ? Chain::Make(49, false, true) : Chain::Make(49, true, false);
        // Leaf is the street without a state for the state search, and the state itself for the
        // other two.
        auto search = c.make(without.Leaf(), holder, L"");
        search->First(out);
        EXPECT_FALSE(out);
        EXPECT_FALSE(search->RunQuery());

        const Chain chain = Chain::Make();
        // Built while the core is still open. The failure below therefore has to come from a check
        // made when the search starts.
        auto closed = c.make(chain.street, holder, L"");
        holder.link->open = false;
        closed->First(out);
        EXPECT_FALSE(out);
        // Opened again before the index is taken away, so the second failure is due to the missing
        // index alone.
        holder.link->open = true;
        holder.link->index = nullptr;
        closed->First(out);
        EXPECT_FALSE(out);

        auto unlinked = c.make(chain.street, holder, L"");
        unlinked->SetCoreLink(quor::IntfPtr<IRariDidCoreLink>());
        unlinked->First(out);
        EXPECT_FALSE(out);
        // Next after a First that found nothing must cope with having no list to advance.
        unlinked->Next(out);
        EXPECT_FALSE(out);
    }
    LinkHolder holder;
    EXPECT_FALSE(CrossingSearch(nullptr, L"", kLevel).CanStart());
    EXPECT_FALSE(HouseNumberSearch(nullptr, L"", kLevel).CanStart());
    // A query without records: B and C report it, the search hands out nothing.
    const Chain chain = Chain::Make();
    // This holder is new and its index has no records. That, and not the text "Z", makes the query
    // come back empty.
    auto crossings = Make<CrossingSearch>(chain.street, holder, L"Z");
    EXPECT_FALSE(crossings->RunQuery());
}

TEST(StreetChildSearchTest, StateStreetsNeedTheConsentAndBothCodes) {
    const struct {
        const char* what;
        int32_t country;
        bool withState;
        int consent;  // -1: no database information
        bool canStart;
    } cases[] = {
        {"all there", 49, true, 1, true},
        {"no database information", 49, true, -1, true},
        {"street lookup not offered", 49, true, 0, false},
        {"no state", 49, false, 1, false},
        {"country without code", 0, true, 1, false},
    };
    for (const auto& c : cases) {
        // Built without a street, so Leaf is the state, or the country where the state is missing
        // too. No link is set, which shows that CanStart decides without one.
        const Chain chain = Chain::Make(c.country, c.withState, false);
        StateStreetSearch search(chain.Leaf(), L"", kLevel);
        // A consent of -1 leaves the database information unset, which the second case expects to
        // count as permission; only a given 0 refuses.
        if (c.consent >= 0) search.SetDatabaseInfo(SearchDatabaseInfoPtr(new Consent(static_cast<uint8_t>(c.consent))));
        EXPECT_EQ(search.CanStart(), c.canStart) << c.what;
    }
}

TEST(StreetChildSearchTest, ReportsTheQueryStatusWhenAsked) {
    LinkHolder holder;
    holder.Index().records = TwoRecords();
    const Chain chain = Chain::Make();
    auto search = Make<HouseNumberSearch>(chain.street, holder, L"1");
    // Has to be set before First, because that is when the index is queried.
    search->Options().reportQueryStatus = true;
    GeoResultPtr out;
    search->First(out);
    ASSERT_TRUE(out);
    EXPECT_TRUE(holder.Index().statusAsked);
    NextLetterSet expected;
    expected.Add('K');
    // 'K' is 75 and 75 / 32 is 2, so word 2 is compared. Building the expected set with
    // NextLetterSet keeps the bit layout out of the test.
    EXPECT_EQ(static_cast<uint32_t>(search->QueryStatus()['K' / 32]), expected.Words()['K' / 32]);
}

}  // namespace
}  // namespace resultlisttest
