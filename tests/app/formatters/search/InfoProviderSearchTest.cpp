/*
 * Tests two list sources for the search screens: entries of a stored list found by a text, and the
 * favourite POI categories. For the first, the fixture links a fake provider to the manager,
 * queues a search command and pumps it; the command pushes row ids into the filler's formatter,
 * and GetData later turns each id back into a name and a match mask from the same provider. For
 * the second, the formatter reads the favourites straight from the fake services, so no command is
 * needed.
 */
#include "app/formatters/search/InfoProviderSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/formatters/search/CFavoritePoiListFormatter.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/plan/IRouteFileIterator.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "app/search/ISearchManagerLink.h"
#include "tests/app/formatters/search/SearchTestKit.h"

namespace {

// A provider whose entries are names with a mask each; the text is matched as a prefix.
class FakeProvider final : public IRouteStorage {
public:
    // Between calls at_ rests either on an entry that matches the text or at or past the end of
    // the names. It is an index into the whole list and not a count of matches, which is why row
    // ids keep gaps.
    class Iterator final : public IRouteFileIterator {
    public:
        Iterator(FakeProvider& owner, std::wstring text) : owner_(owner), text_(std::move(text)) { Seek(); }
        bool Next() override {
            ++at_;
            Seek();
            return IsValid();
        }
        const std::wstring* GetCurrent() override { return IsValid() ? &owner_.names[at_] : nullptr; }
        bool IsValid() override { return at_ < owner_.names.size(); }
        int GetIndex() override { return IsValid() ? static_cast<int>(at_) : -1; }
        // Points into the iterator's own storage, which the next Seek overwrites, so a caller has
        // to copy the mask before it moves on.
        const uint32_t* GetMatchInfo() override { return mask_.data(); }
        void Rewind() override {
            at_ = 0;
            Seek();
        }
        std::wstring* GetEntryName(std::wstring* out, const std::wstring& entry) override {
            *out = entry;
            return out;
        }

    private:
        // Moves forward from at_ itself, so Next has to step first or it would stay on the same
        // entry. Searching backwards from position 0 can match only at the start, and an empty
        // text matches every name. The mask marks the entry: index 1 gives 100 + 1 = 101, and past
        // the end it is all zero.
        void Seek() {
            while (IsValid() && owner_.names[at_].rfind(text_, 0) != 0) ++at_;
            mask_.fill(0);
            if (IsValid()) mask_[0] = static_cast<uint32_t>(at_ + 100);
        }
        // The names are read from the provider at each call, so the provider has to outlive the
        // iterator.
        FakeProvider& owner_;
        std::wstring text_;
        size_t at_ = 0;
        FormatterData mask_{};
    };

    int GetCount() override { return static_cast<int>(names.size()); }
    // The level is recorded before the iterator may be refused, so a failed search leaves its
    // level too. A null filter acts like an empty text.
    IRouteFileIteratorPtr CreateIterator(const std::wstring* filter, int level) override {
        levels.push_back(level);
        if (noIterator) return nullptr;
        quor::RefCntPtr<Iterator> iterator(new Iterator(*this, filter ? *filter : L""));
        return quor::MakeIntfPtr<IRouteFileIterator>(iterator);
    }
    IRouteManagerPtr LoadRoute(unsigned, ITargetPtr*) override { return nullptr; }
    bool SaveRoute(IRouteManagerPtr, const wchar_t*, bool) override { return false; }
    bool DeleteRoute(unsigned) override { return false; }
    bool RenameRoute(unsigned, const wchar_t*, bool) override { return false; }
    const wchar_t* GetName(unsigned index) override { return index < names.size() ? names[index].c_str() : nullptr; }

