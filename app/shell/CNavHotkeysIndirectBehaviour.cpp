/*
 * Forwards key events to the behaviour of a target object that is looked up anew for each event,
 * so the target may be loaded after this behaviour. A per-thread depth counter, raised for the
 * time of each forwarding, ends chains that loop. Failures become a logged false and do not leave
 * DoUserEvent as exceptions.
 */
#include "app/shell/CNavHotkeysIndirectBehaviour.h"

#include "app/shell/CGeneralHelper.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/ClassVersion.h"

namespace {

constexpr int32_t kCharacterEventType = 0;

// How many indirect behaviours are passing the current event on (GUI thread only).
thread_local int32_t g_indirectDepth = 0;

// Counts in the destructor too, so the depth drops again on every return and on an exception.
class DepthGuard {
public:
    DepthGuard() { ++g_indirectDepth; }
    ~DepthGuard() { --g_indirectDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

void LogError(const CGUIString& message) {
    static_cast<void>(CGUITrace::GetInstance().LogError("ERROR: ", message));
}

}  // namespace

void CNavHotkeysIndirectBehaviour::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    // The blanks are part of the logged text.
    CheckClassVersionWithText(
        "CNavHotkeysIndirectBehaviour::ReadFromStream:             Incompatible class version! Current version is ",
        reader.ReadInt());
    // Must follow the version read, since the stream holds the version first.
    targetId_ = reader.ReadInt();
}

bool CNavHotkeysIndirectBehaviour::DoUserEvent(CGUIEvent* event) {
    if (event == nullptr) return false;
    const int32_t type = event->GetType();
    if (type != kCharacterEventType && type != CGUIEvent::kKeyPressed) return false;
    // A chain of indirect behaviours that leads back to itself would never end.
    if (g_indirectDepth >= kMaxDepth) {
        LogError("CNavHotkeysIndirectBehaviour::DoUserEvent: Indirect behaviours nest deeper than " +
                 CGUIString(kMaxDepth) + " at the object with ID " + CGUIString(targetId_) + ".\n");
        return false;
    }
    DepthGuard depth;
    try {
        CGUIObject* target = CGeneralHelper::GetInstance().GetAndCheckObjectByID(CGUI::GetInstance(), targetId_);
        if (CGUIAttachedBehaviour* behaviour = target->GetBehaviour()) return behaviour->DoUserEvent(event);
        // Caught by the handler just below, so a target without a behaviour leaves two log entries
        // and answers false.
        throw CGUITrace::GetInstance().LogError(
            "ERROR: ", "CNavHotkeysIndirectBehaviour::DoUserEvent: The hotkey behaviour of the composite object with ID " +
                           CGUIString(targetId_) + " does not exist.\n");
    } catch (...) {
        LogError("CNavHotkeysIndirectBehaviour::DoUserEvent: An Exception is caught.\n");
        return false;
    }
}
