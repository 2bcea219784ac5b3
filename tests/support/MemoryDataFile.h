/*
 * Keeps a byte vector and one position that reads and writes share, as an open file would. The
 * position never passes the end of the bytes: a seek beyond it is refused, and shrinking the file
 * pulls the position back. Read() relies on this when it subtracts the position from the size.
 * Opening and closing change nothing, so the bytes stay available afterwards.
 */
#pragma once
// An open IDataFile over bytes in memory: reads, seeks and writes (growing the bytes).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/files/IDataFile.h"

class MemoryDataFile : public IDataFile {
public:
    explicit MemoryDataFile(std::vector<uint8_t> bytes = {}) : bytes_(std::move(bytes)) {}
    bool Open(const std::wstring&, uint32_t, uint32_t, uint32_t, uint32_t) override { return true; }
    bool IsOpen() const override { return true; }
    bool Close() override { return true; }
    uint32_t Seek(int32_t distance, uint32_t origin) override {
        // Origin 1 counts from the current position, 2 from the end, anything else from the start.
        // The sum is 64-bit, so a negative distance cannot wrap round: from position 4, -5 fails
        // and the position stays at 4.
        const int64_t base = origin == 1 ? position_ : origin == 2 ? static_cast<int64_t>(bytes_.size()) : 0;
        const int64_t target = base + distance;
        if (target < 0 || target > static_cast<int64_t>(bytes_.size())) return kDataFileSeekFailed;
        position_ = static_cast<uint32_t>(target);
        return position_;
    }
    uint32_t Read(void* buffer, uint32_t count) override {
        // Gives fewer bytes than asked near the end and 0 at the end: with 10 bytes and position
        // 8, a read of 4 returns 2.
        const uint32_t n = std::min<uint32_t>(count, static_cast<uint32_t>(bytes_.size()) - position_);
        if (n) std::memcpy(buffer, bytes_.data() + position_, n);
        position_ += n;
        return n;
    }
    uint32_t Write(const void* buffer, uint32_t count) override {
        // Grows the bytes only when the write runs past the end; inside them it overwrites in
        // place.
        if (bytes_.size() < position_ + size_t{count}) bytes_.resize(position_ + size_t{count});
        if (count) std::memcpy(bytes_.data() + position_, buffer, count);
        position_ += count;
        return count;
    }
    uint32_t GetSize() override { return static_cast<uint32_t>(bytes_.size()); }
    bool SetSize(uint32_t size) override {
        bytes_.resize(size);
        position_ = std::min(position_, size);
        return true;
    }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    uint32_t position_ = 0;
};
