/*
 * Implements the map file stream on a platform file, which exists only while the stream is open;
 * the other calls fail without it. Open turns the mode number into access, creation and
 * delete-on-close settings. Read and Seek share the end-of-file flag.
 */
#include "engine/mapdb/network/Win32Stream.h"

#include "platform/files/File.h"

namespace {

struct ModeFlags {
    uint32_t access;
    platform::Creation creation;
    uint32_t flags;
};

constexpr uint32_t kWin32StreamReadWrite = platform::kGenericRead | platform::kGenericWrite;
// The mode number is the index into this table, so the order of the rows is part of the interface.
constexpr ModeFlags kModes[] = {
    {platform::kGenericRead, platform::Creation::OpenExisting, 0},
    {platform::kGenericWrite, platform::Creation::OpenAlways, 0},
    {kWin32StreamReadWrite, platform::Creation::OpenAlways, 0},
    {kWin32StreamReadWrite, platform::Creation::TruncateExisting, 0},
    {kWin32StreamReadWrite, platform::Creation::OpenAlways, platform::kFlagDeleteOnClose},
    {kWin32StreamReadWrite, platform::Creation::TruncateExisting, platform::kFlagDeleteOnClose},
};

}  // namespace

Win32Stream::Win32Stream() = default;

Win32Stream::~Win32Stream() { Close(); }

void Win32Stream::Open(const std::wstring& path, int mode) {
    // An unknown mode returns before the current file is touched, so a stream that was open stays
    // open.
    if (mode < 0 || mode >= static_cast<int>(std::size(kModes))) return;
    const ModeFlags& m = kModes[mode];
    // Deleting on close needs every other opener to share deleting as well.
    uint32_t share = platform::kShareRead | platform::kShareWrite;
    if (m.flags & platform::kFlagDeleteOnClose) share |= platform::kShareDelete;
    // The new file is opened before the assignment releases the old one, so both are briefly open
    // when a stream is reused.
    file_ = platform::File::Open(path, m.access, share, m.creation, m.flags);
    endOfFile_ = false;
}

bool Win32Stream::Seek(int64_t offset, int origin) {
    endOfFile_ = false;
    if (!file_ || origin < 0 || origin > 2) return false;
    return file_->Seek(offset, static_cast<platform::SeekOrigin>(origin)) >= 0;
}

bool Win32Stream::Read(void* buffer, uint32_t count) {
    if (!file_) return false;
    uint32_t read = 0;
    if (!file_->Read(buffer, count, &read)) return false;
    // With 10 bytes left, a read of 16 fails but leaves the flag clear; the next read gets nothing
    // and sets it.
    if (read == 0) endOfFile_ = true;
    return read == count;
}

bool Win32Stream::Write(const void* buffer, uint32_t count) {
    uint32_t written = 0;
    return file_ && file_->Write(buffer, count, &written);
}

bool Win32Stream::IsOpen() const { return file_ != nullptr; }

// Goes to the file directly, because the stream's own Seek would clear the end-of-file flag.
int64_t Win32Stream::Tell() { return file_ ? file_->Seek(0, platform::SeekOrigin::Current) : -1; }

bool Win32Stream::Close() {
    file_.reset();
    return true;
}
