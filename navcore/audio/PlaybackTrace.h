#pragma once
// Test tooling: what a playback pass opens and reads, seen from outside the player.
#include <cstdint>
#include <string>

struct SoundItem;

class PlaybackTrace {
public:
    virtual ~PlaybackTrace() = default;
    // Every file the pass tries to open for an item (also the look-ahead at the next one).
    virtual void Opened(const SoundItem& item, const std::wstring& path, bool opened) = 0;
    // Every chunk read, with the read buffer's size at that moment.
    virtual void ChunkRead(uint32_t bytes, uint32_t bufferSize) = 0;
};
