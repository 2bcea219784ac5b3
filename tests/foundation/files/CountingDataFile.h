/*
 * Answers file calls from a byte vector and notes each read and seek made while the file is open.
 * The log is held through a shared pointer, so a test can still read it after handing the file
 * itself to the adapter under test. Reads, writes and seeks share one position, which opening sets
 * back to 0 while the bytes stay as they are. PositionBytes supplies content in which a misplaced
 * read shows up as wrong values.
 */
#pragma once
// A file layer for the file adapters' tests: an IDataFile over bytes in memory that
// records every read and seek it is asked for.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/files/IDataFile.h"

// The two lists grow together, so entry i of both describes the same read. The count is the size
// asked for, not the size delivered.
struct FileLayerLog {
    std::vector<uint32_t> readAt;  // file position of every read
    std::vector<uint32_t> readCounts;
    int seeks = 0;
};

class CountingDataFile : public IDataFile {
public:
    CountingDataFile(std::vector<uint8_t> bytes, std::shared_ptr<FileLayerLog> log)
        : bytes_(std::move(bytes)), log_(std::move(log)) {}

    bool Open(const std::wstring&, uint32_t, uint32_t, uint32_t, uint32_t) override {
        open_ = !failOpen;
        position_ = 0;
        return open_;
    }
    bool IsOpen() const override { return open_; }
    bool Close() override {
        open_ = false;
        return true;
    }
    uint32_t Seek(int32_t distance, uint32_t origin) override {
        if (!open_) return kDataFileSeekFailed;
        // Counted before the target is checked, so refused seeks are included.
        ++log_->seeks;
        // Origin 1 is the current position, 2 the end, and any other value the start. The distance
        // is added in each case: -10 from the end of 100 bytes gives 90. The sum is formed in 64
        // bits so that it can't wrap before the check for a negative target.
        const int64_t base = origin == 1 ? position_ : origin == 2 ? static_cast<int64_t>(bytes_.size()) : 0;
        const int64_t target = base + distance;
        if (target < 0) return kDataFileSeekFailed;
        // A target past the end is accepted; a later read there returns 0 and a later write fills
        // the gap.
        position_ = static_cast<uint32_t>(target);
        return position_;
    }
    uint32_t Read(void* buffer, uint32_t count) override {
        if (!open_) return 0;
        log_->readAt.push_back(position_);
        log_->readCounts.push_back(count);
        // The position may lie past the end, where the plain subtraction would wrap to a huge
        // size.
        const size_t available = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
        const auto n = static_cast<uint32_t>(std::min<size_t>(count, available));
        // An empty vector may have a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (n) std::memcpy(buffer, bytes_.data() + position_, n);
        position_ += n;
        return n;
    }
    uint32_t Write(const void* buffer, uint32_t count) override {
        if (!open_) return 0;
        // Growing fills a gap with zeros: with 4 bytes, position 10 and 2 bytes to write, the size
        // becomes 12 and bytes 4 to 9 are zero.
        if (bytes_.size() < position_ + count) bytes_.resize(position_ + count);
        std::memcpy(bytes_.data() + position_, buffer, count);
        position_ += count;
        return count;
    }
    uint32_t GetSize() override { return open_ ? static_cast<uint32_t>(bytes_.size()) : kDataFileSizeFailed; }
    bool SetSize(uint32_t size) override {
        bytes_.resize(size);
        // The position moves to the new end, so a following write appends.
        position_ = size;
        return true;
    }

    bool failOpen = false;

private:
    std::vector<uint8_t> bytes_;
    std::shared_ptr<FileLayerLog> log_;
    uint32_t position_ = 0;
    bool open_ = false;
};

// Bytes whose value tells their position.
inline std::vector<uint8_t> PositionBytes(size_t size) {
    std::vector<uint8_t> bytes(size);
    // i * 7 alone would repeat every 256 bytes. The second term shifts each repeat: byte 0 is 0,
    // byte 256 is 1 and byte 8192 is 32, so mixed-up blocks are noticed as well.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
    return bytes;
}
