#include "app/shell/CMyGUI.h"

#include "app/shell/CDialogManager.h"
#include "foundation/errors/CGUITrace.h"

namespace {

const CDialogManager::Entry& EntryOf(int32_t dialogId, const char* caller) {
    for (const CDialogManager::Entry& entry : CDialogManager::GetTable()) {
        if (entry.dialogId == dialogId) return entry;
    }
    throw CGUITrace::GetInstance().LogError("ERROR: ", CGUIString(caller) + ": Invalid dialog ID " +
                                                           CGUIString(dialogId) + ".\n");
}

}  // namespace

const CGUIString& CMyGUI::GetDialogFilename(int32_t dialogId) {
    return EntryOf(dialogId, "CMyGUI::GetDialogFilename").fileName;
}

int32_t CMyGUI::GetDialogObjectHandle(int32_t dialogId) {
    return EntryOf(dialogId, "CMyGUI::GetDialogObjectHandle").objectHandle;
}

int32_t CMyGUI::GetDialogIDByObjectHandle(int32_t objectId) {
    for (const CDialogManager::Entry& entry : CDialogManager::GetTable()) {
        if (entry.objectHandle == objectId) return entry.dialogId;
    }
    return -1;
}
