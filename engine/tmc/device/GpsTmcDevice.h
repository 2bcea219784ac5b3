#pragma once
// The byte stream of the combined GPS and TMC receiver. On the device an optional receiver
// library delivers it; here "COM<n>:" opens the platform's serial line at the baud rate and
// any other name opens a recording file that is played in a loop at the line's byte rate.
#include <cstdint>
#include <memory>
#include <string>

class GpsTmcDevice {
public:
    virtual ~GpsTmcDevice() = default;

    // The device for a name: a serial line for "COM<n>:", a recording otherwise.
    static std::unique_ptr<GpsTmcDevice> ForName(const std::wstring& name);
    static bool IsSerialName(const std::wstring& name);

    [[nodiscard]] virtual bool Open(const std::wstring& name, uint32_t baud) = 0;
    // Waits (platform clock) for bytes: the count, 0 when none came or the wait was
    // cancelled, -1 when the device failed or is closed.
    [[nodiscard]] virtual int32_t Read(uint8_t* buffer, int32_t capacity) = 0;
    // Ends a Read in progress from another thread.
    virtual void Cancel() = 0;
    virtual void Close() = 0;
};
