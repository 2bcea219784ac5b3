// The settings value popup and the selection popup of a settings control: the title, the
// value list by action, OK and cancel, the selection rows from dialog 126 and the choices
// written back; and the streams of the settings and traffic popup handlers.
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CNavSelectionControl.h"
#include "app/controls/settings/CNavSettingsControl.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/CNavDestroyPopupCmd.h"
#include "app/dialogs/fillers/CSettingsDialogFillerCmd.h"
#include "app/dialogs/navigation/CNavHandleSettings2PopupCmd.h"
#include "app/dialogs/navigation/CNavHandleSettingsPopupCmd.h"
#include "app/dialogs/navigation/CNavHandleTMCDetailPopupCmd.h"
#include "app/dialogs/navigation/TMCPopupHandlers.h"
#include "app/formatters/base/CSettingsPageFormatter.h"
#include "app/formatters/base/SettingsCommands.h"
#include "app/formatters/base/SettingsUpdates.h"
#include "app/formatters/route/SettingsApplyCommands.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "app/shell/UpperClasses.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/dialogs/navigation/PopupHandlerFixture.h"
#include "tests/support/writers/NavSelectionControlWriter.h"
#include "tests/support/writers/PopupHandlerWriter.h"
#include "tests/support/BuildPaths.h"
#include "tools/guic/DialogCompiler.h"
#include "tools/guic/GuiSchema.h"
#include "tools/guic/SymbolTable.h"

namespace settingspopupstest {

using testsupport::PopupHandlerField;
using testsupport::PopupHandlerStreamDesc;

// Not 0, because 0 is what handlers without a fade object carry; the checks can then tell a
// passed-on ID from a dropped one.
constexpr int32_t kFade = 7;

// Adds the helpers shared by the fixtures for the two popups; the slot and stream tests use it
// directly because they need no popup objects.
class SettingsPopupHandlerTest : public PopupHandlerTest {
protected:
    static void ExpectDestroy(CGUICommand* command, int32_t popup, int32_t fade) { ExpectDestroyOf(command, popup, fade); }
    static std::string TextOf(const CGUIText* text) { return text ? text->GetTextString().GetUtf8() : "<none>"; }
};

// The value popup (119): the title field is the first child of the parent of object 430.

class ValuePopupTest : public SettingsPopupHandlerTest {
protected:
    void SetUp() override {
        SettingsPopupHandlerTest::SetUp();
        popup = new CGUICompositeObject(0, 0, 300 << 16, 200 << 16, dialog, 1119);
        // Must be created before object 430, because the handler takes the first child of 430's
        // parent as the title. Sizes are shifted left by 16 bits, so a width of 200 is passed as
        // 13107200.
        title = new CGUITextField(0, 0, 200 << 16, 20 << 16, CGUIString("old"), popup, 0, 0);
        new CGUIObject(0, 30 << 16, 200 << 16, 100 << 16, popup, 430);
        ok = AddButton(popup, 428);
        cancel = AddButton(popup, 429);
    }
    std::string Title() const { return TextOf(title->GetLabel()); }

