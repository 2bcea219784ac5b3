/*
 * A byte stream over a platform file, with optional byte swapping of 16-bit and 32-bit values. The
 * constructor opens the file and fixes the access mode, and each public operation checks that
 * state before touching the file. Transfers pass through RawRead and RawWrite, which turn short or
 * failed transfers into the stream's status. Reads swap in the caller's buffer after the transfer,
 * while writes swap in a copy beforehand. Counts passed in are values, but counts returned are
 * bytes.
 */
#include "foundation/streams/CGUIFile.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/streams/ByteSwap.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr uint32_t kOpenModeMask = CGUIStream::kRead | CGUIStream::kWrite;
constexpr wchar_t kRoot = L'\\';

// 8-bit names are in the device's code page. The device had no current folder: a bare
// name lives in the root.
std::wstring DevicePathFrom8Bit(const char* path) {
    std::wstring wide = platform::Cp1252ToWide(path);
    // "a.txt" becomes "\a.txt", and an empty name becomes the root itself; a leading slash of
    // either kind is kept.
    if (wide.empty() || (wide[0] != kRoot && wide[0] != L'/')) wide.insert(wide.begin(), kRoot);
    return wide;
}

// Read access, alone or with write, needs an existing file and keeps its contents; write access
// alone creates the file or empties an existing one. The constructor has already turned away a
// mode of 0, so the default case means reading only.
std::unique_ptr<platform::File> OpenByMode(const std::wstring& path, uint32_t openMode) {
    constexpr uint32_t kShareAll = platform::kShareRead | platform::kShareWrite;
    switch (openMode) {
    case CGUIStream::kRead | CGUIStream::kWrite:  // "r+b"
        return platform::File::Open(path, platform::kGenericRead | platform::kGenericWrite, kShareAll,
                                    platform::Creation::OpenExisting);
    case CGUIStream::kWrite:  // "wb"
        return platform::File::Open(path, platform::kGenericWrite, kShareAll, platform::Creation::CreateAlways);
    default:  // "rb"
        return platform::File::Open(path, platform::kGenericRead, kShareAll, platform::Creation::OpenExisting);
    }
}

// Swapped values go out through a small block, one write per block instead of per value.
constexpr uint32_t kSwapBlockBytes = 512;

// Returns the bytes written, including those of a last, partial block. For 300 shorts a block
// holds 512 / 2 = 256 values, so the calls write 512 and then 88 bytes, and the result is 600.
template <typename T, typename Write>
uint32_t WriteSwapped(const T* values, uint32_t count, void (*swapInPlace)(void*, size_t), Write write) {
    constexpr uint32_t kPerBlock = kSwapBlockBytes / sizeof(T);
    unsigned char block[kSwapBlockBytes];
    uint32_t total = 0;
    for (uint32_t done = 0; done < count; done += kPerBlock) {
        const uint32_t n = std::min(count - done, kPerBlock);
        const auto bytes = static_cast<uint32_t>(n * sizeof(T));
        // The swap works in place, so it is done on a copy and the caller's values stay unchanged.
        std::memcpy(block, values + done, bytes);
        swapInPlace(block, n);
        const uint32_t written = write(block, bytes);
        total += written;
        // After a short write, going on would put later values directly behind a cut-off block.
        if (written != bytes) break;
    }
    return total;
}

}  // namespace

// A failed open leaves the object constructed with status kNotOpen, so callers learn of it from
// the status. The mode and byte order are set only once the file is open.
CGUIFile::CGUIFile(const char* path, uint32_t flags) {
    const uint32_t openMode = flags & kOpenModeMask;
    if (openMode == 0 || path == nullptr) {
        status_ = kNotOpen;
        return;
    }
    file_ = OpenByMode(DevicePathFrom8Bit(path), openMode);
    if (!file_) {
        status_ = kNotOpen;
        return;
    }
    mode_ = openMode;
    SetByteOrder(flags);
}

CGUIFile::~CGUIFile() = default;

// A failed read counts as 0 bytes and therefore also reports kEndOfData. A request for 0 bytes
// leaves the status alone.
uint32_t CGUIFile::RawRead(void* buffer, uint32_t count) {
    uint32_t read = 0;
    if (!file_->Read(buffer, count, &read)) read = 0;
    if (read < count) status_ = kEndOfData;
    return read;
}

