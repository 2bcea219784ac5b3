// libFuzzer entry for the Ogg worker's decoding: the stream opened on the first chunk and
// decoded chunk by chunk as the audio player hands a sound over, each chunk in a heap block
// of exactly its size so that any read past what is held shows under ASan.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "navcore/audio/OggStreamDecoder.h"
#include "navcore/audio/SoundBuffer.h"
#include "navcore/audio/SoundItem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const auto total = static_cast<uint32_t>(size);
    OggStreamDecoder decoder;
    const uint32_t first = SoundChunkSize(kSoundTypeOgg, total, true);
    std::vector<uint8_t> chunk(data, data + first);
    if (!decoder.Open(chunk.data(), first)) return 0;
    (void)OggDurationMs(total, decoder.NominalBitrate());
    if (decoder.Channels() <= 0) std::abort();
    std::vector<uint8_t> pcm(4096);
    for (uint32_t at = 0, want = first; at < total; at += want) {
        want = at == 0 ? first : std::min(SoundChunkSize(kSoundTypeOgg, total, false), total - at);
        chunk.assign(data + at, data + at + want);
        decoder.Point(chunk.data(), want);
        long got = 0;
        while ((got = decoder.Read(pcm.data(), static_cast<int>(pcm.size()))) > 0) {
            if (got > static_cast<long>(pcm.size())) std::abort();
        }
        if (decoder.Source().position > want) std::abort();
        decoder.ResetPosition();
        if (got < 0) break;
    }
    return 0;
}
