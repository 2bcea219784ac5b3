#pragma once
// The navigation core's audio player as speech output drives it: one voice archive open at
// a time, phrase texts and sound files queued for its playback thread, the volume and how
// it is applied. The player itself is built above the guidance; tests give a fake.
#include <string>

#include "foundation/components/LockedListenerList.h"

class IAudioPlayer {
public:
    // True when a playback pass starts playing, false when it has ended; called on the
    // player's thread.
    using PlaybackListeners = LockedListenerList<bool>;

    IAudioPlayer() = default;
    virtual ~IAudioPlayer() = default;
    IAudioPlayer(const IAudioPlayer&) = delete;
    IAudioPlayer& operator=(const IAudioPlayer&) = delete;

    // Opens the language's sound archive in the directory.
    [[nodiscard]] virtual bool Open(const std::wstring& directory, const std::wstring& language) = 0;
    // Queues the bracketed sound names of a phrase text ("[Beep][EOF]").
    virtual bool PlayPhrases(const std::wstring& text) = 0;
    virtual bool PlayArchiveFile(const std::wstring& archivePath, const std::wstring& entryName) = 0;
    virtual bool PlayFile(const std::wstring& filePath) = 0;
    // Stops the sound being played and drops the queue.
    virtual bool Stop() = 0;
    virtual bool Close() = 0;
    // 1: the level goes to the decoded samples instead of the device.
    virtual bool SetVolumeMode(int mode) = 0;
    virtual int GetVolumeMode() = 0;
    // Percent, 0 to 100.
    virtual bool SetVolume(int percent) = 0;
    virtual int GetVolume() = 0;

    PlaybackListeners& GetPlaybackListeners() { return playbackListeners_; }

private:
    PlaybackListeners playbackListeners_;
};
