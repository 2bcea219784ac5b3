#pragma once
// Replays recorded RDS text from a file in an endless loop (simulation and tests): reads
// it 8 bytes at a time, one read every 100 ms, and starts again from the beginning with a
// fresh decoder at the end of the file.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/tmc/rds/RdsDecodingReceiver.h"
#include "foundation/threads/RecursiveLock.h"
#include "platform/threads/Sync.h"

namespace platform {
class File;
}

class RdsFileReceiver : public RdsDecodingReceiver {
public:
    static constexpr uint32_t kReadChunk = 8;
    static constexpr uint32_t kReadPauseMs = 100;

    RdsFileReceiver();
    ~RdsFileReceiver() override;  // closes the file; Run must have ended

    // Until Stop. Started before any file was given, it reports status 4 once and then
    // waits for a file.
    void Run() override;

    // Adopts an open file (null closes) and wakes the worker.
    void SetFileHandle(std::unique_ptr<platform::File> file);
    // Replaces the current file; when the path cannot be opened no file is left and the
    // status listeners hear 3 (on the caller's thread).
    [[nodiscard]] bool OpenFile(const std::wstring& devicePath);
    // The new position, -1 when no file is open or the position is invalid.
    int64_t Seek(int64_t position);
    int64_t Tell();
    void SetUserValue(uint32_t value);
    uint32_t GetUserValue();
    void CloseFile();

protected:
    RecursiveLock& InterfaceLock() override { return fileLock_; }

private:
    bool HasFile();
    // The bytes read, 0 at the end of the file, -1 on failure or without a file.
    int32_t ReadChunk(uint8_t* buffer);

    RecursiveLock fileLock_;   // the file and every call into the decoder from outside
    RecursiveLock valueLock_;
    platform::Event sourceEvent_;  // auto-reset, created signalled
    std::unique_ptr<platform::File> file_;
    uint32_t userValue_ = 0;
};
