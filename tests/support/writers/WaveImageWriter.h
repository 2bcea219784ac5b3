#pragma once
// Writes RIFF WAVE images for the sound tests: chunks in any order, odd sizes padded,
// sizes that lie on request.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

struct WaveFormatFields {
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    // 0: computed from the others.
    uint16_t blockAlign = 0;
    uint32_t avgBytes = 0;
};

class WaveImageWriter {
public:
    // A chunk with its true size, padded to an even length.
    WaveImageWriter& Chunk(const std::string& id, const std::vector<uint8_t>& body);
    // A chunk whose size field says `declaredSize`, with `body` as the bytes that follow.
    WaveImageWriter& ChunkDeclaring(const std::string& id, uint32_t declaredSize, const std::vector<uint8_t>& body);
    WaveImageWriter& Fmt(const WaveFormatFields& f);
    WaveImageWriter& Data(const std::vector<uint8_t>& samples) { return Chunk("data", samples); }
    // "RIFF", the size of what follows, "WAVE" and the chunks.
    std::vector<uint8_t> Image() const;

    static std::vector<uint8_t> Pcm16(const std::vector<int16_t>& samples);
    // A plain image: "fmt " then "data".
    static std::vector<uint8_t> Simple(const WaveFormatFields& f, const std::vector<uint8_t>& samples);

private:
    ByteWriter chunks_;
};

}  // namespace testsupport
