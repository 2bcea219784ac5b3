#include <algorithm>
#include <memory>
#include <utility>

#include "foundation/files/IDataFile.h"
#include "foundation/files/SfsFile.h"
#include "foundation/files/Win32File.h"
#include "navcore/audio/OggPlaybackWorker.h"
#include "navcore/audio/PlaybackContext.h"
#include "navcore/audio/PlaybackTrace.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/WaveOut.h"

namespace {

constexpr uint32_t kItemWaitMs = 500;
// The read-only open of the file interface: read, share read, open existing, sequential.
constexpr uint32_t kOpenRead[4] = {0, 1, 2, 1};

platform::HWaveOut DeviceZero() { return reinterpret_cast<platform::HWaveOut>(0); }

std::unique_ptr<IDataFile> OpenSound(PlaybackContext& context, const SoundItem& item, const std::wstring& path) {
    std::unique_ptr<IDataFile> file;
    bool opened = false;
    if (item.source == kSoundSourceArchive) {
        if (context.owner->EnsureMounted(item.archivePath)) {
            file = std::make_unique<SfsFile>();
            opened = file->Open(path, kOpenRead[0], kOpenRead[1], kOpenRead[2], kOpenRead[3]);
        }
    } else {
        file = std::make_unique<Win32File>();
        opened = file->Open(path, kOpenRead[0], kOpenRead[1], kOpenRead[2], kOpenRead[3]);
    }
    if (PlaybackTrace* trace = context.owner->Trace()) trace->Opened(item, path, opened);
    if (!opened) file.reset();
    return file;
}

enum class SoundEnd {
    Played,   // the pass goes on (or ends as detected)
    AtOnce,   // read failure, stop before a chunk, or an item of type 0
};

// Reads the open file chunk by chunk and plays it.
SoundEnd PlayChunks(PlaybackContext& context, const SoundItem& item, IDataFile& file, uint32_t size) {
    OggPlaybackWorker& ogg = context.owner->OggWorker();
    const bool isOgg = item.type == kSoundTypeOgg;
    uint32_t volume = 0;
    int32_t mode = 0;
    {
        RecursiveLockGuard guard(context.lock);
        volume = context.volume;
        mode = context.volumeMode;
    }
    uint32_t left = size;
    bool first = true;
    SoundEnd end = SoundEnd::Played;
    for (;;) {
        const uint32_t want = std::min(left, SoundChunkSize(item.type, size, first));
        if (!context.buffer.Reserve(want)) {
            end = SoundEnd::AtOnce;
            break;
        }
        const uint32_t got = want == 0 ? 0 : file.Read(context.buffer.Data(), want);
        if (PlaybackTrace* trace = context.owner->Trace()) trace->ChunkRead(got, context.buffer.Size());
        if (got != want) {
            (void)platform::SoundPlayer::Beep();
            end = SoundEnd::AtOnce;
            break;
        }
        if (context.stopRequested) {
            end = SoundEnd::AtOnce;
            break;
        }
        if (isOgg) {
            if (first) (void)ogg.Begin(context.buffer.Data(), want, size, mode == 1 ? volume : 0);
            (void)ogg.Feed(context.buffer.Data(), want);
        } else {
            (void)platform::SoundPlayer::PlayImage(context.buffer.Data(), want);
        }
        first = false;
        left -= want;
        if (context.stopRequested || left == 0) break;
    }
    // Also after an early end, so that the device closes after what was handed over.
    if (isOgg && !first) ogg.Finish();
    return end;
}

struct TakenItem {
    SoundItem item;
    bool haveNext = false;
    SoundItem next;
};

// Under the lock: the first item out of the queue, and a look at the one after it.
bool TakeItem(PlaybackContext& context, TakenItem& out) {
    RecursiveLockGuard guard(context.lock);
    if (context.queue.empty()) return false;
    out.item = std::move(context.queue.front());
    context.queue.pop_front();
    out.haveNext = !context.queue.empty();
    if (out.haveNext) out.next = context.queue.front();
    return true;
}

struct PassState {
    bool endDetected = false;
    bool endedAtOnce = false;
    bool playedOgg = false;
};

// One item of the pass; false when the pass ends after it.
bool PlayItem(PlaybackContext& context, PassState& pass) {
    TakenItem taken;
    if (!TakeItem(context, taken)) return false;
    const SoundItem& item = taken.item;
    // An item without name would open nothing, yet stay for every later pass.
    if (item.name.empty()) return true;
    const std::wstring path = SoundItemPath(item.source, item.archivePath, item.name);
    std::unique_ptr<IDataFile> file = OpenSound(context, item, path);
    if (taken.haveNext) {
        // The next item is looked for where this one lay.
        SoundItem probe = item;
        probe.name = taken.next.name;
        const std::wstring nextPath = SoundItemPath(item.source, item.archivePath, probe.name);
        const bool nextOpens = OpenSound(context, probe, nextPath) != nullptr;
        pass.endDetected = file != nullptr && !nextOpens;
    } else {
        pass.endDetected = file != nullptr;
    }
    if (!file) return !pass.endDetected;
    const uint32_t size = file->GetSize();
    if (size == kDataFileSizeFailed) return !pass.endDetected;
    if (item.type == kSoundTypeOther) {
        pass.endedAtOnce = true;
        return false;
    }
    pass.playedOgg = pass.playedOgg || item.type == kSoundTypeOgg;
    if (PlayChunks(context, item, *file, size) == SoundEnd::AtOnce) {
        pass.endedAtOnce = true;
        return false;
    }
    return !pass.endDetected;
}

}  // namespace

