#pragma once
// The code table of the advice transfer format ("encode.properties"): phrase key to a code
// byte and back. Lines "key=value"; the key is everything before the first "=" (blanks
// included), the value the decimal integer at the start of the rest. Lines that are empty,
// hold a "#" anywhere or have no "=" are skipped; the first line of a key wins.
#include <cstdint>
#include <map>
#include <string>

#include "engine/guidance/dataset/DataFileLines.h"

inline constexpr const wchar_t* kEncodeTableFile = L"encode.properties";
// The code of a key the table does not hold.
inline constexpr uint8_t kNoAdviceCode = 255;
// Characters kept of one line; the rest of a longer line is dropped.
inline constexpr size_t kEncodeTableLineLimit = 511;

class AdviceEncodeTable {
public:
    // Reads the file once (loose file first, then archive entry). A file that does not open
    // records error 9 with the path and leaves the table unloaded, so a later call tries
    // again.
    bool Load(const std::wstring& path, const DataFileFactory& factory = DefaultDataFileFactory());
    // Parses the text of a whole file into the table (bytes in the device code page).
    void Parse(std::string_view bytes);

    bool IsLoaded() const { return loaded_; }
    // The low 8 bits of the key's value; 255 when the key is absent.
    uint8_t LookupCode(const std::wstring& key) const;
    // The first key in key order whose code is the byte; empty when none.
    std::wstring LookupKey(uint8_t code) const;

private:
    std::map<std::wstring, int32_t> codes_;
    bool loaded_ = false;
};
