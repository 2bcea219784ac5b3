// The settings page commit: storing the page's map choice and switching the map, the
// question before a running navigation is dropped, the route plan cleared first, and what a
// map that does not open leads to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/fillers/TargetSelectionFillers.h"
#include "app/dialogs/settings/CCommitSettingsPageCmd.h"
#include "app/dialogs/settings/CMapSettingsPage.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "foundation/settings/CSelectEntry.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "foundation/settings/CSettingsPage.h"
#include "tests/app/dialogs/commands/SettingsCommandsFixture.h"

namespace settingscommandstest {
namespace {

using Strings = std::vector<std::string>;
using Commit = CCommitSettingsPageCmd;

// These two names go into mapNames in this order, so entry 0 of the page's choice is Europe and
// entry 1 is Alps.
constexpr const wchar_t* kEurope = L"\\Maps\\Europe.map";
constexpr const wchar_t* kAlps = L"\\Maps\\Alps.map";

// Each test starts with Alps stored and Europe picked on the page but not yet committed. The two
// differ on purpose: StoredMap() then tells whether the commit has stored the page's choice or
// left the old map in place.
class CommitSettingsPageTest : public SettingsCommandTest {
protected:
    void SetUp() override {
        SettingsCommandTest::SetUp();
        mapCore->mapNames = {kEurope, kAlps};
        LoadSettings({.user = "<Map><CurrentMap>\\Maps\\Alps.map</CurrentMap></Map>\n"});
        ASSERT_TRUE(Settings()->SelectSettingsPage(CMapSettingsPage::kPageType));
        page = Settings()->GetSettingsPage();
        ASSERT_TRUE(page);
        // The user picks Europe.
        SettingsRowList rows;
        ASSERT_TRUE(page->BuildRows(rows));
        ASSERT_EQ(rows.size(), 1u);
        rows[0]->SetSelectEntry(CountedPtr<CSelectEntry>(new CSingleSelectEntry(0)));
        ASSERT_TRUE(page->ApplyRows(rows));
        // Whatever the set-up marked as changed is cleared, so a later IsSettingsChanged() speaks
        // for the commit under test.
        SettingsStore::ClearSettingsChanged();
        errors.Clear();
    }
    void TearDown() override {
        // The fixture's reference to the page is let go before the base fixture takes down what
        // lies beneath it.
        page = nullptr;
        SettingsCommandTest::TearDown();
    }
    static std::string Localised(int32_t id) { return WStringToGUIString(LocalisedText(id)).GetUtf8(); }
    std::wstring StoredMap() { return ReadString(SettingsStore::kUserSettings, Commit::kCurrentMapKey); }
    std::vector<std::wstring> Opened() { return mapCore->openedPaths; }
    bool MapUpdateFlag() { return app.controller->IsMapUpdateFlag(); }
    // The waiting commands that tell what the commit did.
    Strings Results() {
        // Names come out in queue order. A waiting command that matches none of the three casts is
        // skipped, so an empty result means that none of these kinds waits, not that the queue is
        // empty.
        Strings names;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (auto* filler = dynamic_cast<CTargetSelectionCheckMapFillerCmd*>(command)) {
                names.push_back("check map filler " + std::to_string(filler->GetTargetID()));
            } else if (dynamic_cast<CNavSwitchDialogCommand*>(command)) {
                // The mark for deletion is reported for dialog switches alone; a filler or probe
                // gets no such suffix.
                names.push_back(Describe(command) + (command->IsMarkedForDeletion() ? " once" : ""));
            } else if (auto* probed = dynamic_cast<testsupport::ProbeCommand*>(command)) {
                names.push_back(probed->Name());
            }
        }
        return names;
    }
    // A count of 0 gives the controller an empty plan, which is not the same as having no plan
    // object. The fixture's own reference keeps the fake reachable after the hand-over.
    void UsePlanOf(int count) {
        plan = quor::RefCntPtr<mapscreentest::FakeRoutePlan>(new mapscreentest::FakeRoutePlan());
        for (int i = 0; i < count; ++i) plan->targets.push_back(mapscreentest::MakeAddressTarget());
        app.controller->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(plan));
    }

    CountedPtr<CSettingsPage> page;
    quor::RefCntPtr<mapscreentest::FakeRoutePlan> plan;
};

TEST_F(CommitSettingsPageTest, WithoutRouteOrPlanItStoresSwitchesAndOpensTheMapScreen) {
    UsePlanOf(0);
    auto* commit = new Commit(Commit::kConfirm, page);
    ASSERT_EQ(RunToEnd(commit), 1);
    EXPECT_EQ(StoredMap(), kEurope);
    EXPECT_EQ(Opened(), std::vector<std::wstring>{kEurope});
    EXPECT_TRUE(MapUpdateFlag());
    // The order matters: the filler waits ahead of the dialog switch.
    EXPECT_EQ(Results(), (Strings{"check map filler 14", "nav 8>8 0 once"}));
    EXPECT_TRUE(boxes.empty());
    // The command left the handler after its run.
    EXPECT_EQ(Handler().FindQueue(commit), CGUICommandHandler::Queue::None);
    // Made through the map page's slot.
    CGUICommand* made = upper::commitSettingsPageCmd.Create(0, page);
    ASSERT_NE(dynamic_cast<Commit*>(made), nullptr);
    EXPECT_EQ(dynamic_cast<Commit*>(made)->GetPage().Get(), page.Get());
    // The command from the slot is not run here, so the test takes it out of the handler itself.
    RemoveFromCommandHandler(made);
}

