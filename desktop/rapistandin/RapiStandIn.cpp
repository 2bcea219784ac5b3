// The remote API's file entry points over the device root of the platform layer: a device
// path here is the same file the device program sees.
#include <cstring>
#include <filesystem>
#include <string>

#include "desktop/rapistandin/StandInControl.h"
#include "desktop/rapistandin/StandInState.h"
#include "desktop/remote/RapiTypes.h"
#include "platform/ErrorCodes.h"
#include "platform/files/DevicePath.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"
#include "platform/threads/Sync.h"

using namespace rapistandin;
using rapi::FindData;
using rapi::Handle;
using rapi::HResult;

namespace {

namespace fs = std::filesystem;

using Guard = std::lock_guard<std::mutex>;

Handle ToHandle(uintptr_t id) { return reinterpret_cast<Handle>(id); }
uintptr_t IdOf(Handle handle) { return reinterpret_cast<uintptr_t>(handle); }

// The error the file layer gave to this thread becomes ours.
int32_t FailWithLayerError() {
    SetError(platform::GetLastError());
    return kFalse;
}

bool IsReadOnly(const std::string& linuxPath) {
    std::error_code failed;
    const fs::perms permissions = fs::status(linuxPath, failed).permissions();
    return !failed && (permissions & fs::perms::owner_write) == fs::perms::none;
}

bool RootExists() {
    const std::string root = platform::GetDeviceRoot();
    std::error_code failed;
    return !root.empty() && fs::is_directory(root, failed);
}

std::wstring FolderOf(const std::wstring& pattern) {
    const size_t separator = pattern.rfind(L'\\');
    return separator == std::wstring::npos ? std::wstring() : pattern.substr(0, separator + 1);
}

// False for a name that does not fit the record (it would come back cut, naming another file).
bool FillFound(FindData& out, const platform::FindData& found, const std::wstring& folder) {
    const std::u16string name = platform::WideToUtf16(found.name);
    if (name.size() >= rapi::kMaxPath) return false;
    out = FindData();
    std::memcpy(out.name, name.data(), name.size() * sizeof(char16_t));
    std::string linuxPath;
    const bool readOnly = LinuxPathOf(folder + found.name, linuxPath) && IsReadOnly(linuxPath);
    out.attributes = found.isDirectory ? rapi::kAttributeDirectory : rapi::kAttributeNormal;
    if (readOnly) out.attributes = (found.isDirectory ? rapi::kAttributeDirectory : 0) | rapi::kAttributeReadOnly;
    out.sizeHigh = static_cast<uint32_t>(found.size >> 32);
    out.sizeLow = static_cast<uint32_t>(found.size);
    out.lastWriteTime = found.lastWriteFileTime;
    return true;
}

// The next entry of the search that fits the record; false at its end.
bool NextFitting(OpenSearch& search, FindData& out) {
    platform::FindData found;
    while (search.handle->Next(&found)) {
        if (FillFound(out, found, search.folder)) return true;
    }
    return false;
}

platform::File* FileOf(State& state, Handle handle) {
    const auto found = state.files.find(IdOf(handle));
    return found == state.files.end() ? nullptr : found->second.get();
}

}  // namespace

STANDIN_EXPORT HResult CeRapiInitEx(rapi::InitRecord* init) {
    State& state = TheState();
    Guard guard(state.lock);
    ++state.counters.initCalls;
    if (init == nullptr || init->size != sizeof(rapi::InitRecord)) return rapi::kInvalidArgument;
    if (state.script.refuseStart) return rapi::kFail;
    // One event for the library's life: a caller still waiting on an earlier one is never
    // left with a freed object.
    if (!state.startEvent) {
        state.startEvent = std::make_unique<platform::Event>(true, false);
    } else {
        state.startEvent->Reset();
    }
    init->event = state.startEvent.get();
    init->result = rapi::kOk;
    // Without a device there is no answer: the caller's wait runs out.
    if (state.script.neverSignal || !RootExists()) return rapi::kOk;
    init->result = state.script.failConnection ? rapi::kFail : rapi::kOk;
    state.startEvent->Set();
    return rapi::kOk;
}

STANDIN_EXPORT HResult CeRapiUninit() {
    State& state = TheState();
    Guard guard(state.lock);
    ++state.counters.uninitCalls;
    return state.script.failUninit ? rapi::kFail : rapi::kOk;
}

STANDIN_EXPORT uint32_t CeGetLastError() { return LastError(); }

STANDIN_EXPORT int32_t CeCreateDirectory(const char16_t* path, void*) {
    std::wstring devicePath;
    if (!DevicePathOf(path, devicePath)) return kFalse;
    Guard guard(TheState().lock);
    return platform::CreateDirectory(devicePath) ? Succeed() : FailWithLayerError();
}

