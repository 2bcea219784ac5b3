/*
 * Puts the archive file system's handle functions behind the file interface. The static functions
 * do the work on a bare handle, and most of the virtual ones pass handle_ to them, so SfsHandle
 * can share the same code. Opening needs the archive registry to exist and the selectors to
 * translate into flags; the remaining calls use the handle as it is.
 */
#include "foundation/files/SfsFile.h"

#include "foundation/files/DataFileSelectors.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsArchiveRegistry.h"

SfsFile::~SfsFile() { Close(); }

bool SfsFile::OpenHandle(platform::Handle& handle, const std::wstring& path, uint32_t access, uint32_t share,
                         uint32_t creation, uint32_t attributes) {
    if (!SfsArchiveRegistry::Instance()) return false;
    DataFileOpenFlags flags;
    // On this failure, as on the one above, the caller's handle is left untouched; only the
    // archive open writes it.
    if (!TranslateDataFileSelectors(DataFileKind::Archive, access, share, creation, attributes, flags)) return false;
    handle = SFS_OpenFile(path.c_str(), flags.access, flags.share, nullptr, flags.creation, flags.attributes, nullptr);
    return handle != kSfsInvalidHandle;
}

bool SfsFile::CloseHandle(platform::Handle& handle) {
    if (handle == kSfsInvalidHandle) return true;
    const bool closed = SFS_Close(handle);
    // Cleared even when the close failed, so that a second Close or the destructor does not close
    // the same handle again.
    handle = kSfsInvalidHandle;
    return closed;
}

uint32_t SfsFile::GetSize(platform::Handle handle) {
    // The position must be taken before the seek to the end. The methods here are raw: 1 current,
    // 2 end, 0 start.
    const uint32_t position = SFS_Seek(handle, 0, nullptr, 1);
    const uint32_t size = SFS_Seek(handle, 0, nullptr, 2);
    SFS_Seek(handle, static_cast<int32_t>(position), nullptr, 0);
    return size;
}

bool SfsFile::Open(const std::wstring& path, uint32_t access, uint32_t share, uint32_t creation,
                   uint32_t attributes) {
    return OpenHandle(handle_, path, access, share, creation, attributes);
}

bool SfsFile::IsOpen() const { return handle_ != kSfsInvalidHandle; }

bool SfsFile::Close() { return CloseHandle(handle_); }

uint32_t SfsFile::SeekHandle(platform::Handle handle, int32_t distance, uint32_t origin) {
    return SFS_Seek(handle, distance, nullptr, DataFileSeekMethod(origin));
}

uint32_t SfsFile::ReadHandle(platform::Handle handle, void* buffer, uint32_t count) {
    // The result of the call is dropped; starting from 0 means a read that stores no count is
    // reported as 0 bytes.
    uint32_t read = 0;
    SFS_Read(handle, buffer, count, &read, nullptr);
    return read;
}

uint32_t SfsFile::Seek(int32_t distance, uint32_t origin) { return SeekHandle(handle_, distance, origin); }

uint32_t SfsFile::Read(void* buffer, uint32_t count) { return ReadHandle(handle_, buffer, count); }

uint32_t SfsFile::Write(const void* buffer, uint32_t count) {
    uint32_t written = 0;
    SFS_Write(handle_, buffer, count, &written, nullptr);
    return written;
}

uint32_t SfsFile::GetSize() { return GetSize(handle_); }

bool SfsFile::SetSize(uint32_t /*size*/) { return false; }
