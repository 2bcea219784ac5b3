// The switches to the stored destinations (0), the stored routes (10) and the calling
// dialog (36), the command of a listed destination and the route plan entry commands.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/dialogs/CNavAddressbookDialog.h"
#include "app/controls/dialogs/CNavLoadRouteDialog.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/CZorvatScrollableListFillerCmd.h"
#include "app/dialogs/navigation/CNavNavigateToResultCmd.h"
#include "app/dialogs/navigation/CZorvatSwitchToBluetoothCallingDialogCommand.h"
#include "app/dialogs/navigation/RoutePlanEntryCommands.h"
#include "app/dialogs/navigation/StoredListSwitchCommands.h"
#include "app/dialogs/navigation/SwitchToTable.h"
#include "app/formatters/search/CStoredTargetListFormatter.h"
#include "app/search/SearchManager.h"
#include "app/shell/states/CDialogStateStack.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/dialogs/navigation/NavigationSwitchFixture.h"
#include "tests/support/writers/NavFieldWriter.h"

namespace storedlistswitchtest {

using inputlistfixture::ListChild;
using inputlistfixture::ListLayout;
using Strings = std::vector<std::string>;

class StoredListSwitchTest : public NavigationSwitchTest {
protected:
    void TearDown() override {
        upper::routeNameSearchCmd.Clear();
        upper::zorvatBTCallingDialogFillerCmd.Clear();
        Events().SetInputBlocked(false);
        NavigationSwitchTest::TearDown();
    }
    // Dialog 0: the address book 134 with its name list 140, object 924 and buttons 498 and
    // 1150 (each but the list may be left out).
    void WriteStoredTargets(std::vector<int32_t> without = {}) {
        auto wanted = [&without](int32_t id) { return std::find(without.begin(), without.end(), id) == without.end(); };
        std::vector<testsupport::GuiObjectDesc> children;
        if (wanted(924)) children.push_back(testsupport::GuiPlain(0, 0, 10, 10, 924));
        if (wanted(140)) children.push_back(ListChild({140, 20, 1}));
        if (wanted(498)) children.push_back(GenericButton(498));
        if (wanted(1150)) children.push_back(GenericButton(1150));
        WriteDialogOf(0, {Dialog(testsupport::kNavAddressbookDialogControlId, 134, children)});
    }
    CNavGenericButton* Button(int32_t id) { return dynamic_cast<CNavGenericButton*>(Object(id)); }
    std::string LabelOf(int32_t id) {
        CGUIText* label = Button(id) ? Button(id)->GetLabel() : nullptr;
        return label ? label->GetTextString().GetUtf8() : "<none>";
    }
};

TEST_F(StoredListSwitchTest, NavigateToResultBlocksInputAndQueuesTheChainThenTheMapSwitch) {
    auto* command = new CNavNavigateToResultCmd(77);
    command->Do();
    EXPECT_TRUE(InputBlocked());
    EXPECT_EQ(Queued(), (Strings{"select 77", "commit", "use as target", "stop", "insert -3", "remove search 77",
                                 "nav -1>3 415"}));
    // It stays with its button: registered, not queued, not retired.
    EXPECT_EQ(Handler().FindQueue(command), CGUICommandHandler::Queue::Idle);
}

TEST_F(StoredListSwitchTest, RoutePlanMoveAndDeleteQueueThePlanChangeThenTheFollowUp) {
    struct Case {
        int32_t selector;
        Strings queued;
    };
    const Case cases[] = {
        {0, {"move 4 by -1", "refresh 0"}}, {1, {"move 4 by 1", "refresh 1"}}, {2, {}}, {-1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        auto* move = new CNavRoutePlanMoveCmd(4, c.selector, probe.Make("refresh " + std::to_string(c.selector)));
        move->Do();
        EXPECT_EQ(Queued(), c.queued);
        Loop();
    }
    auto* alone = new CNavRoutePlanMoveCmd(3, 1, nullptr);
    alone->Do();
    EXPECT_EQ(Queued(), Strings{"move 3 by 1"});
    Loop();

    auto* remove = new CNavRoutePlanDeleteCmd(5, probe.Make("refresh delete"));
    remove->Do();
    // Deleted without a question, then no further runs.
    EXPECT_EQ(Queued(), (Strings{"delete 5 mode 1", "refresh delete"}));
    EXPECT_TRUE(remove->IsExecuteOnce());
}

TEST_F(StoredListSwitchTest, StoredTargetsDialogWiresItsListAndFollowsTheLanguage) {
    struct Case {
        int32_t language;
        std::string okLabel;
        std::array<int32_t, 5> okIcons;
        std::string sideLabel;
        std::array<int32_t, 5> sideIcons;
    };
    const Case cases[] = {
        {21, "OK", {0, 0, 0, 0, 0}, "", {0, 0, 0, 0, 0}},
        {2, "", {343, 343, 343, 344, 343}, " ", {9, 9, 9, 9, 9}},
        {3, "", {343, 343, 343, 344, 343}, " ", {9, 9, 9, 9, 9}},
    };
    WriteStoredTargets();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        UseLanguage(c.language);
        layouts.clear();
        const int32_t from = Object(Handle(0)) ? 0 : 8;
        Switch(NavSwitchTargets().Create(0, from, 26));
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(Stack()->GetTargetInputMode(), 0);
        EXPECT_EQ(layouts, Strings{"71 73 72 for 134"});
        auto* dialog = dynamic_cast<CNavAddressbookDialog*>(Object(134));
        ASSERT_NE(dialog, nullptr);
        CNavComplexList* list = List(140);
        ASSERT_NE(list, nullptr);
        EXPECT_NE(dynamic_cast<CNavListSearchCommand1*>(list->GetSearchCommand()), nullptr);
        EXPECT_EQ(list->GetCommitCommand(), dialog->GetFillerCommand());
        EXPECT_NE(list->GetKeyboard(), nullptr);
        EXPECT_EQ(list->GetKeyboard()->GetParent(), dialog);
        EXPECT_EQ(list->GetKeyboardLayout(), 1);
        EXPECT_EQ(list->GetInputStep(), 1);
        // The list, then 924, in front of everything else.
        EXPECT_EQ(DrawIndex(924), dialog->GetNumberOfChildren() - 1);
        EXPECT_EQ(DrawIndex(140), dialog->GetNumberOfChildren() - 2);
        const Strings queued = Queued();
        EXPECT_EQ(std::count(queued.begin(), queued.end(), "select search mode"), 1);
        EXPECT_EQ(LabelOf(498), c.okLabel);
        EXPECT_EQ(Button(498)->GetIconImages(), c.okIcons);
        EXPECT_EQ(Button(1150)->GetIconImages(), c.sideIcons);
        if (c.language != 21) {
            EXPECT_EQ(LabelOf(1150), c.sideLabel);
        }
        Loop();
    }
}

TEST_F(StoredListSwitchTest, StoredTargetsDialogOpensOnTheWholeList) {
    // A favourites search leaves its text behind.
    SearchManager::GetInstance()->SetTargetListKind(1);
    auto* filler = new CZorvatScrollableListFillerCmd(1107, std::make_unique<CStoredTargetListFormatter>());
    (new CSearchStoredTargetsCmd(filler, CGUIString("Dem")))->Do();
    ASSERT_EQ(CSearchStoredTargetsCmd::GetLastFavouritesSearch(), L"Dem");
    WriteStoredTargets();
    Switch(NavSwitchTargets().Create(0, 8, 26));
    EXPECT_FALSE(thrown);
    EXPECT_EQ(CSearchStoredTargetsCmd::GetLastFavouritesSearch(), L"");
}

TEST_F(StoredListSwitchTest, StoredTargetsRequiredObjectsMissingThrowAndStopTheWaitAnimation) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    for (int32_t missing : {140, 924}) {
        SCOPED_TRACE(missing);
        errors.Clear();
        WriteStoredTargets({missing});
        Switch(new CNavSwitchToStoredTargetsDialogCommand(Object(Handle(0)) ? 0 : 8, kRootId, 26));
        EXPECT_TRUE(thrown);
        EXPECT_EQ(errors.Errors().size(), 1u);
        EXPECT_TRUE(Stopped(animation));
        animation->SetInvisible(false);
    }
    // Optional buttons only skip their step; no dialog root ends the work quietly.
    errors.Clear();
    WriteStoredTargets({498, 1150});
    Switch(new CNavSwitchToStoredTargetsDialogCommand(0, kRootId, 26));
    EXPECT_FALSE(thrown);
    WriteDialogOf(0, {testsupport::GuiPlain(0, 0, 10, 10, 77)});
    Switch(new CNavSwitchToStoredTargetsDialogCommand(0, kRootId, 26));
    EXPECT_FALSE(thrown);
    EXPECT_TRUE(errors.Errors().empty()) << errors.Last();
    EXPECT_TRUE(Stopped(animation));
}

