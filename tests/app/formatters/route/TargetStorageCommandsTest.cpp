/*
 * Runs the commands that save, select and delete stored targets against in-memory favorite and
 * recent lists, then checks the list contents, the save counts and the message boxes. A test fills
 * the lists, sets the selection as a position counted from 1 plus the kind of list, and runs a
 * command. Boxes are collected in boxes instead of being shown, so a confirmation is played by
 * handing the box's secondCommand back to Run. The last target, the plan and the selection are
 * state shared between the fixture and the commands, so they must be set before the command runs.
 */
#include "app/formatters/route/TargetStorageCommands.h"

#include <gtest/gtest.h>

#include "app/formatters/route/RouteEngine.h"
#include "engine/routing/nearby/GeoResult.h"
#include "app/search/SearchManager.h"
#include "tests/app/formatters/route/RouteTestKit.h"
#include "tests/app/shell/controller/FakeTargets.h"

namespace {

using routetest::MakeTarget;
using Strings = std::vector<std::wstring>;

constexpr int kRecent = RouteEngine::kRecentTargets;
constexpr int kFavorites = RouteEngine::kFavorites;

class FavoritesTest : public routetest::RouteKitTest {
protected:
    routetest::TestTargetStorage& favorites() { return *engine.favoritesImpl; }
    routetest::TestTargetStorage& recent() { return *engine.recentImpl; }
    // Appends straight to entries and does not count as a save, so the saves checked in the tests
    // come from the commands alone.
    void Fill(routetest::TestTargetStorage& storage, const Strings& names) {
        for (const std::wstring& name : names) storage.entries.push_back(MakeTarget(name));
    }
    void SetLimit(int32_t limit) {
        // A failed ASSERT in a helper leaves only the helper; the calling test would go on with
        // the old limit.
        ASSERT_TRUE(store->SetInt(SettingsStore::kApplicationSettings, favorites::kMaxNumberKey, limit));
    }
    std::string UserSettingsFile() {
        const std::vector<uint8_t> bytes = device.ReadFile(store->GetUserSettingsPath() + L"\\UserSettings.xml");
        return std::string(bytes.begin(), bytes.end());
    }
    std::wstring LastTargetName() {
        // No last target and a last target without a name both read as an empty string.
        ITargetPtr last;
        return controller->GetLastTarget(last) && last->GetName() != nullptr ? last->GetName() : L"";
    }
};

// With the limit at 2 and two favorites stored, the third save raises the box and still goes
// through, so on this path the limit is a notice and not a barrier.
TEST_F(FavoritesTest, SavingTheLastTargetWhenTheLimitIsReachedTellsAndStillStores) {
    Fill(favorites(), {L"One", L"Two"});
    SetLimit(2);
    ASSERT_TRUE(controller->SetLastTarget(MakeTarget(L"x")));
    Run(new CSaveTargetAsFavoriteCmd(L"Three", false, false));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(556));
    EXPECT_EQ(boxes[0].button, T(357));
    EXPECT_EQ(favorites().Names(), (Strings{L"One", L"Two", L"Three"}));
    EXPECT_EQ(favorites().saves, 1);
}

// Unlike saving the last target, saving a selected recent target at the limit is refused. The last
// target has become "Mine" all the same, while the recent entries keep their names r1 and r2.
TEST_F(FavoritesTest, SavingTheSelectedRecentTargetWhenTheLimitIsReachedStoresNothing) {
    Fill(favorites(), {L"One"});
    Fill(recent(), {L"r1", L"r2"});
    SetLimit(1);
    SetSelection(2, kRecent);
    Run(new CSaveSelectedTargetAsFavoriteCmd(L"Mine", false, false));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(556));
    EXPECT_EQ(favorites().Names(), (Strings{L"One"}));
    EXPECT_EQ(LastTargetName(), L"Mine");
    EXPECT_EQ(recent().Names(), (Strings{L"r1", L"r2"}));
}

// Names are compared in full: "Ab" is a prefix of the stored "Abc" but counts as a new name, so it
// is appended without a question.
TEST_F(FavoritesTest, ANameThatOnlyBeginsLikeAStoredOneIsStoredWithoutAsking) {
    Fill(favorites(), {L"Abc"});
    ASSERT_TRUE(controller->SetLastTarget(MakeTarget(L"x")));
    Run(new CSaveTargetAsFavoriteCmd(L"Ab", false, false));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(favorites().Names(), (Strings{L"Abc", L"Ab"}));
}

TEST_F(FavoritesTest, TheSameNameAsksAndTheConfirmationOverwrites) {
    Fill(favorites(), {L"Other", L"Abc"});
    auto plan = routetest::MakePlan({L"start", L"end"});
    UsePlan(plan);
    // The third argument chooses the source: true takes the destination of the current plan, false
    // the last target.
    Run(new CSaveTargetAsFavoriteCmd(L"Abc", false, true));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(907));
    EXPECT_EQ(boxes[0].button, T(127));
    // The first button carries no command, so choosing it leaves the list as it is; the overwrite
    // hangs on the second button.
    EXPECT_EQ(boxes[0].command, nullptr);
    EXPECT_EQ(boxes[0].secondButton, T(126));
    EXPECT_EQ(favorites().Names(), (Strings{L"Other", L"Abc"}));
    EXPECT_EQ(favorites().saves, 0);
    // The plan's destination is the source: re-queued with overwrite.
    Run(boxes[0].secondCommand);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(favorites().Names(), (Strings{L"Other", L"Abc"}));
    // The overwrite keeps position 1 in the list but stores an object other than the plan's own
    // destination.
    EXPECT_EQ(favorites().entries[1].Get() == plan->targets[1].Get(), false);
    EXPECT_EQ(favorites().saves, 1);
}

