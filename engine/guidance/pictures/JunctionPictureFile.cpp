/*
 * Accepts or rejects the file once, in ReadHeader, then serves each request by seeking to a record
 * and reading its small head and its image bytes. GetPicture only turns an index into an offset;
 * GetPictureAt does the work and ends in the derived class's DecodePicture. While table_ holds no
 * value, no request touches file_.
 */
#include "engine/guidance/pictures/JunctionPictureFile.h"

#include <cstring>

#include "foundation/files/IDataFile.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/ByteReader.h"

namespace {

constexpr char kMagic[] = {'J', 'C', 'B', 'B', 'F', '\n'};
constexpr uint32_t kFromStart = 0;
constexpr uint32_t kSizeField = 4;
constexpr uint32_t kSizeAndPlacement = 8;

}  // namespace

JunctionPictureFile::JunctionPictureFile(std::unique_ptr<IDataFile> file)
    : ownedFile_(std::move(file)), file_(ownedFile_.get()) {
    ReadHeader();
}

JunctionPictureFile::JunctionPictureFile(IDataFile* file) : file_(file) { ReadHeader(); }

JunctionPictureFile::~JunctionPictureFile() = default;

void JunctionPictureFile::ReadHeader() {
    if (!file_ || !file_->IsOpen()) return;
    if (file_->Read(header_.data(), kHeaderSize) != kHeaderSize) return;
    ByteReader reader(header_.data(), header_.size());
    uint16_t version = 0;
    int32_t count = 0;
    if (!reader.Skip(sizeof kMagic) || !reader.ReadU16LE(version) || !reader.ReadI32LE(count)) return;
    if (std::memcmp(header_.data(), kMagic, sizeof kMagic) != 0 || version != kVersion) return;
    if (count < 0 || count > kMaxIndexCount) return;
    std::array<uint8_t, 4 * kMaxIndexCount> bytes{};
    // The range check above keeps a negative count out of the cast and the read within the buffer:
    // nine entries take 36 bytes.
    const uint32_t tableBytes = 4 * static_cast<uint32_t>(count);
    if (file_->Read(bytes.data(), tableBytes) != tableBytes) return;
    ByteReader entries(bytes.data(), tableBytes);
    std::vector<uint32_t> table(static_cast<size_t>(count));
    for (uint32_t& offset : table) (void)entries.ReadU32LE(offset);
    // Set last, so that an early return leaves the object not valid. A count of 0 is valid: its
    // pictures are reached by offset alone.
    table_ = std::move(table);
}

bool JunctionPictureFile::IsValid() const { return table_.has_value(); }

IBitmapContextFPtr JunctionPictureFile::GetPicture(int32_t index) {
    if (!table_ || index < 0 || static_cast<size_t>(index) >= table_->size()) return {};
    return GetPictureAt((*table_)[static_cast<size_t>(index)], nullptr);
}

IBitmapContextFPtr JunctionPictureFile::GetPictureAt(uint32_t offset, JunctionPicturePlacement* placement) {
    if (!table_) return {};
    if (file_->Seek(static_cast<int32_t>(offset), kFromStart) != offset) return {};
    uint8_t head[kSizeAndPlacement] = {};
    // With a placement, the bytes 10 00 00 00 05 00 07 00 give size 16, x 5 and y 7; without one,
    // the image starts right after the size.
    const uint32_t headSize = placement ? kSizeAndPlacement : kSizeField;
    if (file_->Read(head, headSize) != headSize) return {};
    ByteReader reader(head, headSize);
    uint32_t size = 0;
    uint16_t x = 0, y = 0;
    if (!reader.ReadU32LE(size) || (placement && (!reader.ReadU16LE(x) || !reader.ReadU16LE(y)))) return {};
    if (size > kMaxPictureBytes) return {};
    std::vector<uint8_t> bytes(size);
    if (file_->Read(bytes.data(), size) != size) return {};
    // Stored only once the image bytes are in, so a short read leaves the caller's value alone.
    if (placement) *placement = JunctionPicturePlacement{x, y};
    return DecodePicture(bytes.data(), size);
}
