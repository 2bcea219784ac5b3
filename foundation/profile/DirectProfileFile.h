#pragma once
// One (file, section) of a profile file read through the archive file layer, so that the
// file may also lie inside a mounted archive. Reads only. Lines end at CR (CR LF).
#include <cstdint>
#include <string>

#include "platform/Handle.h"

class DirectProfileFile {
public:
    // A file name without a backslash is taken from the program's folder.
    DirectProfileFile(const std::wstring& fileName, const std::wstring& section);
    ~DirectProfileFile();  // closes
    DirectProfileFile(const DirectProfileFile&) = delete;
    DirectProfileFile& operator=(const DirectProfileFile&) = delete;

    // As ProfileFile's; every key is missing while the archive file system is not set up.
    std::wstring GetString(const wchar_t* key, const wchar_t* defaultValue);
    int32_t GetInt(const wchar_t* key, int32_t defaultValue);

private:
    bool FindValue(const wchar_t* key, std::wstring& value);

    std::wstring section_;
    std::wstring fileName_;
    platform::Handle handle_ = platform::kInvalidHandle;
};
