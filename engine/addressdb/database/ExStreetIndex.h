#pragma once
// The extended street index of "ExStreet.stre": a map from 32-bit key to file offset.
// Loads only add keys (a key already present keeps its offset); nothing empties the map.
#include <cstdint>
#include <map>
#include <string>

class IDataFile;

class ExStreetIndex {
public:
    // Version 0: a chain of blocks (key, value, next offset); version 1: a table of
    // (key, offset) pairs behind the offset in the first word. Others read nothing.
    void SetVersion(int32_t version) { version_ = version; }
    int32_t GetVersion() const { return version_; }

    // Opens path through the file object and reads it; false (error 10) when it cannot be
    // opened. Damaged data ends the read without failing.
    [[nodiscard]] bool Load(IDataFile& file, const std::wstring& path);

    const std::map<uint32_t, uint32_t>& Entries() const { return entries_; }
    const std::wstring& GetPath() const { return path_; }

private:
    void ReadChain(IDataFile& file);
    void ReadTable(IDataFile& file);

    std::map<uint32_t, uint32_t> entries_;
    std::wstring path_;
    int32_t version_ = 1;
};
