#pragma once
// The one bounds-checked cursor every binary format reader sits on. A read past the
// end fails (returns false, sets the failed flag) and leaves the output untouched.
#include <cstddef>
#include <cstdint>
#include <cstring>

class ByteReader {
public:
    ByteReader() = default;
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}

    size_t Size() const { return size_; }
    size_t Position() const { return pos_; }
    size_t Remaining() const { return size_ - pos_; }
    bool Failed() const { return failed_; }
    const uint8_t* Data() const { return data_; }

    bool Seek(size_t pos) {
        if (pos > size_) return Fail();
        pos_ = pos;
        return true;
    }
    bool Skip(size_t count) {
        if (count > Remaining()) return Fail();
        pos_ += count;
        return true;
    }
    bool ReadU8(uint8_t& out) { return ReadLE(out); }
    bool ReadU16LE(uint16_t& out) { return ReadLE(out); }
    bool ReadU32LE(uint32_t& out) { return ReadLE(out); }
    bool ReadU64LE(uint64_t& out) { return ReadLE(out); }
    bool ReadI16LE(int16_t& out) { return ReadSigned<uint16_t>(out); }
    bool ReadI32LE(int32_t& out) { return ReadSigned<uint32_t>(out); }
    bool ReadBytes(void* out, size_t count) {
        if (count > Remaining()) return Fail();
        if (count) std::memcpy(out, data_ + pos_, count);
        pos_ += count;
        return true;
    }
    // A view of the next count bytes without copying; null when fewer remain.
    const uint8_t* Take(size_t count) {
        if (count > Remaining()) {
            Fail();
            return nullptr;
        }
        const uint8_t* p = data_ + pos_;
        pos_ += count;
        return p;
    }
    // A cursor over [offset, offset + length) of this one's data; failed when out of range.
    ByteReader Sub(size_t offset, size_t length) const {
        if (offset > size_ || length > size_ - offset) {
            ByteReader bad;
            bad.failed_ = true;
            return bad;
        }
        return ByteReader(data_ + offset, length);
    }

private:
    bool Fail() {
        failed_ = true;
        return false;
    }
    template <typename T>
    bool ReadLE(T& out) {
        if (sizeof(T) > Remaining()) return Fail();
        T v = 0;
        for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<T>(static_cast<T>(data_[pos_ + i]) << (8 * i));
        pos_ += sizeof(T);
        out = v;
        return true;
    }
    template <typename U, typename S>
    bool ReadSigned(S& out) {
        U u;
        if (!ReadLE(u)) return false;
        out = static_cast<S>(u);
        return true;
    }

    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t pos_ = 0;
    bool failed_ = false;
};
