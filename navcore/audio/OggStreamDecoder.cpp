/*
 * Wraps a Tremor stream whose input is replaced chunk by chunk while the decoding state lives on.
 * Open reads the headers through the callbacks and copies the stream's figures, then Point and
 * Read alternate. The file handle keeps the address of source_, so chunks are swapped by changing
 * its fields.
 */
#include "navcore/audio/OggStreamDecoder.h"

#include <tremor/ivorbisfile.h>

#include <limits>

struct OggStreamDecoder::Stream {
    OggVorbis_File file{};
};

OggStreamDecoder::OggStreamDecoder() : stream_(std::make_unique<Stream>()) {}

OggStreamDecoder::~OggStreamDecoder() { Clear(); }

bool OggStreamDecoder::Open(const uint8_t* data, uint32_t available) {
    Clear();
    source_ = OggMemorySource{data, 0, data == nullptr ? 0 : available};
    const ov_callbacks callbacks{&OggMemorySource::Read, &OggMemorySource::Seek, &OggMemorySource::Close,
                                 &OggMemorySource::Tell};
    // A failed open leaves the file cleared: nothing to release then.
    if (ov_open_callbacks(&source_, &stream_->file, nullptr, 0, callbacks) != 0) return false;
    const vorbis_info* info = ov_info(&stream_->file, -1);
    if (info == nullptr) {
        ov_clear(&stream_->file);
        return false;
    }
    open_ = true;
    channels_ = info->channels;
    rate_ = info->rate;
    nominalBitrate_ = info->bitrate_nominal;
    return true;
}

void OggStreamDecoder::Clear() {
    // ov_clear runs only for an opened stream, so Clear can be called repeatedly and before any
    // Open.
    if (open_) ov_clear(&stream_->file);
    open_ = false;
    channels_ = 0;
    rate_ = 0;
    nominalBitrate_ = 0;
    source_ = OggMemorySource{};
}

void OggStreamDecoder::Point(const uint8_t* data, uint32_t length) {
    source_.data = data;
    source_.length = data == nullptr ? 0 : length;
}

long OggStreamDecoder::Read(uint8_t* out, int length) {
    if (!open_) return OV_EINVAL;
    int section = 0;
    return ov_read(&stream_->file, reinterpret_cast<char*>(out), length, &section);
}

uint32_t OggDurationMs(uint32_t totalSize, long nominalBitrate) {
    // 100000 bytes at 80000 bits per second give 100000 * 8000 / 80000 = 10000 ms. The product
    // needs 64 bits, as it passes 32 bits from 536871 bytes on.
    const uint64_t ms = nominalBitrate > 0 ? uint64_t{totalSize} * 8000 / static_cast<uint64_t>(nominalBitrate)
                                           : uint64_t{totalSize} / 3;
    return ms > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : static_cast<uint32_t>(ms);
}