    CGUICompositeObject* popup = nullptr;
    CGUITextField* title = nullptr;
    CNavGenericButton* ok = nullptr;
    CNavGenericButton* cancel = nullptr;
};

// The pressed button selects the text: 474 gives text 231 and 208 gives text 5, each followed by a
// colon. With button 0 the title stays as it was.
TEST_F(ValuePopupTest, TitleComesFromThePressedButtonAndEveryActionWiresOkAndCancel) {
    AddButton(dialog, 474);
    AddButton(dialog, 208);
    const struct {
        int32_t pressed;
        std::string title;
    } cases[] = {{474, "T231:"}, {208, "T5:"}, {0, "old"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressed);
        // Back to a known text, so the case with button 0 proves that the title was left alone and
        // not merely set again.
        title->SetLabelText(CGUIString("old"));
        (new CNavHandleSettingsPopupCmd(c.pressed, 3, kFade))->Do();
        EXPECT_EQ(Title(), c.title);
        auto* okCommand = dynamic_cast<CNavHandleSettingsPopupCmd*>(CommandOf(ok));
        auto* cancelCommand = dynamic_cast<CNavHandleSettingsPopupCmd*>(CommandOf(cancel));
        ASSERT_NE(okCommand, nullptr);
        ASSERT_NE(cancelCommand, nullptr);
        // The wired handlers carry button 0, so running OK or cancel later does not touch the
        // title. The fade object is handed on to both.
        EXPECT_EQ(okCommand->GetPressedButtonId(), 0);
        EXPECT_EQ(okCommand->GetAction(), CNavHandleSettingsPopupCmd::kOk);
        EXPECT_EQ(okCommand->GetFadeObjectId(), kFade);
        EXPECT_EQ(cancelCommand->GetAction(), CNavHandleSettingsPopupCmd::kCancel);
        EXPECT_EQ(cancelCommand->GetFadeObjectId(), kFade);
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(ValuePopupTest, ActionsZeroToThreeFillTheValueListOfTheirKind) {
    // Page type expected for the actions 0 to 3. It is no simple offset: action 1 gives type 4,
    // while 2 and 3 give their own number.
    const int32_t kinds[] = {1, 4, 2, 3};
    for (int32_t action = 0; action < 4; ++action) {
        SCOPED_TRACE(action);
        (new CNavHandleSettingsPopupCmd(0, action, kFade))->Do();
        const std::vector<CSettingsChangedUpdateCmd*> updates = WaitingOf<CSettingsChangedUpdateCmd>();
        // Do is called directly and the queue is not processed, so each round adds one update
        // command to those already waiting. After action 2 there are three, and the newest is the
        // last.
        ASSERT_EQ(updates.size(), static_cast<size_t>(action) + 1);
        auto* filler = dynamic_cast<CSettingsDialogFillerCmd*>(updates.back()->GetFiller());
        ASSERT_NE(filler, nullptr);
        EXPECT_EQ(filler->GetTargetID(), 427);
        auto* formatter = dynamic_cast<CSettingsPageFormatter*>(filler->GetFormatter());
        ASSERT_NE(formatter, nullptr);
        EXPECT_EQ(formatter->GetPageType(), kinds[action]);
    }
}

TEST_F(ValuePopupTest, OkAppliesThePageThenStopsTheListAndCloses) {
    (new CNavHandleSettingsPopupCmd(0, CNavHandleSettingsPopupCmd::kOk, kFade))->Do();
    const std::vector<CGUICommand*> waiting = WaitingNow();
    // The order matters: the page is applied first, then updates of list 427 stop, and the popup
    // is destroyed last, so the earlier steps still find its objects.
    ASSERT_EQ(waiting.size(), 3u);
    EXPECT_NE(dynamic_cast<CApplySettingsPageCmd*>(waiting[0]), nullptr);
    auto* stop = dynamic_cast<CStopFillerUpdatesCmd*>(waiting[1]);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->GetObjectID(), 427);
    ExpectDestroy(waiting[2], 119, kFade);
    // OK keeps the new values, so nothing may hang behind the closing; cancel uses this place for
    // its restore command.
    EXPECT_EQ(static_cast<CNavDestroyPopupCmd*>(waiting[2])->GetFollowUp(), nullptr);
}

TEST_F(ValuePopupTest, CancelStopsTheListAndRestoresOnceThePopupIsGone) {
    (new CNavHandleSettingsPopupCmd(0, CNavHandleSettingsPopupCmd::kCancel, kFade))->Do();
    const std::vector<CGUICommand*> waiting = WaitingNow();
    // The restore command is not in the queue itself. It is the follow-up of the destroy command,
    // which puts it after the closing, so two commands are waiting and not three.
    ASSERT_EQ(waiting.size(), 2u);
    auto* stop = dynamic_cast<CStopFillerUpdatesCmd*>(waiting[0]);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->GetObjectID(), 427);
    ExpectDestroy(waiting[1], 119, kFade);
    EXPECT_NE(dynamic_cast<CRestoreSettingsCmd*>(static_cast<CNavDestroyPopupCmd*>(waiting[1])->GetFollowUp()),
              nullptr);
}

TEST_F(ValuePopupTest, UnknownActionsOnlyWireTheButtons) {
    // One value above and one below the known actions. The buttons are wired before the action is
    // looked at, so OK still gets its command while nothing is queued.
    for (int32_t action : {6, -1}) {
        (new CNavHandleSettingsPopupCmd(0, action, kFade))->Do();
        EXPECT_TRUE(WaitingNow().empty()) << action;
        EXPECT_NE(CommandOf(ok), nullptr);
    }
}

TEST_F(ValuePopupTest, MissingObjectsEndInTheCatchPath) {
    // Two cases remove an object the handler needs, the value list or the OK button. The third
    // names a pressed button that does not exist and has its own message.
    const struct {
        int32_t pressed;
        int32_t removed;
        std::string message;
    } cases[] = {{0, 430, "CNavHandleSettingsPopupCmd::Do: One of the pointers is NULL.\n"},
                 {0, 428, "CNavHandleSettingsPopupCmd::Do: One of the pointers is NULL.\n"},
                 {300, 0, "CNavHandleSettingsPopupCmd::Do: Pressd button not found, please check the Object ID !!\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Every case starts from a complete popup, since the one before has deleted an object and
        // left a command waiting.
        TearDown();
        SetUp();
        delete Object(c.removed);
        auto* handler = new CNavHandleSettingsPopupCmd(c.pressed, 0, kFade);
        // Set to false first, so that finding it true after Do shows that the catch path switched
        // it on.
        handler->SetExecuteOnce(false);
        handler->Do();
        EXPECT_TRUE(Logged(c.message));
        EXPECT_EQ(errors.Last(), "CNavHandleSettingsPopupCmd::Do(): Something bad happens by executingthis command "
                                 "with given ID 0 .\n");
        EXPECT_TRUE(handler->IsExecuteOnce());
        const std::vector<CGUICommand*> waiting = WaitingNow();
        // The failed handler still queues the closing of popup 119 and nothing else, so the user
        // is not left with a half-filled popup.
        ASSERT_EQ(waiting.size(), 1u);
        ExpectDestroy(waiting[0], 119, kFade);
    }
}

// The selection popup (120): rows of dialog 126 for the entries of the settings control.

class SelectionPopupTest : public SettingsPopupHandlerTest {
protected:
    void SetUp() override {
        SettingsPopupHandlerTest::SetUp();
        popup = new CGUICompositeObject(0, 0, 300 << 16, 250 << 16, dialog, 1120);
        closeButton = AddButton(popup, 423);
        okButton = AddButton(popup, 424);
        title = new CGUITextField(0, 0, 200 << 16, 20 << 16, CGUIString("old"), popup, 425, 0);
        // The height of 200 is checked again after the list has been filled: adding rows must not
        // resize it.
        list = new CNavScrollableList(0, 30 << 16, 300 << 16, 200 << 16, 0, popup, 426, true, 0, false, false, false);
        // The handler loads its rows from this file, so it must exist before any handler runs.
        // Tests that need other content write it again after SetUp.
        WriteRowFile();
    }
    // A settings control with the entries A to D, the selected ones as given.
    CNavSettingsControl* AddControl(int32_t id, bool multiSelect, std::vector<bool> selected) {
        auto* control = new CNavSettingsControl(0, 0, 300 << 16, 30 << 16, 200 << 16, CGUIString("Sound"), dialog, id,
                                                nullptr);
        const char* texts[] = {"A", "B", "C", "D"};
        // At most four flags may be passed, as there are four texts. Each entry's icon is 50 plus
        // its index, so the third entry, C, has icon 52.
        for (size_t i = 0; i < selected.size(); ++i) {
            control->AddEntry(CGUIString(texts[i]), selected[i], static_cast<int32_t>(50 + i));
        }
        control->SetMultiSelect(multiSelect);
        return control;
    }
    // What dialog 126 holds: a usable row, a readable file whose root is an object of another
    // type, or a file of zero bytes.
    enum class RowFile { kSelectionRow, kPlainObject, kEmpty };
    void WriteRowFile(RowFile kind = RowFile::kSelectionRow) {
        if (kind == RowFile::kEmpty) {
            WriteDisk("dlg\\d126.dlg", std::vector<uint8_t>{});
            return;
        }
        testsupport::GuiObjectDesc root;
        if (kind == RowFile::kSelectionRow) {
            testsupport::NavSelectionControlDesc row;
            testsupport::GuiTextDesc label;
            label.textId = -1;
            // A visible placeholder in both texts of the row, so the tests can tell that the
            // handler replaced the label and emptied the second text.
            label.literal = "-";
            row.imageButton.button.label = label;
            row.secondText = label;
            row.imageButton.button.object = testsupport::GuiPlain(0, 0, 280, 30, 0);
            // The row is captured by value because the lambda is called by the file writer further
            // down, when the local variable no longer exists.
            root.element = [row](testsupport::GuiStreamWriter& out) {
                testsupport::WriteNavSelectionControlElement(out, row);
            };
        } else {
            root = testsupport::GuiPlain(0, 0, 280, 30, 0);
        }
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiDialogFile(out, root);
        // A failed assertion here leaves just this helper, not the calling test, which then goes
        // on without the row file.
        ASSERT_EQ(out.Error(), "");
        WriteDisk("dlg\\d126.dlg", out.Bytes());
    }
    // Gives null when the entry is no selection row, so tests assert on it or skip it.
    CNavSelectionControl* Row(int32_t index) const {
        return dynamic_cast<CNavSelectionControl*>(list->GetEntry(index));
    }
    // The rows' selected states, as the user left them.
    void Choose(std::vector<bool> chosen) {
        // Sets the rows directly, without sending input. It has to come after the handler has
        // filled the list, since rows that do not exist are skipped.
        for (size_t i = 0; i < chosen.size(); ++i) {
            if (CNavSelectionControl* row = Row(static_cast<int32_t>(i))) row->SetSelected(chosen[i]);
        }
    }
    static std::vector<bool> Flags(CNavSettingsControl& control) {
        std::vector<bool> flags;
        for (const SettingsControlEntry& entry : control.GetEntries()) flags.push_back(entry.selected);
        return flags;
    }

    CGUICompositeObject* popup = nullptr;
    CNavGenericButton* closeButton = nullptr;
    CNavGenericButton* okButton = nullptr;
    CGUITextField* title = nullptr;
    CNavScrollableList* list = nullptr;
};

TEST_F(SelectionPopupTest, InitialisingMakesOneRowPerEntryAndWiresCloseAndOk) {
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi);
        list->RemoveAllEntries();
        // The control of the round before must go, so that ID 77 names the one added next.
        delete Object(77);
        // Two entries are selected even in single mode. This shows which one gets the focus: row
        // 3, the later of the rows 1 and 3.
        AddControl(77, multi, {false, true, false, true});
        (new CNavHandleSettings2PopupCmd(77, 0, kFade))->Do();
        EXPECT_TRUE(errors.Errors().empty());
        EXPECT_EQ(TextOf(title->GetLabel()), "Sound");
        ASSERT_EQ(list->GetNumberOfEntries(), 4);
        const std::string texts[] = {"A", "B", "C", "D"};
        for (int32_t i = 0; i < 4; ++i) {
            CNavSelectionControl* row = Row(i);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(TextOf(row->GetLabel()), texts[i]);
            EXPECT_EQ(TextOf(row->GetSecondText()), "");
            EXPECT_EQ(row->GetIcon(), 50 + i);
            EXPECT_EQ(row->IsSelected(), i == 1 || i == 3);
            EXPECT_EQ(row->IsMultiSelect(), multi);
        }
        // Single selection: the (last) selected row; several: the first row.
        EXPECT_EQ(Events().GetFocussedObject(), multi ? Row(0) : Row(3));
        EXPECT_EQ(list->GetHeight(), 200 << 16);
        auto* close = dynamic_cast<CNavHandleSettings2PopupCmd*>(CommandOf(closeButton));
        auto* ok = dynamic_cast<CNavHandleSettings2PopupCmd*>(CommandOf(okButton));
        ASSERT_NE(close, nullptr);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(close->GetControlId(), 77);
        // Both buttons get a handler of the same class and tell their jobs apart by the action: 2
        // closes, 1 writes the choices back. The control ID and fade object are passed on
        // unchanged.
        EXPECT_EQ(close->GetAction(), 2);
        EXPECT_EQ(close->GetFadeObjectId(), kFade);
        EXPECT_EQ(ok->GetControlId(), 77);
        EXPECT_EQ(ok->GetAction(), 1);
    }
}

