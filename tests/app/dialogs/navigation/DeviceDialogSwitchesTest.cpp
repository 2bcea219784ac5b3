// The switches to the country information page (106), the destinations to delete (90), the
// demo (87, 108), the disclaimer (107) and the POI searches in a city (75) and in a country
// (74): dialog files written by the kit.
#include <array>
#include <string>
#include <vector>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/device/CZorvatTimerButton.h"
#include "app/controls/dialogs/CZorvatSearchDialogBase.h"
#include "app/dialogs/fillers/CZorvatCountryInfoFillerCmd.h"
#include "app/dialogs/fillers/CZorvatScrollableListFillerCmd.h"
#include "app/dialogs/fillers/ZorvatPoiSearchFillers.h"
#include "app/dialogs/navigation/DeviceDialogSwitchCommands.h"
#include "app/dialogs/navigation/PoiSearchSwitchCommands.h"
#include "app/formatters/search/CStoredTargetListFormatter.h"
#include "app/search/SearchManager.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/dialogs/navigation/NavigationSwitchFixture.h"
#include "tests/support/formatters/FakeCoreController.h"
#include "tests/support/writers/DeviceControlWriter.h"
#include "tests/support/writers/GuiControlWriter.h"

namespace devicedialogswitchtest {

using inputlistfixture::ListChild;
using inputlistfixture::SearchKind;
using inputlistfixture::StartButton;
using Strings = std::vector<std::string>;

class DeviceDialogSwitchTest : public NavigationSwitchTest {
protected:
    // The demo and country list slots are static and outlive a test, while the makers the tests
    // put into them capture the fixture. They are emptied before the base teardown so that no
    // later switch calls into a destroyed object; input is unblocked for the same reason, so that
    // a switch which left it blocked does not affect the next test.
    void TearDown() override {
        ControlCommandMaker::zorvatDemoManagerCommand.Clear();
        upper::navOpenCloseCountryListCommand.Clear();
        Events().SetInputBlocked(false);
        NavigationSwitchTest::TearDown();
    }
    // Puts a list's wiring into one string that can be compared at once: the search kind, the
    // keyboard layout after k and the input step after n, as in "7(2,15,1) k1 n1". A list that
    // does not exist gives "missing", and a list without a search command gives "-", so the two
    // failures stay apart.
    std::string Wiring(int32_t id) {
        CNavComplexList* list = List(id);
        if (list == nullptr) return "missing";
        auto* search = dynamic_cast<CNavListSearchCommand*>(list->GetSearchCommand());
        if (search == nullptr) return "-";
        return SearchKind(search) + " k" + std::to_string(list->GetKeyboardLayout()) + " n" +
               std::to_string(list->GetInputStep());
    }
    // From dialog 8 the first time, then from the dialog shown.
    int32_t From(int32_t dialogId) { return Object(Handle(dialogId)) ? dialogId : 8; }
};

TEST_F(DeviceDialogSwitchTest, CountryInformationLeadsBackAndQueuesItsFillerOnce) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    testsupport::GuiButtonDesc back;
    back.object = testsupport::GuiPlain(0, 0, 40, 40, 3);
    // Object 3 is the back button and 1117 the object the queued filler has to target.
    WriteDialogOf(106, {testsupport::GuiControlChild(back, &testsupport::WriteGuiButtonElement),
                        testsupport::GuiComposite(0, 40, 480, 200, 1117)});
    Switch(ZorvatSwitchTargets().Create(106, 8, 0));
    ASSERT_FALSE(thrown) << errors.Last();
    auto* button = dynamic_cast<CGUIButton*>(Object(3));
    ASSERT_NE(button, nullptr);
    // The command runs the switch in reverse: going from 8 to 106 gives the button a switch from
    // 106 to 8.
    EXPECT_EQ(Describe(button->GetCommand()), "zorvat 106>8 0");
    const std::vector<CZorvatCountryInfoFillerCmd*> fillers = QueuedOf<CZorvatCountryInfoFillerCmd>();
    ASSERT_EQ(fillers.size(), 1u);
    EXPECT_EQ(fillers[0]->GetTargetID(), 1117);
    EXPECT_TRUE(Stopped(animation));

