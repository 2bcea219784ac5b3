#include "foundation/files/BufferedDataFile.h"

#include <algorithm>
#include <cstring>

#include "foundation/files/Win32File.h"

BufferedDataFile::BufferedDataFile() : BufferedDataFile(std::make_unique<Win32File>()) {}

BufferedDataFile::BufferedDataFile(std::unique_ptr<IDataFile> file)
    : file_(std::move(file)), buffer_(kBlockSize, 0) {}

BufferedDataFile::~BufferedDataFile() { Close(); }

bool BufferedDataFile::Open(const std::wstring& path, uint32_t access, uint32_t share, uint32_t creation,
                            uint32_t attributes) {
    Close();
    if (!file_->Open(path, access, share, creation, attributes)) return false;
    const uint32_t size = file_->GetSize();
    size_ = size == kDataFileSizeFailed ? 0 : size;
    loaded_ = false;
    position_ = 0;
    filePointer_ = 0;
    return true;
}

bool BufferedDataFile::IsOpen() const { return file_->IsOpen(); }

bool BufferedDataFile::Close() {
    loaded_ = false;
    return file_->Close();
}

bool BufferedDataFile::PlaceFilePointer(uint32_t position) {
    if (filePointer_ == position) return true;
    if (file_->Seek(static_cast<int32_t>(position), 0) != position) return false;
    filePointer_ = position;
    return true;
}

bool BufferedDataFile::LoadBlock(uint32_t block) {
    loaded_ = false;
    if (!PlaceFilePointer(block * kBlockSize)) return false;
    filled_ = file_->Read(buffer_.data(), kBlockSize);
    filePointer_ += filled_;
    block_ = block;
    loaded_ = true;
    return true;
}

uint32_t BufferedDataFile::TakeFromBlock(uint8_t* out, uint32_t count) {
    const uint64_t start = static_cast<uint64_t>(block_) * kBlockSize;
    if (!loaded_ || position_ < start || position_ >= start + filled_) return 0;
    const auto offset = static_cast<uint32_t>(position_ - start);
    const uint32_t n = std::min(filled_ - offset, count);
    std::memcpy(out, buffer_.data() + offset, n);
    position_ += n;
    return n;
}

uint32_t BufferedDataFile::Read(void* buffer, uint32_t count) {
    if (!IsOpen() || buffer == nullptr) return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    uint32_t delivered = TakeFromBlock(out, count);
    count -= delivered;
    if (count >= kBlockSize) {
        const uint32_t direct = count / kBlockSize * kBlockSize;
        if (!PlaceFilePointer(position_)) return delivered;
        const uint32_t got = file_->Read(out + delivered, direct);
        filePointer_ += got;
        position_ += got;
        delivered += got;
        count -= got;
        if (got < direct) return delivered;
    }
    // Nothing is loaded past the end, so that the position stays at the end.
    if (count > 0 && position_ < size_ && LoadBlock(position_ / kBlockSize)) {
        delivered += TakeFromBlock(out + delivered, count);
    }
    return delivered;
}

uint32_t BufferedDataFile::Seek(int32_t distance, uint32_t origin) {
    if (!IsOpen()) return kDataFileSeekFailed;
    const int64_t current = position_;
    int64_t target = 0;
    switch (origin) {
        case 0: target = distance; break;
        case 1: target = current + distance; break;
        case 2: target = static_cast<int64_t>(size_) - distance; break;
        default: target = 0; break;
    }
    if (target == current) return position_;
    if (target < 0 || target > size_) return kDataFileSeekFailed;
    const auto position = static_cast<uint32_t>(target);
    const uint32_t block = position / kBlockSize;
    if ((!loaded_ || block != block_) && !LoadBlock(block)) return kDataFileSeekFailed;
    position_ = position;
    return position_;
}

uint32_t BufferedDataFile::Write(const void* buffer, uint32_t count) {
    if (!IsOpen() || !PlaceFilePointer(position_)) return 0;
    const uint32_t written = file_->Write(buffer, count);
    filePointer_ += written;
    position_ += written;
    loaded_ = false;
    return written;
}

uint32_t BufferedDataFile::GetSize() { return IsOpen() ? size_ : kDataFileSizeFailed; }

bool BufferedDataFile::SetSize(uint32_t size) {
    if (!IsOpen()) return false;
    loaded_ = false;
    const bool done = file_->SetSize(size);
    // The file layer's pointer is wherever setting the size left it.
    const uint32_t pointer = file_->Seek(0, 1);
    filePointer_ = pointer == kDataFileSeekFailed ? 0 : pointer;
    if (done) size_ = size;
    position_ = std::min(position_, size_);
    return done;
}