// The shipped row (data/gui, dialog 126) as the resource compiler makes it: a selection row
// per entry, with the radio marks for one choice and the check boxes for several.
TEST_F(SelectionPopupTest, TheShippedRowGivesRadioMarksOrCheckBoxes) {
    const std::string gui = testsupport::GuiDataFolder();
    std::ifstream in(gui + "/dialogs/settingschoice.gui", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    guic::SchemaSet schemas;
    // The compiler needs the schemas, the symbols of ids.txt and the styles to translate the
    // source, so all three are loaded before it runs.
    schemas.LoadFolder(gui + "/schema");
    guic::SymbolTable symbols;
    symbols.LoadFile("OBJ", gui + "/ids.txt");
    const guic::StyleTable styles = guic::ReadStyles(gui + "/styles.gui");
    // Replaces the hand-made row that SetUp wrote, so the handler below loads the compiled one
    // from the same path.
    WriteDisk("dlg\\d126.dlg", guic::DialogCompiler(schemas, symbols, styles).Compile(source, "settingschoice.gui", gui).file.binary);
    // Gives every image ID listed a file before the rows are loaded. The list includes the marks
    // expected below and the icons 50 to 52 of the three entries.
    for (int32_t image : {630, 633, 130, 131, 694, 695, 696, 50, 51, 52}) {
        CGUIResourceManager::GetInstance()->SetImageFile(CGUIString("row.png"), image, false);
    }
    const struct {
        bool multi;
        int32_t off;
        int32_t on;
    } cases[] = {{false, 630, 633}, {true, 130, 131}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multi);
        list->RemoveAllEntries();
        delete Object(77);
        AddControl(77, c.multi, {true, false, false});
        (new CNavHandleSettings2PopupCmd(77, 0, kFade))->Do();
        // The first error is read just when the assertion fails, so the empty list of a good run
        // is not accessed.
        ASSERT_TRUE(errors.Errors().empty()) << errors.Errors().front();
        ASSERT_EQ(list->GetNumberOfEntries(), 3);
        for (int32_t i = 0; i < 3; ++i) {
            ASSERT_NE(Row(i), nullptr);
            EXPECT_EQ(Row(i)->GetMarkOffImage(), c.off);
            EXPECT_EQ(Row(i)->GetMarkOnImage(), c.on);
            EXPECT_EQ(Row(i)->IsSelected(), i == 0);
        }
    }
}

