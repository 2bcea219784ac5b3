/*
 * Replays a file through the shared reader loop and slows it down to a chosen rate. Read hands
 * over small chunks, and AfterFix then holds each completed fix back until its interval has
 * passed. The file, its name, the kept offset and the speed are shared with the configuration
 * calls under one recursive mutex. The pacing wait runs outside that mutex, so settings can change
 * while the reader sleeps.
 */
#include "engine/positioning/sources/DemoFileSource.h"

#include <algorithm>

#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/config/SimulationRecord.h"
#include "platform/time/Clock.h"

namespace {

bool IsSimulationRecord(const ConfigRecord& record) {
    return record.GetRecordType() == kConfigRecordSimulation && record.GetSectionName() == L"Default Simulation";
}

}  // namespace

DemoFileSource::~DemoFileSource() = default;

// A null name is stored as an empty one. A file already open goes on being replayed until it is
// closed.
void DemoFileSource::SetFileName(const wchar_t* name) {
    std::lock_guard lock(moduleMutex_);
    fileName_ = name ? name : L"";
}

void DemoFileSource::SetPosition(int32_t offset) {
    std::lock_guard lock(moduleMutex_);
    if (file_) {
        (void)file_->Seek(offset, platform::SeekOrigin::Begin);
    } else {
        pendingPosition_ = offset;
    }
}

int32_t DemoFileSource::GetPosition() {
    std::lock_guard lock(moduleMutex_);
    // The kept offset is zero once an open has used it, so after a close this gives 0 unless a new
    // offset was set.
    return file_ ? static_cast<int32_t>(file_->Position()) : pendingPosition_;
}

void DemoFileSource::SetSpeed(float speed) {
    std::lock_guard lock(moduleMutex_);
    speed_ = speed;
}

float DemoFileSource::GetSpeed() {
    std::lock_guard lock(moduleMutex_);
    return speed_;
}

void DemoFileSource::Stop() {
    // Cuts short a pacing wait in progress; SignalStop then ends the loop itself.
    pacingEvent_.Set();
    SignalStop();
}

uint32_t DemoFileSource::PacingInterval(float speed) {
    // Zero, negative and NaN speeds all fail this comparison and count as 1, which gives 1000 ms.
    const float s = speed > 0.0f ? speed : 1.0f;
    // The cap of an hour keeps the result within 32 bits: a speed of 0.0001 would give 10000000 ms
    // and is held at 3600000.
    if (s < 1.0f) return static_cast<uint32_t>(std::min(1000.0f / s, 3600000.0f));
    // The fraction is cut off before dividing, so 2.7 counts as 2 and gives 500 ms. Speeds above
    // 1000 count as 1000, which keeps the interval at 1 ms or more.
    return 1000u / static_cast<uint32_t>(std::min(s, 1000.0f));
}

bool DemoFileSource::Open() {
    std::lock_guard lock(moduleMutex_);
    // The loop calls Open on every pass, so an open file must be left at its current position.
    if (file_) return true;
    file_ = platform::File::Open(fileName_, platform::kGenericRead, platform::kShareRead,
                                 platform::Creation::OpenExisting);
    if (!file_) {
        DeliverStatus(kStatusFileOpenFailed);
        return false;
    }
    if (pendingPosition_ != 0) {
        (void)file_->Seek(pendingPosition_, platform::SeekOrigin::Begin);
        // The offset serves one open only; a later reopen starts at the beginning.
        pendingPosition_ = 0;
    }
    return true;
}

bool DemoFileSource::Close() {
    std::lock_guard lock(moduleMutex_);
    if (!file_) return false;
    file_.reset();
    return true;
}

int DemoFileSource::Read(uint8_t* buffer, int capacity) {
    std::lock_guard lock(moduleMutex_);
    if (!file_) return -1;
    uint32_t got = 0;
    if (!file_->Read(buffer, static_cast<uint32_t>(std::min(capacity, 32)), &got)) return -1;
    // At the end of the file the parser is reset too, or a sentence cut off there would be joined
    // to the first one of the next round. The zero returned also sends Run through Reconnect,
    // which closes the file before the next round.
    if (got == 0 && file_->Position() == file_->Size()) {
        (void)file_->Seek(0, platform::SeekOrigin::Begin);
        Parser().Reset();
    }
    return static_cast<int>(got);
}

void DemoFileSource::RestartTimer() { stamp_ = platform::MonotonicMs(); }

// Run calls this before it parses and delivers the completed fix, so the wait delays that fix.
// Time already spent counts: at speed 1, with 300 ms gone since the stamp, 700 ms remain.
void DemoFileSource::AfterFix() {
    const uint64_t now = platform::MonotonicMs();
    const uint64_t elapsed = now > stamp_ ? now - stamp_ : 0;
    const uint32_t interval = PacingInterval(GetSpeed());
    const uint32_t wait = elapsed < interval ? static_cast<uint32_t>(interval - elapsed) : 0;
    // The stop event as well: a stop sets the pacing event once, and the wait that took it
    // may be followed by another fix of the same read before the loop looks for the stop.
    platform::Waitable* const wakers[] = {&pacingEvent_, &StopEvent()};
    (void)platform::WaitForMultipleObjects(2, wakers, false, wait);
    RestartTimer();
}

bool DemoFileSource::QueryConfig(ConfigRecord& record) {
    if (!IsSimulationRecord(record)) return ParserSource::QueryConfig(record);
    auto& simulation = static_cast<SimulationRecord&>(record);
    // GetPosition takes the same mutex again, which works only because it is recursive.
    std::lock_guard lock(moduleMutex_);
    (void)simulation.replayPosition.Accept(GetPosition());
    (void)simulation.demoFileName.Set(fileName_);
    (void)simulation.speed.Accept(speed_);
    return true;
}

bool DemoFileSource::ApplyConfig(const ConfigRecord& record) {
    if (!IsSimulationRecord(record)) return ParserSource::ApplyConfig(record);
    const auto& simulation = static_cast<const SimulationRecord&>(record);
    std::lock_guard lock(moduleMutex_);
    // With a file open, the position moves that file while the name waits for the next open. With
    // none open, both apply to the next one.
    if (simulation.replayPosition.active) SetPosition(simulation.replayPosition.value);
    if (simulation.demoFileName.IsActive()) SetFileName(simulation.demoFileName.GetValue().c_str());
    if (simulation.speed.active) SetSpeed(simulation.speed.value);
    return true;
}

std::vector<ParserSource::ConfigPair> DemoFileSource::ConfigPairs() const {
    auto pairs = ParserSource::ConfigPairs();
    pairs.push_back({L"Default Simulation", kConfigRecordSimulation, 0});
    return pairs;
}
