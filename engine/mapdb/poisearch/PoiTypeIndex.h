#pragma once
// The POI type index of a map or overmap: a keyed record file sorted by the 16-bit type
// number. Record: type number (0), code (2), zero-terminated name (4), POI id (68),
// POI class (72).
#include <cstdint>
#include <string_view>

#include "engine/mapdb/records/FsrFile.h"

struct PoiTypeRecord {
    static constexpr uint32_t kNameOffset = 4;
    static constexpr uint32_t kIdOffset = 68;
    static constexpr uint32_t kClassOffset = 72;
    static constexpr uint32_t kMinSize = 74;

    uint16_t typeNumber = 0;
    uint16_t code = 0;
    std::string_view name;  // into the record
    uint32_t id = 0;
    uint16_t poiClass = 0;

    // False for a record shorter than the layout.
    [[nodiscard]] bool Read(const uint8_t* record, uint32_t size);
};

// Positions out on the first record whose 16-bit primary key is key; false (out unchanged)
// when there is none.
[[nodiscard]] bool FindByShortKey(const FsrFile& file, uint16_t key, FsrIterator& out);

class PoiTypeIndex {
public:
    explicit PoiTypeIndex(const FileCachePtr& cache) : file_(cache) {}
    [[nodiscard]] bool Open(const wchar_t* path, bool archive) {
        return archive ? file_.OpenFromArchive(path) : file_.OpenFromFile(path);
    }
    // Opens only a file of exactly these field types.
    [[nodiscard]] bool OpenWithFieldTypes(const wchar_t* path, bool archive, const uint16_t* types, size_t count) {
        return file_.OpenWithFieldTypes(path, archive, types, count);
    }
    void Close() { static_cast<void>(file_.Close()); }
    bool IsOpen() const { return file_.IsOpen(); }
    [[nodiscard]] bool Find(uint16_t typeNumber, FsrIterator& out) const { return FindByShortKey(file_, typeNumber, out); }
    const FsrFile& File() const { return file_; }

private:
    FsrFile file_;
};
