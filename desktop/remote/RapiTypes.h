#pragma once
// What passes between the desktop copier and the remote API library: our own declarations
// of the library's 23 entry points with C linkage, their records and constants. 16-bit
// text is char16_t, handles are pointer-sized with all bits set as invalid, results are
// HRESULT-style (negative = failure).
#include <cstdint>

namespace platform {
class Event;
}

namespace rapi {

using Handle = void*;
using HResult = int32_t;

inline Handle InvalidHandle() { return reinterpret_cast<Handle>(~uintptr_t{0}); }

constexpr HResult kOk = 0;
constexpr HResult kFail = static_cast<HResult>(0x80004005u);
constexpr HResult kInvalidArgument = static_cast<HResult>(0x80070057u);

// Access, share and creation values as the device's file layer takes them.
constexpr uint32_t kGenericRead = 0x80000000u;
constexpr uint32_t kGenericWrite = 0x40000000u;
constexpr uint32_t kShareRead = 1;
constexpr uint32_t kShareWrite = 2;
constexpr uint32_t kCreateNew = 1;
constexpr uint32_t kCreateAlways = 2;
constexpr uint32_t kOpenExisting = 3;
constexpr uint32_t kOpenAlways = 4;
constexpr uint32_t kTruncateExisting = 5;

constexpr uint32_t kAttributeReadOnly = 0x01;
constexpr uint32_t kAttributeDirectory = 0x10;
constexpr uint32_t kAttributeNormal = 0x80;
constexpr uint32_t kInvalidAttributes = 0xFFFFFFFFu;
constexpr uint32_t kInvalidFileSize = 0xFFFFFFFFu;

// The start record: the library fills the event, which it signals once the connection is
// up or has failed, and the result (negative on failure). The event stays the library's.
struct InitRecord {
    uint32_t size = sizeof(InitRecord);
    platform::Event* event = nullptr;
    HResult result = kOk;
};

constexpr uint32_t kMaxPath = 260;

struct FindData {
    uint32_t attributes = 0;
    uint64_t creationTime = 0;
    uint64_t lastAccessTime = 0;
    uint64_t lastWriteTime = 0;
    uint32_t sizeHigh = 0;
    uint32_t sizeLow = 0;
    uint32_t objectId = 0;
    char16_t name[kMaxPath] = {};  // zero-terminated within the array
};

struct StoreInformation {
    uint32_t storeSize = 0;
    uint32_t freeSize = 0;
};

struct VersionInfo {
    uint32_t size = sizeof(VersionInfo);
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;
    uint32_t platformId = 0;
    char16_t servicePack[128] = {};
};

struct ProcessInfo {
    Handle process = nullptr;
    Handle thread = nullptr;
    uint32_t processId = 0;
    uint32_t threadId = 0;
};

extern "C" {
using RapiUninitFn = HResult();
using GetLastErrorFn = uint32_t();
using WriteFileFn = int32_t(Handle file, const void* buffer, uint32_t count, uint32_t* written, void* overlapped);
using CreateFileFn = Handle(const char16_t* path, uint32_t access, uint32_t share, void* security, uint32_t creation,
                            uint32_t attributes, Handle templateFile);
using SetFileAttributesFn = int32_t(const char16_t* path, uint32_t attributes);
using GetFileAttributesFn = uint32_t(const char16_t* path);
using GetStoreInformationFn = int32_t(StoreInformation* out);
using RapiInitExFn = HResult(InitRecord* init);
using CloseHandleFn = int32_t(Handle handle);
using MoveFileFn = int32_t(const char16_t* from, const char16_t* to);
using DeleteFileFn = int32_t(const char16_t* path);
using FindFirstFileFn = Handle(const char16_t* pattern, FindData* out);
using FindNextFileFn = int32_t(Handle search, FindData* out);
using ReadFileFn = int32_t(Handle file, void* buffer, uint32_t count, uint32_t* read, void* overlapped);
using GetFileSizeFn = uint32_t(Handle file, uint32_t* high);
using CreateDirectoryFn = int32_t(const char16_t* path, void* security);
using RemoveDirectoryFn = int32_t(const char16_t* path);
using FindCloseFn = int32_t(Handle search);
using RapiInvokeFn = HResult(const char16_t* library, const char16_t* function, uint32_t inSize, const uint8_t* in,
                             uint32_t* outSize, uint8_t** out, void* stream, uint32_t reserved);
using FindAllFilesFn = int32_t(const char16_t* pattern, uint32_t flags, uint32_t* count, FindData** out);
using RapiFreeBufferFn = HResult(void* buffer);
using GetVersionExFn = int32_t(VersionInfo* out);
using CreateProcessFn = int32_t(const char16_t* application, const char16_t* commandLine, void* processSecurity,
                                void* threadSecurity, int32_t inherit, uint32_t flags, void* environment,
                                const char16_t* folder, void* startup, ProcessInfo* out);
}

// The entry points, in the order the binding looks them up.
inline constexpr const char* kEntryPointNames[] = {
    "CeRapiUninit",       "CeGetLastError",   "CeWriteFile",     "CeCreateFile",      "CeSetFileAttributes",
    "CeGetFileAttributes", "CeGetStoreInformation", "CeRapiInitEx", "CeCloseHandle", "CeMoveFile",
    "CeDeleteFile",       "CeFindFirstFile",  "CeFindNextFile",  "CeReadFile",        "CeGetFileSize",
    "CeCreateDirectory",  "CeRemoveDirectory", "CeFindClose",    "CeRapiInvoke",      "CeFindAllFiles",
    "CeRapiFreeBuffer",   "CeGetVersionEx",   "CeCreateProcess",
};
inline constexpr int kEntryPointCount = 23;
static_assert(sizeof(kEntryPointNames) / sizeof(kEntryPointNames[0]) == kEntryPointCount);

}  // namespace rapi
