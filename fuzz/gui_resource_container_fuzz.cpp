// libFuzzer entry for the GUI resource container: the input is the container, set once as
// a file and once as a memory block; each time a few names are opened (shared and closed
// again) and read whole.
#include <cstddef>
#include <cstdint>

#include "foundation/errors/CGUIException.h"
#include "foundation/streams/CGUIStream.h"
#include "fuzz/FuzzInputFiles.h"
#include "gui/framework/CGUIResourceFileHandler.h"

namespace {

// The names the seeds hold, and one that is in none.
constexpr const char* kContainerFuzzNames[] = {"a.dlg", "b.dlg", "abc", "abcd", "abcdefg", "Zed", "e.dlg", "none"};

void OpenContainerNames(CGUIResourceFileHandler& handler) {
    for (const char* name : kContainerFuzzNames) {
        CGUIStream* first = handler.Open(CGUIString(name));
        if (first == nullptr) continue;
        CGUIStream* second = handler.Open(CGUIString(name));
        uint8_t chunk[256];
        while (first->ReadBytes(chunk, sizeof chunk) == sizeof chunk) {
        }
        (void)handler.Close(first);
        (void)handler.Close(second);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > UINT32_MAX) return 0;
    fuzzinput::MakeDeviceFolder("gui");
    fuzzinput::WriteDeviceFile("gui/c.res", data, size);
    CGUIResourceFileHandler& handler = *CGUIResourceFileHandler::CreateInstance();
    handler.SetResourcePath(CGUIString("\\gui\\"));
    try {
        handler.SetResourceData(CGUIString("c.res"));
        OpenContainerNames(handler);
    } catch (const CGUIException&) {
    }
    handler.UnloadResourceFile();
    try {
        handler.SetResourceData(data, static_cast<uint32_t>(size));
        OpenContainerNames(handler);
    } catch (const CGUIException&) {
    }
    CGUIResourceFileHandler::DeleteInstance();
    return 0;
}
