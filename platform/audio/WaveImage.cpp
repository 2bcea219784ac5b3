#include "platform/audio/WaveImage.h"

#include <cstring>

#include "platform/ByteReader.h"
#include "platform/audio/WaveOut.h"

namespace platform {

namespace {
constexpr size_t kMinFmtBytes = 16;

bool ReadTag(ByteReader& r, const char* expected) {
    const uint8_t* tag = r.Take(4);
    return tag && std::memcmp(tag, expected, 4) == 0;
}
}  // namespace

bool ReadWaveImage(const uint8_t* data, size_t size, WaveImage& image) {
    ByteReader top(data, size);
    uint32_t riffSize = 0;
    if (!ReadTag(top, "RIFF") || !top.ReadU32LE(riffSize) || !ReadTag(top, "WAVE")) return false;
    // The RIFF size may not claim more than there is; trailing bytes after it are ignored.
    if (riffSize < 4 || riffSize > top.Size() - 8) return false;
    ByteReader r = top.Sub(12, riffSize - 4);
    WaveFormat format;
    bool haveFormat = false;
    while (r.Remaining() >= 8) {
        const uint8_t* id = r.Take(4);
        uint32_t chunkSize = 0;
        if (!id || !r.ReadU32LE(chunkSize)) return false;
        if (chunkSize > r.Remaining()) return false;
        ByteReader chunk = r.Sub(r.Position(), chunkSize);
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (chunkSize < kMinFmtBytes) return false;
            if (!chunk.ReadU16LE(format.formatTag) || !chunk.ReadU16LE(format.channels) ||
                !chunk.ReadU32LE(format.samplesPerSec) || !chunk.ReadU32LE(format.avgBytesPerSec) ||
                !chunk.ReadU16LE(format.blockAlign) || !chunk.ReadU16LE(format.bitsPerSample)) {
                return false;
            }
            // Any extra bytes of a PCM "fmt " carry nothing we use.
            format.extraSize = 0;
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!haveFormat || CheckWaveFormat(format) != kMmNoError) return false;
            if (chunkSize < format.blockAlign) return false;
            image.format = format;
            image.samples = chunk.Data();
            image.sampleBytes = chunkSize;
            return true;
        }
        // Chunks are padded to even sizes; a missing pad byte at the very end is tolerated.
        const size_t padded = static_cast<size_t>(chunkSize) + (chunkSize & 1u);
        if (!r.Skip(padded < r.Remaining() ? padded : r.Remaining())) return false;
    }
    return false;
}

}  // namespace platform
