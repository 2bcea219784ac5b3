#pragma once
// A read-only handle on one file of the archive file system (an archive entry or a plain
// file), for readers that keep a single file open at a time.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Handle.h"

class SfsHandle {
public:
    // A closed handle.
    static std::unique_ptr<SfsHandle> Create();
    SfsHandle() = default;
    // Closes the file when one is open.
    ~SfsHandle();
    SfsHandle(const SfsHandle&) = delete;
    SfsHandle& operator=(const SfsHandle&) = delete;

    // False, and the handle as it was, while the archive file system is not set up.
    // A file still open is closed first: an open handle keeps its archive mounted.
    [[nodiscard]] bool Open(const std::wstring& path);
    bool IsOpen() const;
    // True when nothing was open; closed afterwards either way.
    bool Close();
    // The number of bytes read; 0 on failure.
    uint32_t Read(void* buffer, uint32_t length);
    // The new position, counted from the start; kSfsSeekFailed on failure.
    uint32_t Seek(int32_t offset);
    // Keeps the position.
    uint32_t GetSize() const;

private:
    platform::Handle handle_ = platform::kInvalidHandle;
};