    std::vector<std::wstring> names;
    std::vector<int> levels;
    bool noIterator = false;
};

// Hands out the same provider for every list source, so a test can change the kind without
// changing the entries.
class ProviderLink final : public ISearchManagerLink {
public:
    explicit ProviderLink(IRouteStoragePtr provider) : provider_(std::move(provider)) {}
    SearchDatabaseInfoPtr GetDatabaseInfo() override { return nullptr; }
    IRouteStoragePtr GetStoredTargetListSource() override { return provider_; }
    IRouteStoragePtr GetOvermapTargetListSource() override { return provider_; }
    IRouteStoragePtr CreateRouteStorage(const wchar_t*) override { return provider_; }

private:
    IRouteStoragePtr provider_;
};

class InfoProviderSearchTest : public searchtest::SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        // The raw pointer is for changing the fake from the tests; providerPtr holds the reference
        // that keeps it alive.
        provider = new FakeProvider;
        provider->names = {L"Route A", L"Route B", L"Tour C", L"Route D"};
        providerPtr = quor::MakeIntfPtr<IRouteStorage>(quor::RefCntPtr<FakeProvider>(provider));
        link = std::make_unique<ProviderLink>(providerPtr);
        manager->SetLink(link.get());
    }
    // The link is destroyed only with the fixture, after this, so the manager lets go of it first
    // and the base class tears down without it.
    void TearDown() override {
        manager->SetLink(nullptr);
        SearchTest::TearDown();
    }
    // Selects the provider under the kind, runs the search and reads every row.
    std::vector<SearchListRow> Search(int32_t kind, const char* text) {
        // The source has to be selected before the command runs, and it stays selected afterwards
        // because the formatter looks up the names only when the rows are read.
        manager->SelectTargetListSource(kind, L"");
        Target(40).SetPresent(true);
        formatter = new CInfoProviderResultFormatter;
        // The filler owns the formatter; the raw pointer is kept to read the rows and is good only
        // while that filler lives.
        filler = new testsupport::FakeFiller(40, nullptr, std::unique_ptr<CFormatter>(formatter));
        // Kept after its run, so that its rows can be read.
        filler->SetAutoUpdate(true);
        auto* command = new CInfoProviderSearchCmd(filler, CGUIString(text));
        Queue(command);
        Pump();
        EXPECT_FALSE(IsHeld(command));
        std::vector<SearchListRow> rows;
        // Reads until GetData fails. The end marker is a row that reads successfully, so it is
        // part of the result.
        for (SearchListRow row; formatter->GetData(row);) rows.push_back(row);
        return rows;
    }
    // Writes a row as its id, a star if flagged, and the first line. The end marker has id 0 and
    // no text, hence "0 " with a trailing space.
    static std::vector<std::string> Lines(const std::vector<SearchListRow>& rows) {
        std::vector<std::string> lines;
        for (const SearchListRow& row : rows) {
            lines.push_back(std::to_string(row.id) + (row.flag ? "*" : "") + " " + row.firstLine.GetUtf8());
        }
        return lines;
    }

    FakeProvider* provider = nullptr;
    IRouteStoragePtr providerPtr;
    std::unique_ptr<ProviderLink> link;
    testsupport::FakeFiller* filler = nullptr;
    CInfoProviderResultFormatter* formatter = nullptr;
};

TEST_F(InfoProviderSearchTest, FoundEntriesBecomeRowsFlaggedFirstThenTheEndMarker) {
    const std::vector<SearchListRow> rows = Search(0, "Route");
    // Ids are the index in the whole list plus one: Route D at index 3 is row 4, and the skipped
    // Tour C leaves the gap at 3.
    EXPECT_EQ(Lines(rows), (std::vector<std::string>{"1* Route A", "2 Route B", "4 Route D", "0 "}));
    EXPECT_EQ(rows[1].mask[0], 101u);
    EXPECT_EQ(provider->levels, std::vector<int>{CInfoProviderSearchCmd::kNameLevel});
    EXPECT_EQ(filler->Runs(), 1);
}

TEST_F(InfoProviderSearchTest, NoResultPushesTheFlaggedEndMarkerAndLeavesTheFillerIdle) {
    // A provider that gives no iterator must look the same as a text that matches nothing.
    for (bool noIterator : {false, true}) {
        provider->noIterator = noIterator;
        const std::vector<SearchListRow> rows = Search(0, "Nowhere");
        EXPECT_EQ(Lines(rows), std::vector<std::string>{"0* "}) << noIterator;
        EXPECT_EQ(filler->Runs(), 0) << noIterator;
    }
}

TEST_F(InfoProviderSearchTest, TheExtendedPoiProviderShowsOnlyTheTargetsNames) {
    services.hasLastTarget = true;
    // An empty list filters nothing.
    EXPECT_EQ(Lines(Search(CInfoProviderSearchCmd::kExtPoiProviderKind, "")).size(), 5u);
    // The names are compared with regard to case, so "route b" does not let Route B through. The
    // flag goes to Tour C, the first row that is kept and not the first one found.
    services.routeNames = {L"Tour C", L"route b", L"Route D"};
    EXPECT_EQ(Lines(Search(CInfoProviderSearchCmd::kExtPoiProviderKind, "")),
              (std::vector<std::string>{"3* Tour C", "4 Route D", "0 "}));
    // Another kind, or no last target, does not filter.
    EXPECT_EQ(Lines(Search(1, "")).size(), 5u);
    services.hasLastTarget = false;
    EXPECT_EQ(Lines(Search(CInfoProviderSearchCmd::kExtPoiProviderKind, "")).size(), 5u);
}

