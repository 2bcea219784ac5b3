#pragma once
// The PC's operating system version as the worker asks it.
#include <cstdint>

class IOsVersion {
public:
    virtual ~IOsVersion() = default;
    // False when the version cannot be read.
    [[nodiscard]] virtual bool GetMajorVersion(uint32_t* major) = 0;
};

// Linux has the synchronisation software's remote API (our stand-in) built in: it answers
// as a system that needs no check.
class HostOsVersion : public IOsVersion {
public:
    static constexpr uint32_t kMajor = 6;
    bool GetMajorVersion(uint32_t* major) override {
        *major = kMajor;
        return true;
    }
};
