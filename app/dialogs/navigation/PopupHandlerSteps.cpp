/*
 * Small steps shared by the popup handlers. Closing goes through one chain: CatchPath logs and
 * calls ClosePopup, which wraps the close in a command for QueueOnce, so the popup is closed by a
 * queued command and not by the handler directly. PlainName reports a refused name as an empty
 * string, which callers must test before storing.
 */
#include "app/dialogs/navigation/PopupHandlerSteps.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/buttons/CNavGenericButtonToggle.h"
#include "app/controls/lists/CNavSelectionControl.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/dialogs/commands/CNavDestroyPopupCmd.h"
#include "app/shell/CGeneralHelper.h"
#include "engine/routing/plan/RouteFileNames.h"
#include "foundation/strings/CGUIString.h"

namespace popuphandlers {

void ReadVersion(const char* className) {
    ReadControlVersion((std::string(className) + "::ReadFromStream").c_str());
}

void QueueOnce(CGUICommand* command) { CGeneralHelper::GetInstance().ExecuteOnce(command); }

// Casting a null entry gives null in both tests, so no entry at all ends in false like an object
// of another type.
bool IsEntrySelected(const CGUIObject* entry) {
    if (const auto* toggle = dynamic_cast<const CNavGenericButtonToggle*>(entry)) return toggle->IsSelected();
    if (const auto* row = dynamic_cast<const CNavSelectionControl*>(entry)) return row->IsSelected();
    return false;
}

void ClosePopup(int32_t popupDialogId, int32_t fadeObjectId, bool destroyKeyboard, CGUICommand* followUp) {
    QueueOnce(new CNavDestroyPopupCmd(popupDialogId, fadeObjectId, destroyKeyboard, followUp));
}

void CatchPath(const char* text, int32_t action, int32_t popupDialogId, int32_t fadeObjectId, bool destroyKeyboard) {
    animationsteps::LogError(CGUIString(text) + CGUIString(action) + CGUIString(" .\n"));
    ClosePopup(popupDialogId, fadeObjectId, destroyKeyboard);
}

// Trims only the ends; blanks inside stay. For two blanks, "Home" and a tab, first is 2 and last
// is 5, so substr takes 5 - 2 + 1 = 4 characters.
std::wstring PlainName(const std::wstring& typed) {
    const size_t first = typed.find_first_not_of(L" \t");
    if (first == std::wstring::npos) return {};
    const size_t last = typed.find_last_not_of(L" \t");
    std::wstring name = typed.substr(first, last - first + 1);
    // The route files' own test covers the characters and ".."; the length and "." are ours.
    if (name.size() > kMaxNameLength || name == L"." || !IsPlainRouteName(name.c_str())) return {};
    return name;
}

void LogNotPlainName(const char* className) {
    animationsteps::LogError(CGUIString(className) + CGUIString("::Do: The name is not a plain file name.\n"));
}

}  // namespace popuphandlers
