#pragma once
// What the device edition's search fillers share when they show a step: one list shown in
// front with the focus, the others hidden, the step and list selection commands on the
// dialog's buttons, and the switch to the next dialog.
#include <array>
#include <cstdint>
#include <initializer_list>

class CGUIButton;
class CGUICommand;
class CGUIObject;
class CNavComplexList;
class CZorvatSearchDialogBase;

namespace devicesearch {

// The dialog of the ID in the GUI root; null when missing or not a device search dialog.
CZorvatSearchDialogBase* FindDialog(int32_t dialogId);
// The dialog's child; null for ID 0 or a missing one.
CNavComplexList* FindList(CZorvatSearchDialogBase& dialog, int32_t listId);
// Through the shell's checked lookup in the GUI root; one that is no button fails too.
CGUIButton& ButtonInRoot(int32_t id, const char* prefix);
// Brought to the front of its parent.
void BringToFront(CGUIObject* object);
// Shown with its children, in front and focused; null does nothing.
void ShowList(CNavComplexList* list);
// Hidden with their children, only when all of them exist.
void HideLists(std::initializer_list<CNavComplexList*> lists);
// Hidden or shown with its children.
void SetHidden(CGUIObject& object, bool hidden);

// The step command on the button, with the follow-up (made only when the step command can
// be); the button keeps its command when none can be made.
using ListIds = std::array<int32_t, 5>;  // country list, lists 1 to 4
struct SwitchTo {
    int32_t fromDialog;
    int32_t toDialog;
    int32_t objectId;
};
void SetStepCommand(CGUIButton& button, int32_t dialogId, const ListIds& lists, const SwitchTo* followUp = nullptr);
// The list selection command (dialog, the five lists, hint object, next button, list button).
void SetListSelection(CGUIButton& button, int32_t dialogId, const ListIds& lists, int32_t hint, int32_t nextButton,
                      int32_t listButton);
// The command, when there is one, instead of the button's own.
void SetCommand(CGUIButton& button, CGUICommand* command);
// ZorvatSwitchDialogCommand (from → to, object), without follow-up, check flag set.
CGUICommand* Switch(const SwitchTo& to);
// Queued for one run.
void Queue(CGUICommand* command);

}  // namespace devicesearch
