/*
 * Lets a test build binary dialog files, run a switch command against them and read back what it
 * queued. WriteDialogOf wraps the children in a root and hands it to WriteDialog, which stores it
 * under the name made from the dialog's ID. Switch runs the command directly and retires it, so
 * whatever the command queued is still waiting when Queued or QueuedOf looks. SetUp and TearDown
 * both reset the search manager, which outlives a single test; a derived fixture that overrides
 * them has to call them.
 */
#pragma once
// What the tests of the stored-list, phone, device dialog and POI search switches share: the
// switch command fixture with dialog files written by the kit, a plain keyboard dialog (128)
// whose layout calls are recorded, and the queued commands named with their values.
#include <string>
#include <typeinfo>
#include <vector>

#include "app/controls/animator/CNavPictureAnimator.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/input/CCommitSearchSelectionCmd.h"
#include "app/formatters/input/CInsertTargetIntoRouteCmd.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/route/RoutePlanEditCommands.h"
#include "app/formatters/search/CSearchStoredTargetsCmd.h"
#include "app/search/CurrentSearchCommands.h"
#include "app/search/SearchManager.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "foundation/errors/CGUIException.h"
#include "tests/app/dialogs/navigation/InputListFixture.h"
#include "tests/app/dialogs/navigation/SwitchCommandFixture.h"
#include "tests/support/gui/framework/CommandProbe.h"
#include "tests/support/writers/NavControlWriter.h"

class NavigationSwitchTest : public SwitchCommandTest {
protected:
    using Strings = std::vector<std::string>;

    void SetUp() override {
        SwitchCommandTest::SetUp();
        // The real rows: the switch tables are what the program reaches the commands through.
        RegisterNavigationSwitches();
        // Reset here as well as in TearDown, so that state left by a test of another fixture in
        // the same process does not leak in.
        SearchManager::ResetForTesting();
        // Stands in for the real layout call: the object is ignored and the numbers are noted, so
        // 1, 2, 3 with host 128 gives "1 2 3 for 128".
        upper::navKeyboardSetKeyboardLayouts.Fill([this](CGUIObject*, int32_t a, int32_t b, int32_t c, int32_t host) {
            layouts.push_back(std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " for " +
                              std::to_string(host));
        });
        // A strip along the bottom of the screen (200 + 72 = 272). Its root ID is 1280, not the
        // 1128 that WriteDialogOf would give, hence the direct call of WriteDialog.
        testsupport::GuiObjectDesc keyboard = testsupport::GuiComposite(0, 200, 480, 72, 1280);
        keyboard.focussable = false;
        WriteDialog(128, keyboard);
        // Drops what the set-up itself may have logged, so that a test sees only its own errors.
        errors.Clear();
    }

    void TearDown() override {
        SwitchCommandTest::TearDown();
        // The list kind and the favourites text are process-wide.
        SearchManager::ResetForTesting();
        CSearchStoredTargetsCmd::ClearLastFavouritesSearch();
    }

    // Serialises in memory and writes the file only when the writer reports no error. The
    // assertion leaves just this helper: after a failure the test goes on without the file. ID 128
    // becomes dlg\d128.dlg.
    void WriteDialog(int32_t dialogId, const testsupport::GuiObjectDesc& root) {
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiDialogFile(out, root);
        ASSERT_EQ(out.Error(), "");
        WriteDisk("dlg\\d" + std::to_string(dialogId) + ".dlg", out.Bytes());
    }
    // The dialog file: its root (1000 + ID) holding the children.
    void WriteDialogOf(int32_t dialogId, std::vector<testsupport::GuiObjectDesc> children) {
        testsupport::GuiObjectDesc root = testsupport::GuiComposite(0, 0, 480, 272, Handle(dialogId), std::move(children));
        // The container cannot take the focus, which leaves it to the children.
        root.focussable = false;
        WriteDialog(dialogId, root);
    }
    static testsupport::GuiObjectDesc GenericButton(int32_t id, bool labelled = true) {
        testsupport::NavGenericButtonDesc button;
        button.icons = {9, 9, 9, 9, 9};
        // Without a label the descriptor's label stays unset, which gives a button with icons
        // only.
        if (labelled) {
            testsupport::GuiTextDesc label;
            label.textId = 100;
            label.singleLine = true;
            label.width = 80, label.height = 20;
            button.imageButton.button.label = label;
        }
        button.imageButton.button.object = testsupport::GuiPlain(300, 230, 80, 30, id);
        return testsupport::GuiControlChild(button, &testsupport::WriteNavGenericButtonElement);
    }
    // Takes two IDs: controlId belongs to the dialog control, id to the screen-sized object that
    // carries it.
    static testsupport::GuiObjectDesc Dialog(int32_t controlId, int32_t id, std::vector<testsupport::GuiObjectDesc> children) {
        testsupport::NavDialogDesc dialog;
        dialog.controlId = controlId;
        dialog.composite = testsupport::GuiComposite(0, 0, 480, 272, id, std::move(children));
        return testsupport::GuiControlChild(dialog, &testsupport::WriteNavDialogElement);
    }

