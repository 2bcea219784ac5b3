/*
 * Loads a whole file in Open and serves every later read from memory. The file handle lives only
 * inside Open; buffer, size and position are set together after a complete read, so a failed load
 * changes none of them. Seek only moves the position, and Read checks through IsOpen that it lies
 * within the content.
 */
#include "engine/mapdb/network/SfsBufferStream.h"

#include <cstring>
#include <new>

#include "foundation/files/SfsFile.h"
#include "foundation/sfs/SfsArchive.h"

SfsBufferStream::SfsBufferStream() = default;

SfsBufferStream::~SfsBufferStream() { SfsBufferStream::Close(); }

void SfsBufferStream::Open(const std::wstring& path, int mode) {
    if (mode != 0) return;
    platform::Handle handle = kSfsInvalidHandle;
    // read access, share read, open existing, random access
    if (!SfsFile::OpenHandle(handle, path, 0, 1, 2, 2)) return;
    const uint32_t size = SfsFile::GetSize(handle);
    // The largest 32-bit size is excluded because size + 1 would wrap to 0.
    if (size != kSfsSeekFailed && size < UINT32_MAX) {
        std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[size + 1]);
        if (buffer && SfsFile::SeekHandle(handle, 0, 0) == 0 &&
            SfsFile::ReadHandle(handle, buffer.get(), size) == size) {
            buffer[size] = 0;
            buffer_ = std::move(buffer);
            size_ = size;
            position_ = 0;
        }
    }
    SfsFile::CloseHandle(handle);
}

bool SfsBufferStream::Seek(int64_t offset, int origin) {
    if (!buffer_) return false;
    switch (origin) {
        case 0: position_ = offset; break;
        case 1: position_ += offset; break;
        case 2: position_ = static_cast<int64_t>(size_) - offset; break;
        default: return false;
    }
    return IsOpen();
}

bool SfsBufferStream::Read(void* buffer, uint32_t count) {
    if (!IsOpen()) return false;
    // IsOpen has bounded the position by the size, so this cannot wrap. Size 10, position 8 and
    // count 4 copy 2 bytes and return false.
    const uint64_t available = size_ - static_cast<uint64_t>(position_);
    const uint32_t n = count <= available ? count : static_cast<uint32_t>(available);
    if (n) std::memcpy(buffer, buffer_.get() + position_, n);
    position_ += n;
    return n == count;
}

bool SfsBufferStream::Write(const void*, uint32_t) { return false; }

bool SfsBufferStream::IsOpen() const { return buffer_ && position_ >= 0 && position_ <= static_cast<int64_t>(size_); }

bool SfsBufferStream::Close() {
    buffer_.reset();
    size_ = 0;
    position_ = 0;
    return true;
}
