#include "desktop/updater/UpdateWorker.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "desktop/remote/DeviceHelper.h"
#include "desktop/remote/IRemoteApi.h"
#include "desktop/updater/CopyMessages.h"
#include "desktop/updater/CopyShared.h"
#include "desktop/updater/FileTransfer.h"
#include "desktop/updater/IDesktopUi.h"
#include "desktop/updater/ILocalFiles.h"
#include "desktop/updater/IOsVersion.h"
#include "desktop/updater/IRegistry.h"
#include "desktop/updater/MessageForwarder.h"
#include "desktop/updater/RecursiveFileFinder.h"
#include "platform/debug/DebugOutput.h"
#include "platform/time/Clock.h"
#include "platform/windows/Window.h"

namespace {

constexpr uint32_t kMinimumMajorWithoutCheck = 6;

// Device names cannot hold these: a search for the old copy would match other files.
bool IsDeviceName(const std::wstring& name) { return name.find_first_of(L"*?\\") == std::wstring::npos; }

}  // namespace

bool IsSyncSoftwareInstalled(IRegistry& registry) { return registry.LocalMachineKeyOpens(kSyncSoftwareKey); }

std::wstring CheckUpdateFiles(ILocalFiles& files, const std::wstring& sourceRoot) {
    RecursiveFileFinder finder(files, sourceRoot);
    RecursiveFileFinder::Found found;
    while (finder.Next(&found)) {
        const std::wstring path = found.folder + L"/" + found.entry.name;
        if (found.entry.unmappableName || !IsDeviceName(found.entry.name)) {
            return L"name not possible on the device: " + path;
        }
        if (!found.entry.folder && found.entry.size > UpdateWorker::kLargestFile) {
            return L"file of 4 GiB or more: " + path;
        }
    }
    if (finder.Incomplete()) return L"folder cannot be read below " + sourceRoot;
    return std::wstring();
}

UpdateWorker::UpdateWorker(UpdateWorkerParts parts) : parts_(std::move(parts)) {
    if (!parts_.sleep) parts_.sleep = [](uint32_t ms) { platform::Sleep(ms); };
}

void UpdateWorker::Fail(uint32_t slot) {
    parts_.ui.MessageBox(parts_.shared.texts.Text(slot), kProductName, BoxIcon::Warning, false);
    static_cast<void>(platform::PostMessage(parts_.shared.dialogWindow.load(), platform::kWmClose, 0, 0));
}

void UpdateWorker::CollectUpdateFiles(const std::wstring& sourceRoot, const std::wstring& destinationRoot) {
    RecursiveFileFinder finder(parts_.files, sourceRoot);
    RecursiveFileFinder::Found found;
    while (finder.Next(&found)) {
        const std::wstring& name = found.entry.name;
        const std::wstring relative = found.folder.substr(std::min(finder.RootLength(), found.folder.size()));
        std::wstring deviceRelative = relative;
        std::replace(deviceRelative.begin(), deviceRelative.end(), L'/', L'\\');
        const std::wstring destination = destinationRoot + deviceRelative + L"\\" + name;
        if (found.entry.folder) {
            // An existing folder is what is wanted.
            static_cast<void>(parts_.api.CreateDirectory(destination));
            continue;
        }
        sources_.push_back(sourceRoot + relative + L"/" + name);
        destinations_.push_back(destination);
    }
}

bool UpdateWorker::CheckBeforeTheDevice() {
    uint32_t major = 0;
    const bool known = parts_.os.GetMajorVersion(&major);
    if ((!known || major < kMinimumMajorWithoutCheck) && !IsSyncSoftwareInstalled(parts_.registry)) {
        Fail(kSlotNoSyncSoftware);
        return false;
    }
    // Without a program folder the source would be the file system's root.
    if (parts_.programFolder.empty()) {
        platform::OutputDebugString(L"DesktopUpdater: the program's folder is not known");
        Fail(kSlotError);
        return false;
    }
    const std::wstring problem = CheckUpdateFiles(parts_.files, SourceRoot());
    if (!problem.empty()) {
        platform::OutputDebugString(L"DesktopUpdater: " + problem);
        Fail(kSlotError);
        return false;
    }
    return true;
}

void UpdateWorker::Run() {
    IRemoteApi& api = parts_.api;
    CopyShared& shared = parts_.shared;
    parts_.sleep(kStartDelayMs);
    if (!CheckBeforeTheDevice()) return;
    if (!api.Connect()) {
        Fail(kSlotNoDevice);
        return;
    }
    // Asked as the device expects after a refusal; an existing root is what is wanted.
    if (!api.CreateDirectory(kDestinationRoot)) static_cast<void>(api.GetLastError());
    FileTransfer transfer(api, parts_.files);
    const std::wstring helperOnDevice = std::wstring(kDestinationRoot) + L"\\" + kHelperName;
    // Without the helper on the device the free space counts as 0.
    static_cast<void>(transfer.TransferFileToDevice(parts_.programFolder + L"/" + kHelperName, helperOnDevice,
                                                    FileTransfer::kHelperChunk, 0, shared.stop));
    CollectUpdateFiles(SourceRoot(), kDestinationRoot);
    const uint64_t total = SumLocalFileSizes(parts_.files, sources_);
    shared.totalBytes.store(total);
    DeviceHelper device(api, helperOnDevice);
    const uint64_t free = device.GetFreeDiskSpace(kDestinationRoot);
    uint64_t old = 0;
    for (const std::wstring& destination : destinations_) old += device.GetRemoteFileSize(destination);
    uint64_t room = free + old;
    if (room < free) room = std::numeric_limits<uint64_t>::max();
    if (room <= total) {
        // The old copies stay; only the helper placed a moment ago goes.
        static_cast<void>(device.DeleteRemoteFiles(helperOnDevice));
        Fail(kSlotNoSpace);
        return;
    }
    // Stopped before anything was deleted: the card keeps its old copies.
    if (shared.stop.load()) {
        static_cast<void>(device.DeleteRemoteFiles(helperOnDevice));
        static_cast<void>(
            platform::PostMessage(shared.dialogWindow.load(), WM_APP_STOPPED, platform::GetTickCount(), 0));
        static_cast<void>(api.Disconnect());
        return;
    }
    for (const std::wstring& destination : destinations_) static_cast<void>(device.DeleteRemoteFiles(destination));
    static_cast<void>(device.DeleteRemoteFiles(helperOnDevice));
    parts_.sleep(kForwarderDelayMs);
    TransferThroughForwarder(transfer);
    static_cast<void>(api.Disconnect());
}

void UpdateWorker::TransferThroughForwarder(FileTransfer& transfer) {
    MessageForwarder forwarder(parts_.shared.dialogWindow.load());
    if (!forwarder.Start()) {
        // Nothing would ever end the dialog otherwise.
        Fail(kSlotError);
        return;
    }
    static_cast<void>(transfer.TransferFilesToDevice(sources_, destinations_, FileTransfer::kUpdateChunk,
                                                     forwarder.ThreadId(), parts_.shared.stop));
    forwarder.Join();
}
