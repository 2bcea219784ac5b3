#pragma once
// A writer into a buffer of fixed capacity, the counterpart of ByteReader for records the
// program builds itself. The write position never passes the capacity.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class ByteWriter {
public:
    // A buffer of its own (the capacity is 0 when it cannot be had).
    explicit ByteWriter(size_t capacity);
    // Writes into the caller's buffer, which must outlive the writer.
    ByteWriter(uint8_t* buffer, size_t capacity);
    ~ByteWriter();
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;

    // Copies the bytes at the write position when they all fit in the remaining capacity;
    // otherwise writes nothing and returns false (what was written before stays).
    [[nodiscard]] bool Append(const void* bytes, size_t count);
    // The UTF-16 byte length as 16 bits (native order: little-endian, as on the device),
    // then the UTF-16LE bytes; all or nothing like Append.
    [[nodiscard]] bool AppendWide(const std::wstring& text);

    size_t GetLength() const { return position_; }
    size_t Capacity() const { return capacity_; }
    const uint8_t* Data() const { return buffer_; }

private:
    uint8_t* buffer_ = nullptr;
    size_t capacity_ = 0;
    size_t position_ = 0;
    bool ownsBuffer_ = false;
};
