#pragma once
// Stream drivers ("PWM1:", "INF1:", ...): opened by name, driven by control codes with an
// input and an output buffer. Every driver here is a simulator that tests install,
// script and inspect; a name without an installed driver does not open.
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class StreamDriver {
public:
    virtual ~StreamDriver() = default;
    // Asked at every open; false makes the open fail (GetLastError gives the code).
    virtual bool OnOpen() { return true; }
    // Told once when a handle that opened goes.
    virtual void OnClose() {}
    // False on failure with the last error set (kErrorNotSupported for an unknown code).
    // `returned` (may be null) receives the number of output bytes written.
    virtual bool IoControl(uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize,
                           uint32_t* returned) = 0;
};

// Installs `driver` under `name` (case-insensitive, e.g. "PWM1:"), replacing another;
// a null driver removes the name. Open handles keep the driver they opened.
void InstallStreamDriver(const std::wstring& name, std::shared_ptr<StreamDriver> driver);

class StreamDriverHandle {
public:
    // Null when no driver has that name (kErrorFileNotFound) or the driver refuses.
    static std::unique_ptr<StreamDriverHandle> Open(const std::wstring& name);

    [[nodiscard]] bool IoControl(uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize,
                                 uint32_t* returned = nullptr);

    explicit StreamDriverHandle(std::shared_ptr<StreamDriver> driver) : driver_(std::move(driver)) {}
    ~StreamDriverHandle();
    StreamDriverHandle(const StreamDriverHandle&) = delete;
    StreamDriverHandle& operator=(const StreamDriverHandle&) = delete;

private:
    std::shared_ptr<StreamDriver> driver_;
};

}  // namespace platform
