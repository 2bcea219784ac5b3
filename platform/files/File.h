#pragma once
// Files by device path with the device's access, share and creation modes.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ErrorCodes.h"

namespace platform {

enum FileAccess : uint32_t {
    kGenericRead = 0x80000000u,
    kGenericWrite = 0x40000000u,
};
enum FileShare : uint32_t {
    kShareRead = 1,
    kShareWrite = 2,
    kShareDelete = 4,
};
enum class Creation : uint32_t {
    CreateNew = 1,
    CreateAlways = 2,
    OpenExisting = 3,
    OpenAlways = 4,
    TruncateExisting = 5,
};
enum FileFlags : uint32_t {
    kFlagDeleteOnClose = 0x04000000u,
};
enum class SeekOrigin : uint32_t { Begin = 0, Current = 1, End = 2 };

// Last error of the calling thread's file and window operations (the device codes of
// platform/ErrorCodes.h).
uint32_t GetLastError();
void SetLastError(uint32_t code);
// The device's error code for an errno value.
uint32_t ErrnoToError(int err);

struct FileIdentity;

class File {
public:
    ~File();  // closes
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Null on failure (GetLastError tells why). Share modes are honoured between
    // files opened through this layer within the process; kFlagDeleteOnClose needs the
    // other opens to share deleting (kShareDelete) and vice versa, and once its handle is
    // closed the file opens no more (5) until the last handle goes and it is deleted.
    static std::unique_ptr<File> Open(const std::wstring& devicePath, uint32_t access, uint32_t share,
                                      Creation creation, uint32_t flags = 0);

    bool Read(void* buffer, uint32_t count, uint32_t* read);
    bool Write(const void* buffer, uint32_t count, uint32_t* written);
    // New position, or -1 (position unchanged) when it would be negative (131) or past
    // the 64-bit range (87).
    int64_t Seek(int64_t offset, SeekOrigin origin);
    int64_t Position() const;
    int64_t Size() const;
    bool SetEndOfFile();
    bool Flush();
    const std::wstring& DevicePath() const;
    // Of the file this handle reads, even once its name was removed or given to another
    // file; false (GetLastError tells why) when it cannot be told.
    [[nodiscard]] bool GetIdentity(FileIdentity* out) const;

    struct Impl;
    explicit File(std::unique_ptr<Impl> impl);
private:
    std::unique_ptr<Impl> impl_;
};

// Copies into a random-named file beside the target, renamed over it once complete.
bool CopyFile(const std::wstring& from, const std::wstring& to, bool failIfExists);
// Removes what copies onto this target left when they were killed; CopyFile does it first.
// The number removed.
int RemoveStaleCopies(const std::wstring& target);
bool MoveFile(const std::wstring& from, const std::wstring& to);  // replaces an existing target
bool DeleteFile(const std::wstring& path);
bool CreateDirectory(const std::wstring& path);
bool RemoveDirectory(const std::wstring& path);
bool FileExists(const std::wstring& path);
bool DirectoryExists(const std::wstring& path);
// -1 when missing.
int64_t GetFileSize(const std::wstring& path);

struct FindData {
    std::wstring name;  // the entry's real name
    bool isDirectory = false;
    uint64_t size = 0;
    uint64_t lastWriteFileTime = 0;  // 1601-based
};

// What tells one state of a file from another. Another writer may keep the size and
// the last-write time; a rewrite in place still moves the change time, a replacement
// brings another file (inode).
struct FileIdentity {
    uint64_t size = 0;
    int64_t lastWriteNs = 0;
    int64_t changeNs = 0;
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The status of one entry, its name resolved as File::Open resolves it (the exact name
// first, else the first case-insensitive match): a stat rather than a folder listing.
// False (GetLastError tells why) when it is missing.
bool GetEntryStatus(const std::wstring& path, FindData* out, FileIdentity* identity = nullptr);

// Find-first/next over one folder with a "*"/"?" pattern in the last component,
// matched case-insensitively. "." and ".." are not reported.
class FindHandle {
public:
    ~FindHandle();
    static std::unique_ptr<FindHandle> First(const std::wstring& pattern, FindData* out);
    bool Next(FindData* out);
    struct Impl;
    explicit FindHandle(std::unique_ptr<Impl> impl);
private:
    std::unique_ptr<Impl> impl_;
};

// Read-only mapping of a whole file as a private copy-on-write view.
class FileMapping {
public:
    ~FileMapping();
    static std::unique_ptr<FileMapping> Map(const std::wstring& devicePath);
    const uint8_t* Data() const { return data_; }
    uint8_t* MutableData() { return data_; }  // private view: writes stay in memory
    uint64_t Size() const { return size_; }
private:
    FileMapping(uint8_t* data, uint64_t size) : data_(data), size_(size) {}
    uint8_t* data_;
    uint64_t size_;
};

}  // namespace platform
