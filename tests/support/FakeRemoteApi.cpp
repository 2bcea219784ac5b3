/*
 * Imitates a device's file system and remote calls in memory. Files and folders sit in one map
 * keyed by lower-cased path, and handles are numbers that lead to open files or running searches.
 * The API methods pass through Enter, which logs and counts the call and tells whether it is the
 * one scripted to fail. Error codes stay in lastError_ until another failure replaces them;
 * success does not reset them. Buffers from Invoke belong to this object until FreeBuffer, and the
 * destructor frees the rest.
 */
#include "tests/support/FakeRemoteApi.h"

#include <algorithm>
#include <cstring>
#include <cwctype>

#include "platform/files/DevicePath.h"
#include "platform/text/TextConvert.h"

namespace testsupport {

namespace {

// Casts each character to char, which keeps ASCII text unchanged; used only for the call log.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// An empty result stands for the root: "\Temp\a.txt" gives "\Temp", and "\Temp" gives "". Callers
// skip the existence check for it.
std::wstring ParentOf(const std::wstring& path) {
    const size_t separator = path.rfind(L'\\');
    return separator == std::wstring::npos || separator == 0 ? std::wstring() : path.substr(0, separator);
}

std::wstring NameOf(const std::wstring& path) {
    const size_t separator = path.rfind(L'\\');
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

}  // namespace

FakeRemoteApi::FakeRemoteApi() = default;

FakeRemoteApi::~FakeRemoteApi() {
    for (uint8_t* block : blocks_) delete[] block;
}

// Makes lookups ignore case; the entry keeps the spelling it was given in its path.
std::wstring FakeRemoteApi::Key(const std::wstring& path) {
    std::wstring key = path;
    std::transform(key.begin(), key.end(), key.begin(), [](wchar_t c) { return std::towlower(c); });
    return key;
}

void FakeRemoteApi::AddFolder(const std::wstring& path) {
    if (path.empty()) return;
    // Adds the missing ancestors first; the recursion ends at the empty path of the root.
    AddFolder(ParentOf(path));
    Entry& entry = entries_[Key(path)];
    entry.path = path;
    entry.folder = true;
}

void FakeRemoteApi::AddFile(const std::wstring& path, std::vector<uint8_t> data, bool readOnly) {
    AddFolder(ParentOf(path));
    // Replaces the whole entry, so an earlier file's data and read-only flag are gone.
    entries_[Key(path)] = Entry{path, false, readOnly, std::move(data)};
}

const FakeRemoteApi::Entry* FakeRemoteApi::Find(const std::wstring& path) const {
    const auto found = entries_.find(Key(path));
    return found == entries_.end() ? nullptr : &found->second;
}

int FakeRemoteApi::Count(const std::string& call) const {
    const auto found = counts_.find(call);
    return found == counts_.end() ? 0 : found->second;
}

// Returns true when the caller must fail. The count starts at 1 and includes failed calls: with 3
// set for "WriteFile", two writes succeed, the third fails and the fourth works again.
bool FakeRemoteApi::Enter(const std::string& call, const std::wstring& argument) {
    calls_.push_back(argument.empty() ? call : call + " " + Narrow(argument));
    const int n = ++counts_[call];
    const auto failing = failAt_.find(call);
    if (failing == failAt_.end() || failing->second != n) return false;
    lastError_ = errorOnFailure;
    return true;
}

// Files and searches draw from one counter, so a handle number never stands for both.
rapi::Handle FakeRemoteApi::NewHandle() { return reinterpret_cast<rapi::Handle>(nextHandle_++); }

bool FakeRemoteApi::Connect() {
    if (Enter("Connect")) return false;
    // An existing connection stays up even if connectResult has since been set to false; only
    // Disconnect ends it.
    connected_ = connected_ || connectResult;
    return connected_;
}

bool FakeRemoteApi::Disconnect() {
    if (Enter("Disconnect") || !connected_ || !disconnectResult) return false;
    connected_ = false;
    return true;
}

bool FakeRemoteApi::CreateDirectory(const std::wstring& path) {
    if (Enter("CreateDirectory", path)) return false;
    if (Exists(path)) {
        lastError_ = 183;
        return false;
    }
    const std::wstring parent = ParentOf(path);
    if (!parent.empty() && !Exists(parent)) {
        lastError_ = 3;
        return false;
    }
    AddFolder(path);
    return true;
}

rapi::Handle FakeRemoteApi::CreateFile(const std::wstring& path, uint32_t access, uint32_t, uint32_t creation,
                                       uint32_t) {
    if (Enter("CreateFile", path)) return rapi::InvalidHandle();
    const Entry* existing = Find(path);
    // A folder is refused for any access, a read-only file only when write access is asked for.
    if (existing != nullptr && (existing->folder || (existing->readOnly && (access & rapi::kGenericWrite) != 0))) {
        lastError_ = 5;
        return rapi::InvalidHandle();
    }
    if (existing == nullptr && (creation == rapi::kOpenExisting || creation == rapi::kTruncateExisting)) {
        lastError_ = 2;
        return rapi::InvalidHandle();
    }
    const std::wstring parent = ParentOf(path);
    if (!parent.empty() && !Exists(parent)) {
        lastError_ = 3;
        return rapi::InvalidHandle();
    }
    // A new, always-created or truncated file starts empty; opened any other way, an existing file
    // keeps its data.
    if (existing == nullptr || creation == rapi::kCreateAlways || creation == rapi::kTruncateExisting) {
        entries_[Key(path)] = Entry{path, false, false, {}};
    }
    const rapi::Handle handle = NewHandle();
    // The handle leads to the key, not to the entry, so it stays usable when the entry is
    // replaced.
    files_[reinterpret_cast<uintptr_t>(handle)] = Key(path);
    return handle;
}

bool FakeRemoteApi::WriteFile(rapi::Handle file, const void* buffer, uint32_t count, uint32_t* written) {
    // Cleared before Enter, so a scripted failure also reports 0 bytes.
    if (written != nullptr) *written = 0;
    if (Enter("WriteFile")) return false;
    const auto open = files_.find(reinterpret_cast<uintptr_t>(file));
    if (open == files_.end()) {
        lastError_ = 87;
        return false;
    }
    std::vector<uint8_t>& data = entries_[open->second].data;
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    // There is no file position: data goes to the end, so writes of 4 and 6 bytes make 10, and
    // writing to a file reopened without truncation adds to it.
    data.insert(data.end(), bytes, bytes + count);
    if (written != nullptr) *written = count;
    return true;
}

bool FakeRemoteApi::DeleteFile(const std::wstring& path) {
    if (Enter("DeleteFile", path)) return false;
    const Entry* entry = Find(path);
    if (entry == nullptr || entry->folder || entry->readOnly) {
        // A missing file gets a different code from one that exists but is a folder or read-only.
        // SetFileAttributes can lift the read-only flag first.
        lastError_ = entry == nullptr ? 2 : 5;
        return false;
    }
    entries_.erase(Key(path));
    return true;
}

bool FakeRemoteApi::SetFileAttributes(const std::wstring& path, uint32_t attributes) {
    if (Enter("SetFileAttributes", path)) return false;
    const auto found = entries_.find(Key(path));
    if (found == entries_.end()) {
        lastError_ = 2;
        return false;
    }
    // Only the read-only bit is kept; clearing it makes the file writable and deletable again.
    found->second.readOnly = (attributes & rapi::kAttributeReadOnly) != 0;
    return true;
}

uint32_t FakeRemoteApi::GetFileSize(rapi::Handle file, uint32_t* high) {
    if (Enter("GetFileSize")) return rapi::kInvalidFileSize;
    const auto open = files_.find(reinterpret_cast<uintptr_t>(file));
    if (open == files_.end()) {
        lastError_ = 87;
        return rapi::kInvalidFileSize;
    }
    const uint64_t size = entries_[open->second].data.size();
    // The size is split in two halves: 4294967301 bytes give 1 here and 5 as the result.
    if (high != nullptr) *high = static_cast<uint32_t>(size >> 32);
    return static_cast<uint32_t>(size);
}

// Hands out the next name and moves the search on; false means the list is used up. At most
// kMaxPath - 1 units are copied, so the last one stays as FindData() set it.
bool FakeRemoteApi::FillFound(rapi::Handle search, rapi::FindData* out) {
    Search& found = searches_[reinterpret_cast<uintptr_t>(search)];
    if (found.next >= found.names.size()) return false;
    *out = rapi::FindData();
    const std::u16string name = platform::WideToUtf16(found.names[found.next++]);
    std::memcpy(out->name, name.data(), std::min<size_t>(name.size(), rapi::kMaxPath - 1) * sizeof(char16_t));
    return true;
}

rapi::Handle FakeRemoteApi::FindFirstFile(const std::wstring& pattern, rapi::FindData* out) {
    if (Enter("FindFirstFile", pattern)) return rapi::InvalidHandle();
    const std::wstring folder = Key(ParentOf(pattern));
    // The matches are collected now, so files added or deleted later do not disturb a running
    // search. Comparing parents limits them to direct children of the folder.
    Search search;
    for (const auto& [key, entry] : entries_) {
        if (Key(ParentOf(entry.path)) == folder && platform::MatchesDevicePattern(NameOf(pattern), NameOf(entry.path))) {
            search.names.push_back(NameOf(entry.path));
        }
    }
    // Without a match no search is stored, so there is no handle to close.
    if (search.names.empty()) {
        lastError_ = 2;
        return rapi::InvalidHandle();
    }
    const rapi::Handle handle = NewHandle();
    searches_[reinterpret_cast<uintptr_t>(handle)] = std::move(search);
    static_cast<void>(FillFound(handle, out));
    return handle;
}

bool FakeRemoteApi::FindNextFile(rapi::Handle search, rapi::FindData* out) {
    if (Enter("FindNextFile")) return false;
    // The handle is checked first because FillFound uses operator[], which would create an empty
    // search for an unknown one.
    if (searches_.count(reinterpret_cast<uintptr_t>(search)) == 0 || !FillFound(search, out)) {
        lastError_ = 18;
        return false;
    }
    return true;
}

bool FakeRemoteApi::FindClose(rapi::Handle search) {
    if (Enter("FindClose")) return false;
    return searches_.erase(reinterpret_cast<uintptr_t>(search)) != 0;
}

// Closes file handles only; a search handle gives false here and has to go through FindClose.
bool FakeRemoteApi::CloseHandle(rapi::Handle handle) {
    if (Enter("CloseHandle")) return false;
    return files_.erase(reinterpret_cast<uintptr_t>(handle)) != 0;
}

uint32_t FakeRemoteApi::GetLastError() {
    // The result is ignored, but a failure scripted for this call still sets lastError_, which is
    // then what the caller gets.
    static_cast<void>(Enter("GetLastError"));
    return lastError_;
}

rapi::HResult FakeRemoteApi::Invoke(const std::wstring& library, const std::wstring& function, uint32_t inSize,
                                    const uint8_t* in, uint32_t* outSize, uint8_t** out) {
    *outSize = 0;
    *out = nullptr;
    // Recorded before Enter, so a call scripted to fail still shows its input. A null input is
    // stored as empty.
    invokes.push_back({library, function, inSize, in != nullptr ? std::vector<uint8_t>(in, in + inSize) : std::vector<uint8_t>()});
    if (Enter("Invoke", library)) return rapi::kFail;
    if (invokeOutput) {
        // The parentheses zero the block, so a 0 byte follows the data; the reported size leaves
        // it out.
        auto* block = new uint8_t[invokeOutput->size() + 1]();
        std::copy(invokeOutput->begin(), invokeOutput->end(), block);
        blocks_.push_back(block);
        ++buffersOut;
        *out = block;
        *outSize = static_cast<uint32_t>(invokeOutput->size());
    }
    return invokeResult;
}

void FakeRemoteApi::FreeBuffer(uint8_t* buffer) {
    static_cast<void>(Enter("FreeBuffer"));
    const auto found = std::find(blocks_.begin(), blocks_.end(), buffer);
    // A pointer that Invoke did not hand out, or one already freed, is ignored although the call
    // is logged. buffersOut is back at 0 once each block has been returned.
    if (found == blocks_.end()) return;
    delete[] *found;
    blocks_.erase(found);
    --buffersOut;
}

}  // namespace testsupport
