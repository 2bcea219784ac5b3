#pragma once
// Tremor over an in-memory source that is given one chunk of the file at a time. The
// decoder keeps its own state between chunks, so a sound is decoded as it arrives.
#include <cstdint>
#include <memory>

#include "navcore/audio/OggMemorySource.h"

class OggStreamDecoder {
public:
    OggStreamDecoder();
    ~OggStreamDecoder();
    OggStreamDecoder(const OggStreamDecoder&) = delete;
    OggStreamDecoder& operator=(const OggStreamDecoder&) = delete;

    // Opens the stream on the first `available` bytes of the file (the previous stream is
    // cleared first). False for data that is no Vorbis stream or whose headers are not
    // all there.
    [[nodiscard]] bool Open(const uint8_t* data, uint32_t available);
    void Clear();
    bool IsOpen() const { return open_; }

    // The next chunk; the position stays where decoding left it (after Open: where the
    // stream headers ended).
    void Point(const uint8_t* data, uint32_t length);
    void ResetPosition() { source_.position = 0; }
    // 16-bit host-order PCM, at most `length` bytes: > 0 bytes, 0 at the end of what the
    // chunk holds, < 0 a decoding error.
    long Read(uint8_t* out, int length);

    int Channels() const { return channels_; }
    long Rate() const { return rate_; }
    long NominalBitrate() const { return nominalBitrate_; }
    const OggMemorySource& Source() const { return source_; }

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
    OggMemorySource source_;
    bool open_ = false;
    int channels_ = 0;
    long rate_ = 0;
    long nominalBitrate_ = 0;
};

// Playing time estimated from the file size: size × 8000 / nominal bitrate when the stream
// states one, else size / 3 (both in milliseconds).
uint32_t OggDurationMs(uint32_t totalSize, long nominalBitrate);