// These refusals are silent: neither a missing source nor an empty name brings up a box.
TEST_F(FavoritesTest, EmptyNameOrNoSourceStoresNothing) {
    Run(new CSaveTargetAsFavoriteCmd(L"", false, false));
    Run(new CSaveTargetAsFavoriteCmd(L"Name", false, false));  // no last target
    Run(new CSaveTargetAsFavoriteCmd(L"Name", false, true));   // no plan
    EXPECT_TRUE(favorites().entries.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(FavoritesTest, RenamingAFavoriteToAFreeNameReplacesItWhenAskedTo) {
    for (bool removeSource : {true, false}) {
        // The list outlives one pass of the loop, so it is emptied before being filled again.
        // Starting from Old, Keep with Old selected, true gives Keep, New and false gives Old,
        // Keep, New: the new entry goes to the end either way.
        favorites().entries.clear();
        Fill(favorites(), {L"Old", L"Keep"});
        SetSelection(1, kFavorites);
        Run(new CSaveSelectedTargetAsFavoriteCmd(L"New", false, removeSource));
        EXPECT_EQ(favorites().Names(), removeSource ? (Strings{L"Keep", L"New"}) : (Strings{L"Old", L"Keep", L"New"}));
        EXPECT_EQ(LastTargetName(), L"New");
    }
}

// Removal of the source was asked for, but it does not survive the detour through the question:
// after the confirmation both Source and Taken are still there.
TEST_F(FavoritesTest, ConfirmingARenameOverwriteKeepsTheSourceEntry) {
    Fill(favorites(), {L"Source", L"Taken"});
    SetSelection(1, kFavorites);
    Run(new CSaveSelectedTargetAsFavoriteCmd(L"Taken", false, true));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, T(907));
    EXPECT_EQ(favorites().Names(), (Strings{L"Source", L"Taken"}));
    Run(boxes[0].secondCommand);
    EXPECT_EQ(favorites().Names(), (Strings{L"Source", L"Taken"}));
    ASSERT_EQ(favorites().entries.size(), 2u);
    std::wstring text;
    favorites().entries[1]->ToString(&text);
    EXPECT_EQ(text, L"Taken");
}

TEST_F(FavoritesTest, SelectingAStoredTargetMakesItTheLastTarget) {
    Fill(recent(), {L"r1", L"r2"});
    // Position 2 means the second entry, r2, not the entry at index 2.
    SetSelection(2, kRecent);
    Run(new CSelectStoredTargetCmd());
    EXPECT_EQ(LastTargetName(), L"r2");
}

TEST_F(FavoritesTest, DeletingTheFavoriteThatIsHomeClearsHomeAndSaves) {
    GeoResultPtr place = MakeResultChain(L"0=Germany/2=Bavaria");
    ASSERT_TRUE(place);
    ITargetPtr home = MakeTarget(L"");
    // Home and the favorite are separate targets with different names that share this one search
    // result, so the command can recognise home by neither name nor object identity.
    home->SetSearchResult(place);
    ASSERT_TRUE(controller->SetHomeTarget(home));
    // Saving first and finding the place in the file gives the later check its meaning: its
    // absence then shows that the command wrote the settings again.
    ASSERT_GT(store->Save(), 0);
    ASSERT_NE(UserSettingsFile().find("Bavaria"), std::string::npos);
    ITargetPtr favorite = MakeTarget(L"At home");
    favorite->SetSearchResult(place);
    Fill(favorites(), {L"First"});
    favorites().entries.push_back(favorite);
    SetSelection(2, kFavorites);
    Run(new CDeleteSelectedStoredTargetCmd());
    ITargetPtr left;
    EXPECT_FALSE(controller->GetHomeTarget(left));
    EXPECT_EQ(UserSettingsFile().find("Bavaria"), std::string::npos);
    EXPECT_EQ(favorites().Names(), (Strings{L"First"}));
    EXPECT_EQ(favorites().saves, 1);
    EXPECT_EQ(SearchManager::GetInstance()->GetSelectedResultId(), 0);
}

TEST_F(FavoritesTest, DeletingOneOrAllEntriesOfTheSelectedList) {
    Fill(recent(), {L"r1", L"r2", L"r3"});
    SetSelection(2, kRecent);
    auto* deleteOne = new CDeleteSelectedStoredTargetCmd();
    Run(deleteOne);
    EXPECT_FALSE(IsHeld(deleteOne));
    EXPECT_EQ(recent().Names(), (Strings{L"r1", L"r3"}));
    // The position again counts from 1: after r2 is gone the list is r1, r3, so 2 removes r3. The
    // list is still the recent one set by SetSelection.
    auto* byIndex = new CDeleteStoredTargetCmd(2);
    Run(byIndex);
    EXPECT_TRUE(IsHeld(byIndex));  // its creator marks it
    EXPECT_EQ(recent().Names(), (Strings{L"r1"}));
    auto* unselected = new CDeleteSelectedStoredTargetCmd();  // nothing selected any more
    Run(unselected);
    EXPECT_FALSE(IsHeld(unselected));
    EXPECT_EQ(recent().Names(), (Strings{L"r1"}));
    Run(new CDeleteAllStoredTargetsCmd());
    EXPECT_TRUE(recent().entries.empty());
    // Four commands ran but three saves are counted: the one that found nothing selected changed
    // nothing and did not save.
    EXPECT_EQ(recent().saves, 3);
}

}  // namespace
