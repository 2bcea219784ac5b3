#pragma once
// One opened language archive of the audio player: the queue of sounds, the playback
// thread that plays them pass by pass, the read buffer and the volume settings.
#include <atomic>
#include <cstdint>
#include <deque>
#include <string>

#include "foundation/threads/CThread.h"
#include "foundation/threads/RecursiveLock.h"
#include "navcore/audio/SoundBuffer.h"
#include "navcore/audio/SoundItem.h"
#include "platform/threads/Sync.h"

class OggPlaybackWorker;
class PlaybackTrace;

constexpr int32_t kArchiveKindWave = 1;
constexpr int32_t kArchiveKindOgg = 2;
constexpr uint32_t kWaveArchiveBufferSize = 204800;
constexpr uint32_t kOggArchiveBufferSize = 24576;

// What the playback thread needs of the player that owns the context.
class PlaybackOwner {
public:
    virtual ~PlaybackOwner() = default;
    virtual void NotifyPlaying(bool playing) = 0;
    // Mounts the archive unless the process has it mounted; false when it cannot be.
    virtual bool EnsureMounted(const std::wstring& archivePath) = 0;
    virtual OggPlaybackWorker& OggWorker() = 0;
    virtual PlaybackTrace* Trace() = 0;
};

struct PlaybackContext {
    PlaybackContext(int32_t archiveKind, PlaybackOwner& playbackOwner) : kind(archiveKind), owner(&playbackOwner) {}

    std::wstring archivePath;
    CThread thread;  // its event is the stop signal
    std::deque<SoundItem> queue;
    RecursiveLock lock;  // queue, volume, volumeMode, optionValue
    platform::Event itemsEvent{true, false};
    std::atomic<bool> stopRequested{false};
    SoundBuffer buffer;
    int32_t kind;
    // Both halves the same level; full until the first SetVolume.
    uint32_t volume = 0xFFFFFFFFu;
    PlaybackOwner* owner;
    int32_t volumeMode = 0;
    int32_t optionValue = 0;

    // Appends under the lock, clears stopRequested and wakes the playback thread.
    void Queue(SoundItem item);
    // Starts the playback thread; false when the platform refuses it.
    [[nodiscard]] bool StartThread();
    // Signals the stop event and waits until the thread has ended its pass.
    void StopThread();
};

// The playback thread's loop and one playback pass (PlaybackPass.cpp).
uint32_t PlaybackThreadMain(void* context);
void RunPlaybackPass(PlaybackContext& context);