    // Runs the command at once, as the handler would, and retires it; a throw is noted.
    void Switch(CGUICommand* command) {
        // Cleared first, so that the flag tells of the latest switch when a test makes several.
        thrown = false;
        try {
            // Called directly instead of through AddCommand, so no pass runs and the commands
            // queued by Do stay in the waiting queue. Only CGUIException is noted; anything else
            // leaves this method before the command is retired.
            command->Do();
        } catch (const CGUIException&) {
            thrown = true;
        }
        // Reached after a caught throw too. The caller must not use its pointer after this.
        Handler().RemoveCommand(command);
    }

    // Tries one type after another, and dynamic_cast also accepts derived classes, so a more
    // special class has to be tested before its base.
    static std::string Describe(CGUICommand* command) {
        using std::to_string;
        if (auto* probed = dynamic_cast<testsupport::ProbeCommand*>(command)) return probed->Name();
        if (auto* nav = dynamic_cast<CNavSwitchDialogCommand*>(command)) {
            // Compares the exact type, unlike the casts around it. A plain switch from 3 to 8 with
            // trigger 121 reads "nav 3>8 121", with " unchecked" added when its check flag is off.
            const bool device = typeid(*nav) == typeid(ZorvatSwitchDialogCommand);
            return std::string(device ? "zorvat " : "nav ") + to_string(nav->GetFromDialogId()) + ">" +
                   to_string(nav->GetTargetDialogId()) + " " + to_string(nav->GetTriggerObjectId()) +
                   (nav->GetCheckFlag() ? "" : " unchecked");
        }
        if (auto* c = dynamic_cast<CSetSelectedResultIdCmd*>(command)) return "select " + to_string(c->GetResultId());
        if (dynamic_cast<CCommitSearchSelectionCmd*>(command)) return "commit";
        if (dynamic_cast<CUseSelectedResultAsTargetCmd*>(command)) return "use as target";
        if (dynamic_cast<CStopNavigationCmd*>(command)) return "stop";
        if (auto* c = dynamic_cast<CInsertTargetIntoRouteCmd*>(command)) return "insert " + to_string(c->GetPosition());
        if (auto* c = dynamic_cast<NavigationManagement::CRemoveSearchCmd*>(command))
            return "remove search " + to_string(c->GetResultId());
        if (auto* c = dynamic_cast<CMoveRouteTargetCmd*>(command))
            return "move " + to_string(c->GetIndex()) + " by " + to_string(c->GetOffset());
        if (auto* c = dynamic_cast<CRemoveRouteTargetCmd*>(command))
            return "delete " + to_string(c->GetIndex()) + " mode " + to_string(c->GetConfirmed());
        if (dynamic_cast<CSelectSearchModeCmd*>(command)) return "select search mode";
        if (dynamic_cast<CSearchStoredTargetsCmd*>(command)) return "stored target search";
        return command == nullptr ? "<none>" : "other";
    }
    // The waiting commands, named; those the test does not know are left out.
    static Strings Queued() {
        Strings names;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            const std::string name = Describe(command);
            if (name != "other") names.push_back(name);
        }
        return names;
    }
    // Finds commands that Describe has no name for. The pointers still belong to the handler: read
    // them before the next pass, which may run and delete the commands.
    template <class T>
    static std::vector<T*> QueuedOf() {
        std::vector<T*> found;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (auto* typed = dynamic_cast<T*>(command)) found.push_back(typed);
        }
        return found;
    }
    CNavPictureAnimator* AddWaitAnimation() {
        gfx->SetImageSize(5, 10, 10);
        auto* animation =
            new CNavPictureAnimator(Px(10), Px(20), Px(30), Px(30), root.get(), 371, 2, 0, 100, false, nullptr);
        for (int32_t i = 0; i < 2; ++i) EXPECT_TRUE(animation->SetPicture(i, 5, CGUIString("p5.png")));
        // Shown from the start, so that Stopped is false until something hides the animation.
        animation->SetInvisible(false);
        return animation;
    }
    static bool Stopped(CNavPictureAnimator* animation) { return !animation->IsRunning() && animation->IsInvisible(); }
    // Null when the object is not a complex list.
    CNavComplexList* List(int32_t id) { return dynamic_cast<CNavComplexList*>(Object(id)); }

    Strings layouts;
    bool thrown = false;
};