    // Without the back button only its step is skipped.
    Loop();
    WriteDialogOf(106, {testsupport::GuiComposite(0, 40, 480, 200, 1117)});
    // Dialog 106 is on screen by now, so it is also the old dialog here. The loop before has
    // worked off the first filler, which is why a count of one means that this switch queued
    // exactly one of its own.
    Switch(ZorvatSwitchTargets().Create(106, 106, 0));
    EXPECT_FALSE(thrown);
    EXPECT_EQ(QueuedOf<CZorvatCountryInfoFillerCmd>().size(), 1u);
}

TEST_F(DeviceDialogSwitchTest, DeleteDestinationsTitleFollowsTheListKind) {
    // The expected texts are read through CGUIText by their IDs, so the test follows the loaded
    // texts and holds no wording of its own.
    const std::string recentTitle = CGUIText(nullptr, 770, 0, 0, true).GetTextString().GetUtf8();
    struct Case {
        int32_t kind;
        int32_t textId;
        std::string text;
    };
    // Kind 0 shows text 770 with a colon appended. The result is no longer the plain text of an
    // ID, so the label reports kLiteralTextID, while kinds 1 and 2 keep the IDs 123 and 5.
    const Case cases[] = {{0, CGUIText::kLiteralTextID, recentTitle + ":"},
                          {1, 123, CGUIText(nullptr, 123, 0, 0, true).GetTextString().GetUtf8()},
                          {2, 5, CGUIText(nullptr, 5, 0, 0, true).GetTextString().GetUtf8()}};
    testsupport::GuiTextFieldDesc title;
    title.label = testsupport::GuiTextDesc{};
    // The label in the file already has text 5, so kinds 0 and 1 prove that the switch replaces
    // it, and kind 2 ends with the ID it was written with.
    title.label->textId = 5;
    title.object = testsupport::GuiPlain(0, 0, 200, 30, 1149);
    WriteDialogOf(90, {testsupport::GuiControlChild(title, &testsupport::WriteGuiTextFieldElement),
                       testsupport::GuiComposite(0, 40, 480, 200, 1113, {testsupport::GuiPlain(0, 0, 480, 200, 1107)})});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The kind is global and has to be set before the switch, which picks the title from it.
        SearchManager::GetInstance()->SetTargetListKind(c.kind);
        Switch(ZorvatSwitchTargets().Create(90, From(90), 0));
        ASSERT_FALSE(thrown) << errors.Last();
        auto* field = dynamic_cast<CGUITextField*>(Object(1149));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetLabel()->GetTextID(), c.textId);
        EXPECT_EQ(std::string(field->GetLabel()->GetTextString().GetUtf8()), c.text);
        // The stored destinations are searched from the start for the list 1107.
        const std::vector<CSearchStoredTargetsCmd*> searches = QueuedOf<CSearchStoredTargetsCmd>();
        // The loop at the end of each round empties the queue, so each switch must account for one
        // search by itself.
        ASSERT_EQ(searches.size(), 1u);
        auto* filler = dynamic_cast<CZorvatScrollableListFillerCmd*>(searches[0]->GetFiller());
        ASSERT_NE(filler, nullptr);
        EXPECT_EQ(filler->GetTargetID(), 1107);
        EXPECT_NE(dynamic_cast<CStoredTargetListFormatter*>(filler->GetFormatter()), nullptr);
        Loop();
    }

    errors.Clear();
    // This file has the title but neither the composite 1113 nor its child 1107. The switch has to
    // throw before it queues a search, and the log was cleared so that its message is the only one
    // compared.
    WriteDialogOf(90, {testsupport::GuiControlChild(title, &testsupport::WriteGuiTextFieldElement)});
    Switch(ZorvatSwitchTargets().Create(90, 90, 0));
    EXPECT_TRUE(thrown);
    EXPECT_EQ(errors.Errors(), Strings{"CZorvatSwitchToDeleteRecentTargetsDialogCommand::Do: Cannot get object handle.\n"});
    EXPECT_TRUE(QueuedOf<CSearchStoredTargetsCmd>().empty());
}

