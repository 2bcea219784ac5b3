#pragma once
// The element types of a map with their names ("ETypeI.fsr": id, second field, name) and
// their hierarchy ("ETypeP.fsr": the subtypes of each type), handed out as a flat list in
// display order.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/elementtypes/ElementTypeEntry.h"
#include "engine/mapdb/records/FsrFile.h"

class ElementTypeIndex {
public:
    static constexpr int32_t kMaxTreeTypeId = 1999;
    static constexpr int32_t kMaxDepth = 4;
    // Error codes of component 11, severity 2.
    static constexpr int kSubtypeFileFailed = 10;
    static constexpr int kTypeFileFailed = 11;

    explicit ElementTypeIndex(const FileCachePtr& cache);

    // folder without its final backslash. With tolerateMissing the open succeeds whatever
    // fails, and the index works with what it could read.
    [[nodiscard]] bool Open(const std::wstring& folder, bool fromArchive, bool tolerateMissing);
    void Close();

    // The display name of the type; empty when the type file is not open or lacks it.
    void GetTypeName(std::wstring& out, int32_t typeId) const;
    // Replaces out by the hierarchy: root types and their subtypes to depth 4, restricted to
    // the types of the filter and their ancestors (an empty filter keeps everything); types
    // of the filter (or, without one, of the type file) not listed so far follow with depth
    // -1. A type is listed at most once, so a damaged subtype file cannot make it loop.
    void BuildTree(std::vector<ElementTypeEntryPtr>& out, const std::set<int32_t>& filter) const;

    const std::map<int32_t, std::vector<int32_t>>& Subtypes() const { return subtypes_; }
    const FsrFile& TypeFile() const { return types_; }

private:
    struct TypeRecord {
        int32_t id = 0;
        int32_t secondField = 0;
        std::wstring name;
    };
    class TreeBuilder;

    // False for a file that cannot be opened or ends inside an entry; entries read before
    // stay.
    bool ReadSubtypeFile(const std::wstring& path, bool fromArchive);
    bool FindType(int32_t typeId, TypeRecord& out) const;
    // Records of the type file in order, up to the first id above kMaxTreeTypeId.
    std::vector<TypeRecord> TreeRecords() const;
    static bool ReadRecord(const uint8_t* record, uint32_t size, TypeRecord& out);

    FsrFile types_;
    std::map<int32_t, std::vector<int32_t>> subtypes_;
};
