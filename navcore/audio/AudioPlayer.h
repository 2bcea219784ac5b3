#pragma once
// The navigation core's audio player: voice phrases and sounds from the language's sound
// archive ("<language>_waves.sfs" with wave sounds, else "<language>_sound.sfs" with Ogg
// Vorbis sounds), queued and played on a playback thread of the opened archive.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/guidance/speech/IAudioPlayer.h"
#include "foundation/pointers/RefCntPtr.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/threads/RecursiveLock.h"
#include "navcore/audio/PlaybackContext.h"

class AudioPlayer final : public IAudioPlayer, public PlaybackOwner {
public:
    static constexpr const char* kStatusOk = "OK";
    static constexpr const char* kStatusNotOk = "Not OK";
    static constexpr const wchar_t* kWaveArchiveSuffix = L"_waves.sfs";
    static constexpr const wchar_t* kOggArchiveSuffix = L"_sound.sfs";
    // What Stop leaves in the queue: names no file, so the next request plays at once.
    static constexpr const wchar_t* kEndMarkerName = L"EOF.";

    AudioPlayer();
    ~AudioPlayer() override;

    [[nodiscard]] bool Open(const std::wstring& directory, const std::wstring& language) override;
    bool PlayPhrases(const std::wstring& text) override;
    bool PlayArchiveFile(const std::wstring& archivePath, const std::wstring& entryName) override;
    bool PlayFile(const std::wstring& filePath) override;
    bool Stop() override;
    bool Close() override;
    bool SetVolumeMode(int mode) override;
    int GetVolumeMode() override;
    bool SetVolume(int percent) override;
    int GetVolume() override;

    // "OK" while an archive is open, "Not OK" otherwise.
    std::string GetStatusText() const;
    bool SetOptionValue(int32_t value);

    // Of the open archive: 1 wave, 2 Ogg; 0 without one.
    int32_t GetArchiveKind() const;
    std::wstring GetArchivePath() const;
    uint32_t GetVolumeWord() const;
    const SfsArchiveMount& GetArchiveMount() const { return archiveMount_; }
    // Test tooling: sees what the passes open and read (null: nothing). Set it while no
    // pass runs.
    void SetTraceForTesting(PlaybackTrace* trace) { trace_ = trace; }
    // Test tooling: sees every phrase text handed to a player of the process, with whether it
    // was queued (false without an open archive); on the caller's thread. Empty: nothing.
    using PhraseListener = std::function<void(const std::wstring& text, bool queued)>;
    static void SetPhraseListenerForTesting(PhraseListener listener);

private:
    // PlaybackOwner, for the playback thread.
    void NotifyPlaying(bool playing) override;
    bool EnsureMounted(const std::wstring& archivePath) override;
    OggPlaybackWorker& OggWorker() override { return *oggWorker_; }
    PlaybackTrace* Trace() override { return trace_; }

    bool Queue(SoundItem item);
    bool QueuePhrases(const std::wstring& text);
    // Ends the playback thread and drops the context; the mount set stays.
    bool CloseContext();

    mutable RecursiveLock contextLock_;  // the context pointer
    std::unique_ptr<PlaybackContext> context_;
    RecursiveLock mountLock_;  // the mount set: Open and the playback thread both use it
    SfsArchiveMount archiveMount_;
    std::unique_ptr<OggPlaybackWorker> oggWorker_;
    std::atomic<PlaybackTrace*> trace_{nullptr};
};

// The factory the navigation core creates its player with; the last release deletes it.
quor::RefCntPtr<IAudioPlayer> CreateAudioPlayer();
// Makes the factory the navigation core's creator of its audio player (at start-up).
void RegisterAudioPlayerCreator();
