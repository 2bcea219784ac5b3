#pragma once
// Copies PC files onto the device in chunks through the remote API, reporting each chunk
// and each file's end to a forwarder thread (thread ID 0: no messages).
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class IRemoteApi;
class ILocalFiles;

// 0 when the file cannot be opened for reading.
uint64_t GetLocalFileSize(ILocalFiles& files, const std::wstring& path);
uint64_t SumLocalFileSizes(ILocalFiles& files, const std::vector<std::wstring>& paths);

class FileTransfer {
public:
    static constexpr uint32_t kHelperChunk = 65536;
    static constexpr uint32_t kUpdateChunk = 131072;

    FileTransfer(IRemoteApi& api, ILocalFiles& files) : api_(api), files_(files) {}

    // True when the whole file reached the device. A file that cannot be opened or
    // created, a failed read or write: false, WM_APP_FAILED with the error code, the
    // partial device file deleted. A set stop flag before a chunk: false, WM_APP_STOPPED,
    // the partial file deleted.
    [[nodiscard]] bool TransferFileToDevice(const std::wstring& source, const std::wstring& destination,
                                            uint32_t chunkSize, uint32_t forwarder, const std::atomic<bool>& stop);
    // In list order, ending at the first file that fails or stops. Exactly one of
    // WM_APP_ALL_DONE, WM_APP_FAILED or WM_APP_STOPPED reaches the forwarder at the end.
    // True when every file was transferred.
    bool TransferFilesToDevice(const std::vector<std::wstring>& sources, const std::vector<std::wstring>& destinations,
                               uint32_t chunkSize, uint32_t forwarder, const std::atomic<bool>& stop);

private:
    IRemoteApi& api_;
    ILocalFiles& files_;
};
