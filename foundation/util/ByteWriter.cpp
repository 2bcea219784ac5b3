#include "foundation/util/ByteWriter.h"

#include <cstring>
#include <vector>

#include "foundation/memory/MemAlloc.h"
#include "platform/text/TextConvert.h"

ByteWriter::ByteWriter(size_t capacity) {
    if (capacity == 0) return;
    buffer_ = static_cast<uint8_t*>(MemAlloc(capacity));
    if (buffer_ != nullptr) {
        capacity_ = capacity;
        ownsBuffer_ = true;
    }
}

ByteWriter::ByteWriter(uint8_t* buffer, size_t capacity) : buffer_(buffer), capacity_(buffer ? capacity : 0) {}

ByteWriter::~ByteWriter() {
    if (ownsBuffer_) MemFree(buffer_);
}

bool ByteWriter::Append(const void* bytes, size_t count) {
    if (count == 0) return true;
    if (bytes == nullptr || count > capacity_ - position_) return false;
    std::memcpy(buffer_ + position_, bytes, count);
    position_ += count;
    return true;
}

bool ByteWriter::AppendWide(const std::wstring& text) {
    const std::vector<uint8_t> utf16 = platform::WideToUtf16Le(text);
    if (utf16.size() > 0xFFFF || 2 + utf16.size() > capacity_ - position_) return false;
    const uint8_t length[2] = {static_cast<uint8_t>(utf16.size()), static_cast<uint8_t>(utf16.size() >> 8)};
    return Append(length, 2) && Append(utf16.data(), utf16.size());
}
