/*
 * Checks how stored targets, favourites and recent destinations alike, are searched, shown as rows
 * and selected. The fixture swaps in two small storages and records message boxes; the list kind
 * in SearchManager decides which storage is used, 1 for favourites and 0 for recent ones. What
 * travels through the steps is the row id, the storage index plus one: a search pushes ids to a
 * filler, the formatter turns an id into a row, and the select command turns it into the
 * destination. Id 0 ends a list and stands for no target.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/formatters/base/SearchListRow.h"
#include "app/formatters/search/CSearchStoredTargetsCmd.h"
#include "app/formatters/search/CSelectStoredTargetRowCmd.h"
#include "app/formatters/search/CStoredTargetListFormatter.h"
#include "app/formatters/search/StoredTargetLists.h"
#include "app/formatters/text/TargetTextExtractors.h"
#include "app/shell/UpperClasses.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/targets/Target.h"
#include "engine/routing/targets/TargetStorage.h"
#include "foundation/strings/CGUIString.h"
#include "app/search/SearchManager.h"
#include "tests/support/formatters/SearchRequestKit.h"
#include "tests/support/formatters/SearchResultTree.h"
#include "tests/support/writers/LanguageFileWriter.h"

namespace {

using testsupport::MakeCountry;
using testsupport::MakeResult;

// A stored target at a place of the city, located unless said otherwise.
ITargetPtr StoredTarget(const wchar_t* name, const wchar_t* city, bool located = true) {
    // The country is the parent of the place; the last description line and the country context
    // come from it. An unlocated place has no kPosition attribute at all.
    GeoResultPtr place = MakeResult(8, city, MakeCountry(49, L"Germany"));
    if (located) place->GetAttributes()->SetPoint(ResultAttributes::kPosition, GeoPoint{9.9f, 48.4f});
    ITargetPtr target = Target::Create(nullptr);
    target->SetSearchResult(place);
    if (name != nullptr) target->SetName(name);
    return target;
}

// The vector order becomes the storage order, on which the ids expected below depend: a target
// inserted anywhere but at the end shifts them.
ITargetStoragePtr StorageOf(std::vector<ITargetPtr> targets) {
    quor::RefCntPtr<TargetStorage> storage(new TargetStorage(nullptr, nullptr, nullptr));
    storage->ReplaceEntries(std::move(targets));
    return quor::MakeIntfPtr<ITargetStorage>(storage);
}

class StoredTargetSearchTest : public testsupport::SearchRequestTest {
protected:
    void SetUp() override {
        SearchRequestTest::SetUp();
        LoadLanguage(testsupport::LanguageFileWriter().NumberedLines("T", 600));
        // Name order differs from storage order.
        favourites = StorageOf(
            {StoredTarget(L"Zoo", L"Ulm"), StoredTarget(L"Alpha", L"Bonn"), StoredTarget(L"Mall", L"Kiel", false)});
        recent =
            StorageOf({StoredTarget(L"Zoo", L"Ulm"), StoredTarget(L"Alpha", L"Bonn"), StoredTarget(L"Mall", L"Kiel")});
        // The recent storage goes first. Both arguments have the same type, so swapping them would
        // compile and exchange the two list kinds.
        OverrideStoredTargetStoragesForTesting(recent, favourites);
        // Keeps a copy of the request instead of showing a box. The handler captures the fixture,
        // so TearDown has to clear it before the fixture goes away.
        upper::messageBoxRequest.Fill([this](const upper::MessageBoxRequest& request) {
            boxes.push_back(request);
            return probe.Make("MessageBox");
        });
    }
    void TearDown() override {
        upper::messageBoxRequest.Clear();
        OverrideStoredTargetStoragesForTesting(std::nullopt, std::nullopt);
        SearchRequestTest::TearDown();
    }

    // What a search of the text pushes, as (flag, id) pairs.
    std::vector<std::pair<bool, int32_t>> Search(int32_t kind, const char* text) {
        SearchManager::GetInstance()->SetTargetListKind(kind);
        filler = MakeQueueFiller();
        auto* command = new CSearchStoredTargetsCmd(filler, CGUIString(text));
        Queue(command);
        // Process comes before Pump so that the state straight after the search can be noted:
        // whether the command is gone, whether the filler waits and what it was asked for. Pump
        // then works through the rest of the queue, and filler is not used after it.
        Handler().Process();
        searchGone = !IsHeld(command);
        fillerQueued = IsWaiting(filler);
        std::vector<std::pair<bool, int32_t>> pushed;
        for (const FormatterRequest& request : Drain(filler)) pushed.emplace_back(request.flag, request.id);
        Pump();
        return pushed;
    }

    ITargetStoragePtr favourites;
    ITargetStoragePtr recent;
    std::vector<upper::MessageBoxRequest> boxes;
    testsupport::FakeFiller* filler = nullptr;
    bool searchGone = false;
    bool fillerQueued = false;
};

using Pushed = std::vector<std::pair<bool, int32_t>>;

TEST_F(StoredTargetSearchTest, FavouritesComeInNameOrderRecentOnesInStorageOrder) {
    // Alpha, Mall and Zoo have the storage indices 1, 2 and 0, hence the ids 2, 3, 1. The flag
    // marks the first request only, and id 0 closes the list.
    EXPECT_EQ(Search(1, ""), (Pushed{{true, 2}, {false, 3}, {false, 1}, {false, 0}}));
    EXPECT_TRUE(searchGone);
    EXPECT_TRUE(fillerQueued);
    EXPECT_EQ(CSearchStoredTargetsCmd::GetLastFavouritesSearch(), L"");
    EXPECT_EQ(Search(0, ""), (Pushed{{true, 1}, {false, 2}, {false, 3}, {false, 0}}));
    EXPECT_EQ(Search(1, "Alp"), (Pushed{{true, 2}, {false, 0}}));
    EXPECT_EQ(CSearchStoredTargetsCmd::GetLastFavouritesSearch(), L"Alp");
}

TEST_F(StoredTargetSearchTest, NoMatchShowsTheEmptyListAtOnce) {
    // With nothing to list, the end marker is itself the first request and so carries the flag.
    EXPECT_EQ(Search(1, "Qqq"), (Pushed{{true, 0}}));
    EXPECT_TRUE(searchGone);
    EXPECT_TRUE(fillerQueued);
    EXPECT_EQ(Search(2, ""), (Pushed{{true, 0}})) << "another list kind searches nothing";
    EXPECT_TRUE(searchGone);
}

TEST_F(StoredTargetSearchTest, RowsShowTheTargetOfTheRowId) {
    SearchManager::GetInstance()->SetTargetListKind(1);
    CStoredTargetListFormatter formatter;
    std::wstring description;
    TargetDescriptionText().GetName(&description, favourites->GetAt(0));
    // A stored row, an index past the end, the end marker and a negative id. The result of
    // PushRequest is dropped because the GetData calls below do the checking.
    for (const int32_t id : {1, 4, 0, -1}) static_cast<void>(formatter.PushRequest(id == 1, id));
    SearchListRow row;
    ASSERT_TRUE(formatter.GetData(row));
    EXPECT_EQ(row.id, 1);
    EXPECT_TRUE(row.flag);
    EXPECT_EQ(std::string(row.firstLine.GetUtf8()), "Zoo");
    // Joins the non-empty lines of the row again, so that they compare with the single text of the
    // extractor: Zoo, Ulm and Germany, one per line.
    std::wstring lines = GUIStringToWString(row.firstLine);
    for (const CGUIString* line : {&row.secondLine, &row.thirdLine}) {
        if (!line->IsEmpty()) lines += L"\n" + GUIStringToWString(*line);
    }
    EXPECT_EQ(lines, description);
    EXPECT_EQ(row.iconId, 0u);
    EXPECT_FALSE(formatter.GetData(row)) << "index 3 is not stored";
    EXPECT_TRUE(formatter.GetData(row)) << "the end marker";
    EXPECT_FALSE(formatter.GetData(row));
}

TEST_F(StoredTargetSearchTest, SelectingARowMakesItsTargetTheDestinationOnce) {
    SearchManager::GetInstance()->SetTargetListKind(1);
    SearchListRow row;
    // Id 1 is index 0, Zoo in Ulm. The selected result is the place and is therefore called Ulm,
    // while the last target keeps its own name, Zoo.
    row.id = 1;
    testsupport::ProbeCommand* followUp = probe.Make("FollowUp");
    auto* select = new CSelectStoredTargetRowCmd(row, followUp);
    Queue(select);
    Pump();
    EXPECT_EQ(SearchManager::GetInstance()->GetSelectedResultId(), 1);
    ASSERT_TRUE(SearchManager::GetInstance()->GetSelectedResult());
    EXPECT_STREQ(SearchManager::GetInstance()->GetSelectedResult()->GetName(), L"Ulm");
    // The counted result too, for the searches made below the selection.
    ASSERT_TRUE(SearchManager::GetInstance()->GetSelectedGeoResult());
    // Both sides are converted to ISearchResult first, so that one object reached through two
    // pointer types compares equal.
    EXPECT_EQ(static_cast<ISearchResult*>(SearchManager::GetInstance()->GetSelectedGeoResult().Get()),
              static_cast<ISearchResult*>(SearchManager::GetInstance()->GetSelectedResult().Get()));
    ITargetPtr last;
    ASSERT_TRUE(controller->GetLastTarget(last));
    EXPECT_STREQ(last->GetName(), L"Zoo");
    GeoResultPtr context;
    ASSERT_TRUE(controller->GetCountryFederalState(context));
    EXPECT_STREQ(context->GetName(), L"Germany");
    EXPECT_EQ(probe.Runs("FollowUp"), 1);
    EXPECT_TRUE(IsHeld(select)) << "it stays with its row";

    Queue(select);
    Pump();
    EXPECT_EQ(probe.Runs("FollowUp"), 1) << "the follow-up runs once";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StoredTargetSearchTest, ATargetWithoutLocationIsReported) {
    SearchManager::GetInstance()->SetTargetListKind(1);
    // Id 3 is Mall, stored without a position; id 7 would be index 6, past the three entries. Both
    // must end in the same box.
    for (const int32_t id : {3, 7}) {
        SCOPED_TRACE(id);
        boxes.clear();
        SearchListRow row;
        row.id = id;
        // A name for each id keeps the run counts of the two follow-ups apart.
        const std::string name = "FollowUp" + std::to_string(id);
        auto* select = new CSelectStoredTargetRowCmd(row, probe.Make(name));
        Queue(select);
        Pump();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(std::string(WStringToGUIString(boxes[0].text).GetUtf8()),
                  Text(CSelectStoredTargetRowCmd::kNoLocationText));
        EXPECT_FALSE(boxes[0].text.empty());
        EXPECT_EQ(std::string(WStringToGUIString(boxes[0].button).GetUtf8()),
                  Text(CSelectStoredTargetRowCmd::kOkButtonText));
        EXPECT_EQ(boxes[0].followUp, nullptr);
        EXPECT_EQ(probe.Runs(name), 0);
        EXPECT_TRUE(IsHeld(select));
    }
    SearchListRow end;
    auto* none = new CSelectStoredTargetRowCmd(end, nullptr);
    Queue(none);
    Pump();
    // The 7 is left from the loop, so an id is remembered even when its target can't be used, and
    // the row with id 0 doesn't overwrite it.
    EXPECT_EQ(SearchManager::GetInstance()->GetSelectedResultId(), 7) << "row id 0 does nothing";
}

TEST_F(StoredTargetSearchTest, ExtractorsGiveTheDescriptionOrTheName) {
    std::wstring text = L"old";
    ITargetPtr inCountry = Target::Create(nullptr);
    // The search result is the country itself, so there is no city line. The text also replaces
    // "old" instead of being added to it.
    inCountry->SetSearchResult(MakeCountry(49, L"Germany"));
    inCountry->SetName(L"Office");
    TargetDescriptionText().GetName(&text, inCountry);
    EXPECT_EQ(text, L"Office\nGermany");
    TargetDescriptionText().GetName(&text, StoredTarget(L"Office", L"Ulm"));
    EXPECT_EQ(text, L"Office\nUlm\nGermany") << "at most three lines";
    TargetNameText().GetName(&text, inCountry);
    EXPECT_EQ(text, L"Office");
    // A target that was never named gives an empty name; the city doesn't step in for it.
    TargetNameText().GetName(&text, StoredTarget(nullptr, L"Ulm"));
    EXPECT_EQ(text, L"");
}

}  // namespace
