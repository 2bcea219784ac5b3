#include "desktop/updater/FileTransfer.h"

#include <algorithm>
#include <memory>

#include "desktop/remote/IRemoteApi.h"
#include "desktop/updater/CopyMessages.h"
#include "desktop/updater/ILocalFiles.h"
#include "platform/time/Clock.h"

namespace {

// A post that cannot be delivered changes nothing for the transfer.
void Post(uint32_t forwarder, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (forwarder != 0) static_cast<void>(platform::PostThreadMessage(forwarder, message, wParam, lParam));
}

void PostEnd(uint32_t forwarder, uint32_t message, intptr_t lParam = 0) {
    Post(forwarder, message, platform::GetTickCount(), lParam);
}

}  // namespace

uint64_t GetLocalFileSize(ILocalFiles& files, const std::wstring& path) {
    const std::unique_ptr<ILocalFile> file = files.OpenForReading(path);
    return file ? file->Size() : 0;
}

uint64_t SumLocalFileSizes(ILocalFiles& files, const std::vector<std::wstring>& paths) {
    uint64_t total = 0;
    for (const std::wstring& path : paths) total += GetLocalFileSize(files, path);
    return total;
}

bool FileTransfer::TransferFileToDevice(const std::wstring& source, const std::wstring& destination,
                                        uint32_t chunkSize, uint32_t forwarder, const std::atomic<bool>& stop) {
    std::unique_ptr<ILocalFile> file = files_.OpenForReading(source);
    if (!file) {
        PostEnd(forwarder, WM_APP_FAILED, files_.LastError());
        return false;
    }
    static_cast<void>(api_.Connect());
    const rapi::Handle device =
        api_.CreateFile(destination, rapi::kGenericWrite, 0, rapi::kCreateAlways, rapi::kAttributeNormal);
    if (device == rapi::InvalidHandle()) {
        const uint32_t error = api_.GetLastError();
        PostEnd(forwarder, WM_APP_FAILED, error);
        return false;
    }
    const uint64_t size = file->Size();
    chunkSize = std::max<uint32_t>(chunkSize, 1);
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[chunkSize]);
    uint64_t transferred = 0;
    bool stopped = false;
    bool failed = false;
    uint32_t error = 0;
    while (transferred < size) {
        if (stop.load()) {
            stopped = true;
            break;
        }
        const uint32_t want = static_cast<uint32_t>(std::min<uint64_t>(chunkSize, size - transferred));
        uint32_t got = 0;
        if (!file->Read(buffer.get(), want, &got)) {
            failed = true;
            error = files_.LastError();
        } else if (got == 0) {
            // The file shrank since it was measured: what was counted cannot be sent.
            failed = true;
            error = 38;  // end of file
        } else {
            uint32_t written = 0;
            if (!api_.WriteFile(device, buffer.get(), got, &written) || written != got) {
                failed = true;
                error = api_.GetLastError();
            }
        }
        if (!failed) {
            const double percent = 100.0 / static_cast<double>(size) * static_cast<double>(transferred + got);
            Post(forwarder, WM_APP_PROGRESS, static_cast<uintptr_t>(percent), static_cast<intptr_t>(got));
        }
        transferred += got;
        if (failed) break;
    }
    file.reset();
    static_cast<void>(api_.CloseHandle(device));
    if (failed || stopped) {
        static_cast<void>(api_.DeleteFile(destination));
        if (stopped) {
            PostEnd(forwarder, WM_APP_STOPPED);
        } else {
            PostEnd(forwarder, WM_APP_FAILED, error);
        }
        return false;
    }
    if (!stop.load()) PostEnd(forwarder, WM_APP_FILE_DONE);
    return true;
}

bool FileTransfer::TransferFilesToDevice(const std::vector<std::wstring>& sources,
                                         const std::vector<std::wstring>& destinations, uint32_t chunkSize,
                                         uint32_t forwarder, const std::atomic<bool>& stop) {
    const size_t count = std::min(sources.size(), destinations.size());
    for (size_t i = 0; i < count; ++i) {
        if (stop.load()) {
            PostEnd(forwarder, WM_APP_STOPPED);
            return false;
        }
        // The failing or stopped file has posted its own end.
        if (!TransferFileToDevice(sources[i], destinations[i], chunkSize, forwarder, stop)) return false;
    }
    if (stop.load()) {
        PostEnd(forwarder, WM_APP_STOPPED);
        return false;
    }
    PostEnd(forwarder, WM_APP_ALL_DONE);
    return true;
}
