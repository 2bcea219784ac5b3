/*
 * Reads a file piecemeal through an archive handle that stays open between calls. Open stores the
 * handle, Seek and Read refuse to work without a valid one, and the destructor closes it. An
 * atomic counter follows how many streams exist.
 */
#include "engine/mapdb/network/SfsStream.h"

#include <atomic>

#include "foundation/files/SfsFile.h"
#include "foundation/sfs/SfsArchive.h"

namespace {

std::atomic<int> s_liveCount{0};

// Selectors of SfsFile: read access, share read, open existing, random access.
constexpr uint32_t kSfsStreamAccessRead = 0;
constexpr uint32_t kSfsStreamShareRead = 1;
constexpr uint32_t kSfsStreamOpenExisting = 2;
constexpr uint32_t kSfsStreamRandomAccess = 2;

}  // namespace

SfsStream::SfsStream() : handle_(kSfsInvalidHandle) { ++s_liveCount; }

SfsStream::~SfsStream() {
    Close();
    --s_liveCount;
}

int SfsStream::LiveCount() { return s_liveCount.load(); }

void SfsStream::Open(const std::wstring& path, int mode) {
    if (mode != 0) return;
    if (!SfsFile::OpenHandle(handle_, path, kSfsStreamAccessRead, kSfsStreamShareRead, kSfsStreamOpenExisting, kSfsStreamRandomAccess)) {
        // Whatever the failed call left in the handle, IsOpen now reports false.
        handle_ = kSfsInvalidHandle;
    }
}

bool SfsStream::Seek(int64_t offset, int origin) {
    // The archive seek takes a 32-bit offset; a larger one is rejected, since the cast would
    // change it.
    if (!IsOpen() || origin < 0 || origin > 2 || offset < INT32_MIN || offset > INT32_MAX) return false;
    return SFS_Seek(handle_, static_cast<int32_t>(offset), nullptr, static_cast<uint32_t>(origin)) != kSfsSeekFailed;
}

bool SfsStream::Read(void* buffer, uint32_t count) {
    if (!IsOpen()) return false;
    uint32_t read = 0;
    // A short read counts as failure, though the buffer may already hold some bytes.
    return SFS_Read(handle_, buffer, count, &read, nullptr) && read == count;
}

bool SfsStream::Write(const void*, uint32_t) { return false; }

bool SfsStream::IsOpen() const { return handle_ != kSfsInvalidHandle; }

bool SfsStream::Close() {
    SfsFile::CloseHandle(handle_);
    return true;
}
