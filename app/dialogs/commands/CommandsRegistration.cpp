/*
 * Fills the command slots in upper with functions that create the concrete command classes, so
 * that code using a slot gets a CGUICommand pointer and needs no header of the class behind it.
 * RegisterGeneralCommands also registers the map commands, and UnregisterGeneralCommands clears
 * the same slots and then unregisters those. MakeMessageBox is the one with a choice to make,
 * between the one-button and the two-button box.
 */
#include "app/dialogs/commands/CommandsRegistration.h"

#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/CDestructorCommand.h"
#include "app/dialogs/commands/CMessageBoxRequester.h"
#include "app/dialogs/commands/CNavDestroyPopupCmd.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/commands/CUserActionReportingCommand.h"
#include "app/dialogs/commands/MapCommandsRegistration.h"
#include "app/shell/UpperClasses.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIObject.h"

namespace {

// One button, or two when the second has a label; frame 85 when asked for; a title goes
// above the text. A mode other than 0 opens and closes the box with its animation.
CGUICommand* MakeMessageBox(const upper::MessageBoxRequest& request) {
    // A title "Route" with the text "Not found" becomes "Route", a line break and "Not found";
    // without a title the text stands alone, with no empty line above it.
    const std::wstring text = request.title.empty() ? request.text : request.title + L"\n" + request.text;
    const CGUIString message = WStringToGUIString(text);
    const bool animated = request.mode != 0;
    // An empty label decides for one button, even if secondFollowUp is set; popupId is passed on
    // only in this form.
    if (request.secondButton.empty()) {
        return new CMessageBoxRequester(request.popupId, message, WStringToGUIString(request.button), request.followUp,
                                        animated);
    }
    return new CMessageBoxRequester(message, WStringToGUIString(request.button), request.followUp,
                                         WStringToGUIString(request.secondButton), request.secondFollowUp, animated);
}

}  // namespace

void RegisterGeneralCommands() {
    upper::messageBoxRequester.Fill([]() -> CGUICommand* { return new CMessageBoxRequester(); });
    upper::messageBoxRequest.Fill(&MakeMessageBox);
    upper::navLoadPopupCmd.Fill([]() -> CGUICommand* { return new CNavLoadPopupCmd(); });
    upper::navLoadPopupCmdFor.Fill([](int32_t popupId, int32_t parentId, int32_t fadeRectangleId, bool loadKeyboard,
                                      CGUICommand* followUp) -> CGUICommand* {
        return new CNavLoadPopupCmd(popupId, parentId, fadeRectangleId, loadKeyboard, followUp);
    });
    upper::navDestroyPopupCmd.Fill([]() -> CGUICommand* { return new CNavDestroyPopupCmd(); });
    // The object is the popup's fade rectangle (none: 0).
    upper::navDestroyPopupCmdFor.Fill(
        [](int32_t popupId, CGUIObject* fadeRectangle, bool destroyKeyboard, CGUICommand* followUp) -> CGUICommand* {
            return new CNavDestroyPopupCmd(popupId, fadeRectangle ? fadeRectangle->GetID() : 0, destroyKeyboard,
                                           followUp);
        });
    upper::destructorCommand.Fill([](CGUICommand* left, CGUICommand* right, CGUICommand* middle, CGUIObject* popup,
                                     CNavRequester* requester, bool keep) -> CGUICommand* {
        return new CDestructorCommand(left, right, middle, popup, requester, keep);
    });
    upper::userActionReportingCommand.Fill(
        [](CGUICommand* target, CGUICommand* answer, CGUICommand* followUp) -> CGUICommand* {
            // dynamic_cast yields null for a null target or one that is not a CDestructorCommand,
            // and that null is passed on to the constructor.
            return new CUserActionReportingCommand(dynamic_cast<CDestructorCommand*>(target), answer, followUp);
        });
    upper::userActionReportingSetTargets.Fill([](CGUICommand* reporting, CGUICommand* target, CGUICommand* followUp) {
        // A command of another class, or null, is left alone and the call has no effect.
        if (auto* command = dynamic_cast<CUserActionReportingCommand*>(reporting)) {
            command->SetTargets(dynamic_cast<CDestructorCommand*>(target), followUp);
        }
    });
    RegisterMapCommands();
}

// Each slot filled above needs its Clear here; a new slot has to be added in both functions.
void UnregisterGeneralCommands() {
    upper::messageBoxRequester.Clear();
    upper::messageBoxRequest.Clear();
    upper::navLoadPopupCmd.Clear();
    upper::navLoadPopupCmdFor.Clear();
    upper::navDestroyPopupCmd.Clear();
    upper::navDestroyPopupCmdFor.Clear();
    upper::destructorCommand.Clear();
    upper::userActionReportingCommand.Clear();
    upper::userActionReportingSetTargets.Clear();
    UnregisterMapCommands();
}
