#pragma once
// The process's manager of open configuration files: keeps each file open with a use
// count, mounts the archives that hold them, and reads values by file, section and key.
// A file name without a backslash is taken from the program's folder.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/pointers/CountedPtr.h"
#include "foundation/threads/RecursiveLock.h"

class ConfigFile;
class ProfileArchive;

class ProfileReader {
public:
    // The process's reader, made on the first call.
    static CountedPtr<ProfileReader> GetInstance();
    // Tests: the process lets go of its reader (it ends with the last reference).
    static void ResetForTesting();

    ~ProfileReader();  // closes every file and unmounts every archive
    ProfileReader(const ProfileReader&) = delete;
    ProfileReader& operator=(const ProfileReader&) = delete;

    // Mounts a non-empty archive path first. An open file gains one use; otherwise it is
    // opened as an existing plain file, else through the archive layer, else as a plain
    // file created empty. False when none works.
    [[nodiscard]] bool OpenFile(const std::wstring& file, const std::wstring& archive);
    // One use less for a plain file; its last use closes and forgets it. A file read
    // through the archive layer stays open until the reader ends.
    void CloseFile(const std::wstring& file);
    bool IsFileOpen(const std::wstring& file);

    // Mounting an archive path twice is a no-op. False when it does not mount.
    bool MountArchive(const std::wstring& archivePath);
    void UnmountAll();

    // Under the header "[section]" of the open file; the default when the file is not
    // open, the key is missing or (GetInt "%d", GetDouble "%lf") the text holds no number.
    void GetString(std::wstring& out, const std::wstring& file, const std::wstring& section, const std::wstring& key,
                   const wchar_t* defaultValue);
    int32_t GetInt(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                   int32_t defaultValue);
    double GetDouble(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                     double defaultValue);
    // Has the open file load the whole section; byteMode reads its lines as 8-bit text
    // widened byte by byte.
    void LoadSection(const std::wstring& file, const std::wstring& section, bool byteMode);

private:
    ProfileReader();

    ConfigFile* FindFile(const std::wstring& path);
    bool Lookup(const std::wstring& file, const std::wstring& section, const std::wstring& key, std::wstring& out);

    std::vector<std::unique_ptr<ConfigFile>> files_;
    std::vector<std::unique_ptr<ProfileArchive>> archives_;
    RecursiveLock archiveLock_;
};