TEST_F(SelectionPopupTest, AControlFromTheDialogFileIsObject492UntilThePopupCloses) {
    // The default-constructed handler knows no control ID. Its Do falls back to 492 and stores
    // that number, so the close button's handler gets it as well.
    CNavSettingsControl* control = AddControl(CNavHandleSettings2PopupCmd::kDefaultControlId, false, {true, false});
    auto* handler = new CNavHandleSettings2PopupCmd();
    handler->Do();
    EXPECT_EQ(handler->GetControlId(), 492);
    auto* close = dynamic_cast<CNavHandleSettings2PopupCmd*>(CommandOf(closeButton));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetControlId(), 492);

    close->Do();
    // Closing sets the control's ID to 0, which frees 492, and gives the focus back to the
    // control. The pointer kept from above is needed because the ID no longer finds it.
    EXPECT_EQ(control->GetID(), 0);
    EXPECT_EQ(Events().GetFocussedObject(), control);
    const std::vector<CGUICommand*> waiting = WaitingNow();
    ASSERT_EQ(waiting.size(), 1u);
    // The dialog file gives no fade rectangle.
    ExpectDestroy(waiting[0], 120, 0);
}

TEST_F(SelectionPopupTest, OkWritesTheChoicesBackAndClosesThroughTheControl) {
    // A single selection keeps one value: the last one chosen.
    const struct {
        bool multi;
        std::vector<bool> flags;
        uint32_t current;
        uint32_t selectedCount;
    } cases[] = {{false, {false, false, false, true}, 3, 0}, {true, {false, true, false, true}, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multi);
        // Runs what the round before left waiting, so the single closing handler counted below
        // belongs to this round.
        Handler().Process();
        list->RemoveAllEntries();
        delete Object(77);
        CNavSettingsControl* control = AddControl(77, c.multi, {true, false, false, false});
        (new CNavHandleSettings2PopupCmd(77, 0, kFade))->Do();
        Choose({false, true, false, true});
        (new CNavHandleSettings2PopupCmd(77, 1, kFade))->Do();
        EXPECT_EQ(Flags(*control), c.flags);
        EXPECT_EQ(control->GetCurrentEntry(), c.current);
        EXPECT_EQ(control->GetNumberOfSelectedEntries(), c.selectedCount);
        if (!c.multi) {
            EXPECT_EQ(TextOf(control->GetValueText()), "D");
        }
        const std::vector<CNavHandleSettings2PopupCmd*> closing = WaitingOf<CNavHandleSettings2PopupCmd>();
        ASSERT_EQ(closing.size(), 1u);
        EXPECT_EQ(closing[0]->GetControlId(), 77);
        EXPECT_EQ(closing[0]->GetAction(), 2);
        // The OK handler was given fade object 7, but the closing handler it queues carries 0.
        EXPECT_EQ(closing[0]->GetFadeObjectId(), 0);
    }
}

