/*
 * Turns a window class name into a lock file and uses flock on it to show other processes that the
 * window exists. Acquire keeps the descriptor open for the life of the object; HeldElsewhere only
 * probes. Both build the path with LockPath, so they agree on the file.
 */
#include "platform/windows/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cwctype>
#include <filesystem>

#include "platform/files/DevicePath.h"
#include "platform/text/TextConvert.h"

namespace platform {
namespace {

// Beside the system's temporary files, not in the device root: the device's own folders
// stay as the device has them.
std::string LockPath(const std::wstring& className) {
    const std::string root = GetDeviceRoot();
    if (root.empty()) return std::string();
    // Hashing the root gives each device root its own set of locks.
    uint64_t hash = 14695981039346656037ull;  // FNV-1a of the root folder
    for (unsigned char c : root) hash = (hash ^ c) * 1099511628211ull;
    std::wstring lower;
    // Case and punctuation are folded, so "Tavo.App" and "tavo_app" share one lock.
    for (wchar_t c : className) lower += std::iswalnum(static_cast<wint_t>(c)) ? std::towlower(c) : L'_';
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ignored);
    return (folder / ("qelmo-" + std::to_string(hash) + "-" + WideToUtf8(lower) + ".lock")).string();
}

}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::wstring& className) {
    const std::string path = LockPath(className);
    if (path.empty()) return nullptr;
    // The kernel drops the lock when the process ends, so a file left behind does not block the
    // next start. O_CLOEXEC keeps a program started by exec from inheriting the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

bool InstanceLock::HeldElsewhere(const std::wstring& className) {
    const std::string path = LockPath(className);
    if (path.empty()) return false;
    // Opened without O_CREAT: a missing file means nobody holds the lock.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A shared request fails against the exclusive holder but not against another probe.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

InstanceLock::~InstanceLock() { ::close(fd_); }

}  // namespace platform
