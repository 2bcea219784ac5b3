/*
 * The helpers fetch the GUI root and the trace singleton anew on each call and cache neither. A
 * message box request takes its follow-up commands along, or they are removed when no box comes
 * back.
 */
#include "app/dialogs/commands/SettingsCommandSteps.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/UpperClasses.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"

namespace settingscmd {

CGUIObject* FindObject(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

// CGUITrace::LogError returns the exception object, so throwing its result logs and raises in one
// step; the LogError below discards it and carries on.
void Fail(const std::string& message) { throw CGUITrace::GetInstance().LogError("ERROR: ", message.c_str()); }

void LogError(const std::string& message) {
    static_cast<void>(CGUITrace::GetInstance().LogError("ERROR: ", message.c_str()));
}

void QueueMessageBox(const std::wstring& text, int32_t buttonTextId, CGUICommand* followUp, int32_t secondButtonTextId,
                     CGUICommand* secondFollowUp) {
    upper::MessageBoxRequest request;
    request.text = text;
    request.button = LocalisedText(buttonTextId);
    request.followUp = followUp;
    // Text ID 0 means a single button: secondFollowUp reaches the request only together with a
    // label.
    if (secondButtonTextId != 0) {
        request.secondButton = LocalisedText(secondButtonTextId);
        request.secondFollowUp = secondFollowUp;
    }
    CGUICommand* box = upper::messageBoxRequest.Create(request);
    // Without a box nothing would ever run the follow-ups, so the caller must not use them after
    // this.
    if (box == nullptr) {
        RemoveFromCommandHandler(followUp);
        RemoveFromCommandHandler(secondFollowUp);
        return;
    }
    // The box goes once its popup has closed.
    QueueCommand(box);
}

void InvalidateScreen() {
    if (CGUI* root = CGUI::GetInstance()) root->InvalidateArea();
}

}  // namespace settingscmd
