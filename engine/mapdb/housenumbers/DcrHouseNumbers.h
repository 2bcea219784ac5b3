#pragma once
// House numbers in their compact form: three files of fixed-size records without header
// ("Hn1Byte.dcr", "Hn2Byte.dcr", "Hn3Byte.dcr", numbers of one, two or three bytes). The
// place of a record follows from the key, so no index is needed. The files are read in
// blocks of 8192 bytes through a cache of this object's own.
#include <array>
#include <cstdint>
#include <string>

#include "engine/mapdb/Forward.h"

struct HouseNumberRecord;

class DcrHouseNumbers {
public:
    static constexpr uint32_t kBlockSize = 8192;
    static constexpr uint32_t kCacheKilobytes = 256;
    static constexpr int32_t kFirstKey = 127;
    static constexpr int kFileCount = 3;
    static constexpr int kNotAvailable = 19;  // error code, component 11

    DcrHouseNumbers();
    ~DcrHouseNumbers();
    DcrHouseNumbers(const DcrHouseNumbers&) = delete;
    DcrHouseNumbers& operator=(const DcrHouseNumbers&) = delete;

    // folder without its final backslash; block files for archive maps, mapped files for
    // plain folders. False unless the one- and two-byte files open; the three-byte file is
    // optional.
    [[nodiscard]] bool Open(const std::wstring& folder, bool fromArchive);
    void Close();
    bool IsOpen() const { return files_[0] && files_[1]; }
    bool HasThirdFile() const { return hasThird_; }

    // The numbers of element key (out cleared on failure). Error 19 when the required files
    // are missing; a span above maxSpan fails without error.
    [[nodiscard]] bool Lookup(int32_t key, HouseNumberRecord& out, uint32_t maxSpan);

    // Byte offset of the record of key in a file of records of that size; -1 for keys
    // below the first.
    static int64_t RecordOffset(int32_t key, uint32_t recordSize);

private:
    // count bytes of the record of key from fieldOffset on, joined across blocks; false
    // when they do not lie inside the file.
    bool ReadBytes(int file, int32_t key, uint32_t fieldOffset, uint32_t count, uint8_t* out);
    // The record's scheme byte and four numbers; false when absent or unreadable.
    bool ReadRecord(int file, int32_t key, uint8_t& scheme, uint32_t numbers[4]);

    FileCachePtr cache_;
    std::array<CachedFilePtr, kFileCount> files_;
    std::array<uint64_t, kFileCount> sizes_{};
    std::array<bool, kFileCount> mapped_{};
    bool hasThird_ = false;
};