TEST_F(DeviceDialogSwitchTest, DemoDialogsStartTheDemoWithTheOldDialogToGoBackTo) {
    // The recorder's name holds both arguments, so comparing names in the queue and in the run log
    // also checks the mode and the return dialog.
    ControlCommandMaker::zorvatDemoManagerCommand.Fill([this](int32_t mode, int32_t returnDialog) -> CGUICommand* {
        return probe.Make("demo " + std::to_string(mode) + " back to " + std::to_string(returnDialog));
    });
    for (int32_t dialogId : {87, 108}) {
        SCOPED_TRACE(dialogId);
        WriteDialogOf(dialogId, {testsupport::GuiPlain(0, 0, 10, 10, 0)});
        // Both rounds make a command of the same name, so the log must start empty for the second
        // run to be told from the first.
        probe.ClearRunLog();
        Switch(ZorvatSwitchTargets().Create(dialogId, 8, 0));
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_NE(Object(Handle(dialogId)), nullptr);
        // Both dialogs ask for mode 2, and the return dialog is the old dialog of the switch, here
        // 8, not the demo dialog itself.
        EXPECT_EQ(Queued(), Strings{"demo 2 back to 8"});
        Loop();
        EXPECT_EQ(probe.RunLog(), Strings{"demo 2 back to 8"});
        EXPECT_TRUE(probe.Deleted("demo 2 back to 8"));
        // Dialog 8 is put back on screen so that the second round also starts from it; the
        // expected "back to 8" depends on that.
        delete Object(Handle(dialogId));
        ShowDialog(8);
    }
}

TEST_F(DeviceDialogSwitchTest, DisclaimerButtonFiresAfterFifteenSecondsTowardsMapOrDestinations) {
    testsupport::FakeCoreController core;
    core.Start();
    testsupport::ZorvatTimerButtonDesc button;
    button.generic.imageButton.button.object = testsupport::GuiPlain(200, 200, 80, 30, 1129);
    const testsupport::GuiObjectDesc page = testsupport::GuiComposite(
        0, 0, 480, 272, 1148, {testsupport::GuiControlChild(button, &testsupport::WriteZorvatTimerButtonElement)});
    WriteDialogOf(107, {page});
    for (bool route : {true, false}) {
        SCOPED_TRACE(route);
        // The guidance state is read during the switch, so it is set first. With guidance the
        // button leads to dialog 3, without it to dialog 8.
        core.core->guidanceActive = route;
        Switch(ZorvatSwitchTargets().Create(107, From(107), 0));
        ASSERT_FALSE(thrown) << errors.Last();
        auto* timer = dynamic_cast<CZorvatTimerButton*>(Object(1129));
        ASSERT_NE(timer, nullptr);
        // The delay is in milliseconds with 16 fraction bits: 15000 << 16 is 983040000, which
        // still fits a signed 32-bit value.
        EXPECT_EQ(timer->GetDelay(), 15000 << 16);
        // The target does not come from the old dialog: the second round switches from 107 to 107
        // and still gets 107>8.
        EXPECT_EQ(Describe(timer->GetCommand()), route ? "zorvat 107>3 0" : "zorvat 107>8 0");
    }
    core.Stop();

    struct Missing {
        testsupport::GuiObjectDesc content;
        std::string message;
    };
    // The page 1148 is looked up before the button 1129. The first file has an object 1129 but no
    // page, so the lookup of the page fails; the second has the page with a child 1130, so only
    // the lookup of the button fails. Each step has its own message.
    const Missing missing[] = {
        {testsupport::GuiPlain(0, 0, 10, 10, 1129), "CZorvatSwitchToDisclaimerDialogCommand::Do: Cannot get object handle.\n"},
        {testsupport::GuiComposite(0, 0, 480, 272, 1148, {testsupport::GuiPlain(0, 0, 10, 10, 1130)}),
         "CZorvatSwitchToDisclaimerDialogCommand::Do: Cannot get disclaimer button handle.\n"},
    };
    for (const Missing& m : missing) {
        SCOPED_TRACE(m.message);
        errors.Clear();
        WriteDialogOf(107, {m.content});
        Switch(ZorvatSwitchTargets().Create(107, 107, 0));
        EXPECT_TRUE(thrown);
        EXPECT_EQ(errors.Errors(), Strings{m.message});
    }
}

