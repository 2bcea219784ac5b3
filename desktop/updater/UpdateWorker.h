#pragma once
// The worker thread's job: check the synchronisation software, check the update files,
// connect, place the helper to learn the free space, collect the files, check the room,
// delete the old copies, and transfer through the forwarder.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "desktop/updater/Forward.h"

class IRemoteApi;

struct UpdateWorkerParts {
    IRemoteApi& api;
    IRegistry& registry;
    IOsVersion& os;
    ILocalFiles& files;
    IDesktopUi& ui;
    CopyShared& shared;
    // The folder of the program (host path); "update_files" and the helper lie in it.
    std::wstring programFolder;
    // Through the platform clock unless a test records them.
    std::function<void(uint32_t ms)> sleep;
};

// The key that the synchronisation software leaves below HKEY_LOCAL_MACHINE.
inline constexpr wchar_t kSyncSoftwareKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\CEAPPMGR.EXE";

bool IsSyncSoftwareInstalled(IRegistry& registry);

// Why the update files cannot be copied, before anything on the device changes; empty
// when they can. Names the first offending file.
std::wstring CheckUpdateFiles(ILocalFiles& files, const std::wstring& sourceRoot);

class UpdateWorker {
public:
    static constexpr uint32_t kStartDelayMs = 500;
    static constexpr uint32_t kForwarderDelayMs = 200;
    // A FAT card holds no file of 4 GiB or more.
    static constexpr uint64_t kLargestFile = 0xFFFFFFFFull;
    static constexpr const wchar_t* kUpdateFolder = L"update_files";
    static constexpr const wchar_t* kHelperName = L"insthelp.dll";
    static constexpr const wchar_t* kDestinationRoot = L"\\Mounted Volume";

    explicit UpdateWorker(UpdateWorkerParts parts);

    // The thread's body.
    void Run();
    // Device folders made on the way (failures ignored), files appended in walk order.
    void CollectUpdateFiles(const std::wstring& sourceRoot, const std::wstring& destinationRoot);

    const std::vector<std::wstring>& Sources() const { return sources_; }
    const std::vector<std::wstring>& Destinations() const { return destinations_; }

private:
    // Message box owned by the dialog, then WM_CLOSE to it.
    void Fail(uint32_t slot);
    // The synchronisation software, the program folder and the update files; false (the
    // box shown) when the copy cannot go on.
    bool CheckBeforeTheDevice();
    void TransferThroughForwarder(FileTransfer& transfer);
    std::wstring SourceRoot() const { return parts_.programFolder + L"/" + kUpdateFolder; }

    UpdateWorkerParts parts_;
    std::vector<std::wstring> sources_;
    std::vector<std::wstring> destinations_;
};
