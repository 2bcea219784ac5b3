/*
 * Plays phrases and sound files by queuing SoundItems for a playback thread. Open mounts a
 * language's wave or Ogg archive and replaces the PlaybackContext, which holds the queue, the
 * thread and the volume settings; without a context nothing can be queued or set. contextLock_
 * guards which context is current, the context's own lock its queue and settings, and mountLock_
 * the mounted archive. Where the first two are held together, contextLock_ is taken first.
 */
#include "navcore/audio/AudioPlayer.h"

#include <mutex>
#include <utility>

#include "navcore/audio/OggPlaybackWorker.h"
#include "navcore/audio/PhraseNames.h"
#include "navcore/core/CoreCreators.h"
#include "platform/files/File.h"

namespace {
constexpr uint32_t kMaxLevel = 65535;

std::mutex& PhraseListenerLock() {
    static std::mutex lock;
    return lock;
}

// To be used only with PhraseListenerLock held.
AudioPlayer::PhraseListener& PhraseListenerSlot() {
    static AudioPlayer::PhraseListener listener;
    return listener;
}
}  // namespace

// An empty listener turns the reporting off. The call waits while a listener is running, since
// PlayPhrases holds the same lock around it.
void AudioPlayer::SetPhraseListenerForTesting(PhraseListener listener) {
    std::lock_guard<std::mutex> guard(PhraseListenerLock());
    PhraseListenerSlot() = std::move(listener);
}

AudioPlayer::AudioPlayer() : oggWorker_(std::make_unique<OggPlaybackWorker>()) {}

AudioPlayer::~AudioPlayer() {
    (void)Close();
    // The worker goes before the final unmount. That unmount is needed because Close skips its own
    // when there is no context, as after an Open that mounted the archive and then failed.
    oggWorker_.reset();
    (void)archiveMount_.UnmountAll();
}

bool AudioPlayer::Open(const std::wstring& directory, const std::wstring& language) {
    if (directory.empty()) return false;
    std::wstring folder = directory;
    if (folder.back() != L'/' && folder.back() != L'\\') folder += L'\\';
    std::wstring archive = folder + language + kWaveArchiveSuffix;
    int32_t kind = kArchiveKindWave;
    // A wave archive wins over an Ogg one. When neither exists, the call returns before anything
    // has changed and the current context plays on.
    if (!platform::FileExists(archive)) {
        archive = folder + language + kOggArchiveSuffix;
        kind = kArchiveKindOgg;
        if (!platform::FileExists(archive)) return false;
    }
    {
        // Held for the exchange only: CloseContext waits for the playback thread, which could not
        // end if it were waiting in EnsureMounted for this lock.
        RecursiveLockGuard guard(mountLock_);
        (void)archiveMount_.UnmountAll();
        if (!archiveMount_.Mount(archive.c_str())) return false;
    }
    // The old context goes without unmounting: the new archive is mounted already.
    (void)CloseContext();
    // Built completely before it becomes context_. If the buffer or the thread fails, the player
    // is left without a context, because the old one is already closed.
    auto context = std::make_unique<PlaybackContext>(kind, *this);
    if (!context->buffer.Reserve(kind == kArchiveKindWave ? kWaveArchiveBufferSize : kOggArchiveBufferSize)) {
        return false;
    }
    context->archivePath = archive;
    if (!context->StartThread()) return false;
    RecursiveLockGuard guard(contextLock_);
    context_ = std::move(context);
    return true;
}

bool AudioPlayer::Queue(SoundItem item) {
    // Held until the item is in the queue, so CloseContext cannot take the context away in
    // between.
    RecursiveLockGuard guard(contextLock_);
    if (!context_) return false;
    context_->Queue(std::move(item));
    return true;
}

bool AudioPlayer::PlayPhrases(const std::wstring& text) {
    const bool queued = QueuePhrases(text);
    // By now contextLock_ is released by QueuePhrases, but the listener runs under this mutex,
    // which is not recursive: it must not call PlayPhrases or set another listener.
    std::lock_guard<std::mutex> guard(PhraseListenerLock());
    if (PhraseListenerSlot()) PhraseListenerSlot()(text, queued);
    return queued;
}

bool AudioPlayer::QueuePhrases(const std::wstring& text) {
    RecursiveLockGuard guard(contextLock_);
    if (!context_) return false;
    PlaybackContext& context = *context_;
    const std::wstring extension = context.kind == kArchiveKindWave ? L".wav" : L".ogg";
    const std::vector<std::wstring> names = PhraseFileNames(text, extension);
    {
        // One lock for the whole phrase keeps its files together in the queue, and clearing
        // stopRequested cancels an earlier Stop.
        RecursiveLockGuard queueGuard(context.lock);
        context.stopRequested = false;
        for (const std::wstring& name : names) {
            context.queue.push_back(SoundItem{context.kind, kSoundSourceArchive, context.archivePath, name});
        }
    }
    context.itemsEvent.Set();
    return true;
}

bool AudioPlayer::PlayArchiveFile(const std::wstring& archivePath, const std::wstring& entryName) {
    // The sound type follows the entry's name, not the kind of the open archive, which may differ.
    return Queue(SoundItem{SoundTypeOfName(entryName), kSoundSourceArchive, archivePath, entryName});
}

