/*
 * Reacts to direction keys by creating a command from the plugged-in slot and executing it at once
 * through the general helper. Nothing is stored between events, and the stream supplies only a
 * class version to check.
 */
#include "app/shell/CNavSelectorDescriptionBehaviour.h"

#include "app/shell/CGeneralHelper.h"
#include "app/shell/UpperClasses.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/ClassVersion.h"

namespace {
constexpr int32_t kKeyEventTypeZero = 0;
}  // namespace

void CNavSelectorDescriptionBehaviour::ReadFromStream() {
    // The blanks are part of the logged text.
    CheckClassVersionWithText(
        "CNavSelectorDescriptionBehaviour::ReadFromStream:             Incompatible class version! Current version "
        "is ",
        CGUIStreamReader::GetInstance()->ReadInt());
}

bool CNavSelectorDescriptionBehaviour::DoUserEvent(CGUIEvent* event) {
    if (event == nullptr) return false;
    const int32_t type = event->GetType();
    // The type is tested first because the second event value is read as a key code only for these
    // two types.
    if (type != kKeyEventTypeZero && type != CGUIEvent::kKeyPressed) return false;
    try {
        switch (event->GetSecond()) {
            case CGUIEvent::kDown:
            case CGUIEvent::kUp:
            case CGUIEvent::kLeft:
            case CGUIEvent::kRight:
                // Each key press gets a fresh command; a slot that yields none is passed over.
                if (CGUICommand* command = upper::navSelectorDescriptionCmd.Create()) {
                    CGeneralHelper::GetInstance().ExecuteOnce(command);
                }
                break;
            default:
                break;
        }
    } catch (...) {
        static_cast<void>(CGUITrace::GetInstance().LogError(
            "ERROR: ", "CNavSelectorDescriptionBehaviour::DoUserEvent: An exception is caught.\n"));
    }
    // Reached after success and after a logged exception alike, so the key stays available to
    // other handling.
    return false;
}
