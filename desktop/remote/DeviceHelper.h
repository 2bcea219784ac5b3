#pragma once
// The device operations the copier builds on the remote API: the free space of the storage
// that holds a folder (asked of the device-side helper library), the size of a device
// file, and deleting the files that match a pattern.
#include <cstdint>
#include <string>

class IRemoteApi;

class DeviceHelper {
public:
    // Where the copier places the helper library on the device.
    static constexpr const wchar_t* kDefaultHelperPath = L"\\Mounted Volume\\insthelp.dll";
    static constexpr const wchar_t* kFreeSpaceFunction = L"InvkFreeDiskSpace";
    // The helper's input block: the folder as zero-terminated UTF-16, the rest zero.
    static constexpr uint32_t kFolderBlockSize = 510;

    explicit DeviceHelper(IRemoteApi& api, std::wstring helperPath = kDefaultHelperPath);

    // 0 when nothing is known: the helper failed or gave no answer, its answer has no
    // leading digits or more than 64 bits hold, or the folder does not fit the block.
    uint64_t GetFreeDiskSpace(const std::wstring& folder);
    // 0 for a file that cannot be found or opened.
    uint64_t GetRemoteFileSize(const std::wstring& path);
    // Each match of the pattern's last component made normal and deleted; true when at least
    // one delete succeeded.
    bool DeleteRemoteFiles(const std::wstring& pattern);

    const std::wstring& GetHelperPath() const { return helperPath_; }

    // The leading decimal digits of UTF-16LE text, read only within size bytes; 0 without
    // digits or beyond 64 bits.
    static uint64_t ParseLeadingDigits(const uint8_t* text, uint32_t size);

private:
    IRemoteApi& api_;
    std::wstring helperPath_;
};