TEST_F(CommitSettingsPageTest, ARunningNavigationIsAskedAboutFirst) {
    SetRouteActive(true);
    Switch(new Commit(Commit::kConfirm, page));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, Localised(347));
    EXPECT_EQ(boxes[0].button, Localised(127));
    // One button has no follow-up. The other carries the whole chain: stop the navigation, then
    // delete the plan in mode 1, then a new commit in mode kCommitAndOpenMap that holds the same
    // page.
    EXPECT_EQ(boxes[0].followUp, nullptr);
    EXPECT_EQ(boxes[0].secondButton, Localised(126));
    auto* stop = dynamic_cast<CStopNavigationCmd*>(boxes[0].secondFollowUp);
    ASSERT_NE(stop, nullptr);
    ASSERT_EQ(deletions.size(), 1u);
    EXPECT_EQ(stop->GetFollowUp(), deletions[0].made);
    EXPECT_EQ(deletions[0].mode, 1);
    auto* next = dynamic_cast<Commit*>(deletions[0].followUp);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetMode(), Commit::kCommitAndOpenMap);
    EXPECT_EQ(next->GetPage().Get(), page.Get());
    // The device settings are applied; the map waits for the answer.
    EXPECT_TRUE(SettingsStore::IsSettingsChanged());
    EXPECT_EQ(StoredMap(), kAlps);
    EXPECT_TRUE(Opened().empty());
}

TEST_F(CommitSettingsPageTest, APlanOrAnEarlierMapSwitchClearsThePlanFirst) {
    // Two rounds, each with one of the two reasons alone: first two targets with the flag down,
    // then an empty plan with the flag up. Either one is enough to put the deletion first.
    for (bool withPlan : {true, false}) {
        SCOPED_TRACE(withPlan);
        // The fixture's record would otherwise carry the first round's deletion into the second,
        // where a size of 1 is expected.
        deletions.clear();
        UsePlanOf(withPlan ? 2 : 0);
        app.controller->SetMapUpdateFlag(!withPlan);
        Switch(new Commit(Commit::kConfirm, page));
        ASSERT_EQ(deletions.size(), 1u);
        EXPECT_EQ(deletions[0].mode, 0);
        auto* next = dynamic_cast<Commit*>(deletions[0].followUp);
        ASSERT_NE(next, nullptr);
        // The follow-up here checks the map, while the one behind the navigation question opens
        // the map.
        EXPECT_EQ(next->GetMode(), Commit::kCommitAndCheckMap);
        EXPECT_EQ(Handler().FindQueue(deletions[0].made), CGUICommandHandler::Queue::Waiting);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(StoredMap(), kAlps);
        EXPECT_TRUE(Opened().empty());
    }
}

TEST_F(CommitSettingsPageTest, CheckingModeKeepsANewMapOrGoesBackToThePreviousOne) {
    Switch(new Commit(Commit::kCommitAndCheckMap, page));
    EXPECT_EQ(StoredMap(), kEurope);
    EXPECT_EQ(Opened(), std::vector<std::wstring>{kEurope});
    EXPECT_TRUE(MapUpdateFlag());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Results(), Strings{});

    // Alps is put back as the stored map, since the first half of the test has stored Europe. The
    // page object is kept and still holds the pick of Europe.
    LoadSettings({.user = "<Map><CurrentMap>\\Maps\\Alps.map</CurrentMap></Map>\n"});
    mapCore->openedPaths.clear();
    // Each open now fails, the one of Europe as well as the way back to Alps. Both attempts are
    // still recorded, which is why Opened() lists two paths below.
    mapCore->openAnswer = -1;
    app.controller->SetMapUpdateFlag(false);
    Switch(new Commit(Commit::kCommitAndCheckMap, page));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, Localised(598) + "\n' Europe.map '");
    EXPECT_EQ(boxes[0].button, Localised(357));
    EXPECT_EQ(boxes[0].followUp, nullptr);
    EXPECT_EQ(StoredMap(), kAlps);
    EXPECT_EQ(Opened(), (std::vector<std::wstring>{kEurope, kAlps}));
    // The flag was lowered just before this run, so it was the commit that raised it, although
    // neither open succeeded.
    EXPECT_TRUE(MapUpdateFlag());
}

TEST_F(CommitSettingsPageTest, AMapThatDoesNotOpenEndsTheProgramAfterItsMessage) {
    mapCore->openAnswer = -1;
    // Raised beforehand, so that the lowered flag below must come from the failed commit.
    app.controller->SetMapUpdateFlag(true);
    Switch(new Commit(Commit::kCommitAndOpenMap, page));
    EXPECT_FALSE(MapUpdateFlag());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, Localised(597));
    EXPECT_EQ(boxes[0].button, Localised(357));
    auto* quit = dynamic_cast<testsupport::ProbeCommand*>(boxes[0].followUp);
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->Name(), "quit");
    // Just the box waits in the queue. The quit command hangs on the box as its follow-up and is
    // not queued by the commit itself.
    EXPECT_EQ(Results(), Strings{"box"});
}

TEST_F(CommitSettingsPageTest, WithoutAPageNothingIsStored) {
    // A page pointer that is null must end the run quietly in the two committing modes and for the
    // bare number 3 alike.
    for (int32_t mode : {Commit::kCommitAndOpenMap, Commit::kCommitAndCheckMap, 3}) {
        SCOPED_TRACE(mode);
        auto* commit = new Commit(mode, CountedPtr<CSettingsPage>());
        ASSERT_EQ(RunToEnd(commit), 1);
        EXPECT_EQ(Handler().FindQueue(commit), CGUICommandHandler::Queue::None);
    }
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(MapUpdateFlag());
}

}  // namespace
}  // namespace settingscommandstest
