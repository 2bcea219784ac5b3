/*
 * Commands under test queue further commands, and this fixture turns what they queued into strings
 * that a test can compare. RunNow notes which commands already wait and then runs the given one.
 * Waiting and WaitingOf report the waiting queue without the noted commands, as names or as typed
 * pointers, so they describe the latest run only. AddRows, StackOf and UseTexts prepare the list,
 * the dialog states and the language that a command reads, and a test may call them again between
 * runs to replace what they set up.
 */
#pragma once
// What the erase and stored-list command tests share: the switch fixture (real switch rows,
// dialog files written by the kit), lists of checkable rows with entry ids, a language whose
// texts 997 and 1035 the test chooses, a dialog state stack of chosen types, and the
// waiting commands named with their values.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/controls/buttons/CNavGenericButtonToggle.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CNavSelectionControl.h"
#include "app/dialogs/commands/CMessageBoxRequester.h"
#include "app/dialogs/commands/CNavCloseEraseTargetCommand.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/commands/CZorvatEraseRoutesCommand.h"
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavHandleStoreRoutePopupCmd.h"
#include "app/formatters/route/RouteStorageCommands.h"
#include "app/formatters/route/TargetPlaceCommands.h"
#include "app/formatters/route/TargetStorageCommands.h"
#include "app/formatters/search/InfoProviderSearch.h"
#include "app/shell/CEnableInputCmd.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/states/CDialogState.h"
#include "app/shell/states/CDialogStateStack.h"
#include "tests/app/dialogs/navigation/NavigationSwitchFixture.h"
#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/LanguageFileWriter.h"

namespace erasecommandstest {

using Strings = std::vector<std::string>;

// A row: the entry id and whether it is checked.
struct Row {
    int32_t id;
    bool checked;
};

class EraseCommandsTest : public NavigationSwitchTest {
protected:
    // The base comes first because the later steps use its dialog. The state stack is a singleton,
    // so it is released here to keep states of an earlier test out. Errors are cleared last, so
    // that tests expecting an empty error list see only their own messages.
    void SetUp() override {
        NavigationSwitchTest::SetUp();
        CDialogStateStack::ReleaseInstance();
        UseTexts({});
        dialog->SetDisabled(false, false);
        errors.Clear();
    }
    // Input is unblocked and the stack released while the base fixture is still up, since its own
    // TearDown runs last.
    void TearDown() override {
        Events().SetInputBlocked(false);
        CDialogStateStack::ReleaseInstance();
        NavigationSwitchTest::TearDown();
    }

    // Texts 1 to 1100 are "T<id>" unless given.
    void UseTexts(const std::map<int32_t, std::string>& texts) {
        // Ids run from 1 without gaps, so the nth line written carries text n; 1100 lines are
        // enough to reach 997 and 1035.
        testsupport::LanguageFileWriter language;
        for (int32_t id = 1; id <= 1100; ++id) {
            const auto given = texts.find(id);
            language.Line(given != texts.end() ? given->second : "T" + std::to_string(id));
        }
        // A failed ASSERT leaves only this helper: the language is then not loaded, the test is
        // marked as failed, and the caller goes on.
        ASSERT_EQ(language.Error(), "");
        LoadLanguage(language);
    }

    static testsupport::GuiObjectDesc PlainButton(int32_t id) {
        testsupport::GuiButtonDesc button;
        button.label = testsupport::GuiTextDesc{};
        button.object = testsupport::GuiPlain(0, 0, 40, 20, id);
        return testsupport::GuiControlChild(button, &testsupport::WriteGuiButtonElement);
    }

    // Toggle rows (the dialog files' rows) or selection rows (the list fillers' rows).
    CNavScrollableList& AddRows(int32_t listId, const std::vector<Row>& rows, bool toggles = true) {
        // A list with the same id is taken out of its parent and deleted first, so a lookup by
        // listId finds the new rows and not those of the previous case.
        if (CGUIObject* old = Object(listId)) {
            old->GetParent()->RemoveObject(old);
            delete old;
        }
        auto* list = new CNavScrollableList(0, 0, Px(200), Px(100), 0, dialog, listId, false, 0, false, false, false);
        for (const Row& row : rows) {
            if (toggles) {
                // Toggle rows hold the id as their entry id, selection rows as their user value.
                // Ids are not checked here, so a test can pass 0 or the same id twice.
                auto* toggle = new CNavGenericButtonToggle();
                toggle->SetEntryId(row.id);
                toggle->SetToggled(row.checked);
                list->AddEntry(toggle, -1, 0);
            } else {
                auto* selection = new CNavSelectionControl();
                selection->SetUserValue(static_cast<uintptr_t>(row.id));
                selection->SetSelected(row.checked);
                list->AddEntry(selection, -1, 0);
            }
        }
        return *list;
    }