void PlaybackContext::Queue(SoundItem item) {
    {
        RecursiveLockGuard guard(lock);
        stopRequested = false;
        queue.push_back(std::move(item));
    }
    itemsEvent.Set();
}

bool PlaybackContext::StartThread() { return thread.Start(&PlaybackThreadMain, this); }

void PlaybackContext::StopThread() {
    thread.GetEvent().Set();
    thread.Join();
}

void RunPlaybackPass(PlaybackContext& context) {
    uint32_t saved = 0;
    bool setDevice = false;
    bool anyQueued = false;
    {
        RecursiveLockGuard guard(context.lock);
        setDevice = context.volumeMode == 0 || context.kind == kArchiveKindWave;
        if (setDevice) {
            setDevice = platform::waveOutGetVolume(DeviceZero(), &saved) == platform::kMmNoError;
            if (setDevice) (void)platform::waveOutSetVolume(DeviceZero(), context.volume);
        }
        anyQueued = !context.queue.empty();
    }
    if (anyQueued) context.owner->NotifyPlaying(true);
    PassState pass;
    while (PlayItem(context, pass)) {
    }
    if (context.kind == kArchiveKindOgg && pass.endDetected && !pass.endedAtOnce && pass.playedOgg) {
        (void)context.owner->OggWorker().WaitForEnd();
    }
    {
        RecursiveLockGuard guard(context.lock);
        // Nothing left: the thread sleeps until the next request instead of running
        // empty passes.
        if (context.queue.empty()) context.itemsEvent.Reset();
        if (setDevice) (void)platform::waveOutSetVolume(DeviceZero(), saved);
    }
    // Every pass that said it started says that it ended, however it ended.
    if (anyQueued) context.owner->NotifyPlaying(false);
}

uint32_t PlaybackThreadMain(void* argument) {
    auto& context = *static_cast<PlaybackContext*>(argument);
    platform::Waitable* const waits[2] = {&context.itemsEvent, &context.thread.GetEvent()};
    for (;;) {
        // The stop signal is waited for with the items, so Close need not wait out the
        // item wait; pending items still come first.
        const uint32_t woke = platform::WaitForMultipleObjects(2, waits, false, kItemWaitMs);
        if (woke == platform::kWaitObject0 + 1) break;
        if (woke != platform::kWaitObject0) {
            if (platform::WaitForSingleObject(&context.thread.GetEvent(), 0) == platform::kWaitObject0) break;
            continue;
        }
        bool silent = false;
        {
            RecursiveLockGuard guard(context.lock);
            silent = context.volume == 0;
            if (silent) {
                context.queue.clear();
                context.itemsEvent.Reset();
            }
        }
        if (!silent) RunPlaybackPass(context);
    }
    return 0;
}
