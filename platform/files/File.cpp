/*
 * Carries out file opens, copies, moves, listings and mappings on device paths through POSIX
 * calls. A path is first resolved to a Linux path below the device root; share modes, which Linux
 * does not enforce by itself, are then checked against a table of open files keyed by device and
 * inode. One mutex guards that table, and the helpers whose names end in Locked expect the caller
 * to hold it. Operations such as open, read and copy report failure by a false, null or -1 result,
 * with the reason in a per-thread error code.
 */
#include "platform/files/File.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ErrorCodes.h"
#include "platform/files/DevicePath.h"
#include "platform/text/TextConvert.h"

namespace platform {
namespace {

// Seconds from 1601-01-01 to 1970-01-01.
constexpr uint64_t kFileTimeEpochOffsetSeconds = 11644473600ull;
// One tick is 100 ns.
constexpr uint64_t kFileTimeTicksPerSecond = 10000000ull;

// One slot per thread, so a failure on one thread cannot replace the code another is about to
// read.
thread_local uint32_t t_lastError = 0;

// Must run straight after the failing call, before a close or unlink can overwrite errno.
bool FailErrno() {
    SetLastError(ErrnoToError(errno));
    return false;
}

bool Fail(uint32_t code) {
    SetLastError(code);
    return false;
}

// Files opened through this layer, by inode, so that share modes hold between them.
struct OpenRecord {
    uint32_t access = 0;
    uint32_t share = 0;
    bool deleteAccess = false;  // opened to be deleted on close
};
using FileKey = std::pair<dev_t, ino_t>;
// Exists while at least one File has the inode open. The table belongs to this process, so opens
// made by other processes do not appear in it.
struct OpenEntry {
    // Points at the records inside each File's Impl. The File destructor takes its pointer out
    // before the Impl is freed.
    std::vector<const OpenRecord*> opens;
    // Set when a delete-on-close handle has closed while the entry is still present; the last
    // handle to close does the unlink.
    bool deletePending = false;
    std::string deletePath;
};

std::mutex& TableMutex() {
    static std::mutex m;
    return m;
}
std::map<FileKey, OpenEntry>& OpenTable() {
    // Never destroyed: files held by objects of static storage close during exit.
    static auto* const table = new std::map<FileKey, OpenEntry>();
    return *table;
}

// stat follows links, so different spellings, hard links and symbolic links of one file give the
// same key and share one entry.
FileKey KeyOf(const struct stat& st) { return {st.st_dev, st.st_ino}; }

// Folds seconds and nanoseconds into one number: 5 s and 7 ns become 5000000007.
FileIdentity IdentityOf(const struct stat& st) {
    constexpr int64_t kNsPerSecond = 1000000000;
    FileIdentity identity;
    identity.size = static_cast<uint64_t>(st.st_size);
    identity.lastWriteNs = static_cast<int64_t>(st.st_mtim.tv_sec) * kNsPerSecond + st.st_mtim.tv_nsec;
    identity.changeNs = static_cast<int64_t>(st.st_ctim.tv_sec) * kNsPerSecond + st.st_ctim.tv_nsec;
    identity.device = static_cast<uint64_t>(st.st_dev);
    identity.inode = static_cast<uint64_t>(st.st_ino);
    return identity;
}

bool UsesData(uint32_t access) { return (access & (kGenericRead | kGenericWrite)) != 0; }

// Whether a new open (access, share) may coexist with the opens already there. An open
// that deletes on close needs every other open to share deleting, and the other way round.
bool ShareAllowsLocked(const FileKey& key, uint32_t access, uint32_t share, bool deleteAccess = false) {
    auto it = OpenTable().find(key);
    if (it == OpenTable().end()) return true;
    for (const OpenRecord* other : it->second.opens) {
        if (deleteAccess && !(other->share & kShareDelete)) return false;
        if (other->deleteAccess && !(share & kShareDelete)) return false;
        // An open with neither read nor write access, for example one that only asks for
        // attributes, takes no part in the read and write rules. The delete rules above still
        // apply to it.
        if (!UsesData(access) || !UsesData(other->access)) continue;
        // The test runs both ways: each side's access must be covered by the other's share mode.
        // If a reader that shares reading is already there, a new reader with share 0 passes this
        // line but fails two lines below, because it would not tolerate the first reader.
        if ((access & kGenericRead) && !(other->share & kShareRead)) return false;
        if ((access & kGenericWrite) && !(other->share & kShareWrite)) return false;
        if ((other->access & kGenericRead) && !(share & kShareRead)) return false;
        if ((other->access & kGenericWrite) && !(share & kShareWrite)) return false;
    }
    return true;
}

// Deleting or renaming needs every open to have allowed it.
bool DeleteAllowedLocked(const FileKey& key) {
    auto it = OpenTable().find(key);
    if (it == OpenTable().end()) return true;
    for (const OpenRecord* other : it->second.opens) {
        // Unlike reading and writing, this counts opens without data access too.
        if (!(other->share & kShareDelete)) return false;
    }
    return true;
}

// For "/a" the result is empty, so appending "/" and a name still gives a path in the root folder;
// a bare "a" gives ".".
std::string ParentOf(const std::string& linuxPath) {
    size_t slash = linuxPath.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : linuxPath.substr(0, slash);
}

// Counts 100 ns ticks since 1601, and gives 0 for anything earlier. One second and 500 ns after
// the start of 1970 gives 11644473601 * 10000000 + 5 = 116444736010000005. Seconds before 1970 are
// negative and wrap when cast, and adding the offset wraps them back to the right value.
uint64_t ToFileTime(const struct timespec& ts) {
    if (ts.tv_sec < -static_cast<int64_t>(kFileTimeEpochOffsetSeconds)) return 0;
    return (static_cast<uint64_t>(ts.tv_sec) + kFileTimeEpochOffsetSeconds) * kFileTimeTicksPerSecond +
           static_cast<uint64_t>(ts.tv_nsec) / 100;
}

// write may take fewer bytes than offered, so the loop continues from where it stopped and repeats
// calls broken off by a signal. On failure errno is left for the caller, and `written` tells how
// much got out.
bool WriteAll(int fd, const uint8_t* data, size_t count, size_t* written) {
    size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(fd, data + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            *written = done;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    *written = done;
    return true;
}

}  // namespace

// Several errno values fold into one code, so callers that need a finer distinction, such as
// CreateDirectory with EEXIST, look at errno first. Values without a case become kErrorGenFailure.
uint32_t ErrnoToError(int err) {
    switch (err) {
    case ENOENT: return kErrorFileNotFound;
    case ENOTDIR: return kErrorPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case EBUSY: return kErrorAccessDenied;
    case EEXIST: return kErrorFileExists;
    case ENOTEMPTY: return kErrorDirNotEmpty;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kErrorDiskFull;
    case EINVAL: return kErrorInvalidParameter;
    case ENAMETOOLONG: return kErrorFilenameTooLong;
    case EMFILE:
    case ENFILE: return kErrorTooManyOpenFiles;
    default: return kErrorGenFailure;
    }
}

uint32_t GetLastError() { return t_lastError; }
void SetLastError(uint32_t code) { t_lastError = code; }

// ---------------------------------------------------------------------------- File

struct File::Impl {
    int fd = -1;
    std::wstring devicePath;
    std::string linuxPath;
    FileKey key{};
    // The open table holds this member's address, so the Impl must stay where it is as long as the
    // file is registered.
    OpenRecord record;
};

File::File(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Unregisters the file, carries out a pending deletion if this was the last handle, and closes the
// descriptor, all under the table lock so that no open can slip in between.
File::~File() {
    if (!impl_ || impl_->fd < 0) return;
    std::lock_guard<std::mutex> lock(TableMutex());
    auto it = OpenTable().find(impl_->key);
    if (it != OpenTable().end()) {
        auto& opens = it->second.opens;
        opens.erase(std::remove(opens.begin(), opens.end(), &impl_->record), opens.end());
        // Closing this handle only marks the deletion. With a second handle still open, the file
        // keeps its name until that one closes as well.
        if (impl_->record.deleteAccess) {
            it->second.deletePending = true;
            it->second.deletePath = impl_->linuxPath;
        }
        if (opens.empty()) {
            if (it->second.deletePending) {
                // Only when the name still refers to this file.
                struct stat st;
                // The descriptor is still open here, so the inode number cannot have been reused:
                // an equal key really means this file, and another file put in its place is left
                // alone.
                if (::stat(it->second.deletePath.c_str(), &st) == 0 && KeyOf(st) == impl_->key) {
                    ::unlink(it->second.deletePath.c_str());
                }
            }
            OpenTable().erase(it);
        }
    }
    ::close(impl_->fd);
}

// Validates the arguments, resolves the path, checks the creation mode and sharing, and only then
// touches the file. The table lock is held from resolving to registering, so two opens in this
// process cannot both pass the share check before either is recorded.
std::unique_ptr<File> File::Open(const std::wstring& devicePath, uint32_t access, uint32_t share,
                                 Creation creation, uint32_t flags) {
    // A cast can put any number into the enum, so the range is checked as integers.
    // TruncateExisting without write access is refused here as well.
    if (static_cast<uint32_t>(creation) < static_cast<uint32_t>(Creation::CreateNew) ||
        static_cast<uint32_t>(creation) > static_cast<uint32_t>(Creation::TruncateExisting) ||
        (creation == Creation::TruncateExisting && !(access & kGenericWrite))) {
        SetLastError(kErrorInvalidParameter);
        return nullptr;
    }
    // Resolved under the table lock, so two threads creating the same name in different
    // case end up with one file.
    std::lock_guard<std::mutex> lock(TableMutex());
    // Asks for a creatable path whatever the mode, so a missing last component still yields a path
    // and the stat below decides. A missing folder on the way fails here.
    std::optional<std::string> linuxPath = ResolveDevicePath(devicePath, true);
    if (!linuxPath) return nullptr;

    const bool deleteOnClose = (flags & kFlagDeleteOnClose) != 0;
    struct stat st;
    const bool existed = ::stat(linuxPath->c_str(), &st) == 0;
    if (existed && S_ISDIR(st.st_mode)) {
        SetLastError(kErrorAccessDenied);
        return nullptr;
    }
    if (existed && creation == Creation::CreateNew) {
        SetLastError(kErrorFileExists);
        return nullptr;
    }
    if (!existed && (creation == Creation::OpenExisting || creation == Creation::TruncateExisting)) {
        SetLastError(kErrorFileNotFound);
        return nullptr;
    }
    // False for a file about to be created, which has no data to lose and no other opens to
    // respect.
    const bool truncate = existed && (creation == Creation::CreateAlways || creation == Creation::TruncateExisting);
    if (existed) {
        auto it = OpenTable().find(KeyOf(st));
        // A file whose delete-on-close handle is gone waits only for its last handle to
        // close; a new open would lose what it writes.
        if (it != OpenTable().end() && it->second.deletePending) {
            SetLastError(kErrorAccessDenied);
            return nullptr;
        }
        // Truncating changes the data as a write does, whatever access was asked for.
        if (!ShareAllowsLocked(KeyOf(st), truncate ? access | kGenericWrite : access, share, deleteOnClose)) {
            SetLastError(kErrorSharingViolation);
            return nullptr;
        }
    }
    int oflags = O_CLOEXEC;
    // Truncation needs a writable descriptor even when the caller asked only to read;
    // Read/Write still check the access the caller asked for.
    if ((access & kGenericWrite) || truncate) {
        oflags |= (access & kGenericRead) || truncate ? O_RDWR : O_WRONLY;
    } else {
        oflags |= O_RDONLY;
    }
    switch (creation) {
    // O_EXCL also catches a file another process creates between the stat above and this open.
    case Creation::CreateNew: oflags |= O_CREAT | O_EXCL; break;
    // O_TRUNC empties the file during open itself, which is why the share check has to come first.
    case Creation::CreateAlways: oflags |= O_CREAT | O_TRUNC; break;
    case Creation::OpenAlways: oflags |= O_CREAT; break;
    case Creation::TruncateExisting: oflags |= O_TRUNC; break;
    case Creation::OpenExisting: break;
    }
    int fd = ::open(linuxPath->c_str(), oflags, 0644);
    if (fd < 0) {
        FailErrno();
        return nullptr;
    }
    // Taken from the descriptor, not from the earlier stat, so the key belongs to the file
    // actually opened, including one just created.
    if (::fstat(fd, &st) != 0) {
        // The code is stored before the close, which could change errno.
        FailErrno();
        ::close(fd);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->fd = fd;
    impl->devicePath = devicePath;
    impl->linuxPath = *linuxPath;
    impl->key = KeyOf(st);
    impl->record.access = access;
    impl->record.share = share;
    impl->record.deleteAccess = deleteOnClose;
    // Registered after the last step that can return a failure, so no failing return has to take
    // the record out again.
    OpenTable()[impl->key].opens.push_back(&impl->record);
    // A successful open sets the code too: kErrorAlreadyExists beside a valid handle tells the
    // caller that CreateAlways or OpenAlways met an existing file.
    SetLastError(existed && (creation == Creation::CreateAlways || creation == Creation::OpenAlways)
                     ? kErrorAlreadyExists
                     : kErrorSuccess);
    return std::make_unique<File>(std::move(impl));
}

// Reads until `count` bytes have arrived or the file ends. Reaching the end is a success: asking
// for 100 bytes with 30 left returns true and 30, and the next call returns true and 0.
bool File::Read(void* buffer, uint32_t count, uint32_t* read) {
    if (read) *read = 0;
    if (!(impl_->record.access & kGenericRead)) return Fail(kErrorAccessDenied);
    if (!buffer && count) return Fail(kErrorInvalidParameter);
    auto* out = static_cast<uint8_t*>(buffer);
    uint32_t done = 0;
    while (done < count) {
        ssize_t n = ::read(impl_->fd, out + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Bytes read before the error are already in the buffer, so their number is reported
            // along with the failure.
            if (read) *read = done;
            return FailErrno();
        }
        if (n == 0) break;
        done += static_cast<uint32_t>(n);
    }
    if (read) *read = done;
    return true;
}

// On failure `written` may be above 0, since part of the data can have reached the file.
bool File::Write(const void* buffer, uint32_t count, uint32_t* written) {
    if (written) *written = 0;
    if (!(impl_->record.access & kGenericWrite)) return Fail(kErrorAccessDenied);
    if (!buffer && count) return Fail(kErrorInvalidParameter);
    size_t done = 0;
    bool ok = WriteAll(impl_->fd, static_cast<const uint8_t*>(buffer), count, &done);
    if (written) *written = static_cast<uint32_t>(done);
    return ok ? true : FailErrno();
}

// Works out the absolute target first, so a bad request fails before the position moves. In a
// 10-byte file, -4 from the end goes to 6, while -11 gives kErrorNegativeSeek. A target beyond the
// end is allowed.
int64_t File::Seek(int64_t offset, SeekOrigin origin) {
    int64_t base = 0;
    switch (origin) {
    case SeekOrigin::Begin: base = 0; break;
    case SeekOrigin::Current: base = Position(); break;
    case SeekOrigin::End: base = Size(); break;
    default: SetLastError(kErrorInvalidParameter); return -1;
    }
    // Position or Size has failed and already set the error.
    if (base < 0) return -1;
    // Compared by subtraction because the sum itself could overflow. A negative offset cannot
    // overflow, as base is at least 0 here.
    if (offset > 0 && base > INT64_MAX - offset) {
        SetLastError(kErrorInvalidParameter);
        return -1;
    }
    if (base + offset < 0) {
        SetLastError(kErrorNegativeSeek);
        return -1;
    }
    off_t pos = ::lseek(impl_->fd, static_cast<off_t>(base + offset), SEEK_SET);
    if (pos < 0) {
        FailErrno();
        return -1;
    }
    return pos;
}

int64_t File::Position() const {
    off_t pos = ::lseek(impl_->fd, 0, SEEK_CUR);
    if (pos < 0) FailErrno();
    return pos;
}

int64_t File::Size() const {
    struct stat st;
    if (::fstat(impl_->fd, &st) != 0) {
        FailErrno();
        return -1;
    }
    return st.st_size;
}

// Cuts or extends the file at the current position, which does not move. At position 100 a 40-byte
// file grows to 100 bytes, the new part reading as zeros.
bool File::SetEndOfFile() {
    if (!(impl_->record.access & kGenericWrite)) return Fail(kErrorAccessDenied);
    int64_t pos = Position();
    if (pos < 0) return false;
    return ::ftruncate(impl_->fd, static_cast<off_t>(pos)) == 0 ? true : FailErrno();
}

bool File::Flush() {
    if (!(impl_->record.access & kGenericWrite)) return Fail(kErrorAccessDenied);
    // Waits for the data and the metadata needed to read it back, such as the size, but not for
    // timestamps.
    return ::fdatasync(impl_->fd) == 0 ? true : FailErrno();
}

const std::wstring& File::DevicePath() const { return impl_->devicePath; }

// Asks the descriptor, not the path, so the answer stays with this file even after it was renamed
// or replaced.
bool File::GetIdentity(FileIdentity* out) const {
    struct stat st;
    if (::fstat(impl_->fd, &st) != 0) return FailErrno();
    if (out) *out = IdentityOf(st);
    return true;
}

// ---------------------------------------------------------------- whole-file operations

namespace {

// Resolves an existing entry and stats it.
std::optional<std::string> ResolveExisting(const std::wstring& path, struct stat* st) {
    std::optional<std::string> linuxPath = ResolveDevicePath(path, false);
    if (!linuxPath) return std::nullopt;
    if (::stat(linuxPath->c_str(), st) != 0) {
        FailErrno();
        return std::nullopt;
    }
    return linuxPath;
}

// The target of a copy or move: its parent must exist; the name is kept as given when
// the entry is new.
std::optional<std::string> ResolveTarget(const std::wstring& path) {
    if (SplitDevicePath(path).empty()) {
        SetLastError(kErrorAccessDenied);  // the root itself
        return std::nullopt;
    }
    return ResolveDevicePath(path, true);
}

}  // namespace

namespace {

constexpr const char* kCopySuffix = ".qelmo-copy-";
// Must equal the number of X characters in CopyFile's template, which mkostemp replaces one for
// one.
constexpr size_t kCopyRandomChars = 6;

// The copies of one Linux target path: "<name>.qelmo-copy-" and six characters.
int RemoveStaleCopiesOf(const std::string& target) {
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash);
    const std::string stem = (slash == std::string::npos ? target : target.substr(slash + 1)) + kCopySuffix;
    // The folder is empty when the target lies directly in "/".
    DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (dir == nullptr) return 0;
    // Names are gathered first and removed after the folder is closed, so it does not change while
    // being read.
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        // Length and beginning must both match. For "a.map" the stem has 17 characters, so only
        // names of 23 qualify, and copies of "a.map2" are left alone.
        if (name.size() == stem.size() + kCopyRandomChars && name.starts_with(stem)) stale.emplace_back(name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& name : stale) {
        if (::unlink((folder + "/" + name).c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace

int RemoveStaleCopies(const std::wstring& target) {
    std::optional<std::string> path = ResolveTarget(target);
    if (!path) return 0;
    // CopyFile holds this lock for its whole run, so a temporary file still being written by this
    // process is not taken for a stale one.
    std::lock_guard<std::mutex> lock(TableMutex());
    return RemoveStaleCopiesOf(*path);
}

bool CopyFile(const std::wstring& from, const std::wstring& to, bool failIfExists) {
    struct stat src;
    std::optional<std::string> source = ResolveExisting(from, &src);
    if (!source) return false;
    if (S_ISDIR(src.st_mode)) return Fail(kErrorAccessDenied);
    std::optional<std::string> target = ResolveTarget(to);
    if (!target) return false;

    std::lock_guard<std::mutex> lock(TableMutex());
    struct stat dst;
    const bool targetExists = ::stat(target->c_str(), &dst) == 0;
    if (targetExists) {
        if (failIfExists) return Fail(kErrorFileExists);
        // Equal keys mean copying a file onto itself, even when the two paths differ by case or
        // link.
        if (S_ISDIR(dst.st_mode) || KeyOf(dst) == KeyOf(src)) return Fail(kErrorAccessDenied);
        // Share 0 makes the copy exclusive: another open of the target that reads, writes or
        // deletes on close blocks it.
        if (!ShareAllowsLocked(KeyOf(dst), kGenericWrite, 0)) return Fail(kErrorSharingViolation);
    }
    // Writing is not shared, so an open writer on the source blocks the copy whatever that writer
    // shares. Readers pass if they share reading.
    if (!ShareAllowsLocked(KeyOf(src), kGenericRead, kShareRead | kShareDelete)) return Fail(kErrorSharingViolation);

    int in = ::open(source->c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return FailErrno();
    // Copies to this target run under the table lock: one left now was killed.
    (void)RemoveStaleCopiesOf(*target);
    // Into a temporary file beside the target, renamed over it once complete, so a
    // failed copy leaves an existing target as it was.
    std::string temp = *target + kCopySuffix + "XXXXXX";
    // Lying in the target's folder keeps the later rename within one file system. mkostemp writes
    // the chosen characters into `temp`, which from then on holds the real name.
    int out = ::mkostemp(temp.data(), O_CLOEXEC);
    if (out < 0) {
        // close may change errno, so the cause is kept across it.
        int err = errno;
        ::close(in);
        errno = err;
        return FailErrno();
    }
    bool ok = true;
    int err = 0;
    std::vector<uint8_t> buffer(1 << 16);
    for (;;) {
        ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        // 0 is the end of the file and leaves ok true; below 0 is an error.
        if (n <= 0) {
            if (n < 0) ok = false, err = errno;
            break;
        }
        size_t written = 0;
        if (!WriteAll(out, buffer.data(), static_cast<size_t>(n), &written)) {
            ok = false;
            err = errno;
            break;
        }
    }
    // Done after the last write, which would otherwise set a new modification time on the copy.
    if (ok) {
        ::fchmod(out, src.st_mode & 07777);
        struct timespec times[2] = {src.st_atim, src.st_mtim};
        ::futimens(out, times);
    }
    ::close(in);
    // close can report a write error that was held back until now, so it is checked before the
    // rename, while an existing target is still untouched.
    if (::close(out) != 0 && ok) ok = false, err = errno;
    if (ok && ::rename(temp.c_str(), target->c_str()) != 0) ok = false, err = errno;
    if (!ok) {
        ::unlink(temp.c_str());
        // Brings back the first failure, which the unlink may have overwritten.
        errno = err;
        return FailErrno();
    }
    SetLastError(kErrorSuccess);
    return true;
}

// Renames in place without copying data. The source, and a file being replaced, must be free of
// opens that do not share deleting.
bool MoveFile(const std::wstring& from, const std::wstring& to) {
    struct stat src;
    std::optional<std::string> source = ResolveExisting(from, &src);
    if (!source) return false;
    if (SplitDevicePath(from).empty()) return Fail(kErrorAccessDenied);
    std::optional<std::string> target = ResolveTarget(to);
    if (!target) return false;

    std::lock_guard<std::mutex> lock(TableMutex());
    if (!DeleteAllowedLocked(KeyOf(src))) return Fail(kErrorSharingViolation);
    struct stat dst;
    if (::stat(target->c_str(), &dst) == 0) {
        // Resolving ignores case, so moving "\Maps\europe.map" to "\Maps\Europe.map" finds the old
        // entry as its own target. The new spelling therefore has to be taken from the request, as
        // the resolved path would rename the file to itself.
        if (KeyOf(dst) == KeyOf(src)) {
            // The same entry under another spelling: a change of case only.
            std::string renamed = ParentOf(*target) + "/" + WideToUtf8(SplitDevicePath(to).back());
            if (::rename(source->c_str(), renamed.c_str()) != 0) return FailErrno();
            SetLastError(kErrorSuccess);
            return true;
        }
        // A file may replace a file, but as soon as a folder is on either side an existing target
        // is an error.
        if (S_ISDIR(dst.st_mode) || S_ISDIR(src.st_mode)) return Fail(kErrorAlreadyExists);
        if (!DeleteAllowedLocked(KeyOf(dst))) return Fail(kErrorSharingViolation);
    }
    if (::rename(source->c_str(), target->c_str()) != 0) {
        // rename cannot cross file systems, and no copy is tried in its place.
        if (errno == EXDEV) return Fail(kErrorAccessDenied);
        return FailErrno();
    }
    SetLastError(kErrorSuccess);
    return true;
}

bool DeleteFile(const std::wstring& path) {
    struct stat st;
    std::optional<std::string> linuxPath = ResolveExisting(path, &st);
    if (!linuxPath) return false;
    if (S_ISDIR(st.st_mode)) return Fail(kErrorAccessDenied);
    std::lock_guard<std::mutex> lock(TableMutex());
    // Handles that share deleting do not block this. On Linux they keep working on the unlinked
    // file until they close.
    if (!DeleteAllowedLocked(KeyOf(st))) return Fail(kErrorSharingViolation);
    if (::unlink(linuxPath->c_str()) != 0) return FailErrno();
    SetLastError(kErrorSuccess);
    return true;
}

bool CreateDirectory(const std::wstring& path) {
    if (SplitDevicePath(path).empty()) return Fail(kErrorAlreadyExists);
    // An existing entry resolves to its own path, so a name differing only in case also ends in
    // EEXIST below.
    std::optional<std::string> linuxPath = ResolveDevicePath(path, true);
    if (!linuxPath) return false;
    if (::mkdir(linuxPath->c_str(), 0755) != 0) {
        // Handled here because ErrnoToError would turn EEXIST into kErrorFileExists.
        if (errno == EEXIST) return Fail(kErrorAlreadyExists);
        return FailErrno();
    }
    SetLastError(kErrorSuccess);
    return true;
}

bool RemoveDirectory(const std::wstring& path) {
    if (SplitDevicePath(path).empty()) return Fail(kErrorAccessDenied);
    struct stat st;
    std::optional<std::string> linuxPath = ResolveExisting(path, &st);
    if (!linuxPath) return false;
    if (!S_ISDIR(st.st_mode)) return Fail(kErrorDirectory);
    if (::rmdir(linuxPath->c_str()) != 0) {
        // rmdir may report a folder with content as either EEXIST or ENOTEMPTY; ErrnoToError
        // covers only the second with this code.
        if (errno == EEXIST) return Fail(kErrorDirNotEmpty);
        return FailErrno();
    }
    SetLastError(kErrorSuccess);
    return true;
}

bool FileExists(const std::wstring& path) {
    struct stat st;
    // The status is that of a link's destination, so a link to a regular file counts as one.
    return ResolveExisting(path, &st) && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::wstring& path) {
    struct stat st;
    return ResolveExisting(path, &st) && S_ISDIR(st.st_mode);
}

// An empty file gives 0; -1 means failure, and folders count as that.
int64_t GetFileSize(const std::wstring& path) {
    struct stat st;
    if (!ResolveExisting(path, &st)) return -1;
    if (S_ISDIR(st.st_mode)) {
        SetLastError(kErrorAccessDenied);
        return -1;
    }
    return st.st_size;
}

namespace {

// The path as given below the device root, when resolving would take each component by
// its exact name if it exists; empty when the name needs the full rules (or is the root).
std::string ExactLinuxPath(const std::wstring& path) {
    // Appends the components to the root without looking at the disk. With root "/r", the path
    // "\Card\\Maps" becomes "/r/Card/Maps", the doubled separator being skipped.
    std::string linuxPath = GetDeviceRoot();
    if (linuxPath.empty()) return std::string();
    // Converted whole: separators stay single bytes, as does NUL.
    const std::string bytes = WideToUtf8(path);
    const size_t rootLength = linuxPath.size();
    size_t i = 0;
    while (i < bytes.size()) {
        if (bytes[i] == '\\' || bytes[i] == '/') {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < bytes.size() && bytes[end] != '\\' && bytes[end] != '/') ++end;
        const std::string_view part(bytes.data() + i, end - i);
        // These go to ResolveDevicePath, which drops "." and refuses the other two; appended here,
        // ".." would lead out of the device root.
        if (part == "." || part == ".." || part.find('\0') != std::string_view::npos) return std::string();
        linuxPath += '/';
        linuxPath += part;
        i = end;
    }
    // An unchanged length means no component was added, so the path names the root.
    return linuxPath.size() == rootLength ? std::string() : linuxPath;
}

}  // namespace

bool GetEntryStatus(const std::wstring& path, FindData* out, FileIdentity* identity) {
    struct stat st;
    // Resolving prefers the exact name of every component: when the whole path exists as
    // given, one stat is the answer; otherwise the folders are searched.
    std::optional<std::string> linuxPath = ExactLinuxPath(path);
    // An empty string marks a path the shortcut cannot take. A failed stat proves nothing yet,
    // since the entry may exist in another case.
    if (linuxPath->empty() || ::stat(linuxPath->c_str(), &st) != 0) {
        linuxPath = ResolveExisting(path, &st);
        if (!linuxPath) return false;
    }
    if (out) {
        const size_t slash = linuxPath->find_last_of('/');
        // Taken from the path that was found, so after a search the name has its spelling on disk,
        // not the caller's.
        out->name = Utf8ToWide(slash == std::string::npos ? *linuxPath : linuxPath->substr(slash + 1));
        out->isDirectory = S_ISDIR(st.st_mode);
        out->size = out->isDirectory ? 0 : static_cast<uint64_t>(st.st_size);
        out->lastWriteFileTime = ToFileTime(st.st_mtim);
    }
    if (identity) *identity = IdentityOf(st);
    return true;
}

// ---------------------------------------------------------------------- find

struct FindHandle::Impl {
    // A snapshot taken by First, so entries created or removed later do not affect a listing in
    // progress.
    std::vector<FindData> entries;
    size_t next = 0;
};

FindHandle::FindHandle(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FindHandle::~FindHandle() = default;

// Splits off the last component as the pattern, reads the whole folder at once and hands out the
// first match. For "\Card\Maps\*.map" the folder is "\Card\Maps" and the pattern "*.map";
// wildcards in the folder part are not expanded.
std::unique_ptr<FindHandle> FindHandle::First(const std::wstring& pattern, FindData* out) {
    std::vector<std::wstring> parts = SplitDevicePath(pattern);
    if (parts.empty()) {
        SetLastError(kErrorFileNotFound);
        return nullptr;
    }
    const std::wstring namePattern = parts.back();
    parts.pop_back();
    std::wstring folder = L"\\";
    for (size_t i = 0; i < parts.size(); ++i) folder += (i ? L"\\" : L"") + parts[i];

    std::optional<std::string> dir = ResolveDevicePath(folder, false);
    if (!dir) {
        // kErrorFileNotFound is kept for "folder there, nothing matches", so a missing folder gets
        // its own code. An invalid name keeps the code it has.
        if (GetLastError() != kErrorInvalidName) SetLastError(kErrorPathNotFound);
        return nullptr;
    }
    DIR* d = ::opendir(dir->c_str());
    if (!d) {
        SetLastError(errno == ENOTDIR ? kErrorPathNotFound : ErrnoToError(errno));
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    std::vector<std::pair<std::string, FindData>> found;
    while (const dirent* e = ::readdir(d)) {
        std::string entry = e->d_name;
        if (entry == "." || entry == "..") continue;
        std::wstring name = Utf8ToWide(entry);
        if (!MatchesDevicePattern(namePattern, name)) continue;
        struct stat st;
        if (::stat((*dir + "/" + entry).c_str(), &st) != 0) continue;  // vanished or dangling
        FindData data;
        data.name = std::move(name);
        data.isDirectory = S_ISDIR(st.st_mode);
        data.size = data.isDirectory ? 0 : static_cast<uint64_t>(st.st_size);
        data.lastWriteFileTime = ToFileTime(st.st_mtim);
        found.emplace_back(std::move(entry), std::move(data));
    }
    ::closedir(d);
    // No match is a failure, not an empty handle, so a handle returned from here has at least one
    // entry.
    if (found.empty()) {
        SetLastError(kErrorFileNotFound);
        return nullptr;
    }
    // The host gives no useful order; byte order keeps listings repeatable.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& f : found) impl->entries.push_back(std::move(f.second));
    auto handle = std::make_unique<FindHandle>(std::move(impl));
    // Uses up the first entry, so the caller's own first Next gives the second.
    handle->Next(out);
    SetLastError(kErrorSuccess);
    return handle;
}

bool FindHandle::Next(FindData* out) {
    if (impl_->next >= impl_->entries.size()) return Fail(kErrorNoMoreFiles);
    // A null `out` still moves on, skipping one entry.
    if (out) *out = impl_->entries[impl_->next];
    ++impl_->next;
    return true;
}

// ---------------------------------------------------------------------- mapping

namespace {
// mmap refuses a length of 0, so an empty file gets this address in place of a null pointer.
uint8_t g_emptyMapping[1];
}

// Size 0 means the data is the shared static byte, which must not be unmapped.
FileMapping::~FileMapping() {
    if (size_ && data_) ::munmap(data_, size_);
}

std::unique_ptr<FileMapping> FileMapping::Map(const std::wstring& devicePath) {
    std::optional<std::string> linuxPath = ResolveDevicePath(devicePath, false);
    if (!linuxPath) return nullptr;
    int fd = ::open(linuxPath->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        FailErrno();
        return nullptr;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        SetLastError(kErrorAccessDenied);
        ::close(fd);
        return nullptr;
    }
    {
        // Mapping reads the file: an open that does not share reading keeps it out.
        std::lock_guard<std::mutex> lock(TableMutex());
        // All sharing is granted, so writers that share reading do not block the mapping. The
        // mapping is not entered in the table and holds back no later open.
        if (!ShareAllowsLocked(KeyOf(st), kGenericRead, kShareRead | kShareWrite | kShareDelete)) {
            SetLastError(kErrorSharingViolation);
            ::close(fd);
            return nullptr;
        }
    }
    const uint64_t size = static_cast<uint64_t>(st.st_size);
    uint8_t* data = g_emptyMapping;
    if (size) {
        // Private pages are copied on the first write, so changes stay in memory and do not reach
        // the file. That is why a read-only descriptor is enough for a writable mapping.
        void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) {
            FailErrno();
            ::close(fd);
            return nullptr;
        }
        data = static_cast<uint8_t*>(p);
    }
    ::close(fd);
    SetLastError(kErrorSuccess);
    // The mapping stays valid after its descriptor is closed, so the object needs only the address
    // and the size.
    return std::unique_ptr<FileMapping>(new FileMapping(data, size));
}

}  // namespace platform
