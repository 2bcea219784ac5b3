// libFuzzer entry for the resource-prefix file beside the program: the input is the file.
// Its first line becomes the GUI resource folder, which the program then splits as it
// does its own path.
#include <cstddef>
#include <cstdint>

#include "app/shell/ResourcePrefix.h"
#include "foundation/strings/CGUIString.h"
#include "fuzz/FuzzInputFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::MakeDeviceFolder("Qelmo");
    fuzzinput::WriteDeviceFile("Qelmo/resourceprefix_ppc", data, size);
    const CGUIString prefix = ReadResourcePrefix(CGUIString("\\Qelmo\\"), CGUIString("resourceprefix_ppc"));
    const CGUIString folder = ApplicationFolderOf(GUIStringToWString(prefix));
    static_cast<void>(folder.GetUtf8());
    return 0;
}
