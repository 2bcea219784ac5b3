/*
 * Reads and writes a fixed block of memory through a moving position that reads, writes and seeks
 * share. Shorts and longs go through the byte calls and are swapped afterwards when swap_ is set.
 * Each call first checks mode_, which stays 0 if construction fails, and reports trouble through
 * status_.
 */
#include "foundation/streams/CGUIMemoryFile.h"

#include <cstring>

#include "foundation/streams/ByteSwap.h"

CGUIMemoryFile::CGUIMemoryFile(void* buffer, uint32_t size, uint32_t flags) {
    if ((flags & (kRead | kWrite)) == 0 || buffer == nullptr || size == 0) {
        status_ = kNotOpen;
        return;
    }
    buffer_ = static_cast<unsigned char*>(buffer);
    size_ = size;
    mode_ = flags;
    if (flags & kSwapped) {
        swap_ = 1;
    } else {
        mode_ |= kNative;
    }
}

CGUIMemoryFile::~CGUIMemoryFile() = default;

uint32_t CGUIMemoryFile::ReadBytes(void* buffer, uint32_t count) {
    if (!CheckReadable()) return 0;
    if (position_ >= size_) {
        status_ = kEndOfData;
        return 0;
    }
    // The check above keeps this subtraction from wrapping. With size 10, position 8 and count 4,
    // two bytes are copied and the status becomes kEndOfData.
    const uint32_t n = count < size_ - position_ ? count : size_ - position_;
    std::memcpy(buffer, buffer_ + position_, n);
    position_ += n;
    if (position_ == size_) status_ = kEndOfData;
    return n;
}

uint32_t CGUIMemoryFile::ReadShorts(uint16_t* values, uint32_t count) {
    const uint32_t n = ReadBytes(values, count * 2);
    // Values a short read did not reach stay as they were.
    if (n > 0 && swap_) SwapShortsInPlace(values, n / 2);
    return n;
}

uint32_t CGUIMemoryFile::ReadLongs(uint32_t* values, uint32_t count) {
    const uint32_t n = ReadBytes(values, count * 4);
    if (n > 0 && swap_) SwapLongsInPlace(values, n / 4);
    return n;
}

uint32_t CGUIMemoryFile::WriteBytes(const void* buffer, uint32_t count) {
    if (!CheckWritable()) return 0;
    if (position_ >= size_) {
        status_ = kEndOfData;
        return 0;
    }
    // Unlike a read, a write is all or nothing: 4 bytes at position 8 of 10 copy nothing and leave
    // the position at 8.
    if (count > size_ - position_) {
        status_ = kWriteOrSeekFailed;
        return 0;
    }
    std::memcpy(buffer_ + position_, buffer, count);
    position_ += count;
    if (position_ == size_) status_ = kEndOfData;
    return count;
}

uint32_t CGUIMemoryFile::WriteShorts(const uint16_t* values, uint32_t count) {
    // Taken before WriteBytes moves the position, because the swap is done on the stored copy and
    // the caller's values stay untouched.
    const uint32_t start = position_;
    const uint32_t n = WriteBytes(values, count * 2);
    if (n > 0 && swap_) SwapShortsInPlace(buffer_ + start, n / 2);
    return n;
}

uint32_t CGUIMemoryFile::WriteLongs(const uint32_t* values, uint32_t count) {
    const uint32_t start = position_;
    const uint32_t n = WriteBytes(values, count * 4);
    if (n > 0 && swap_) SwapLongsInPlace(buffer_ + start, n / 4);
    return n;
}

bool CGUIMemoryFile::Seek(int32_t offset, int origin) {
    if (!CheckOpen()) return false;
    int64_t target = 0;
    switch (origin) {
    case kFromStart:
        target = offset;
        break;
    case kFromCurrent:
        // 64-bit arithmetic lets a negative or too large target reach the range check instead of
        // wrapping.
        target = static_cast<int64_t>(position_) + offset;
        break;
    case kFromEnd:
        if (offset != 0) {
            status_ = kWriteOrSeekFailed;
            return false;
        }
        target = size_;
        break;
    default:
        status_ = kBadOrigin;
        return false;
    }
    // A target equal to size_ is allowed; the next read or write there sets kEndOfData. A refused
    // seek leaves the position unchanged.
    if (target < 0 || target > static_cast<int64_t>(size_)) {
        status_ = kWriteOrSeekFailed;
        return false;
    }
    position_ = static_cast<uint32_t>(target);
    status_ = kOk;
    return true;
}

uint32_t CGUIMemoryFile::GetSize() { return CheckOpen() ? size_ : 0; }

uint32_t CGUIMemoryFile::GetPosition() { return CheckOpen() ? position_ : 0; }