TEST_F(SelectionPopupTest, ARowFileThatGivesNoSelectionRowEndsInTheCatchPath) {
    for (RowFile file : {RowFile::kEmpty, RowFile::kPlainObject}) {
        SCOPED_TRACE(static_cast<int>(file));
        TearDown();
        SetUp();
        // Must follow SetUp, which writes the good row to the same path. Both bad files have to
        // lead to the same message: one yields no object, the other an object of the wrong type.
        WriteRowFile(file);
        AddControl(77, false, {true, false});
        auto* handler = new CNavHandleSettings2PopupCmd(77, 0, kFade);
        handler->SetExecuteOnce(false);
        handler->Do();
        EXPECT_TRUE(Logged("CNavHandleSettings2PopupCmd::Do(), the point to the selection control is NULL\n"));
        EXPECT_EQ(errors.Last(), "CNavHandleSettings2PopupCmd::Do(): Something bad happens by executingthis command "
                                 "with given ID 0 .\n");
        EXPECT_TRUE(handler->IsExecuteOnce());
        // The broken row must not reach the list, although the control has two entries to show.
        EXPECT_EQ(list->GetNumberOfEntries(), 0);
        const std::vector<CGUICommand*> waiting = WaitingNow();
        ASSERT_EQ(waiting.size(), 1u);
        // The catch path closes popup 120 with fade object 0, whatever ID the failed handler was
        // given.
        ExpectDestroy(waiting[0], 120, 0);
    }
}

