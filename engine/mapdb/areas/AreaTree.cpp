/*
 * Finds area records by byte position and walks from them up parent chains or through member
 * lists. A position divides by the page size into a page and an offset; LoadPage maps the page to
 * a cache unit, and Read or ReadRawRecord takes the record from its bytes. FindAncestorOfType on
 * an N tree climbs its own file first, then crosses through a record's link to FindInE on the E
 * file. LinkETree has to come after Open, because Open starts with Close, which clears eFile_.
 */
#include "engine/mapdb/areas/AreaTree.h"
#include "foundation/files/DataFileSelectors.h"

#include <algorithm>
#include <unordered_set>

#include "engine/mapdb/areas/AreaId.h"
#include "engine/mapdb/cache/CachedFile.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/cache/FsrPage.h"
#include "foundation/util/ByteReader.h"

namespace {


// An N-tree search for one of these types goes straight to the E tree; a climb for another type
// ends on reaching one.
bool IsLevelStop(int32_t type) {
    return type == 3 || type == AreaRecord::kFederalState || type == AreaRecord::kCountry;
}

}  // namespace

bool AreaTree::Open(const FileCachePtr& cache, const std::wstring& path, bool inArchive, uint32_t pageSize) {
    Close();
    if (!cache || pageSize == 0) return false;
    CachedFilePtr file = inArchive ? cache->OpenBlockFile(path, kSelOpenExisting, kSelRead, kSelShareRead, pageSize)
                                   : cache->OpenMapped(path, kSelOpenExisting, kSelRead, kSelShareRead, pageSize);
    if (!file) return false;
    if (!file->IsOpen()) {
        // file_ is not set yet, so Close could not give this one back.
        cache->CloseFile(file);
        return false;
    }
    file_.file = file;
    file_.cache = cache;
    file_.pageSize = pageSize;
    file_.nLayout = nTree_;
    // A mapped file is one unit of the whole file; a block file has one block per page.
    const uint32_t unit = file->GetUnitLength();
    if (unit > pageSize || !inArchive) {
        file_.pageCount = unit / pageSize + (unit % pageSize != 0 ? 1 : 0);
    } else {
        file_.pageCount = file->GetBlockCount();
    }
    return true;
}

void AreaTree::Close() {
    if (file_.file && file_.cache) file_.cache->CloseFile(file_.file);
    file_ = TreeFile{};
    // Only the reference is dropped here; the E tree closes its own file.
    eFile_ = TreeFile{};
}

const uint8_t* AreaTree::TreeFile::LoadPage(uint32_t page, FsrPagePtr& hold, uint32_t& available) const {
    available = 0;
    if (!file || page >= pageCount) return nullptr;
    const uint32_t unit = file->GetUnitLength();
    // With a 20000-byte unit and 8192-byte pages perUnit is 3, so page 2 lies in unit 0 at offset
    // 16384 with 3616 bytes available. The returned pointer is good only while hold keeps the
    // page.
    const uint32_t perUnit = unit > pageSize ? unit / pageSize + (unit % pageSize != 0 ? 1 : 0) : 1;
    hold = file->GetBlock(page / perUnit);
    if (!hold || hold->Data() == nullptr) return nullptr;
    const uint64_t offset = static_cast<uint64_t>(page % perUnit) * pageSize;
    if (offset >= unit) return nullptr;
    available = static_cast<uint32_t>(std::min<uint64_t>(pageSize, unit - offset));
    return hold->Data() + offset;
}

bool AreaTree::TreeFile::Read(int32_t position, AreaRecord& out) const {
    if (position < 0 || pageSize == 0) return false;
    const auto pos = static_cast<uint32_t>(position);
    FsrPagePtr hold;
    uint32_t available = 0;
    const uint8_t* data = LoadPage(pos / pageSize, hold, available);
    if (data == nullptr || !AreaRecord::Parse(data, available, pos % pageSize, nLayout, out)) return false;
    out.page = hold;
    return true;
}