STANDIN_EXPORT int32_t CeRemoveDirectory(const char16_t* path) {
    std::wstring devicePath;
    if (!DevicePathOf(path, devicePath)) return kFalse;
    Guard guard(TheState().lock);
    return platform::RemoveDirectory(devicePath) ? Succeed() : FailWithLayerError();
}

STANDIN_EXPORT Handle CeCreateFile(const char16_t* path, uint32_t access, uint32_t share, void*, uint32_t creation,
                                   uint32_t attributes, Handle) {
    std::wstring devicePath;
    if (!DevicePathOf(path, devicePath)) return rapi::InvalidHandle();
    if (creation < rapi::kCreateNew || creation > rapi::kTruncateExisting) {
        SetError(platform::kErrorInvalidParameter);
        return rapi::InvalidHandle();
    }
    State& state = TheState();
    Guard guard(state.lock);
    if (ScriptedFailure(state.createCalls, state.script.failCreateAt)) {
        SetError(platform::kErrorAccessDenied);
        return rapi::InvalidHandle();
    }
    std::string linuxPath;
    const bool exists = platform::FileExists(devicePath) && LinuxPathOf(devicePath, linuxPath);
    if (exists && (access & rapi::kGenericWrite) != 0 && IsReadOnly(linuxPath)) {
        SetError(platform::kErrorAccessDenied);
        return rapi::InvalidHandle();
    }
    std::unique_ptr<platform::File> file =
        platform::File::Open(devicePath, access, share, static_cast<platform::Creation>(creation));
    if (!file) {
        SetError(platform::GetLastError());
        return rapi::InvalidHandle();
    }
    if ((attributes & rapi::kAttributeReadOnly) != 0 && LinuxPathOf(devicePath, linuxPath)) {
        std::error_code ignored;
        fs::permissions(linuxPath, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove, ignored);
    }
    const uintptr_t id = state.nextHandle++;
    state.files[id] = std::move(file);
    SetError(platform::kErrorSuccess);
    return ToHandle(id);
}

STANDIN_EXPORT int32_t CeWriteFile(Handle handle, const void* buffer, uint32_t count, uint32_t* written, void*) {
    if (written != nullptr) *written = 0;
    State& state = TheState();
    Guard guard(state.lock);
    platform::File* file = FileOf(state, handle);
    if (file == nullptr || (buffer == nullptr && count > 0)) return Fail(platform::kErrorInvalidParameter);
    if (ScriptedFailure(state.writeCalls, state.script.failWriteAt)) return Fail(platform::kErrorDiskFull);
    uint32_t done = 0;
    if (!file->Write(buffer, count, &done)) return FailWithLayerError();
    if (written != nullptr) *written = done;
    SetError(platform::kErrorSuccess);
    return kTrue;
}

STANDIN_EXPORT int32_t CeReadFile(Handle handle, void* buffer, uint32_t count, uint32_t* read, void*) {
    if (read != nullptr) *read = 0;
    State& state = TheState();
    Guard guard(state.lock);
    platform::File* file = FileOf(state, handle);
    if (file == nullptr || (buffer == nullptr && count > 0)) return Fail(platform::kErrorInvalidParameter);
    uint32_t done = 0;
    if (!file->Read(buffer, count, &done)) return FailWithLayerError();
    if (read != nullptr) *read = done;
    SetError(platform::kErrorSuccess);
    return kTrue;
}

STANDIN_EXPORT uint32_t CeGetFileSize(Handle handle, uint32_t* high) {
    State& state = TheState();
    Guard guard(state.lock);
    platform::File* file = FileOf(state, handle);
    if (file == nullptr) {
        SetError(platform::kErrorInvalidParameter);
        return rapi::kInvalidFileSize;
    }
    const auto size = static_cast<uint64_t>(file->Size());
    if (high != nullptr) *high = static_cast<uint32_t>(size >> 32);
    SetError(platform::kErrorSuccess);
    return static_cast<uint32_t>(size);
}

STANDIN_EXPORT int32_t CeCloseHandle(Handle handle) {
    State& state = TheState();
    Guard guard(state.lock);
    if (state.files.erase(IdOf(handle)) == 0 && state.searches.erase(IdOf(handle)) == 0) {
        return Fail(platform::kErrorInvalidParameter);
    }
    return Succeed();
}

STANDIN_EXPORT Handle CeFindFirstFile(const char16_t* pattern, FindData* out) {
    std::wstring devicePattern;
    if (!DevicePathOf(pattern, devicePattern)) return rapi::InvalidHandle();
    if (out == nullptr) {
        SetError(platform::kErrorInvalidParameter);
        return rapi::InvalidHandle();
    }
    State& state = TheState();
    Guard guard(state.lock);
    OpenSearch search;
    search.folder = FolderOf(devicePattern);
    platform::FindData found;
    search.handle = platform::FindHandle::First(devicePattern, &found);
    bool fits = search.handle && FillFound(*out, found, search.folder);
    if (search.handle && !fits) fits = NextFitting(search, *out);
    if (!fits) {
        const uint32_t reason = platform::GetLastError();
        SetError(reason == platform::kErrorSuccess || reason == platform::kErrorNoMoreFiles
                     ? platform::kErrorFileNotFound
                     : reason);
        return rapi::InvalidHandle();
    }
    const uintptr_t id = state.nextHandle++;
    state.searches[id] = std::move(search);
    SetError(platform::kErrorSuccess);
    return ToHandle(id);
}