TEST_F(SelectionPopupTest, MissingObjectsEndSilentlyAndTheTitleFieldIsRequired) {
    // No control at all, then no list: nothing happens, nothing is logged; nor for an
    // unknown action.
    (new CNavHandleSettings2PopupCmd(77, 0, kFade))->Do();
    AddControl(77, false, {true});
    (new CNavHandleSettings2PopupCmd(77, 3, kFade))->Do();
    // Action 3 stops before any wiring, unlike the value popup, where unknown actions still wire
    // the buttons.
    EXPECT_EQ(CommandOf(closeButton), nullptr);
    // With the list gone even the close action does nothing: no destroy command is queued for
    // action 2.
    delete list;
    (new CNavHandleSettings2PopupCmd(77, 0, kFade))->Do();
    (new CNavHandleSettings2PopupCmd(77, 2, kFade))->Do();
    EXPECT_TRUE(errors.Errors().empty());
    EXPECT_TRUE(WaitingNow().empty());

    // A fresh popup with its list, so the deleted title is the one thing missing. That ends in the
    // catch path with a message and a closing, where a missing list stays silent.
    TearDown();
    SetUp();
    AddControl(77, false, {true});
    delete title;
    (new CNavHandleSettings2PopupCmd(77, 0, kFade))->Do();
    EXPECT_TRUE(Logged("CNavHandleSettings2PopupCmd::Do(), the point to the textfield of Label is NULL\n"));
    ASSERT_EQ(WaitingNow().size(), 1u);
    ExpectDestroy(WaitingNow()[0], 120, 0);
}

