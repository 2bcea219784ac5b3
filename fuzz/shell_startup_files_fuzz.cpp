// libFuzzer entry for the shell's start-up files. The first byte picks the file (bit 0: the
// dialog table, else "BinaryConfig.xml"); the rest is the file, read as at start-up and then
// asked the lookups that follow it.
#include <cstddef>
#include <cstdint>

#include "app/shell/CConfigReader.h"
#include "app/shell/CDialogManager.h"
#include "app/shell/CMyGUI.h"
#include "foundation/errors/CGUIException.h"
#include "fuzz/FuzzInputFiles.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/CGUITaggedTextStreamReader.h"

namespace {

constexpr uint8_t kShellFuzzDialogTable = 1;

void ReadStartupFile(bool dialogTable) {
    try {
        if (dialogTable) {
            CDialogManager::ReadDialogFilenames(CGUIString("t.xml"));
        } else {
            static_cast<void>(CConfigReader::ReadConfigForResolution(CGUIString("480x272")));
        }
    } catch (const CGUIException&) {
    }
    for (int32_t id : {-1, 0, 128, 152}) {
        try {
            static_cast<void>(CMyGUI::GetDialogFilename(id));
        } catch (const CGUIException&) {
        }
        static_cast<void>(CMyGUI::GetDialogIDByObjectHandle(id));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > UINT32_MAX) return 0;
    const bool dialogTable = (data[0] & kShellFuzzDialogTable) != 0;
    fuzzinput::MakeDeviceFolder("gui");
    fuzzinput::WriteDeviceFile(dialogTable ? "gui/t.xml" : "gui/BinaryConfig.xml", data + 1, size - 1);
    CGUIResourceFileHandler::CreateInstance()->SetResourcePath(CGUIString("\\gui\\"));
    (void)CGUIBinaryStreamReader::CreateInstance();
    ReadStartupFile(dialogTable);
    CGUIResourceFileHandler::DeleteInstance();
    CGUITaggedTextStreamReader::DeleteInstance();
    CGUIBinaryStreamReader::DeleteInstance();
    CConfigReader::Clear();
    CDialogManager::Clear();
    return 0;
}
