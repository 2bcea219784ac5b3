/*
 * Runs one reader thread that moves bytes from the device through the splitter into two queues,
 * which other threads empty through ReadRds and the sentence readers. Open prepares all shared
 * state before it starts the thread, and Close stops and joins the thread before it releases the
 * device, so the loop can use the device without taking the lock. Flags and the last tick are
 * atomics, written by the reader and turned into status and health on request. Tuning only records
 * what was asked, since no command goes to the device.
 */
#include "engine/tmc/device/GpsTmcReceiver.h"

#include <new>
#include <utility>

#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/rds/TunerInput.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "platform/time/Clock.h"

namespace {

constexpr int kErrorDeviceNotOpened = 12;
constexpr int kErrorNoReader = 13;
constexpr int kSeverityErrorDevice = 2;
constexpr int32_t kReadChunkBytes = 512;

}  // namespace

GpsTmcReceiver::GpsTmcReceiver()
    : stopEvent_(true, false),
      sentences_(std::make_shared<GpsTmcSentenceChannel>()),
      splitter_(sentences_->queue, rds_) {}

GpsTmcReceiver::~GpsTmcReceiver() { Close(); }

bool GpsTmcReceiver::Open(const std::wstring& name, uint32_t baud) {
    RecursiveLockGuard guard(lock_);
    if (device_) return false;
    std::unique_ptr<GpsTmcDevice> device = GpsTmcDevice::ForName(name);
    if (!device->Open(name, baud)) {
        SetThreadErrorInfo(errc::kTrafficMessages, kErrorDeviceNotOpened, kSeverityErrorDevice,
                           L"GPS-TMC receiver not opened", name.c_str(), __LINE__);
        return false;
    }
    device_ = std::move(device);
    // Leftovers of an earlier session go before the thread exists: old lines, half a line,
    // reception flags and the stop signal, which would end the new loop at once.
    sentences_->queue.Clear();
    rds_.Clear();
    splitter_.Reset();
    rdsSeen_.store(false);
    rdsSinceTune_.store(false);
    stop_.store(false);
    stopEvent_.Reset();
    sentences_->open.store(true);
    reader_ = platform::CreateThread(&GpsTmcReceiver::ReaderMain, this);
    if (!reader_) {
        // Without a reader the open is undone, so that IsOpen is false again and a later Open can
        // succeed.
        sentences_->open.store(false);
        device_->Close();
        device_.reset();
        SetThreadErrorInfo(errc::kTrafficMessages, kErrorNoReader, kSeverityErrorDevice,
                           L"GPS-TMC reader not started", name.c_str(), __LINE__);
        return false;
    }
    return true;
}

void GpsTmcReceiver::Close() {
    RecursiveLockGuard guard(lock_);
    if (!device_) return;
    // Readers are turned away first. The stop flag is set before the event and Cancel, so a loop
    // woken by either finds it at its next test.
    sentences_->open.store(false);
    stop_.store(true);
    stopEvent_.Set();
    device_->Cancel();
    (void)platform::WaitForSingleObject(reader_.get(), platform::kInfinite);
    reader_.reset();
    device_->Close();
    device_.reset();
    sentences_->queue.Clear();
    rds_.Clear();
    rdsSeen_.store(false);
    rdsSinceTune_.store(false);
}

int32_t GpsTmcReceiver::ReadRds(uint8_t* buffer, int32_t maximum) {
    if (!IsOpen()) return -1;
    return rds_.Read(buffer, maximum);
}

int32_t GpsTmcReceiver::ReadSentences(uint8_t* buffer, int32_t capacity) {
    return GpsTmcSentenceReader(sentences_).Read(buffer, capacity);
}

std::unique_ptr<GpsTmcByteSource> GpsTmcReceiver::Clone() const {
    // The clone shares ownership of the channel, not of the receiver, so it may outlive the
    // receiver and then reads 0. Null when memory runs out.
    return std::unique_ptr<GpsTmcByteSource>(new (std::nothrow) GpsTmcSentenceReader(sentences_));
}

bool GpsTmcReceiver::Tune(int32_t command, int32_t value) {
    // A rejected frequency leaves no trace: it is neither recorded nor remembered, and the
    // reception flag stays as it was.
    if (command == kTuneToFrequency && !IsTunableFrequency(value)) return false;
    RecursiveLockGuard guard(lock_);
    tuneRequests_.push_back({command, value});
    if (command == kTuneToFrequency) lastFrequency_.store(value);
    rdsSinceTune_.store(false);
    return true;
}

int32_t GpsTmcReceiver::Retune() {
    RecursiveLockGuard guard(lock_);
    // Counts the request and makes HasRdsData wait for a new group; the frequency returned is the
    // last one accepted by Tune, or 0 if there was none.
    ++retunes_;
    rdsSinceTune_.store(false);
    return lastFrequency_.load();
}

int32_t GpsTmcReceiver::GetStatus() { return RdsFresh() ? 2 : 1; }

int32_t GpsTmcReceiver::GetRdsHealth() { return RdsFresh() ? tmc::kGpsTmcGoodHealth : 0; }

std::vector<GpsTmcReceiver::TuneRequest> GpsTmcReceiver::TuneRequests() const {
    RecursiveLockGuard guard(lock_);
    return tuneRequests_;
}

int GpsTmcReceiver::RetuneCount() const {
    RecursiveLockGuard guard(lock_);
    return retunes_;
}

uint32_t GpsTmcReceiver::ReaderMain(void* self) {
    static_cast<GpsTmcReceiver*>(self)->ReadLoop();
    return 0;
}

void GpsTmcReceiver::ReadLoop() {
    uint8_t buffer[kReadChunkBytes];
    while (!stop_.load()) {
        const int32_t count = device_->Read(buffer, kReadChunkBytes);
        if (count > 0) {
            // Only complete RDS groups count as reception; GPS sentences alone leave the status
            // unchanged.
            if (splitter_.Feed(buffer, static_cast<size_t>(count)) > 0) {
                // The tick is stored before the flag, so whoever sees the flag set also finds a
                // valid tick.
                lastRdsTick_.store(platform::GetTickCount());
                rdsSeen_.store(true);
                rdsSinceTune_.store(true);
            }
        } else if (count < 0) {
            // A line that failed (a pulled adapter) is tried again after a pause.
            (void)platform::WaitForSingleObject(&stopEvent_, kFailurePauseMs);
        }
    }
}

bool GpsTmcReceiver::RdsFresh() const {
    // Unsigned subtraction survives the wrap of the tick counter: from 0xFFFFFF00 to 0x100 gives
    // 512 ms, still fresh.
    return IsOpen() && rdsSeen_.load() && platform::GetTickCount() - lastRdsTick_.load() < tmc::kRdsFreshMs;
}
