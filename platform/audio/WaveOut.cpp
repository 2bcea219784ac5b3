/*
 * Lets callers queue headers on handles, renders them through one mixer into the current sink, and
 * marks finished headers done. The state sits in one WaveOutState behind one mutex, which
 * functions with Locked in their name expect to be held. In realtime pacing output is a debt to
 * the clock: CatchUpLocked renders the frames due since the epoch, called by the mixer thread each
 * period and by calls such as waveOutPause before they change anything. In instant pacing
 * waveOutWrite renders by itself. A header goes through prepare, write, done and unprepare.
 */
#include "platform/audio/WaveOut.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/AudioSink.h"
#include "platform/audio/DeviceVolume.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullSink.h"
#include "platform/audio/WaveFormat.h"
#include "platform/audio/WaveHeader.h"
#include "platform/threads/Sync.h"
#include "platform/time/Clock.h"
#include "platform/time/WaitCore.h"

namespace platform {

// One open output. The mixer owns the voice and the caller owns the event, so neither is freed
// with this record.
struct WaveOutHandle {
    uint32_t device = 0;
    MixerVoice* voice = nullptr;
    Event* callback = nullptr;
    uintptr_t instance = 0;
    uint32_t volume = 0xFFFFFFFFu;
};

namespace {

constexpr uint32_t kDefaultVolume = 0xFFFFFFFFu;
constexpr uint32_t kPeriodMs = 10;
constexpr size_t kChunkFrames = kMixRate / 100;  // 10 ms: idle is noticed within a chunk

struct WaveOutState {
    WaveOutState() {
        // The wait machinery must outlive the mixer thread joined in our destructor.
        (void)detail::State();
    }
    ~WaveOutState() {
        {
            // Set under the mutex the thread reads it with. The mutex is free again before the
            // join, or the thread could not get it to leave.
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.Set();
        if (thread.joinable()) thread.join();
    }

    std::mutex mutex;
    Mixer mixer;
    std::map<WaveOutHandle*, std::unique_ptr<WaveOutHandle>> handles;
    std::unique_ptr<AudioSink> sink = std::make_unique<NullSink>();
    WavePacing pacing = WavePacing::Realtime;
    uint32_t deviceCount = 1;
    // Volume words of the devices; device 0's low word lives in the device volume cell.
    std::vector<uint32_t> deviceVolumes = std::vector<uint32_t>(1, kDefaultVolume);
    uint64_t epochMs = 0;          // clock time at which the mixer last started from idle
    uint64_t renderedFrames = 0;   // frames mixed since epochMs
    std::vector<int16_t> buffer = std::vector<int16_t>(2 * kChunkFrames);
    Event wake{false, false};
    std::thread thread;
    bool stop = false;
};

WaveOutState& S() {
    static WaveOutState state;
    return state;
}

// Looks the value up without dereferencing it, so one that is no open handle just gives null.
WaveOutHandle* Find(WaveOutState& s, HWaveOut handle) {
    auto it = s.handles.find(handle);
    return it == s.handles.end() ? nullptr : it->second.get();
}

// Marks a handle's headers done and wakes whoever waits for them.
void FinishLocked(const std::vector<WaveHeader*>& finished, Event* callback) {
    // The flag goes first, so a waiter that the event wakes finds its header done.
    for (WaveHeader* h : finished) UpdateWaveHeaderFlags(*h, kWaveHeaderDone, kWaveHeaderInQueue);
    if (!finished.empty() && callback) callback->Set();
}

void UpdateDeviceGainsLocked(WaveOutState& s) {
    for (uint32_t d = 0; d < s.deviceVolumes.size(); ++d) {
        // Device 0 is read from the shared cell on each render, so SetDeviceVolume takes effect
        // without a call here.
        const uint32_t word = d == 0 ? GetDeviceVolume() : s.deviceVolumes[d];
        s.mixer.SetDeviceGain(d, GainOfVolume(word));
    }
}

// Mixes up to `frames` frames into the sink, stopping early once nothing plays.
void RenderLocked(WaveOutState& s, uint64_t frames) {
    UpdateDeviceGainsLocked(s);
    // The finished list does not say whose each header was. Nothing is queued during the render,
    // so a handle whose count dropped has finished at least one.
    std::vector<std::pair<WaveOutHandle*, size_t>> before;
    for (auto& [key, h] : s.handles) before.emplace_back(h.get(), h->voice->QueuedCount());
    std::vector<WaveHeader*> finished;
    while (frames > 0 && s.mixer.Active()) {
        const size_t n = s.mixer.Render(s.buffer.data(), static_cast<size_t>(std::min<uint64_t>(frames, kChunkFrames)),
                                        finished);
        s.sink->Write(s.buffer.data(), n);
        s.renderedFrames += n;
        frames -= n;
    }
    if (finished.empty()) return;
    for (WaveHeader* header : finished) UpdateWaveHeaderFlags(*header, kWaveHeaderDone, kWaveHeaderInQueue);
    // Each handle's callback hears of its own headers only.
    for (auto& [h, queued] : before) {
        if (h->callback && h->voice->QueuedCount() < queued) h->callback->Set();
    }
}

// Brings realtime output up to the clock's present, so every change of state takes
// effect at the moment it is made.
void CatchUpLocked(WaveOutState& s) {
    if (s.pacing != WavePacing::Realtime) return;
    const uint64_t now = MonotonicMs();
    // While nothing plays, or all is paused, the epoch follows the clock; otherwise the silent
    // time would be owed as frames to the next sound.
    if (!s.mixer.Active()) {
        s.epochMs = now;
        s.renderedFrames = 0;
        return;
    }
    // 25 ms after the epoch 1102 frames are due; with 882 rendered, 220 follow. Counting from the
    // epoch keeps rounding from adding up.
    const uint64_t due = (now - s.epochMs) * kMixRate / 1000;
    if (due > s.renderedFrames) RenderLocked(s, due - s.renderedFrames);
    if (!s.mixer.Active()) {
        s.epochMs = now;
        s.renderedFrames = 0;
    }
}

// Body of the one mixer thread: catch up, sleep to the next period, repeat until stop. It sleeps
// without the mutex so that callers can get in, and without a timeout when nothing plays or pacing
// is instant, until wake is set.
void MixerThread() {
    WaveOutState& s = S();
    std::unique_lock lock(s.mutex);
    for (;;) {
        if (s.stop) return;
        CatchUpLocked(s);
        // Periods count from the start of output, not from whenever this thread last
        // woke: a sound then ends on the period its duration reaches, never one late.
        uint32_t timeout = kInfinite;
        if (s.pacing == WavePacing::Realtime && s.mixer.Active()) {
            // 23 ms after the epoch this gives 7 ms, and on a boundary the full 10, so it is never
            // zero.
            timeout = kPeriodMs - static_cast<uint32_t>((MonotonicMs() - s.epochMs) % kPeriodMs);
        }
        lock.unlock();
        (void)WaitForSingleObject(&s.wake, timeout);
        lock.lock();
    }
}

void StartThreadLocked(WaveOutState& s) {
    // Started by the first open and kept until exit; it blocks on the mutex until that open
    // returns.
    if (!s.thread.joinable()) s.thread = std::thread(MixerThread);
}

}  // namespace

uint32_t waveOutGetNumDevs() {
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    return s.deviceCount;
}

// Checks run before anything is created, so a refused call leaves no voice behind and *handle
// untouched. The event behind callback must outlive the handle.
uint32_t waveOutOpen(HWaveOut* handle, uint32_t deviceId, const WaveFormat* format, uintptr_t callback,
                     uintptr_t instance, uint32_t flags) {
    if (!handle || !format) return kMmInvalidParam;
    const uint32_t type = flags & kCallbackTypeMask;
    if (type != kCallbackNull && type != kCallbackEvent) return kMmInvalidFlag;
    if (type == kCallbackEvent && callback == 0) return kMmInvalidParam;
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    if (deviceId >= s.deviceCount) return kMmBadDeviceId;
    if (const uint32_t check = CheckWaveFormat(*format); check != kMmNoError) return check;
    auto created = std::make_unique<WaveOutHandle>();
    created->device = deviceId;
    created->voice = s.mixer.AddVoice(*format, deviceId);
    created->callback = type == kCallbackEvent ? reinterpret_cast<Event*>(callback) : nullptr;
    created->instance = instance;
    WaveOutHandle* h = created.get();
    s.handles.emplace(h, std::move(created));
    StartThreadLocked(s);
    *handle = h;
    return kMmNoError;
}

uint32_t waveOutClose(HWaveOut handle) {
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    CatchUpLocked(s);
    WaveOutHandle* h = Find(s, handle);
    if (!h) return kMmInvalidHandle;
    // A handle with queued headers, even paused ones, stays open; waveOutReset empties it first.
    if (h->voice->HasQueued()) return kWaveErrStillPlaying;
    s.mixer.RemoveVoice(h->voice);
    s.handles.erase(handle);
    return kMmNoError;
}

uint32_t waveOutPrepareHeader(HWaveOut handle, WaveHeader* header, uint32_t headerSize) {
    if (!header || headerSize == 0) return kMmInvalidParam;
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    if (!Find(s, handle)) return kMmInvalidHandle;
    UpdateWaveHeaderFlags(*header, kWaveHeaderPrepared, 0);
    return kMmNoError;
}

uint32_t waveOutUnprepareHeader(HWaveOut handle, WaveHeader* header, uint32_t headerSize) {
    if (!header || headerSize == 0) return kMmInvalidParam;
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    CatchUpLocked(s);
    WaveOutHandle* h = Find(s, handle);
    if (!h) return kMmInvalidHandle;
    if (h->voice->IsQueued(header)) return kWaveErrStillPlaying;
    UpdateWaveHeaderFlags(*header, 0, kWaveHeaderPrepared);
    return kMmNoError;
}

uint32_t waveOutWrite(HWaveOut handle, WaveHeader* header, uint32_t headerSize) {
    if (!header || headerSize == 0) return kMmInvalidParam;
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    // If nothing plays this moves the epoch to now, so a header queued below starts now.
    CatchUpLocked(s);
    WaveOutHandle* h = Find(s, handle);
    if (!h) return kMmInvalidHandle;
    const uint32_t flags = LoadWaveHeaderFlags(*header);
    if (!(flags & kWaveHeaderPrepared)) return kWaveErrUnprepared;
    if (h->voice->IsQueued(header)) return kWaveErrStillPlaying;
    if (!header->data && header->bufferLength != 0) return kMmInvalidParam;
    // With 4-byte frames, 3 bytes hold no whole frame. Queued alone, such a header would never
    // make the voice active and so never finish.
    if (header->bufferLength < h->voice->Format().blockAlign) {
        // Nothing to play: done at once, the buffer never read.
        UpdateWaveHeaderFlags(*header, kWaveHeaderDone, kWaveHeaderInQueue);
        if (h->callback) h->callback->Set();
        return kMmNoError;
    }
    // Done is cleared before queueing, because instant pacing sets it again within this call.
    UpdateWaveHeaderFlags(*header, kWaveHeaderInQueue, kWaveHeaderDone);
    const bool wasActive = s.mixer.Active();
    h->voice->Queue(header);
    // Other playing voices advance too, as rendering covers the whole mixer. A paused voice is not
    // active, so its header stays queued.
    if (s.pacing == WavePacing::Instant) {
        UpdateDeviceGainsLocked(s);
        while (h->voice->Active()) RenderLocked(s, kChunkFrames);
        return kMmNoError;
    }
    if (!wasActive) CatchUpLocked(s);  // restarts the epoch at this moment
    s.wake.Set();
    return kMmNoError;
}

uint32_t waveOutPause(HWaveOut handle) {
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    CatchUpLocked(s);
    WaveOutHandle* h = Find(s, handle);
    if (!h) return kMmInvalidHandle;
    // The voice keeps its position, so waveOutRestart goes on from the same source frame.
    h->voice->SetPaused(true);
    return kMmNoError;
}

uint32_t waveOutRestart(HWaveOut handle) {
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    CatchUpLocked(s);
    WaveOutHandle* h = Find(s, handle);
    if (!h) return kMmInvalidHandle;
    const bool wasActive = s.mixer.Active();
    h->voice->SetPaused(false);
    if (!wasActive) CatchUpLocked(s);
    s.wake.Set();
    return kMmNoError;
}

// Empties the handle at once: every queued header is marked done, played or not, and a pause is
// lifted.
uint32_t waveOutReset(HWaveOut handle) {
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    CatchUpLocked(s);
    WaveOutHandle* h = Find(s, handle);
    if (!h) return kMmInvalidHandle;
    std::vector<WaveHeader*> taken;
    h->voice->TakeAll(taken);
    h->voice->SetPaused(false);
    FinishLocked(taken, h->callback);
    return kMmNoError;
}

uint32_t waveOutGetVolume(HWaveOut handle, uint32_t* volume) {
    if (!volume) return kMmInvalidParam;
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    if (WaveOutHandle* h = Find(s, handle)) {
        *volume = h->volume;
        return kMmNoError;
    }
    // A value that is no open handle counts as a device number, so null means device 0.
    const uintptr_t device = reinterpret_cast<uintptr_t>(handle);
    if (device >= s.deviceCount) return kMmInvalidHandle;
    uint32_t word = s.deviceVolumes[device];
    // The cell supplies the low half: with 0x8000 there and the word at full this gives
    // 0xFFFF8000.
    if (device == 0) word = (word & 0xFFFF0000u) | GetDeviceVolume();
    *volume = word;
    return kMmNoError;
}

uint32_t waveOutSetVolume(HWaveOut handle, uint32_t volume) {
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    CatchUpLocked(s);
    if (WaveOutHandle* h = Find(s, handle)) {
        h->volume = volume;
        h->voice->SetGain(GainOfVolume(volume));
        return kMmNoError;
    }
    const uintptr_t device = reinterpret_cast<uintptr_t>(handle);
    if (device >= s.deviceCount) return kMmInvalidHandle;
    s.deviceVolumes[device] = volume;
    if (device == 0) SetDeviceVolume(static_cast<uint16_t>(volume & 0xFFFFu));
    return kMmNoError;
}

void SetWaveOutDeviceCount(uint32_t count) {
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    s.deviceCount = count;
    // Devices that remain keep their volume and new ones start at full. One entry stays even for a
    // count of 0, so device 0's gain is still refreshed.
    s.deviceVolumes.resize(std::max<uint32_t>(count, 1), kDefaultVolume);
}

void SetWavePacing(WavePacing pacing) {
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    CatchUpLocked(s);
    s.pacing = pacing;
    // A fresh epoch, so time spent in instant pacing is not owed as frames.
    s.epochMs = MonotonicMs();
    s.renderedFrames = 0;
    s.wake.Set();
}

WavePacing GetWavePacing() {
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    return s.pacing;
}

std::unique_ptr<AudioSink> SetAudioSink(std::unique_ptr<AudioSink> sink) {
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    CatchUpLocked(s);
    if (!sink) sink = std::make_unique<NullSink>();
    // Frames due so far went to the old sink in the catch-up; the caller now owns that sink.
    std::swap(s.sink, sink);
    return sink;
}

// Ends the oldest header by hand, played or not, and what is left plays from its own start. False
// for an unknown handle or an empty queue.
bool WaveOutCompleteNext(HWaveOut handle) {
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    WaveOutHandle* h = Find(s, handle);
    if (!h) return false;
    WaveHeader* header = h->voice->TakeFront();
    if (!header) return false;
    FinishLocked({header}, h->callback);
    return true;
}

void CatchUpWaveOut() {
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    CatchUpLocked(s);
}

std::vector<uint32_t> WaveOutOpenVolumes() {
    WaveOutState& s = S();
    std::lock_guard lock(s.mutex);
    std::vector<uint32_t> volumes;
    // In order of handle address, not of opening.
    for (const auto& [key, h] : s.handles) volumes.push_back(h->volume);
    return volumes;
}

// Returns the output to its starting state. Queued headers are marked done so that waiters are
// released, and all handles become invalid. The thread keeps running and the device volume cell
// keeps its level.
void ResetWaveOut() {
    WaveOutState& s = S();
    {
        std::lock_guard lock(s.mutex);
        for (auto& [key, h] : s.handles) {
            std::vector<WaveHeader*> taken;
            h->voice->TakeAll(taken);
            FinishLocked(taken, h->callback);
            s.mixer.RemoveVoice(h->voice);
        }
        s.handles.clear();
        s.pacing = WavePacing::Realtime;
        s.deviceCount = 1;
        s.deviceVolumes.assign(1, kDefaultVolume);
        s.sink = std::make_unique<NullSink>();
        s.epochMs = MonotonicMs();
        s.renderedFrames = 0;
    }
    // The mixer leaves its timed wait at once: left there it would carry the wait over to
    // the next clock installed and count among that clock's waiters.
    s.wake.Set();
}

}  // namespace platform
