#include "app/shell/StartupArchiveCheck.h"

#include <cwctype>

#include "app/shell/IStartupCore.h"
#include "app/shell/controller/CNavAppController.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/sfs/SfsArchive.h"
#include "platform/files/File.h"

namespace {

constexpr const wchar_t* kStartupCheckMapExtension = L".map";
constexpr const wchar_t* kStartupCheckVoicePatterns[] = {L"*_sound.sfs", L"*_waves.sfs"};

bool StartupCheckEndsWithNoCase(const std::wstring& text, const std::wstring& end) {
    if (text.size() < end.size()) return false;
    for (size_t i = 0; i < end.size(); ++i) {
        if (std::towlower(text[text.size() - end.size() + i]) != std::towlower(end[i])) return false;
    }
    return true;
}

void LogStartupCheckError(const CGUIString& message) {
    (void)CGUITrace::GetInstance().LogError("ERROR: ", CGUIString("CApplyStartupSettingsCmd: ") + message + "\n");
}

// Logs and answers false when the archive is missing or fails the archive check.
bool StartupArchivePasses(const char* kind, const std::wstring& path) {
    const bool present = platform::FileExists(path);
    if (present && SFS_CheckArchive(path.c_str())) return true;
    LogStartupCheckError(CGUIString(kind) + " '" + CGUIString(path.c_str()) + "' " +
                  (present ? "is damaged or cut." : "is missing."));
    return false;
}

std::wstring StartupCheckWithSeparator(std::wstring folder) {
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
    return folder;
}

// Every voice archive of the folder; none at all fails as well.
void CheckStartupVoiceArchives(const std::wstring& configured, std::vector<std::wstring>& failed) {
    if (configured.empty()) return;
    const std::wstring folder = StartupCheckWithSeparator(configured);
    bool any = false;
    for (const wchar_t* pattern : kStartupCheckVoicePatterns) {
        platform::FindData found;
        auto search = platform::FindHandle::First(folder + pattern, &found);
        if (!search) continue;
        do {
            if (found.isDirectory) continue;
            any = true;
            const std::wstring path = folder + found.name;
            if (!StartupArchivePasses("voice archive", path)) failed.push_back(path);
        } while (search->Next(&found));
    }
    if (!any) {
        LogStartupCheckError(CGUIString("no voice archive in '") + CGUIString(folder.c_str()) + "'.");
        failed.push_back(folder.substr(0, folder.size() - 1));
    }
}

}  // namespace

std::vector<std::wstring> CheckStartupArchives(IStartupCore& core, CNavAppController& controller) {
    std::vector<std::wstring> failed;
    const std::wstring map = core.GetConfiguredMapFile();
    if (StartupCheckEndsWithNoCase(map, kStartupCheckMapExtension) && !StartupArchivePasses("map archive", map)) {
        failed.push_back(map);
        controller.SetMapUsable(false);
        controller.SetUnusableMapName(map);
    }
    const size_t voicesFrom = failed.size();
    CheckStartupVoiceArchives(core.GetVoiceFolder(), failed);
    if (failed.size() > voicesFrom) controller.SetUnusableVoiceArchive(failed[voicesFrom]);
    return failed;
}
