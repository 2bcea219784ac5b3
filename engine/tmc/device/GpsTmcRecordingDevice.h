#pragma once
// A recording of the receiver's byte stream, played in a loop: one piece every 100 ms on
// the platform clock, as many bytes as the line would carry at its baud rate (10 bits a
// byte), so a recording runs at the pace the receiver had.
#include <memory>

#include "engine/tmc/device/GpsTmcDevice.h"
#include "platform/files/File.h"
#include "platform/threads/Sync.h"

class GpsTmcRecordingDevice final : public GpsTmcDevice {
public:
    static constexpr uint32_t kSliceMs = 100;

    GpsTmcRecordingDevice() : cancel_(false, false) {}

    bool Open(const std::wstring& name, uint32_t baud) override;
    int32_t Read(uint8_t* buffer, int32_t capacity) override;
    void Cancel() override { cancel_.Set(); }
    void Close() override;

private:
    std::unique_ptr<platform::File> file_;
    platform::Event cancel_;
    uint32_t sliceBytes_ = 0;
    bool first_ = true;
};