// Writes files for the dialogs 75 and 74 with the same controls under different roots, so the
// differences the tests find in the wiring come from the switch commands and not from the files.
class PoiSearchSwitchTest : public DeviceDialogSwitchTest {
protected:
    void SetUp() override {
        DeviceDialogSwitchTest::SetUp();
        // This recorder stands in for the country list command; the TearDown of the base class
        // empties the slot again.
        upper::navOpenCloseCountryListCommand.Fill([this]() -> CGUICommand* { return probe.Make("country list"); });
        WritePoiDialog(75, testsupport::kZorvatPoiSearchCityDialogControlId, 939);
        WritePoiDialog(74, testsupport::kZorvatPoiSearchDialogControlId, 935);
    }
    // Puts the lists 124, 131 and 52, the buttons 936 and 1150 and the start button 126 under the
    // root object rootId, which the tests later look up through SearchDialog.
    void WritePoiDialog(int32_t dialogId, int32_t controlId, int32_t rootId) {
        WriteDialogOf(dialogId, {Dialog(controlId, rootId,
                                        {ListChild({124, 20, 1}), ListChild({131, 60, 0}), ListChild({52, 100, 1}),
                                         GenericButton(936), GenericButton(1150), StartButton(126, false, 30)})});
    }
    CZorvatSearchDialogBase* SearchDialog(int32_t id) { return dynamic_cast<CZorvatSearchDialogBase*>(Object(id)); }
    CNavGenericButton* Button(int32_t id) { return dynamic_cast<CNavGenericButton*>(Object(id)); }
};

