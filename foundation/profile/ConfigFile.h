#pragma once
// A configuration text file kept open by ProfileReader: a plain file of the device or an
// entry of a mounted archive. Values found in a plain file are cached per section, so a
// later lookup of the same key does not read the file again. Never writes its file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/profile/KeyValueEntry.h"
#include "platform/Handle.h"

class TextFile;

// One section of the cache. Complete when the whole section was loaded, so that a key
// missing from it is missing from the file.
struct ProfileSection {
    bool complete = false;
    std::wstring header;  // "[name]" as it was asked for
    std::vector<KeyValueEntry> entries;
};

class ConfigFile {
public:
    static constexpr size_t kLineChars = 2048;

    // Opens at once (a file that opens has one use). With `archive` the file is read
    // through the archive file layer; otherwise as a plain text file, created empty when
    // missing and `writable` is set.
    ConfigFile(const std::wstring& path, bool archive, bool writable);
    ~ConfigFile();  // closes
    ConfigFile(const ConfigFile&) = delete;
    ConfigFile& operator=(const ConfigFile&) = delete;

    // Opens the file when it is closed; false when it is still not open, otherwise one
    // more use.
    [[nodiscard]] bool Open();
    bool IsOpen() const;
    bool IsArchiveFile() const { return archive_; }
    const std::wstring& GetPath() const { return path_; }
    int32_t GetUseCount() const { return useCount_; }
    // One use less; the last one (or `force`) closes the file.
    void Release(bool force);
    void Close();

    // The next line, at most capacity - 1 characters, its line feed kept (a CR before it
    // dropped). A longer line comes back in pieces. Null at the end or when not open.
    // In byte mode every byte is widened unchanged; otherwise it is a character of the
    // device's code page. A zero byte ends the line.
    wchar_t* ReadLine(wchar_t* buffer, size_t capacity, bool byteMode);

    // The value of the key under the section header ("[name]"): from the cache, else from
    // the file (a plain file's value is then cached). False when not open or missing; out
    // is then empty when the file was searched.
    [[nodiscard]] bool GetValue(const std::wstring& header, const std::wstring& key, std::wstring& out);
    // Loads the whole section into the cache; a section the file lacks is cached empty.
    void PreloadSection(const std::wstring& header, bool byteMode);

private:
    bool Rewind();
    wchar_t* ReadArchiveLine(wchar_t* buffer, size_t capacity, bool byteMode);
    bool FindInFile(const std::wstring& header, const std::wstring& key, std::wstring& out);
    ProfileSection* FindCachedSection(const std::wstring& header);
    void CacheValue(const std::wstring& header, const std::wstring& key, const std::wstring& value);

    std::wstring path_;
    std::unique_ptr<TextFile> plain_;
    bool archive_ = false;
    platform::Handle handle_ = platform::kInvalidHandle;  // archive entry
    bool writable_ = false;
    std::vector<ProfileSection> sections_;
    int32_t useCount_ = 0;
};
