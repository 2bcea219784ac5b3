#include "desktop/updater/ProgramFolder.h"

#include "platform/debug/DebugOutput.h"
#include "platform/text/TextConvert.h"

std::wstring GetProgramFolder() {
    const std::string path = platform::GetModulePath();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::wstring();
    // Host names keep their case: upper-casing would name another file here.
    return platform::Utf8ToWide(path.substr(0, slash));
}
