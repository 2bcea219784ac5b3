#pragma once
// One (file, section) of an INI-style profile file, read through the text-mode file
// layer and written by rewriting the whole file through a temporary file beside it.
// Built for one operation and destroyed again; reads go through the process's ProfileCache,
// which parses a file once for as long as its size and last-write time stay the same.
#include <cstdint>
#include <memory>
#include <string>

class TextFile;

class ProfileFile {
public:
    // A file name without a backslash is taken from the program's folder.
    ProfileFile(const std::wstring& fileName, const std::wstring& section);
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    // The value, else the default (empty for null).
    std::wstring GetString(const wchar_t* key, const wchar_t* defaultValue);
    // The value as a C integer literal with automatic base, else the default.
    int32_t GetInt(const wchar_t* key, int32_t defaultValue);

    // False when nothing was written: an empty key or section, a temporary file that
    // cannot be made, or a write or the final rename that failed. The file is then as it was.
    [[nodiscard]] bool SetString(const wchar_t* key, const wchar_t* value);
    [[nodiscard]] bool SetInt(const wchar_t* key, int32_t value);

    const std::wstring& GetFileName() const { return fileName_; }

private:
    bool FindValue(const wchar_t* key, std::wstring& value);

    std::wstring section_;
    std::wstring fileName_;
    std::unique_ptr<TextFile> file_;  // reading, null while closed
};

// "<directory>\<prefix><n>.tmp", n the low 20 bits of the seconds since 1970 of the local
// time, in upper-case hexadecimal right-aligned in five places. One trailing backslash of
// the directory is dropped.
std::wstring MakeTempFileName(const std::wstring& directory, const std::wstring& prefix);

// Conversion of a C integer literal with automatic base (strtol with base 0): leading
// white space and a sign, "0x" hexadecimal, a leading "0" octal; stops at the first
// character that does not fit; no digits give 0. Out of range gives the nearest limit.
int32_t ParseProfileInt(const std::wstring& text);
