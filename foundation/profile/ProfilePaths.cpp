#include "foundation/profile/ProfilePaths.h"

#include <memory>

#include "platform/files/File.h"
#include "platform/process/ProgramPath.h"

std::wstring MakeProgramRelativePath(const std::wstring& name) {
    if (name.find(L'\\') != std::wstring::npos) return name;
    const std::wstring program = platform::GetProgramDevicePath();
    const size_t cut = program.find_last_of(L"\\/");
    const std::wstring folder = cut == std::wstring::npos ? std::wstring() : program.substr(0, cut);
    return folder + L"\\" + name;
}

bool FileExists(const std::wstring& path) {
    platform::FindData found;
    // The search handle is closed again at once.
    return platform::FindHandle::First(path, &found) != nullptr;
}
