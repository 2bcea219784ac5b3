/*
 * Gathers chunks in one buffer through chained calls and puts the RIFF header in front only when
 * the image is requested, so the outer size covers whatever was added. Format and sample chunks
 * pass through the same routine that writes chunks with a declared size.
 */
#include "tests/support/writers/WaveImageWriter.h"

namespace testsupport {

WaveImageWriter& WaveImageWriter::Chunk(const std::string& id, const std::vector<uint8_t>& body) {
    return ChunkDeclaring(id, static_cast<uint32_t>(body.size()), body);
}

WaveImageWriter& WaveImageWriter::ChunkDeclaring(const std::string& id, uint32_t declaredSize,
                                                 const std::vector<uint8_t>& body) {
    chunks_.Str(id).U32(declaredSize).Bytes(body);
    // The real body length decides the padding, and the size field leaves it out: a 3-byte body
    // declares 3 and occupies 4.
    if (body.size() % 2) chunks_.U8(0);
    return *this;
}

WaveImageWriter& WaveImageWriter::Fmt(const WaveFormatFields& f) {
    // Mono 16-bit at 22050 gives an align of 2 and an average of 44100; an explicit blockAlign
    // also enters the computed average.
    const uint16_t align = f.blockAlign ? f.blockAlign : static_cast<uint16_t>(f.channels * f.bits / 8);
    const uint32_t avg = f.avgBytes ? f.avgBytes : f.rate * align;
    ByteWriter body;
    body.U16(f.tag).U16(f.channels).U32(f.rate).U32(avg).U16(align).U16(f.bits);
    return Chunk("fmt ", body.Data());
}

std::vector<uint8_t> WaveImageWriter::Image() const {
    ByteWriter w;
    // The 4 counts the "WAVE" tag.
    w.Str("RIFF").U32(static_cast<uint32_t>(4 + chunks_.Size())).Str("WAVE").Bytes(chunks_.Data());
    return w.Data();
}

std::vector<uint8_t> WaveImageWriter::Pcm16(const std::vector<int16_t>& samples) {
    ByteWriter w;
    for (int16_t s : samples) w.U16(static_cast<uint16_t>(s));
    return w.Data();
}

std::vector<uint8_t> WaveImageWriter::Simple(const WaveFormatFields& f, const std::vector<uint8_t>& samples) {
    return WaveImageWriter().Fmt(f).Data(samples).Image();
}

}  // namespace testsupport
