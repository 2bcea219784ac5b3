/*
 * Checks the configured map archive and the voice archives, logging the failures and gathering
 * their paths in one list. CheckStartupArchives does the map first, then the voices, and tells the
 * controller about the first failure of either kind. StartupMapArchivePasses runs the same test on
 * one map before it is opened.
 */
#include "app/shell/StartupArchiveCheck.h"

#include "app/shell/IStartupCore.h"
#include "app/shell/controller/CNavAppController.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/sfs/SfsArchive.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr const wchar_t* kStartupCheckMapExtension = L".map";

bool StartupCheckIsMapFile(const std::wstring& path) {
    const std::wstring extension(kStartupCheckMapExtension);
    // The size test comes first, since for a shorter path the subtraction would wrap and substr
    // would throw.
    return path.size() >= extension.size() &&
           platform::EqualsNoCase(path.substr(path.size() - extension.size()), extension);
}

constexpr const wchar_t* kStartupCheckVoicePatterns[] = {L"*_sound.sfs", L"*_waves.sfs"};

void LogStartupCheckError(const CGUIString& message) {
    (void)CGUITrace::GetInstance().LogError("ERROR: ", CGUIString("CApplyStartupSettingsCmd: ") + message + "\n");
}

// Logs and answers false when the archive is missing or fails the archive check.
bool StartupArchivePasses(const char* kind, const std::wstring& path) {
    const bool present = platform::FileExists(path);
    // The archive check runs on an existing file alone; present also picks the wording of the
    // message.
    if (present && SFS_CheckArchive(path.c_str())) return true;
    LogStartupCheckError(CGUIString(kind) + " '" + CGUIString(path.c_str()) + "' " +
                  (present ? "is damaged or cut." : "is missing."));
    return false;
}

// Every voice archive of the folder; none at all fails as well.
void CheckStartupVoiceArchives(const std::wstring& configured, std::vector<std::wstring>& failed) {
    if (configured.empty()) return;
    // A folder given with either separator at its end keeps it.
    const wchar_t last = configured.back();
    const std::wstring folder = last == L'\\' || last == L'/' ? configured : configured + L"\\";
    bool any = false;
    for (const wchar_t* pattern : kStartupCheckVoicePatterns) {
        platform::FindData found;
        auto search = platform::FindHandle::First(folder + pattern, &found);
        if (!search) continue;
        do {
            // Directories do not count, so a folder whose matches are all directories is reported
            // as having no voice archive.
            if (found.isDirectory) continue;
            any = true;
            const std::wstring path = folder + found.name;
            if (!StartupArchivePasses("voice archive", path)) failed.push_back(path);
        } while (search->Next(&found));
    }
    if (!any) {
        LogStartupCheckError(CGUIString("no voice archive in '") + CGUIString(folder.c_str()) + "'.");
        // Drops the separator, so "\Sounds\" is listed as "\Sounds".
        failed.push_back(folder.substr(0, folder.size() - 1));
    }
}

}  // namespace

bool StartupMapArchivePasses(const std::wstring& path) { return StartupArchivePasses("map archive", path); }

std::vector<std::wstring> CheckStartupArchives(IStartupCore& core, CNavAppController& controller, bool mapChecked) {
    std::vector<std::wstring> failed;
    const std::wstring map = core.GetConfiguredMapFile();
    // mapChecked skips the test, so a map that OpenMapSet has passed is not checked a second time.
    if (!mapChecked && StartupCheckIsMapFile(map) && !StartupArchivePasses("map archive", map)) {
        failed.push_back(map);
        // A damaged map read on would end the program as a removed card does.
        core.CloseMapSet();
        controller.SetMapUsable(false);
        controller.SetUnusableMapName(map);
    }
    // Marks where the voice failures start: 1 after a failed map, 0 otherwise, so
    // failed[voicesFrom] is the first voice entry.
    const size_t voicesFrom = failed.size();
    CheckStartupVoiceArchives(core.GetVoiceFolder(), failed);
    if (failed.size() > voicesFrom) controller.SetUnusableVoiceArchive(failed[voicesFrom]);
    return failed;
}