TEST_F(StoredListSwitchTest, LoadRouteDialogWiresTheRouteNameSearch) {
    std::vector<std::string> made;
    upper::routeNameSearchCmd.Fill([&made](int32_t value) -> CNavListSearchCommand* {
        made.push_back("route search " + std::to_string(value));
        return new CNavListSearchCommand1();
    });
    for (int32_t gap : {0, 1}) {
        SCOPED_TRACE(gap);
        made.clear();
        layouts.clear();
        errors.Clear();
        WriteDialogOf(10, {Dialog(testsupport::kNavLoadRouteDialogControlId, 465, {ListChild({140, 20, gap})})});
        Switch(NavSwitchTargets().Create(10, Object(Handle(10)) ? 10 : 8, 0));
        ASSERT_FALSE(thrown);
        EXPECT_EQ(errors.Errors(), Strings{}) << errors.Last();
        EXPECT_EQ(made, Strings{"route search 10"});
        EXPECT_EQ(layouts, Strings{"140 141 142 for 465"});
        auto* dialog = dynamic_cast<CNavLoadRouteDialog*>(Object(465));
        ASSERT_NE(dialog, nullptr);
        CNavComplexList* list = List(140);
        auto* search = dynamic_cast<CNavListSearchCommand*>(list->GetSearchCommand());
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->GetTriggerLength(), gap == 0 ? 0 : 1);
        EXPECT_EQ(list->GetCommitCommand(), dialog->GetFillerCommand());
        EXPECT_EQ(list->GetKeyboardLayout(), 1);
        EXPECT_EQ(list->GetInputStep(), 0);
        Loop();
    }
}

