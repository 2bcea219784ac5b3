/*
 * Serves typed values from the open files that one shared reader owns. OpenFile and CloseFile
 * expand a name into a path and adjust that file's uses; the getters go through Lookup, which
 * finds the open file by the same path, so a file must be opened before its values can be read.
 * The process-wide file lock guards files_, archiveLock_ guards archives_, and InstanceMutex
 * covers just the slot holding the reader.
 */
#include "foundation/profile/ProfileReader.h"

#include <climits>
#include <cwchar>
#include <mutex>
#include <new>

#include "foundation/profile/ConfigFile.h"
#include "foundation/profile/Profile.h"
#include "foundation/profile/ProfileArchive.h"
#include "foundation/profile/ProfilePaths.h"
#include "platform/text/TextConvert.h"

namespace {

// Serialises the file operations of the process's reader.
RecursiveLock& FilesLock() {
    static RecursiveLock lock;
    return lock;
}

std::mutex& InstanceMutex() {
    static std::mutex m;
    return m;
}
CountedPtr<ProfileReader>& InstanceSlot() {
    // The reader's destructor takes the file lock: make that lock first, so that it is
    // destroyed after the slot at exit.
    FilesLock();
    static CountedPtr<ProfileReader> instance;
    return instance;
}

// "%d": leading white space, a sign and decimal digits.
bool ScanDecimal(const std::wstring& text, int32_t& value) {
    // Parsing in 64 bits lets a number beyond int32_t be clamped instead of wrapped: "3000000000"
    // gives 2147483647. Text after the digits is ignored, so "12abc" gives 12; with no leading
    // number, value is left untouched.
    const wchar_t* begin = text.c_str();
    wchar_t* end = nullptr;
    const long long parsed = std::wcstoll(begin, &end, 10);
    if (end == begin) return false;
    value = parsed > INT32_MAX ? INT32_MAX : parsed < INT32_MIN ? INT32_MIN : static_cast<int32_t>(parsed);
    return true;
}

}  // namespace

CountedPtr<ProfileReader> ProfileReader::GetInstance() {
    std::lock_guard<std::mutex> lock(InstanceMutex());
    CountedPtr<ProfileReader>& slot = InstanceSlot();
    // When the allocation fails the slot stays empty, and the next call tries again.
    if (!slot) slot = CountedPtr<ProfileReader>(new (std::nothrow) ProfileReader());
    return slot;
}

void ProfileReader::ResetForTesting() {
    // Declared outside the block so that, if this was the last reference, the reader's destructor
    // runs after InstanceMutex is released.
    CountedPtr<ProfileReader> last;
    {
        std::lock_guard<std::mutex> lock(InstanceMutex());
        last = std::move(InstanceSlot());
        InstanceSlot() = nullptr;
    }
}

ProfileReader::ProfileReader() = default;

// Files go before archives, so that none read through the archive layer is still held when the
// archives are unmounted.
ProfileReader::~ProfileReader() {
    {
        RecursiveLockGuard guard(FilesLock());
        files_.clear();
    }
    UnmountAll();
}

// Callers hold the file lock for as long as they use the result, because CloseFile may destroy the
// object. The path must already have gone through MakeProgramRelativePath.
ConfigFile* ProfileReader::FindFile(const std::wstring& path) {
    for (const std::unique_ptr<ConfigFile>& file : files_) {
        if (platform::EqualsNoCase(file->GetPath(), path)) return file.get();
    }
    return nullptr;
}

bool ProfileReader::OpenFile(const std::wstring& file, const std::wstring& archive) {
    if (!archive.empty()) MountArchive(archive);
    const std::wstring path = MakeProgramRelativePath(file);
    RecursiveLockGuard guard(FilesLock());
    if (ConfigFile* open = FindFile(path)) return open->Open();
    // (archive, writable): an existing plain file, a file of the archive layer, a new
    // plain file.
    static constexpr bool kWays[3][2] = {{false, false}, {true, false}, {false, true}};
    // The creating way must stay last: tried earlier, it could make an empty file and hide the one
    // in an archive.
    for (const auto& way : kWays) {
        auto candidate = std::make_unique<ConfigFile>(path, way[0], way[1]);
        if (candidate->IsOpen()) {
            files_.push_back(std::move(candidate));
            return true;
        }
    }
    return false;
}

void ProfileReader::CloseFile(const std::wstring& file) {
    const std::wstring path = MakeProgramRelativePath(file);
    RecursiveLockGuard guard(FilesLock());
    for (auto it = files_.begin(); it != files_.end(); ++it) {
        ConfigFile& open = **it;
        if (!platform::EqualsNoCase(open.GetPath(), path)) continue;
        if (open.IsArchiveFile()) return;
        open.Release(false);
        // The erase destroys the object that open refers to and invalidates the iterator, so the
        // loop must not go on.
        if (open.GetUseCount() == 0) files_.erase(it);
        return;
    }
}

bool ProfileReader::IsFileOpen(const std::wstring& file) {
    RecursiveLockGuard guard(FilesLock());
    const ConfigFile* open = FindFile(MakeProgramRelativePath(file));
    return open != nullptr && open->IsOpen();
}

bool ProfileReader::MountArchive(const std::wstring& archivePath) {
    RecursiveLockGuard guard(archiveLock_);
    for (const std::unique_ptr<ProfileArchive>& archive : archives_) {
        // Unlike file paths, archive paths compare exactly, so another casing counts as another
        // archive.
        if (archive->GetPath() == archivePath) return true;
    }
    auto archive = std::make_unique<ProfileArchive>(archivePath);
    // One that did not mount is tried again on the next call.
    if (!archive->IsMounted()) return false;
    archives_.push_back(std::move(archive));
    return true;
}

void ProfileReader::UnmountAll() {
    RecursiveLockGuard guard(archiveLock_);
    archives_.clear();
}

// The section comes without brackets: "General" is looked up as "[General]". Holding the lock
// through the read keeps another thread's CloseFile from destroying the file meanwhile.
bool ProfileReader::Lookup(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                           std::wstring& out) {
    RecursiveLockGuard guard(FilesLock());
    ConfigFile* open = FindFile(MakeProgramRelativePath(file));
    return open != nullptr && open->GetValue(L"[" + section + L"]", key, out);
}

void ProfileReader::GetString(std::wstring& out, const std::wstring& file, const std::wstring& section,
                              const std::wstring& key, const wchar_t* defaultValue) {
    std::wstring value;
    if (Lookup(file, section, key, value)) {
        out = value;
    } else {
        out = defaultValue ? defaultValue : L"";
    }
}

int32_t ProfileReader::GetInt(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                              int32_t defaultValue) {
    std::wstring text;
    int32_t value = 0;
    if (!Lookup(file, section, key, text) || !ScanDecimal(text, value)) return defaultValue;
    return value;
}

double ProfileReader::GetDouble(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                                double defaultValue) {
    std::wstring text;
    double value = 0;
    if (!Lookup(file, section, key, text) || !ScanProfileDouble(text, value)) return defaultValue;
    return value;
}

void ProfileReader::LoadSection(const std::wstring& file, const std::wstring& section, bool byteMode) {
    RecursiveLockGuard guard(FilesLock());
    // A file that is not open is left alone; nothing is opened here.
    if (ConfigFile* open = FindFile(MakeProgramRelativePath(file))) open->PreloadSection(L"[" + section + L"]", byteMode);
}