bool AreaTree::ReadRawRecord(int32_t position, AreaRawRecord& out) const {
    if (position < 0 || file_.pageSize == 0) return false;
    const auto pos = static_cast<uint32_t>(position);
    FsrPagePtr hold;
    uint32_t available = 0;
    const uint8_t* data = file_.LoadPage(pos / file_.pageSize, hold, available);
    if (data == nullptr) return false;
    ByteReader page(data, available);
    ByteReader head = page.Sub(pos % file_.pageSize, 2);
    uint16_t length = 0;
    if (head.Failed() || !head.ReadU16LE(length) || length == 0) return false;
    const uint32_t offset = pos % file_.pageSize;
    out.data = data + offset;
    // The size counts from the length word and stops at the page end: length 300 at offset 8000 of
    // a full 8192-byte page gives 192.
    out.size = std::min<uint32_t>(length, available - offset);
    out.page = hold;
    return true;
}

int32_t AreaTree::GetType(int32_t position) const {
    AreaRecord rec;
    return file_.Read(position, rec) ? rec.type : -1;
}

AreaId AreaTree::FindInE(const TreeFile& tree, int32_t position, int32_t type) {
    std::unordered_set<int32_t> visited;
    AreaRecord rec;
    while (tree.Read(position, rec)) {
        if (!visited.insert(position).second) return kNoArea;
        // Below kGroup, a type number above the wanted one means the climb has passed that level.
        if (rec.type < AreaRecord::kGroup && type < rec.type) return kNoArea;
        if (rec.type == type) break;
        position = rec.parent;
    }
    // A chain that ran off its root leaves the cursor at no record: position 0, reported
    // as not found.
    if (position <= 0) return kAreaNotFound;
    return MakeEAreaId(position);
}

AreaId AreaTree::FindAncestorOfType(int32_t position, int32_t type, bool stopAtLevel) const {
    if (!nTree_) return FindInE(file_, position, type);
    AreaRecord rec;
    if (!IsLevelStop(type)) {
        std::unordered_set<int32_t> visited;
        for (int32_t c = position; c != 0; c = rec.parent) {
            if (!file_.Read(c, rec) || !visited.insert(c).second || IsLevelStop(rec.type)) break;
            if (rec.type == type) {
                // Types 1 and 2 stand for their linked E record.
                if (type == 1 || type == 2) return MakeEAreaId(rec.link);
                return MakeNAreaId(c);
            }
        }
        // A group is looked for in the N tree alone; other types go on in the E tree unless
        // stopAtLevel is set.
        if (type == AreaRecord::kGroup || stopAtLevel) return kNoArea;
    }
    std::unordered_set<int32_t> visited;
    // Starts over from the given position, not from where the climb above ended, and takes the
    // first record with a nonzero link.
    int32_t p = position;
    if (!file_.Read(p, rec)) return kNoArea;
    while (rec.link == 0) {
        if (p == -1 || !visited.insert(p).second) return kNoArea;
        p = rec.parent;
        if (!file_.Read(p, rec)) return kNoArea;
    }
    return FindInE(eFile_, rec.link, type);
}

bool AreaTree::CollectMembers(int32_t position, std::vector<int32_t>& out) const {
    out.clear();
    if (!IsOpen() || position == -1) return false;
    // Members already gathered are not gathered again, so member lists that name each
    // other end.
    std::unordered_set<int32_t> seen;
    AreaRecord rec;
    auto gather = [&](int32_t at) {
        if (!file_.Read(at, rec)) return;
        for (uint32_t i = 0; i < rec.memberCount; ++i) {
            const int32_t m = rec.Member(i);
            if (seen.insert(m).second) out.push_back(m);
        }
    };
    gather(position);
    // out is result and work queue at once, so it is walked by index while gather appends, and
    // sorted only afterwards. If the record lists 40 and 24, and 40 lists 24 and 56, out grows to
    // 40, 24, 56 and ends as 24, 40, 56.
    for (size_t i = 0; i < out.size(); ++i) gather(out[i]);
    std::sort(out.begin(), out.end());
    return !out.empty();
}
