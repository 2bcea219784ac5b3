#include "app/shell/CDialogManager.h"

#include "app/shell/TaggedFileRead.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIStreamReader.h"

namespace {

CDialogManager::Table& DialogTable() {
    static CDialogManager::Table table;
    return table;
}

void ReadEntries(CGUIStreamReader& reader) {
    reader.ReadComment();
    const int32_t version = reader.ReadInt();
    if (version != CDialogManager::kFileVersion) {
        throw CGUITrace::GetInstance().LogError(
            "ERROR: ", "CDialogManager::ReadDialogFilenames: Invalid file version " + CGUIString(version) + ".\n");
    }
    for (CDialogManager::Entry& entry : DialogTable()) {
        reader.ReadComment("DialogInfo");
        entry.dialogId = reader.ReadInt();
        entry.fileName = reader.ReadString();
        entry.objectHandle = reader.ReadInt();
        reader.ReadComment("/DialogInfo");
    }
}

}  // namespace

void CDialogManager::ReadDialogFilenames(const CGUIString& fileName) {
    const bool opened = ReadTaggedFile(fileName, ReadEntries,
                                       "CDialogManager::ReadDialogFilenames: File " + fileName + " ends before " +
                                           CGUIString(kEntryCount) + " entries.\n");
    if (!opened) {
        throw CGUITrace::GetInstance().LogError(
            "ERROR: ", "CDialogManager::ReadDialogFilenames: Could not open file " + fileName + ".\n");
    }
}

void CDialogManager::Clear() { DialogTable() = Table(); }

const CDialogManager::Table& CDialogManager::GetTable() { return DialogTable(); }