TEST_F(InfoProviderSearchTest, RowsOfAMissingProviderOrEntryEndTheFill) {
    CInfoProviderResultFormatter rows;
    SearchListRow row;
    // No source has been selected yet, so even a valid id finds no provider. Later id 9 lies
    // beyond the four names, and the final request shows that earlier failures do not block the
    // formatter.
    ASSERT_TRUE(rows.PushRequest(false, 1));
    EXPECT_FALSE(rows.GetData(row));
    manager->SelectTargetListSource(0, L"");
    ASSERT_TRUE(rows.PushRequest(false, 9));
    EXPECT_FALSE(rows.GetData(row));
    ASSERT_TRUE(rows.PushRequest(false, 1));
    EXPECT_TRUE(rows.GetData(row));
    EXPECT_STREQ(row.firstLine.GetUtf8(), "Route A");
}

class FavoritePoiListTest : public searchtest::SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        for (int i = 0; i < 10; ++i) {
            GeoResultPtr category = searchtest::Chain({{13}});
            category->SetName((L"Favourite " + std::to_wstring(i)).c_str());
            category->GetAttributes()->SetText(ResultAttributes::kBitmapName, L"fav" + std::to_wstring(i) + L".png");
            services.favorites.push_back(category);
            // Each category gets two icons under different suffixes, numbered from 500 and from
            // 600, so the icon in a row tells which suffix was used.
            KnowIcon(L"fav" + std::to_wstring(i), L"_B", 500 + i);
            KnowIcon(L"fav" + std::to_wstring(i), L"_B_d", 600 + i);
        }
    }
};

TEST_F(FavoritePoiListTest, RowsUpToTheMaximumWithTheFixIcons) {
    CFavoritePoiListFormatter formatter(4);
    // Only a fix kind of 2 picks the first set. With kind 1 or -1, row 3 shows 600 + 3 = 603.
    for (const auto& [fixKind, firstIcon] : {std::pair{2, 500u}, {1, 600u}, {-1, 600u}}) {
        services.fixKind = fixKind;
        FavoritePoiList list;
        ASSERT_TRUE(formatter.GetData(list));
        ASSERT_EQ(list.rows.size(), 4u);
        for (int32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(list.rows[i].index, i);
            EXPECT_EQ(list.rows[i].icon, firstIcon + static_cast<uint32_t>(i)) << fixKind;
            EXPECT_EQ(std::string(list.rows[i].text.GetUtf8()), "Favourite " + std::to_string(i));
        }
    }
    // A maximum above the number of favourites adds no empty rows.
    CFavoritePoiListFormatter all(20);
    FavoritePoiList list;
    ASSERT_TRUE(all.GetData(list));
    EXPECT_EQ(list.rows.size(), 10u);
}

TEST_F(FavoritePoiListTest, PositionFlagsFollowReferenceAndLastPosition) {
    // A last position sets the reference flag even with the switch at 0, and in these cases
    // noPosition is its exact opposite.
    const struct {
        int32_t useReference;
        GeoPoint last;
        bool reference;
        bool noPosition;
    } cases[] = {{0, {}, false, true}, {1, {}, true, false}, {0, {8.5f, 47.0f}, true, false}};
    CFavoritePoiListFormatter formatter(4);
    for (const auto& c : cases) {
        manager->SetUseSearchCentre(c.useReference);
        services.lastGps = c.last;
        FavoritePoiList list;
        ASSERT_TRUE(formatter.GetData(list));
        EXPECT_EQ(list.reference, c.reference);
        EXPECT_EQ(list.noPosition, c.noPosition);
    }
}

TEST_F(FavoritePoiListTest, NoFavouritesShowNothing) {
    CFavoritePoiListFormatter formatter(4);
    FavoritePoiList list;
    // An empty list fails just like a missing one, so the caller never gets a successful but empty
    // result here.
    services.favorites.clear();
    EXPECT_FALSE(formatter.GetData(list));
    services.hasFavorites = false;
    EXPECT_FALSE(formatter.GetData(list));
    SearchListRow other;
    EXPECT_FALSE(formatter.GetData(other));
}

}  // namespace
