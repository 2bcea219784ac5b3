/*
 * Plays a file as if it were the serial line, handing out one slice per Read and starting over at
 * the end.
 */
#include "engine/tmc/device/GpsTmcRecordingDevice.h"

#include <algorithm>

namespace {

constexpr uint32_t kBitsPerByte = 10;  // start bit, 8 data bits, stop bit
constexpr uint32_t kSlicesPerSecond = 1000 / GpsTmcRecordingDevice::kSliceMs;

}  // namespace

bool GpsTmcRecordingDevice::Open(const std::wstring& name, uint32_t baud) {
    if (file_) return false;
    file_ = platform::File::Open(name, platform::kGenericRead, platform::kShareRead, platform::Creation::OpenExisting);
    if (!file_) return false;
    // At 38400 baud this gives 38400 / 10 / 10 = 384 bytes a slice. The lower bound of 1 keeps
    // very low rates from asking for no bytes.
    sliceBytes_ = std::max<uint32_t>(1, baud / kBitsPerByte / kSlicesPerSecond);
    first_ = true;
    // A cancel left over from before would otherwise cut the first wait short.
    cancel_.Reset();
    return true;
}

int32_t GpsTmcRecordingDevice::Read(uint8_t* buffer, int32_t capacity) {
    if (!file_ || buffer == nullptr || capacity <= 0) return -1;
    // A timeout is the normal case and means the next slice is due; a set event ends the wait with
    // 0. The first Read after Open does not wait.
    if (!first_ && platform::WaitForSingleObject(&cancel_, kSliceMs) != platform::kWaitTimeout) return 0;
    first_ = false;
    const uint32_t want = std::min(sliceBytes_, static_cast<uint32_t>(capacity));
    uint32_t got = 0;
    if (!file_->Read(buffer, want, &got)) return -1;
    // An empty file still gives 0 after the rewind, which counts as no bytes, not as a failure.
    if (got == 0) {
        // The end: play it again from the start.
        if (file_->Seek(0, platform::SeekOrigin::Begin) != 0 || !file_->Read(buffer, want, &got)) return -1;
    }
    return static_cast<int32_t>(got);
}

void GpsTmcRecordingDevice::Close() { file_.reset(); }
