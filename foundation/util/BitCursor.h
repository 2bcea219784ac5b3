#pragma once
// The bit-level companion of ByteReader: reads bits most significant first from each byte,
// bytes in order, and never past the given number of bits.
#include <cstddef>
#include <cstdint>

class BitCursor {
public:
    BitCursor(const uint8_t* bits, size_t count) : bits_(bits), count_(count) {}

    size_t Remaining() const { return count_ - position_; }
    // Up to 32 bits, the first one read ending up highest; false (nothing read) past the end.
    bool Read(uint32_t width, uint32_t& out) {
        if (width > 32 || width > Remaining()) return false;
        out = 0;
        for (uint32_t i = 0; i < width; ++i, ++position_) {
            out = (out << 1) | ((bits_[position_ / 8] >> (7 - position_ % 8)) & 1u);
        }
        return true;
    }
    bool RestIsZero() const {
        for (size_t i = position_; i < count_; ++i) {
            if ((bits_[i / 8] >> (7 - i % 8)) & 1u) return false;
        }
        return true;
    }

private:
    const uint8_t* bits_;
    size_t count_;
    size_t position_ = 0;
};
