#include "platform/process/ProgramPath.h"

#include <mutex>

#include "platform/debug/DebugOutput.h"
#include "platform/files/DevicePath.h"
#include "platform/text/TextConvert.h"

namespace platform {
namespace {

std::mutex& PathMutex() {
    static std::mutex m;
    return m;
}
std::wstring& PathStorage() {
    static std::wstring path;
    return path;
}

std::wstring DefaultProgramPath() {
    const std::string module = GetModulePath();
    const std::string root = GetDeviceRoot();
    std::string relative;
    if (!root.empty() && module.size() > root.size() + 1 && module.compare(0, root.size(), root) == 0 &&
        module[root.size()] == '/') {
        relative = module.substr(root.size() + 1);
    } else {
        const size_t slash = module.find_last_of('/');
        relative = slash == std::string::npos ? module : module.substr(slash + 1);
    }
    std::wstring path = L"\\" + Utf8ToWide(relative);
    for (wchar_t& c : path) {
        if (c == L'/') c = L'\\';
    }
    return path;
}

}  // namespace

std::wstring GetProgramDevicePath() {
    {
        std::lock_guard<std::mutex> lock(PathMutex());
        if (!PathStorage().empty()) return PathStorage();
    }
    return DefaultProgramPath();
}

void SetProgramDevicePath(const std::wstring& devicePath) {
    std::lock_guard<std::mutex> lock(PathMutex());
    PathStorage() = devicePath;
}

}  // namespace platform
