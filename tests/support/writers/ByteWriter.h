#pragma once
// The one little-endian writer every test format writer sits on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Its own namespace: the product code has a ByteWriter of its own.
namespace testsupport {

class ByteWriter {
public:
    ByteWriter& U8(uint8_t v) { bytes_.push_back(v); return *this; }
    ByteWriter& U16(uint16_t v) { return LE(v, 2); }
    ByteWriter& U32(uint32_t v) { return LE(v, 4); }
    ByteWriter& U64(uint64_t v) { return LE(v, 8); }
    ByteWriter& I32(int32_t v) { return LE(static_cast<uint32_t>(v), 4); }
    ByteWriter& Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), p, p + n);
        return *this;
    }
    ByteWriter& Bytes(const std::vector<uint8_t>& v) { return Bytes(v.data(), v.size()); }
    ByteWriter& Str(const std::string& s) { return Bytes(s.data(), s.size()); }
    // Zero bytes up to the given total size of the output.
    ByteWriter& PadTo(size_t size) {
        if (bytes_.size() < size) bytes_.resize(size, 0);
        return *this;
    }
    ByteWriter& Zeros(size_t n) { bytes_.resize(bytes_.size() + n, 0); return *this; }
    // Overwrites 4 bytes at an earlier offset (for sizes and offsets known later).
    ByteWriter& PatchU32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
    size_t Size() const { return bytes_.size(); }
    const std::vector<uint8_t>& Data() const { return bytes_; }
    std::vector<uint8_t>& Data() { return bytes_; }

private:
    ByteWriter& LE(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> bytes_;
};

}  // namespace testsupport
