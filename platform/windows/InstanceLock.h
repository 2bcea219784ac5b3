#pragma once
// Windows of another process on the same device root, for the single-instance rule: a
// top-level window whose class asks for it holds a lock file named after its class while
// it exists; FindWindow in another process sees the held lock as that window.
#include <memory>
#include <string>

namespace platform {

class InstanceLock {
public:
    // Held until destroyed; null when no device root is set or another process holds it.
    static std::unique_ptr<InstanceLock> Acquire(const std::wstring& className);
    // True when another process holds the lock of the class on this device root.
    static bool HeldElsewhere(const std::wstring& className);
    ~InstanceLock();

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace platform