TEST_F(PoiSearchSwitchTest, EachDialogWiresItsListsWithItsOwnValues) {
    struct Case {
        int32_t dialogId;
        int32_t rootId;
        int32_t nextDialog;
        Strings wiring;  // lists 124, 131, 52
        SearchDialogFillerIds ids;
    };
    // List 131 is in both files, but only dialog 75 gives it a search. For dialog 74 the "-" says
    // that the list is there and was left without a search command.
    const Case cases[] = {
        {75, 939, 501, {"7(2,15,1) k1 n1", "2(15) k1 n1", "3(15) k1 n0"},
         {0, 0, 52, 131, 122, 123, 124, 0, 0, 0, 0, 0, 0, 0, 0}},
        {74, 935, 502, {"7(0,15,0) k1 n1", "-", "3(10) k1 n0"}, {0, 0, 52, 122, 124, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogId);
        layouts.clear();
        // Each round starts with dialog 8 alone. Deleting a null pointer does nothing, so it does
        // not matter which of the three dialogs are loaded.
        for (int32_t id : {8, 74, 75}) delete Object(Handle(id));
        ShowDialog(8);
        Switch(ZorvatSwitchTargets().Create(c.dialogId, 8, 0));
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(Stack()->GetTargetInputMode(), 3);
        CZorvatSearchDialogBase* dialog = SearchDialog(c.rootId);
        ASSERT_NE(dialog, nullptr);
        // A switch from dialog 8 moves the search state to 7; the test with dialog 64 below covers
        // the case where it is left alone.
        EXPECT_EQ(dialog->GetSearchState(), 7);
        EXPECT_EQ(dialog->GetNextDialogID(), c.nextDialog);
        EXPECT_EQ(layouts, Strings{"71 73 72 for " + std::to_string(c.rootId)});
        EXPECT_EQ((Strings{Wiring(124), Wiring(131), Wiring(52)}), c.wiring);
        // The same object is expected, not an equal one: committing in list 124 runs the very
        // filler the dialog holds.
        EXPECT_EQ(List(124)->GetCommitCommand(), dialog->GetFillerCommand());
        // The shared result filler: the dialog's own kind, with its IDs and the extra object.
        auto* shared = dynamic_cast<CSearchDialogFillerCmd*>(CNavListSearchCommand::GetSharedDialogFiller());
        ASSERT_NE(shared, nullptr);
        // Both casts are tried, so exactly one may succeed: the city filler for 75 and the nation
        // filler for 74.
        const bool city = dynamic_cast<CZorvatPoiSearchCityDialogFillerCmd*>(shared) != nullptr;
        const bool nation = dynamic_cast<CZorvatPoiSearchNationDialogFillerCmd*>(shared) != nullptr;
        EXPECT_EQ(city, c.dialogId == 75);
        EXPECT_EQ(nation, c.dialogId == 74);
        EXPECT_EQ(shared->GetTargetID(), c.rootId);
        EXPECT_EQ(shared->GetIds(), c.ids);
    }
}

TEST_F(PoiSearchSwitchTest, FromTheConfirmationDialogTheSearchStateStays) {
    WriteDialogOf(64, {testsupport::GuiPlain(0, 0, 10, 10, 0)});
    // Dialog 8 is removed so that 64 is the old dialog on screen as well as in the command's
    // arguments.
    delete Object(Handle(8));
    ShowDialog(64);
    Switch(ZorvatSwitchTargets().Create(75, 64, 0));
    ASSERT_FALSE(thrown) << errors.Last();
    // The dialog has just been loaded, so the initial state shows that the switch did not set 7.
    // The next dialog 501 is set all the same, so only the state depends on where the switch came
    // from.
    EXPECT_EQ(SearchDialog(939)->GetSearchState(), CZorvatSearchDialogBase::kInitialSearchState);
    EXPECT_EQ(SearchDialog(939)->GetNextDialogID(), 501);
}

TEST_F(PoiSearchSwitchTest, ButtonsFollowTheLanguage) {
    struct Case {
        int32_t language;
        std::string okLabel;
        std::array<int32_t, 5> okIcons;
        std::array<int32_t, 5> sideIcons;
    };
    // In language 21 the confirm button has the text OK and no icons. In language 2 its label is
    // empty and icons take its place, 344 in the fourth state and 343 in the others, while the
    // side button has 9 in all five.
    const Case cases[] = {{21, "OK", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
                          {2, "", {343, 343, 343, 344, 343}, {9, 9, 9, 9, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        UseLanguage(c.language);
        Switch(ZorvatSwitchTargets().Create(74, From(74), 0));
        ASSERT_FALSE(thrown) << errors.Last();
        EXPECT_EQ(std::string(Button(936)->GetLabel()->GetTextString().GetUtf8()), c.okLabel);
        EXPECT_EQ(Button(936)->GetIconImages(), c.okIcons);
        EXPECT_EQ(Button(1150)->GetIconImages(), c.sideIcons);
        // The side button's label is a single space here, not an empty string; for language 21 its
        // text is left unchecked.
        if (c.language != 21) {
            EXPECT_EQ(std::string(Button(1150)->GetLabel()->GetTextString().GetUtf8()), " ");
        }
    }
}

TEST_F(PoiSearchSwitchTest, WithoutTheSearchDialogOnlyTheWaitAnimationStops) {
    CNavPictureAnimator* animation = AddWaitAnimation();
    // The only object is 940, so the lookup of the root 939 finds nothing. That must not count as
    // an error: no exception, no message and no keyboard layouts.
    WriteDialogOf(75, {testsupport::GuiPlain(0, 0, 10, 10, 940)});
    Switch(ZorvatSwitchTargets().Create(75, 8, 0));
    EXPECT_FALSE(thrown);
    EXPECT_TRUE(errors.Errors().empty()) << errors.Last();
    EXPECT_TRUE(layouts.empty());
    // The input mode is set even though there is no search dialog to wire.
    EXPECT_EQ(Stack()->GetTargetInputMode(), 3);
    EXPECT_TRUE(Stopped(animation));

    // A failed exchange stops it too.
    animation->SetInvisible(false);
    // Three bytes are too short for a dialog, so loading fails and the switch throws. The
    // animation was made visible again just before, so that the check after this cannot pass on
    // the result of the first switch.
    WriteDisk("dlg\\d74.dlg", std::vector<uint8_t>{1, 2, 3});
    Switch(ZorvatSwitchTargets().Create(74, 75, 0));
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(Stopped(animation));
}

}  // namespace devicedialogswitchtest