    // The stack from the bottom up holds exactly these types (an empty list keeps the root).
    static void StackOf(const std::vector<int32_t>& types) {
        // The types are pushed in order, each committed before the next is created. Index 0 is the
        // root, so index 1 is the first pushed state, and removing everything below it drops the
        // root: {8, 99} leaves 8 at the bottom and 99 on top. With no types, first stays null and
        // the root remains.
        CDialogStateStack::ReleaseInstance();
        const CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
        for (int32_t type : types) {
            ASSERT_TRUE(stack->CreateState(type, type));
            ASSERT_TRUE(stack->CommitPendingState());
        }
        CountedPtr<CDialogState> first;
        ASSERT_TRUE(stack->GetStateAt(1, first) || types.empty());
        if (first) {
            ASSERT_TRUE(stack->RemoveStatesBelow(first.Get()));
        }
    }

    // The casts are tried from top to bottom and the first match wins, so a class derived from
    // another one listed here must stand before it. Commands matching none of them get their name
    // from Describe.
    static std::string Name(CGUICommand* command) {
        using std::to_string;
        if (auto* c = dynamic_cast<CDeleteStoredTargetCmd*>(command)) return "delete target " + to_string(c->GetIndex());
        if (dynamic_cast<CDeleteAllStoredTargetsCmd*>(command)) return "delete all targets";
        if (dynamic_cast<CDeleteSelectedStoredTargetCmd*>(command)) return "delete selected target";
        if (auto* c = dynamic_cast<CDeleteRouteCmd*>(command)) return "delete route " + to_string(c->GetIndex());
        if (dynamic_cast<CSelectStoredTargetCmd*>(command)) return "select stored target";
        if (dynamic_cast<CSetHomeFromLastTargetCmd*>(command)) return "set home";
        if (dynamic_cast<CMessageBoxRequester*>(command)) return "question";
        if (dynamic_cast<CNavCloseAnimatePopupCommand*>(command)) return "close popup";
        if (auto* c = dynamic_cast<CNavRefillAddressbookCmd*>(command)) return "refill " + to_string(c->GetDialogId());
        if (dynamic_cast<CEnableInputCmd*>(command)) return "enable input";
        if (auto* c = dynamic_cast<CInfoProviderSearchCmd*>(command)) {
            // A search command without a filler is named "fill -".
            return "fill " + (c->GetFiller() ? to_string(c->GetFiller()->GetTargetID()) : std::string("-"));
        }
        if (auto* c = dynamic_cast<CNavHandleStoreRoutePopupCmd*>(command)) {
            return "store route popup " + to_string(c->GetAction()) + " " + to_string(c->GetRouteKind()) + " " +
                   to_string(c->GetFadeObjectId()) + (c->DestroysKeyboard() ? " true" : " false");
        }
        if (auto* c = dynamic_cast<CNavLoadPopupCmd*>(command)) {
            return "popup " + to_string(c->GetPopupDialogId()) + " over " + to_string(c->GetParentObjectId()) +
                   " fade " + to_string(c->GetFadeRectangleId()) + (c->LoadsKeyboard() ? " keyboard" : "") + ", then " +
                   Name(c->GetFollowUp());
        }
        return Describe(command);
    }
    // The commands that the last RunNow left waiting, named; those the tests do not know are
    // left out.
    Strings Waiting() const {
        Strings names;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            // Commands are recognised by address: one that already waited before the run is
            // skipped, even if its name equals that of a new one.
            if (std::find(before_.begin(), before_.end(), command) != before_.end()) continue;
            const std::string name = Name(command);
            if (name != "other") names.push_back(name);
        }
        return names;
    }
    template <class T>
    std::vector<T*> WaitingOf() const {
        std::vector<T*> found;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (std::find(before_.begin(), before_.end(), command) != before_.end()) continue;
            if (auto* typed = dynamic_cast<T*>(command)) found.push_back(typed);
        }
        return found;
    }
    // Runs the command at once, as the handler would, and retires it (a throw is noted).
    void RunNow(CGUICommand* command) {
        // The snapshot has to precede Switch; taken afterwards, it would contain the new commands
        // and Waiting would report nothing.
        before_ = Handler().GetCommands(CGUICommandHandler::Queue::Waiting);
        Switch(command);
    }

private:
    // What waited before the last RunNow. The pointers are only compared, never dereferenced, so
    // it does not matter if a command has gone since.
    std::vector<CGUICommand*> before_;
};

}  // namespace erasecommandstest
