#pragma once
// The read buffer of a playback context: reused for every sound and only ever grows, so
// that playing phrase after phrase allocates nothing.
#include <cstdint>
#include <memory>
#include <new>

class SoundBuffer {
public:
    // False when the memory cannot be had (the old buffer is kept then).
    [[nodiscard]] bool Reserve(uint32_t size) {
        if (size <= size_) return true;
        std::unique_ptr<uint8_t[]> larger(new (std::nothrow) uint8_t[size]);
        if (!larger) return false;
        data_ = std::move(larger);  // the old content is not needed any more
        size_ = size;
        return true;
    }
    uint8_t* Data() { return data_.get(); }
    uint32_t Size() const { return size_; }

private:
    std::unique_ptr<uint8_t[]> data_;
    uint32_t size_ = 0;
};

// How many bytes of a sound file one read takes. Wave sounds are read whole. Ogg files
// above 102400 bytes go in 4096-byte chunks and above 20480 in 20480-byte chunks, so
// decoding the next chunk overlaps with the output of the last; the first chunk is at
// least 20480 bytes (the whole file when smaller) so that the decoder finds all three
// stream headers in it.
uint32_t SoundChunkSize(int32_t type, uint32_t fileSize, bool firstChunk);