STANDIN_EXPORT int32_t CeFindNextFile(Handle handle, FindData* out) {
    State& state = TheState();
    Guard guard(state.lock);
    const auto search = state.searches.find(IdOf(handle));
    if (search == state.searches.end() || out == nullptr) return Fail(platform::kErrorInvalidParameter);
    if (!NextFitting(search->second, *out)) return Fail(platform::kErrorNoMoreFiles);
    return Succeed();
}

STANDIN_EXPORT int32_t CeFindClose(Handle handle) {
    State& state = TheState();
    Guard guard(state.lock);
    return state.searches.erase(IdOf(handle)) != 0 ? Succeed() : Fail(platform::kErrorInvalidParameter);
}

// The tests build a copy without this entry point, to see the binding refuse it.
#ifndef QELMO_STANDIN_WITHOUT_FIND_ALL
STANDIN_EXPORT int32_t CeFindAllFiles(const char16_t*, uint32_t, uint32_t* count, FindData** out) {
    if (count != nullptr) *count = 0;
    if (out != nullptr) *out = nullptr;
    return Fail(platform::kErrorNotSupported);
}
#endif

STANDIN_EXPORT int32_t CeSetFileAttributes(const char16_t* path, uint32_t attributes) {
    std::wstring devicePath;
    if (!DevicePathOf(path, devicePath)) return kFalse;
    if (attributes == rapi::kInvalidAttributes) return Fail(platform::kErrorInvalidParameter);
    Guard guard(TheState().lock);
    std::string linuxPath;
    if (!LinuxPathOf(devicePath, linuxPath)) return kFalse;
    const bool readOnly = (attributes & rapi::kAttributeReadOnly) != 0;
    std::error_code failed;
    fs::permissions(linuxPath, readOnly ? fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write
                                        : fs::perms::owner_write,
                    readOnly ? fs::perm_options::remove : fs::perm_options::add, failed);
    return failed ? Fail(platform::kErrorAccessDenied) : Succeed();
}

STANDIN_EXPORT uint32_t CeGetFileAttributes(const char16_t* path) {
    std::wstring devicePath;
    if (!DevicePathOf(path, devicePath)) return rapi::kInvalidAttributes;
    Guard guard(TheState().lock);
    std::string linuxPath;
    if (!LinuxPathOf(devicePath, linuxPath)) return rapi::kInvalidAttributes;
    std::error_code failed;
    const bool folder = fs::is_directory(linuxPath, failed);
    const bool readOnly = IsReadOnly(linuxPath);
    if (folder) return rapi::kAttributeDirectory | (readOnly ? rapi::kAttributeReadOnly : 0);
    return readOnly ? rapi::kAttributeReadOnly : rapi::kAttributeNormal;
}

STANDIN_EXPORT int32_t CeDeleteFile(const char16_t* path) {
    std::wstring devicePath;
    if (!DevicePathOf(path, devicePath)) return kFalse;
    State& state = TheState();
    Guard guard(state.lock);
    if (ScriptedFailure(state.deleteCalls, state.script.failDeleteAt)) return Fail(platform::kErrorAccessDenied);
    std::string linuxPath;
    if (!LinuxPathOf(devicePath, linuxPath)) return kFalse;
    // As on the device: a read-only file stays until its attributes are made normal.
    if (IsReadOnly(linuxPath)) return Fail(platform::kErrorAccessDenied);
    return platform::DeleteFile(devicePath) ? Succeed() : FailWithLayerError();
}

STANDIN_EXPORT int32_t CeMoveFile(const char16_t* from, const char16_t* to) {
    std::wstring source;
    std::wstring target;
    if (!DevicePathOf(from, source) || !DevicePathOf(to, target)) return kFalse;
    Guard guard(TheState().lock);
    // The device's move never replaces a file.
    if (platform::FileExists(target) || platform::DirectoryExists(target)) return Fail(platform::kErrorAlreadyExists);
    return platform::MoveFile(source, target) ? Succeed() : FailWithLayerError();
}

STANDIN_EXPORT int32_t CeGetVersionEx(rapi::VersionInfo*) { return Fail(platform::kErrorNotSupported); }

// Nothing is ever started on the "device".
STANDIN_EXPORT int32_t CeCreateProcess(const char16_t*, const char16_t*, void*, void*, int32_t, uint32_t, void*,
                                       const char16_t*, void*, rapi::ProcessInfo*) {
    return Fail(platform::kErrorNotSupported);
}

