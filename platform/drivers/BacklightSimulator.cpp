/*
 * Stands in for the backlight driver: control calls are logged, then answered from state that the
 * holder of the simulator sets beforehand. Install registers the object under the driver name and
 * returns it, so the same instance serves the driver calls and the queries about them. One mutex
 * guards the log, script and counters, and the getters return copies taken under it.
 */
#include "platform/drivers/BacklightSimulator.h"

#include <cstring>

#include "platform/ErrorCodes.h"
#include "platform/files/File.h"

namespace platform {

namespace {

// `index` counts 32-bit items, not bytes: index 1 reads bytes 4 to 7. The copy avoids any need for
// alignment.
uint32_t ReadU32(const void* in, uint32_t index) {
    uint32_t value = 0;
    std::memcpy(&value, static_cast<const uint8_t*>(in) + index * 4, 4);
    return value;
}

// Puts the low byte first: 0x34 followed by 0x12 gives 0x1234.
uint16_t ReadU16At(const uint8_t* bytes, uint32_t offset) {
    return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

uint32_t ReadU32At(const uint8_t* bytes, uint32_t offset) {
    return static_cast<uint32_t>(ReadU16At(bytes, offset)) | (static_cast<uint32_t>(ReadU16At(bytes, offset + 2)) << 16);
}

// The caller has checked that at least the 16-byte record is there.
BacklightSimulator::DayNightRequest DecodeDayNightRequest(const uint8_t* bytes, uint32_t size) {
    BacklightSimulator::DayNightRequest request;
    request.latitude = static_cast<int32_t>(ReadU32At(bytes, 0));
    request.longitude = static_cast<int32_t>(ReadU32At(bytes, 4));
    request.height = static_cast<int16_t>(ReadU16At(bytes, 8));
    request.padding = ReadU16At(bytes, 10);
    request.timeOffset = ReadU32At(bytes, 12);
    // Summed in 64 bits, because an offset such as 0xFFFFFFFC plus 8 would wrap round to 4 and
    // pass the size check.
    const uint64_t timeEnd = static_cast<uint64_t>(request.timeOffset) + kDayNightTimeValues * 2;
    // The time block may not overlap the record and must end inside the buffer: offset 16 is
    // accepted in a 24-byte request and refused in a 23-byte one. A refused offset leaves `time`
    // empty but keeps the request.
    if (request.timeOffset >= kDayNightRequestSize && timeEnd <= size) {
        std::array<uint16_t, kDayNightTimeValues> time{};
        for (uint32_t i = 0; i < kDayNightTimeValues; ++i) time[i] = ReadU16At(bytes, request.timeOffset + i * 2);
        request.time = time;
    }
    return request;
}

}  // namespace

std::shared_ptr<BacklightSimulator> BacklightSimulator::Install() {
    auto simulator = std::make_shared<BacklightSimulator>();
    InstallStreamDriver(kBacklightDriverName, simulator);
    return simulator;
}

void BacklightSimulator::Uninstall() { InstallStreamDriver(kBacklightDriverName, nullptr); }

void BacklightSimulator::SetDayNightAnswer(std::optional<uint8_t> answer) {
    std::lock_guard lock(mutex_);
    dayNightAnswer_ = answer;
}

void BacklightSimulator::SetOpenFails(bool fails) {
    std::lock_guard lock(mutex_);
    openFails_ = fails;
}

std::vector<BacklightSimulator::Call> BacklightSimulator::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

// Empties both logs only; the open and close counts, last brightness, fade and scripted answers
// stay.
void BacklightSimulator::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
    dayNightRequests_.clear();
}

std::optional<uint32_t> BacklightSimulator::Brightness() const {
    std::lock_guard lock(mutex_);
    return brightness_;
}

uint32_t BacklightSimulator::Fade() const {
    std::lock_guard lock(mutex_);
    return fade_;
}

std::vector<BacklightSimulator::DayNightRequest> BacklightSimulator::DayNightRequests() const {
    std::lock_guard lock(mutex_);
    return dayNightRequests_;
}

int BacklightSimulator::OpenCount() const {
    std::lock_guard lock(mutex_);
    return openCount_;
}

int BacklightSimulator::CloseCount() const {
    std::lock_guard lock(mutex_);
    return closeCount_;
}

void BacklightSimulator::OnClose() {
    std::lock_guard lock(mutex_);
    ++closeCount_;
}

bool BacklightSimulator::OnOpen() {
    std::lock_guard lock(mutex_);
    ++openCount_;
    if (openFails_) SetLastError(kErrorGenFailure);
    return !openFails_;
}

bool BacklightSimulator::IoControl(uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize,
                                   uint32_t* returned) {
    std::lock_guard lock(mutex_);
    const auto* bytes = static_cast<const uint8_t*>(in);
    // Logged before any check, so refused and unknown calls appear in Calls() too.
    calls_.push_back({code, std::vector<uint8_t>(bytes, bytes + inSize)});
    switch (code) {
        case kBacklightDayNight:
            if (inSize >= kDayNightRequestSize) dayNightRequests_.push_back(DecodeDayNightRequest(bytes, inSize));
            if (inSize < kDayNightRequestSize || outSize < 1 || !dayNightAnswer_) {
                // A missing answer takes precedence: the call then reports a general failure even
                // when its buffers are also too small.
                SetLastError(dayNightAnswer_ ? kErrorInvalidParameter : kErrorGenFailure);
                return false;
            }
            *static_cast<uint8_t*>(out) = *dayNightAnswer_;
            if (returned) *returned = 1;
            return true;
        case kBacklightSetMode:
        case kBacklightSetDayLevel:
        case kBacklightSetNightLevel:
            // The value is not interpreted; it can be read back only from the logged input.
            if (inSize < 4) break;
            return true;
        case kBacklightSetBrightness:
            if (inSize < 8) break;
            // Stored as sent, without a check against the percent range.
            brightness_ = ReadU32(in, 0);
            fade_ = ReadU32(in, 1);
            return true;
        default: SetLastError(kErrorNotSupported); return false;
    }
    SetLastError(kErrorInvalidParameter);
    return false;
}

}  // namespace platform
