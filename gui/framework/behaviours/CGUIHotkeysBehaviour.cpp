/*
 * Reads key-to-object entries from the stream and answers matching key events with a click on the
 * mapped control. DoUserEvent filters events by type and hands the event's first value to
 * HandleHotKeyContent, which walks the table and looks each matching control up by ID in the
 * owner. Failures there are logged and thrown, and DoUserEvent turns them into a second log entry
 * and false.
 */
#include "gui/framework/behaviours/CGUIHotkeysBehaviour.h"

#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIObject.h"
#include "gui/framework/CGUIStreamReader.h"

namespace {

constexpr int32_t kHotkeysVersion = 1;
constexpr int32_t kUserEventType = 0;
// A click without a pointer.
constexpr int32_t kNoPosition = -1;

// Logs the message and hands back the exception, so the caller does the throwing.
CGUIException HotkeysError(const CGUIString& message) {
    return CGUITrace::GetInstance().LogError("ERROR: ", "CGUIHotkeysBehaviour::" + message);
}

}  // namespace

CGUIHotkeysBehaviour::~CGUIHotkeysBehaviour() = default;

void CGUIHotkeysBehaviour::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    const int32_t version = reader.ReadInt();
    // Older versions pass and are read with the same layout as the current one.
    if (version > kHotkeysVersion) {
        // The blanks are part of the logged text.
        throw HotkeysError("ReadFromStream:             Incompatible class version! Current version is " +
                           CGUIString(kHotkeysVersion) + ", read version is " + CGUIString(version) + ".\n");
    }
    const int32_t count = reader.ReadInt();
    // Each entry is read before it is kept; a count beyond the stream ends in the reader's
    // error at the stream's end.
    for (int32_t i = 0; i < count; ++i) {
        Entry entry{};
        entry.key = reader.ReadInt();
        entry.objectId = reader.ReadInt();
        entry.forced = reader.ReadBool();
        entries_.push_back(entry);
    }
}

bool CGUIHotkeysBehaviour::DoUserEvent(CGUIEvent* event) {
    if (!event) return false;
    const int32_t type = event->GetType();
    if (type != kUserEventType && type != CGUIEvent::kKeyPressed) return false;
    // The try also covers the control's own DoClick, so an exception from the click leaves the key
    // unhandled too.
    try {
        return HandleHotKeyContent(event->GetFirst());
    } catch (...) {
        static_cast<void>(CGUITrace::GetInstance().LogError(
            "ERROR: ", CGUIString("CGUIHotkeysBehaviour::DoUserEvent: An Exception is caught.\n")));
        return false;
    }
}

bool CGUIHotkeysBehaviour::HandleHotKeyContent(int32_t key) {
    for (const Entry& entry : entries_) {
        if (entry.key != key) continue;
        CGUIObject* owner = GetOwner();
        if (!owner) throw HotkeysError("HandleHotKeyContent: The associated object does not exist.\n");
        if (!owner->IsCompositeObject()) {
            throw HotkeysError("HandleHotKeyContent: The associated object is not a composite object.\n");
        }
        CGUIObject* control = owner->GetObjectByID(entry.objectId);
        // The fallback to later entries covers controls that exist but refuse input. With key 13
        // mapped to IDs 5 and 6, a refusing 5 lets 6 be tried, while a missing 5 ends the search
        // with an exception.
        if (!control) {
            throw HotkeysError("HandleHotKeyContent: The mapped object with ID " + CGUIString(entry.objectId) +
                               " for the key content " + CGUIString(key) +
                               " does not exist in the associated object.\n");
        }
        // Available: usable, its parents visible, inside the modal dialog.
        if (entry.forced || control->AcceptsInput()) {
            // The click's own answer is dropped: the key counts as handled once DoClick returns.
            static_cast<void>(control->DoClick(kNoPosition, kNoPosition));
            return true;
        }
    }
    return false;
}