// Any shortfall, including a failed call counted as 0 bytes, sets kWriteOrSeekFailed; a full write
// does not clear an earlier status.
uint32_t CGUIFile::RawWrite(const void* buffer, uint32_t count) {
    uint32_t written = 0;
    if (!file_->Write(buffer, count, &written)) written = 0;
    if (written < count) status_ = kWriteOrSeekFailed;
    return written;
}

uint32_t CGUIFile::ReadBytes(void* buffer, uint32_t count) {
    if (!CheckReadable()) return 0;
    return RawRead(buffer, count);
}

uint32_t CGUIFile::ReadShorts(uint16_t* values, uint32_t count) {
    if (!CheckReadable()) return 0;
    // If 3 values are asked for and 5 bytes arrive, 5 / 2 = 2 values are swapped, the odd byte
    // stays as read, and 5 is returned.
    const uint32_t n = RawRead(values, count * 2);
    // Values a short read did not reach stay as they were.
    if (swap_) SwapShortsInPlace(values, n / 2);
    return n;
}

uint32_t CGUIFile::ReadLongs(uint32_t* values, uint32_t count) {
    if (!CheckReadable()) return 0;
    const uint32_t n = RawRead(values, count * 4);
    // Only complete values are swapped: 10 bytes read give 10 / 4 = 2, and the last 2 bytes keep
    // their file order.
    if (swap_) SwapLongsInPlace(values, n / 4);
    return n;
}

uint32_t CGUIFile::WriteBytes(const void* buffer, uint32_t count) {
    if (!CheckWritable()) return 0;
    return RawWrite(buffer, count);
}

uint32_t CGUIFile::WriteShorts(const uint16_t* values, uint32_t count) {
    if (!CheckWritable()) return 0;
    if (!swap_) return RawWrite(values, count * 2);
    return WriteSwapped(values, count, &SwapShortsInPlace,
                        [this](const void* block, uint32_t bytes) { return RawWrite(block, bytes); });
}

uint32_t CGUIFile::WriteLongs(const uint32_t* values, uint32_t count) {
    if (!CheckWritable()) return 0;
    if (!swap_) return RawWrite(values, count * 4);
    return WriteSwapped(values, count, &SwapLongsInPlace,
                        [this](const void* block, uint32_t bytes) { return RawWrite(block, bytes); });
}

// An unknown origin gives kBadOrigin on a read-only file but kWriteOrSeekFailed on a writable one.
// The limit at the end of the file applies to read-only files alone.
bool CGUIFile::Seek(int32_t offset, int origin) {
    if (!CheckOpen()) return false;
    const bool knownOrigin = origin == kFromStart || origin == kFromCurrent || origin == kFromEnd;
    if (!(mode_ & kWrite)) {
        if (!knownOrigin) {
            status_ = kBadOrigin;
            return false;
        }
        // A read-only file cannot be positioned past its end.
        const int64_t size = file_->Size();
        bool beyond = false;
        // The end itself is a valid position: in a 100-byte file offset 100 passes and 101 is
        // refused before the file is asked to move.
        if (origin == kFromStart) beyond = offset > size;
        if (origin == kFromCurrent) beyond = file_->Position() + offset > size;
        if (origin == kFromEnd) beyond = offset != 0;
        if (beyond) {
            status_ = kWriteOrSeekFailed;
            return false;
        }
    }
    // A writable file takes the request as it is; the file refuses an unknown origin.
    if (!knownOrigin || file_->Seek(offset, static_cast<platform::SeekOrigin>(origin)) < 0) {
        status_ = kWriteOrSeekFailed;
        return false;
    }
    // A successful seek replaces whatever status an earlier read or write left, such as
    // kEndOfData.
    status_ = kOk;
    return true;
}

// A result of 0 can mean an empty file or a stream that is not open.
uint32_t CGUIFile::GetSize() {
    if (!CheckOpen()) return 0;
    return static_cast<uint32_t>(file_->Size());
}

uint32_t CGUIFile::GetPosition() {
    if (!CheckOpen()) return 0;
    return static_cast<uint32_t>(file_->Position());
}