// What the program's slots make.

TEST_F(SettingsPopupHandlerTest, CreatorSlotsMakeTheHandlersWithTheirFields) {
    // Each slot gets arguments that differ from one another, so a creator that passes them in the
    // wrong order fails a getter check.
    auto* settings = dynamic_cast<CNavHandleSettingsPopupCmd*>(upper::navHandleSettingsPopupCmdFor.Create(208, 3, 2));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GetPressedButtonId(), 208);
    EXPECT_EQ(settings->GetAction(), 3);
    EXPECT_EQ(settings->GetFadeObjectId(), 2);
    auto* selection = dynamic_cast<CNavHandleSettings2PopupCmd*>(upper::navHandleSettings2PopupCmdFor.Create(77, 1, 4));
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->GetControlId(), 77);
    EXPECT_EQ(selection->GetAction(), 1);
    EXPECT_EQ(selection->GetFadeObjectId(), 4);
    auto* detail = dynamic_cast<CNavHandleTMCDetailPopupCmd*>(upper::navHandleTMCDetailPopupCmdFor.Create(8, 12));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetAction(), 8);
    EXPECT_EQ(detail->GetMessageId(), 12);
    // The slots' handlers are neither queued nor run by this test, so they are taken out of the
    // command handler here instead of staying behind for later tests.
    for (CGUICommand* made : {static_cast<CGUICommand*>(settings), static_cast<CGUICommand*>(selection),
                              static_cast<CGUICommand*>(detail)}) {
        CGUICommand* owned = made;
        Handler().RemoveCommand(owned);
    }
}

// Streams, through the factory IDs: the fields in stream order; version 2 is refused.

struct StreamCase {
    // One handler class for the stream tests: the class name is expected in the version error, and
    // the ID selects the factory entry.
    std::string className;
    int32_t commandId;
    // Used twice: written to the stream as integers and compared with what the handler holds after
    // reading. Distinct values in a case reveal swapped fields.
    std::vector<int32_t> fields;
    // The handler's fields as read: action, then the class's others in stream order.
    std::function<std::vector<int32_t>(CGUICommand*)> read;
    // Makes an empty handler for the version test, which reads the stream without going through a
    // factory.
    std::function<CGUICommand*()> make;
};