bool AudioPlayer::PlayFile(const std::wstring& filePath) {
    return Queue(SoundItem{SoundTypeOfName(filePath), kSoundSourcePlainFile, std::wstring(), filePath});
}

bool AudioPlayer::Stop() {
    RecursiveLockGuard guard(contextLock_);
    if (!context_) return false;
    PlaybackContext& context = *context_;
    context.stopRequested = true;
    context.itemsEvent.Reset();
    RecursiveLockGuard queueGuard(context.lock);
    // Whatever waits is dropped and one end marker takes its place, so repeated stops leave a
    // single marker.
    context.queue.clear();
    // Not signalled: the marker is taken together with the next request.
    context.queue.push_back(SoundItem{kSoundTypeOther, kSoundSourcePlainFile, std::wstring(), kEndMarkerName});
    return true;
}

bool AudioPlayer::CloseContext() {
    std::unique_ptr<PlaybackContext> context;
    {
        RecursiveLockGuard guard(contextLock_);
        // From here on other calls find no context and fail, and a second close returns false.
        context = std::move(context_);
    }
    if (!context) return false;
    // Outside the lock: a listener on the playback thread may still call in meanwhile.
    context->StopThread();
    return true;
}

bool AudioPlayer::Close() {
    if (!CloseContext()) return false;
    // Unmounted only after the playback thread has stopped, so the archive does not vanish under a
    // sound still playing.
    RecursiveLockGuard guard(mountLock_);
    (void)archiveMount_.UnmountAll();
    return true;
}

bool AudioPlayer::SetVolumeMode(int mode) {
    RecursiveLockGuard guard(contextLock_);
    if (!context_) return false;
    RecursiveLockGuard queueGuard(context_->lock);
    context_->volumeMode = mode;
    return true;
}

int AudioPlayer::GetVolumeMode() {
    RecursiveLockGuard guard(contextLock_);
    // 0 also stands for a missing context, so it cannot be told from mode 0.
    if (!context_) return 0;
    RecursiveLockGuard queueGuard(context_->lock);
    return context_->volumeMode;
}

bool AudioPlayer::SetVolume(int percent) {
    RecursiveLockGuard guard(contextLock_);
    // A percentage out of range is refused, not clamped, and the volume stays as it was.
    if (!context_ || percent < 0 || percent > 100) return false;
    // Multiplying first keeps the precision, and the largest product, 6553500, fits in 32 bits. 50
    // percent gives 32767.
    uint32_t level = static_cast<uint32_t>(percent) * kMaxLevel / 100;
    if (level > kMaxLevel) level = kMaxLevel;
    RecursiveLockGuard queueGuard(context_->lock);
    // The same level fills both 16-bit halves: 50 percent is stored as 0x7FFF7FFF.
    context_->volume = level | (level << 16);
    return true;
}

int AudioPlayer::GetVolume() {
    const uint32_t word = GetVolumeWord();
    // SetVolume's division cuts off up to 99 hundredths of a level, and the 128 makes up for it.
    // For 32767, 3276700 / 65535 would give 49, while 3276828 / 65535 gives 50, the percentage
    // that was set.
    return static_cast<int>(((word & 0xFFFFu) * 100 + 128) / kMaxLevel);
}

uint32_t AudioPlayer::GetVolumeWord() const {
    RecursiveLockGuard guard(contextLock_);
    if (!context_) return 0;
    RecursiveLockGuard queueGuard(context_->lock);
    return context_->volume;
}

std::string AudioPlayer::GetStatusText() const {
    RecursiveLockGuard guard(contextLock_);
    // The text tells only whether a context exists, not whether a sound is playing.
    return context_ ? kStatusOk : kStatusNotOk;
}

bool AudioPlayer::SetOptionValue(int32_t value) {
    RecursiveLockGuard guard(contextLock_);
    if (!context_) return false;
    RecursiveLockGuard queueGuard(context_->lock);
    context_->optionValue = value;
    return true;
}

int32_t AudioPlayer::GetArchiveKind() const {
    RecursiveLockGuard guard(contextLock_);
    return context_ ? context_->kind : 0;
}

std::wstring AudioPlayer::GetArchivePath() const {
    RecursiveLockGuard guard(contextLock_);
    return context_ ? context_->archivePath : std::wstring();
}

void AudioPlayer::NotifyPlaying(bool playing) { GetPlaybackListeners().Notify(playing); }

bool AudioPlayer::EnsureMounted(const std::wstring& archivePath) {
    RecursiveLockGuard guard(mountLock_);
    // Check and mount share one lock, so two callers cannot exchange archives between them.
    // Another path replaces the mounted archive, and if its mount fails, none stays mounted.
    if (archiveMount_.IsMounted(archivePath)) return true;
    (void)archiveMount_.UnmountAll();
    return archiveMount_.Mount(archivePath.c_str());
}

quor::RefCntPtr<IAudioPlayer> CreateAudioPlayer() {
    // With nothrow, a failed allocation of the player gives a null pointer; the worker made in its
    // constructor can still throw.
    return quor::RefCntPtr<IAudioPlayer>(new (std::nothrow) AudioPlayer());
}

void RegisterAudioPlayerCreator() {
    SetAudioPlayerCreator([](const CoreCreators::Link&) { return CreateAudioPlayer(); });
}
