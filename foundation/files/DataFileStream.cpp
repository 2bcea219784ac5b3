#include "foundation/files/DataFileStream.h"

#include <algorithm>

#include "foundation/files/IDataFile.h"
#include "foundation/streams/ByteSwap.h"

namespace {
constexpr uint32_t kLengthBytes = 4;
}  // namespace

DataFileStream::DataFileStream(IDataFile& file, bool lengthPrefixed) : file_(file) {
    const uint32_t position = file_.Seek(0, 1);
    const uint32_t size = file_.GetSize();
    if (!file_.IsOpen() || position == kDataFileSeekFailed || size == kDataFileSizeFailed) return;
    mode_ = kRead;
    start_ = position;
    uint64_t end = static_cast<uint64_t>(position) + size;
    if (lengthPrefixed) {
        uint8_t bytes[kLengthBytes] = {};
        const uint32_t got = file_.Read(bytes, kLengthBytes);
        start_ = position + got;
        if (got < kLengthBytes) {
            status_ = kEndOfData;
            end = start_;
        } else {
            const uint32_t length = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
            end = static_cast<uint64_t>(start_) + length;
        }
    }
    end_ = static_cast<uint32_t>(std::clamp<uint64_t>(end, start_, std::max(size, start_)));
}

DataFileStream::~DataFileStream() = default;

uint32_t DataFileStream::FilePosition() {
    const uint32_t position = file_.Seek(0, 1);
    return position == kDataFileSeekFailed ? end_ : position;
}

uint32_t DataFileStream::GetPosition() {
    const uint32_t position = FilePosition();
    return position > start_ ? position - start_ : 0;
}

uint32_t DataFileStream::GetSize() { return end_ - start_; }

uint32_t DataFileStream::ReadValues(void* values, uint32_t count, uint32_t width) {
    if (!CheckReadable() || values == nullptr) return 0;
    const uint32_t position = FilePosition();
    const uint32_t remaining = position < end_ ? end_ - position : 0;
    uint64_t wanted = static_cast<uint64_t>(count) * width;
    if (wanted > remaining) {
        status_ = kEndOfData;
        wanted = remaining / width * width;
    }
    const uint32_t got = wanted ? file_.Read(values, static_cast<uint32_t>(wanted)) : 0;
    if (got < wanted) status_ = kEndOfData;
    if (swap_ && width == 2) SwapShortsInPlace(values, got / 2);
    if (swap_ && width == 4) SwapLongsInPlace(values, got / 4);
    return got;
}

uint32_t DataFileStream::ReadBytes(void* buffer, uint32_t count) { return ReadValues(buffer, count, 1); }

uint32_t DataFileStream::ReadShorts(uint16_t* values, uint32_t count) { return ReadValues(values, count, 2); }

uint32_t DataFileStream::ReadLongs(uint32_t* values, uint32_t count) { return ReadValues(values, count, 4); }

uint32_t DataFileStream::WriteBytes(const void* /*buffer*/, uint32_t /*count*/) { return 0; }
uint32_t DataFileStream::WriteShorts(const uint16_t* /*values*/, uint32_t /*count*/) { return 0; }
uint32_t DataFileStream::WriteLongs(const uint32_t* /*values*/, uint32_t /*count*/) { return 0; }

bool DataFileStream::Seek(int32_t offset, int origin) {
    if (!CheckOpen()) return false;
    int64_t target = 0;
    switch (origin) {
        case kFromStart: target = static_cast<int64_t>(start_) + offset; break;
        case kFromCurrent: target = static_cast<int64_t>(FilePosition()) + offset; break;
        case kFromEnd: target = static_cast<int64_t>(end_) - offset; break;
        default: return false;
    }
    const bool inside = target >= start_ && target <= end_;
    const auto position = static_cast<uint32_t>(std::clamp<int64_t>(target, start_, end_));
    if (file_.Seek(static_cast<int32_t>(position), 0) != position) return false;
    if (inside) status_ = kOk;
    return inside;
}
