/*
 * Builds log file names from a prefix and the current system time, and completes a path the user
 * left empty or without a folder.
 */
#include "engine/positioning/ports/GpsLogNames.h"

#include "foundation/profile/ProfilePaths.h"
#include "platform/time/Clock.h"

namespace {

constexpr size_t kMaxPath = 260;

}  // namespace

std::wstring MakeGpsLogName(const wchar_t* prefix, const GpsLogHost* host) {
    if (!prefix || !host || !host->IsCoreOpen()) return L"";
    const platform::SystemTime t = platform::GetSystemTime();
    std::wstring name = host->GetProgramFolder() + prefix + std::to_wstring(t.day) + L"-" + std::to_wstring(t.month) +
                        L"-" + std::to_wstring(t.year) + L" " + std::to_wstring(t.hour) + L"-" +
                        std::to_wstring(t.minute) + L"-" + std::to_wstring(t.second) + L".txt";
    // At most 259 characters, which leaves room for the closing null in a 260-character path
    // buffer.
    if (name.size() > kMaxPath - 1) name.resize(kMaxPath - 1);
    return name;
}

std::wstring MakeDefaultLogName(const std::wstring& prefix) {
    const platform::SystemTime t = platform::GetSystemTime();
    // Numbers aren't padded, so minute 7 ends in "-7.txt". Without seconds, two calls within the
    // same minute give the same name.
    return prefix + L"_Log_" + std::to_wstring(t.day) + L"-" + std::to_wstring(t.month) + L"-" +
           std::to_wstring(t.year) + L"_" + std::to_wstring(t.hour) + L"-" + std::to_wstring(t.minute) + L".txt";
}

void CompleteLogPath(std::wstring& path, const std::wstring& prefix) {
    // The default goes in first, so that it is placed in the program folder as well.
    if (path.empty()) path = MakeDefaultLogName(prefix);
    path = MakeProgramRelativePath(path);
}