std::vector<StreamCase> StreamCases() {
    return {
        {"CNavHandleSettingsPopupCmd", testsupport::kNavHandleSettingsPopupCmdId, {474, 2, kFade},
         [](CGUICommand* command) -> std::vector<int32_t> {
             auto* typed = dynamic_cast<CNavHandleSettingsPopupCmd*>(command);
             // An empty result differs from every field list in the table, so a factory that makes
             // the wrong type fails the comparison.
             if (typed == nullptr) return {};
             return {typed->GetPressedButtonId(), typed->GetAction(), typed->GetFadeObjectId()};
         },
         [] { return new CNavHandleSettingsPopupCmd(); }},
        // Only the action: the control is then object 492 and there is no fade rectangle.
        {"CNavHandleSettings2PopupCmd", testsupport::kNavHandleSettings2PopupCmdId, {2},
         [](CGUICommand* command) -> std::vector<int32_t> {
             auto* typed = dynamic_cast<CNavHandleSettings2PopupCmd*>(command);
             if (typed == nullptr) return {};
             // These two are not in the stream and must keep their initial 0; Do replaces the
             // control ID with 492 later.
             EXPECT_EQ(typed->GetControlId(), 0);
             EXPECT_EQ(typed->GetFadeObjectId(), 0);
             return {typed->GetAction()};
         },
         [] { return new CNavHandleSettings2PopupCmd(); }},
        {"CNavHandleTMCStatusPopupCmd", testsupport::kNavHandleTMCStatusPopupCmdId, {2, 1011, kFade},
         [](CGUICommand* command) -> std::vector<int32_t> {
             auto* typed = dynamic_cast<CNavHandleTMCStatusPopupCmd*>(command);
             if (typed == nullptr) return {};
             // The stream order is action, settings dialog, fade object; 1011 is the dialog ID
             // written by this case.
             return {typed->GetAction(), typed->GetSettingsDialogId(), typed->GetFadeObjectId()};
         },
         [] { return new CNavHandleTMCStatusPopupCmd(); }},
        {"CNavHandleTMCInformationSelectionPopupCmd", testsupport::kNavHandleTMCInformationSelectionPopupCmdId,
         {1, kFade},
         [](CGUICommand* command) -> std::vector<int32_t> {
             auto* typed = dynamic_cast<CNavHandleTMCInformationSelectionPopupCmd*>(command);
             if (typed == nullptr) return {};
             return {typed->GetAction(), typed->GetFadeObjectId()};
         },
         [] { return new CNavHandleTMCInformationSelectionPopupCmd(); }},
    };
}

// Every field is written as an integer, which is enough for the classes in the table.
PopupHandlerStreamDesc StreamOf(int32_t version, const std::vector<int32_t>& fields) {
    PopupHandlerStreamDesc desc{version, {}};
    for (int32_t field : fields) desc.fields.push_back(PopupHandlerField::Int(field));
    return desc;
}

TEST_F(SettingsPopupHandlerTest, FactoriesReadTheFieldsInStreamOrder) {
    for (const StreamCase& c : StreamCases()) {
        // Versions below 1 are read like version 1, so the version check is an upper limit and not
        // a test for equality.
        for (int32_t version : {1, 0, -1}) {
            SCOPED_TRACE(c.className + " " + std::to_string(version));
            CGUICommand* command = Stream(testsupport::PopupHandlerElement(c.commandId, StreamOf(version, c.fields)));
            EXPECT_EQ(c.read(command), c.fields);
        }
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(SettingsPopupHandlerTest, VersionTwoIsRefusedWithTheClassName) {
    for (const StreamCase& c : StreamCases()) {
        SCOPED_TRACE(c.className);
        // Empties the log, so the message found below comes from this class and not from the one
        // before.
        errors.Clear();
        CGUICommand* command = c.make();
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        // Writes the bare command stream without the factory element around it, because the
        // handler already exists and reads itself.
        testsupport::WriteCommandStream(out, StreamOf(2, c.fields));
        // The exception has to leave ReadFromStream and reach the caller. Its type is left open
        // here; the logged message identifies the class that refused.
        EXPECT_ANY_THROW(ReadWith(out.Bytes(), [command] {
            command->ReadFromStream();
            return command;
        }));
        EXPECT_TRUE(Logged(VersionError(c.className)));
    }
}

}  // namespace settingspopupstest
