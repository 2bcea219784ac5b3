/*
 * Works out the length of one read from the sound's type, the file's size and its place in the
 * file.
 */
#include "navcore/audio/SoundBuffer.h"

#include <algorithm>

#include "navcore/audio/SoundItem.h"

namespace {
constexpr uint32_t kSmallOggChunk = 4096;
constexpr uint32_t kLargeOggChunk = 20480;
constexpr uint32_t kSmallChunksAbove = 102400;
}  // namespace

uint32_t SoundChunkSize(int32_t type, uint32_t fileSize, bool firstChunk) {
    if (type != kSoundTypeOgg) return fileSize;
    uint32_t chunk = fileSize;
    if (fileSize > kSmallChunksAbove) {
        chunk = kSmallOggChunk;
    } else if (fileSize > kLargeOggChunk) {
        chunk = kLargeOggChunk;
    }
    // An Ogg file of 150000 bytes starts with 20480 bytes and goes on in steps of 4096.
    if (firstChunk) chunk = std::max(chunk, std::min(fileSize, kLargeOggChunk));
    return chunk;
}
