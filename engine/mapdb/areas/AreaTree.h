#pragma once
// One area tree file ("EAreaI.tre" or "NAreaI.tre"): pages of AreaRecords read through the
// file cache, and the walks over their parent chains and member lists. The N tree keeps a
// reference to the E tree's file, so that its walks can go on in the E tree. Every walk
// remembers the records it visited: a chain that runs in a circle ends.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/areas/AreaId.h"
#include "engine/mapdb/areas/AreaRecord.h"

class AreaTree {
public:
    static constexpr uint32_t kEPageSize = 8192;

    explicit AreaTree(bool nTree) : nTree_(nTree) {}
    AreaTree(const AreaTree&) = delete;
    AreaTree& operator=(const AreaTree&) = delete;

    // Through the cache: an archive map block by block, plain files mapped.
    [[nodiscard]] bool Open(const FileCachePtr& cache, const std::wstring& path, bool inArchive, uint32_t pageSize);
    // Gives the file back to the cache and drops the E-tree reference.
    void Close();
    bool IsOpen() const { return file_.file.IsValid(); }
    bool IsNTree() const { return nTree_; }
    // N tree: where walks go on in the E tree.
    void LinkETree(const AreaTree& eTree) { eFile_ = eTree.file_; }

    bool ReadRecord(int32_t position, AreaRecord& out) const { return file_.Read(position, out); }
    // The record's bytes, bounded by the page; false when the position lies off the file
    // or the record's length word is 0.
    [[nodiscard]] bool ReadRawRecord(int32_t position, AreaRawRecord& out) const;
    // The record's type, -1 when it cannot be read.
    int32_t GetType(int32_t position) const;
    // E tree: the E id of the nearest record of that type up the chain from the position;
    // -1 when a level above the wanted one comes first (or the chain runs in a circle), -2
    // when the chain ends. N tree: the N-tree walk, going on in the E tree.
    AreaId FindAncestorOfType(int32_t position, int32_t type, bool stopAtLevel = false) const;
    // The members of the record, and of the members, sorted without duplicates. False when
    // there are none.
    bool CollectMembers(int32_t position, std::vector<int32_t>& out) const;

    // The page count and loader for walks over every record.
    uint32_t GetPageCount() const { return file_.pageCount; }
    uint32_t GetPageSize() const { return file_.pageSize; }
    // The loaded bytes of the page, null when it cannot be loaded.
    const uint8_t* LoadPage(uint32_t page, FsrPagePtr& hold, uint32_t& available) const {
        return file_.LoadPage(page, hold, available);
    }

private:
    struct TreeFile {
        CachedFilePtr file;
        FileCachePtr cache;
        uint32_t pageSize = 0;
        uint32_t pageCount = 0;
        bool nLayout = false;

        const uint8_t* LoadPage(uint32_t page, FsrPagePtr& hold, uint32_t& available) const;
        bool Read(int32_t position, AreaRecord& out) const;
    };

    static AreaId FindInE(const TreeFile& tree, int32_t position, int32_t type);

    bool nTree_;
    TreeFile file_;
    TreeFile eFile_;  // N tree only
};