TEST_F(StoredListSwitchTest, LoadRouteFailureGoesBackToTheOldDialog) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    // Dialog 10 has no file.
    auto* command = new CNavSwitchToLoadRouteCommand(8, kRootId);
    EXPECT_NO_THROW(command->Do());
    ASSERT_FALSE(errors.Errors().empty());
    EXPECT_EQ(errors.Last(), "CNavSwitchToLoadRouteCommand::Do: Caught an exception. Something bad happened.\n");
    EXPECT_EQ(Queued(), Strings{"nav -1>8 0"});
    EXPECT_TRUE(Stopped(animation));
}

TEST_F(StoredListSwitchTest, CallingDialogGetsTheTypedNumber) {
    std::vector<std::string> texts;
    upper::zorvatBTCallingDialogFillerCmd.Fill([this, &texts](int32_t objectId, const CGUIString& text) -> CGUICommand* {
        texts.push_back(std::to_string(objectId) + " '" + text.GetUtf8() + "'");
        return probe.Make("calling filler");
    });
    WriteDialogOf(36, {testsupport::GuiPlain(0, 0, 10, 10, 784)});
    struct Case {
        bool pad;
        bool field;
        std::string text;
    };
    for (const Case& c : {Case{true, true, "784 '0301'"}, Case{false, true, "784 ' '"}, Case{true, false, "784 ' '"}}) {
        SCOPED_TRACE(c.text + (c.pad ? " pad" : "") + (c.field ? " field" : ""));
        texts.clear();
        // The dial pad of the dialog being left, its number field with the typed digits.
        std::vector<testsupport::GuiObjectDesc> pad;
        if (c.field) {
            testsupport::NavKeyInputFieldDesc field;
            field.field.object = testsupport::GuiComposite(0, 0, 200, 30, 719);
            field.field.text = testsupport::GuiTextDesc{};
            field.field.text->textId = -1;
            field.field.text->literal = "0301";
            pad.push_back(testsupport::GuiControlChild(field, &testsupport::WriteNavKeyInputFieldElement));
        }
        for (int32_t id : {8, 12, 36}) delete Object(Handle(id));
        WriteDialogOf(12, {testsupport::GuiComposite(0, 0, 480, 272, c.pad ? 716 : 715, pad)});
        ShowDialog(12);
        Switch(ZorvatSwitchTargets().Create(36, 12, 0));
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(texts, Strings{c.text});
        EXPECT_EQ(Queued(), Strings{"calling filler"});
        EXPECT_NE(Object(784), nullptr);
        Loop();
    }
}

}  // namespace storedlistswitchtest
