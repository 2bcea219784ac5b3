#pragma once
// The decoder's raw log: a copy of every byte of RDS text the receiver read, in order, so
// that a session can be replayed later through the file receiver.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/threads/RecursiveLock.h"

namespace platform {
class File;
}

class RdsRawLog {
public:
    RdsRawLog();
    ~RdsRawLog();  // stops a running log
    RdsRawLog(const RdsRawLog&) = delete;
    RdsRawLog& operator=(const RdsRawLog&) = delete;

    // Closes a running log and starts the file afresh (created or truncated). False, with
    // the thread's error record set, when it cannot be opened.
    [[nodiscard]] bool Start(const std::wstring& devicePath);
    // Flushes and closes; harmless when no log runs.
    void Stop();
    // Appends when a log runs.
    void Write(const uint8_t* bytes, size_t count);

private:
    RecursiveLock lock_;  // a leaf: nothing else is locked while it is held
    std::unique_ptr<platform::File> file_;
};
