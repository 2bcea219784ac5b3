#pragma once
// The archive file system: SFS archives mounted under mount points, and handle
// functions that open, read, write, seek and close archive entries and plain files
// alike. Every path under a mount point that names an entry of an archive mounted there
// opens the entry; every other path opens a plain file of the platform.
//
// Failures are recorded in the calling thread's error record (component 15, severity 2,
// the error's name as description) and answered with false, kSfsInvalidHandle or
// kSfsSeekFailed. All state is guarded by one process-wide re-entrant lock; handles may
// be used from any thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Handle.h"

// Error codes of the archive file system.
constexpr int kSfsErrSmallMem = -1;
constexpr int kSfsErrBadHandle = -2;
constexpr int kSfsErrFileNotFound = -3;
constexpr int kSfsErrFileIsDir = -4;
constexpr int kSfsErrFileNotCreate = -5;
constexpr int kSfsErrBadAccess = -6;
constexpr int kSfsErrIo = -7;
constexpr int kSfsErrRead = -8;
constexpr int kSfsErrWrite = -9;
constexpr int kSfsErrBadBuffer = -10;
constexpr int kSfsErrOpen = -11;
constexpr int kSfsErrSeek = -12;
constexpr int kSfsErrClose = -13;
constexpr int kSfsErrBadHeader = -14;
constexpr int kSfsErrUnknownVersion = -15;
constexpr int kSfsErrCorruptedHeader = -16;
constexpr int kSfsErrBigSizePath = -17;
constexpr int kSfsErrExistOpenFiles = -18;
constexpr int kSfsErrNotMounted = -19;

// Read modes of a mount: 0 buffered reads with one retry, 1 unbuffered sector reads,
// 2 sector reads through the raw-block pool, 3 a mapped view of the archive file.
constexpr uint32_t kSfsReadBuffered = 0;
constexpr uint32_t kSfsReadUnbuffered = 1;
constexpr uint32_t kSfsReadRawPool = 2;
constexpr uint32_t kSfsReadMapped = 3;

// Flags of the open functions beyond platform/files/File.h.
constexpr uint32_t kSfsFlagOverlapped = 0x40000000u;
constexpr uint32_t kSfsFlagNoBuffering = 0x20000000u;
constexpr uint32_t kSfsFlagRandomAccess = 0x10000000u;
constexpr uint32_t kSfsFlagSequentialScan = 0x08000000u;

// Pools of SFS_SetCacheSize.
constexpr int kSfsRawBlockPool = 0;
constexpr int kSfsDecodedBlockPool = 1;

inline platform::Handle const kSfsInvalidHandle = platform::kInvalidHandle;
constexpr uint32_t kSfsSeekFailed = 0xFFFFFFFFu;

bool SFS_Init();
void SFS_Shutdown();

bool SFS_Mount(const wchar_t* archivePath, const wchar_t* mountPoint, uint32_t access, uint32_t shareMode,
               uint32_t readMode);
// Removes the most recently mounted archive at that mount point.
bool SFS_Unmount(const wchar_t* mountPoint);
// Removes the mount of exactly that archive at that mount point, leaving the other
// archives of the mount point mounted.
bool SFS_UnmountArchive(const wchar_t* archivePath, const wchar_t* mountPoint);
// Runs the header checks on a file without mounting it.
bool SFS_IsArchive(const wchar_t* path);
// The checks of a mount, and beyond them that every stored block and every entry lies
// inside the file and its data space, without mounting it: a cut or damaged archive fails
// here (kSfsErrCorruptedHeader) rather than at its first read.
bool SFS_CheckArchive(const wchar_t* path);

// Security and template are not used by entries and not supported for plain files.
platform::Handle SFS_OpenFile(const wchar_t* path, uint32_t access, uint32_t shareMode, void* security,
                              uint32_t creation, uint32_t flagsAndAttributes, platform::Handle templateFile);
bool SFS_Read(platform::Handle handle, void* buffer, uint32_t length, uint32_t* countRead, void* overlapped);
bool SFS_Write(platform::Handle handle, const void* buffer, uint32_t length, uint32_t* countWritten,
               void* overlapped);
// Method 0 begin, 1 current, 2 end. The high part of the distance is ignored.
uint32_t SFS_Seek(platform::Handle handle, int32_t distance, int32_t* distanceHigh, uint32_t method);
bool SFS_Close(platform::Handle handle);

// Names of all entries of the mounted archive, in directory order, as stored (8-bit).
bool SFS_GetFileNames(const wchar_t* archivePath, std::vector<std::string>& names);
// Appends the entry names of a mounted archive as wide texts of at most 260 characters;
// the list is unchanged when the archive cannot be listed.
bool ListArchiveFileNames(const wchar_t* archivePath, std::vector<std::wstring>& names);

// code = (low 32 bits of the failing file offset) * 4 + reason; reason 0 the read
// failed, 1 positioning failed, 2 fewer bytes arrived than asked. Called on the reading
// thread after the lock is released, before the failed call returns, so it may use the
// archive file system. Once SFS_SetReadErrorCallback returns, the callback it replaced is
// not called any more (on other threads: it waits for their calls to end).
using SfsReadErrorCallback = int (*)(void* context, uint32_t code);
void SFS_SetReadErrorCallback(SfsReadErrorCallback callback, void* context);

void SFS_SetCacheSize(int pool, uint32_t bytes);

const wchar_t* SFS_GetErrorName(int code);
void SFS_SetError(int code);
