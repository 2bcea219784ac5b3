#include "foundation/crypto/FileDataKey.h"

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/files/IDataFile.h"

namespace {

// An open file over bytes in memory that records the size of every read.
class MemoryDataFile : public IDataFile {
public:
    explicit MemoryDataFile(std::vector<uint8_t> bytes, bool open = true) : bytes_(std::move(bytes)), open_(open) {}
    bool Open(const std::wstring&, uint32_t, uint32_t, uint32_t, uint32_t) override { return open_ = true; }
    bool IsOpen() const override { return open_; }
    bool Close() override { return !(open_ = false); }
    uint32_t Seek(int32_t distance, uint32_t) override { return pos_ = static_cast<uint32_t>(distance); }
    uint32_t Read(void* buffer, uint32_t count) override {
        const uint32_t n = std::min<uint32_t>(count, static_cast<uint32_t>(bytes_.size() - pos_));
        std::memcpy(buffer, bytes_.data() + pos_, n);
        pos_ += n;
        reads.push_back(n);
        return n;
    }
    uint32_t Write(const void*, uint32_t) override { return 0; }
    uint32_t GetSize() override { return static_cast<uint32_t>(bytes_.size()); }
    bool SetSize(uint32_t) override { return false; }
    std::vector<uint32_t> reads;

private:
    std::vector<uint8_t> bytes_;
    bool open_;
    uint32_t pos_ = 0;
};

uint32_t ExpectedKey(const std::vector<uint8_t>& bytes, size_t count) {
    uint8_t d[20];
    SHA1(bytes.data(), count, d);
    return d[0] | d[1] << 8 | d[2] << 16 | static_cast<uint32_t>(d[3]) << 24;
}

std::vector<uint8_t> Pattern(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 31 + 7);
    return v;
}

TEST(FileDataKeyTest, NoFileOrClosedFileGivesZero) {
    EXPECT_EQ(FileDataKey(nullptr, 0), 0u);
    MemoryDataFile closed(Pattern(10), false);
    EXPECT_EQ(FileDataKey(&closed, 0), 0u);
}

TEST(FileDataKeyTest, ReadsPiecesOf512UntilAShortOne) {
    const auto bytes = Pattern(512);
    MemoryDataFile file(bytes);
    EXPECT_EQ(FileDataKey(&file, 0), ExpectedKey(bytes, 512));
    EXPECT_EQ(file.reads, (std::vector<uint32_t>{512, 0}));
}

TEST(FileDataKeyTest, LimitStopsOncePassed) {
    const auto bytes = Pattern(5000);
    MemoryDataFile file(bytes);
    // 2048 is reached after four pieces, not passed: a fifth is read.
    EXPECT_EQ(FileDataKey(&file, 2048), ExpectedKey(bytes, 2560));
    EXPECT_EQ(file.reads.size(), 5u);
    MemoryDataFile whole(Pattern(1000));
    EXPECT_EQ(FileDataKey(&whole, 2048), ExpectedKey(Pattern(1000), 1000));
}

}  // namespace
