/*
 * Loads the type names and the subtype lists of a map and turns them into a flat, depth-marked
 * list. Open attaches the type file, which is then searched on demand, and reads the whole subtype
 * file into a map. BuildTree walks from the root types through that map with a TreeBuilder,
 * looking each subtype up in the type file, and finally adds the types the walk did not reach.
 * Open has to come first; with no type file open, lookups find nothing and names are empty.
 */
#include "engine/mapdb/elementtypes/ElementTypeIndex.h"

#include <deque>
#include <iterator>
#include <memory>
#include <new>

#include "engine/mapdb/places/ToWideName.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/files/SfsFile.h"
#include "foundation/files/Win32File.h"
#include "foundation/util/ByteReader.h"

namespace {

constexpr uint16_t kTypeFileLayout[] = {2, 2, 11};
constexpr size_t kNameOffset = 4;
constexpr size_t kNameSize = 64;
constexpr int kElementTypeIndexSeverityError = 2;
constexpr uint32_t kElementTypeIndexAccessRead = 0;
constexpr uint32_t kElementTypeIndexShareRead = 1;
constexpr uint32_t kElementTypeIndexOpenExisting = 2;
constexpr uint32_t kNoAttributes = 0;

// An empty file counts as read. ok turns false when the size is unavailable or fewer bytes arrive
// than the size announced.
std::vector<uint8_t> ReadWholeFile(IDataFile& file, bool& ok) {
    std::vector<uint8_t> bytes;
    const uint32_t size = file.GetSize();
    ok = size != kDataFileSizeFailed;
    if (!ok) return bytes;
    bytes.resize(size);
    ok = size == 0 || file.Read(bytes.data(), size) == size;
    return bytes;
}

}  // namespace

// Collects the list for one BuildTree call. It refers to the index and the filter without copying
// them, so both must outlive it. AddMissing relies on listed_ as AddType left it and therefore
// runs last.
class ElementTypeIndex::TreeBuilder {
public:
    TreeBuilder(const ElementTypeIndex& index, const std::set<int32_t>& filter) : index_(index), filter_(filter) {}

    // Appends the type and then its subtypes depth-first, so a parent precedes the subtypes
    // reached through it, and the first path to a type sets its depth. The type is marked before
    // the recursion: if A names B and B names A, the second visit to A returns at once.
    void AddType(const TypeRecord& type, int32_t depth) {
        if (!listed_.insert(type.id).second) return;  // each type once, whatever the file says
        if (!PassesFilter(type.id)) {
            listed_.erase(type.id);
            return;
        }
        std::vector<int32_t> subtypes;
        const auto found = index_.subtypes_.find(type.id);
        if (found != index_.subtypes_.end()) {
            for (int32_t id : found->second) {
                // Drops only neighbouring repeats: 7, 7, 9, 7 becomes 7, 9, 7. The entry keeps
                // this list unfiltered, so it can name types that the result leaves out.
                if (subtypes.empty() || subtypes.back() != id) subtypes.push_back(id);
            }
        }
        Append(ElementTypeEntryPtr(new (std::nothrow) ElementTypeEntry(type.id, type.secondField, type.name, depth,
                                                                       subtypes)));
        // Entries at depth 4 are still listed, with their subtype ids, but the walk does not
        // descend below them.
        if (depth + 1 > kMaxDepth) return;
        for (int32_t id : subtypes) {
            TypeRecord subtype;
            if (index_.FindType(id, subtype)) AddType(subtype, depth + 1);
        }
    }

    // Follows the set's ascending id order. An id that the type file lacks still gets an entry,
    // with an empty name.
    void AddMissing(const std::set<int32_t>& ids) {
        for (int32_t id : ids) {
            if (listed_.count(id) != 0) continue;
            std::wstring name;
            index_.GetTypeName(name, id);
            Append(ElementTypeEntryPtr(new (std::nothrow) ElementTypeEntry(id, -1, name, -1, {})));
        }
    }

    std::vector<ElementTypeEntryPtr>& Result() { return result_; }

private:
    void Append(ElementTypeEntryPtr entry) {
        if (entry) result_.push_back(std::move(entry));
    }

    // The search has no depth limit, unlike AddType. An ancestor can thus be kept for a filtered
    // type that lies too deep for the walk, and AddMissing then lists that type with depth -1.
    bool PassesFilter(int32_t id) const {
        if (filter_.empty() || filter_.count(id) != 0) return true;
        // Breadth-first over the descendants; the visited set ends cycles.
        std::set<int32_t> visited{id};
        std::deque<int32_t> pending{id};
        while (!pending.empty()) {
            const auto found = index_.subtypes_.find(pending.front());
            pending.pop_front();
            if (found == index_.subtypes_.end()) continue;
            for (int32_t child : found->second) {
                if (filter_.count(child) != 0) return true;
                if (visited.insert(child).second) pending.push_back(child);
            }
        }
        return false;
    }

    const ElementTypeIndex& index_;
    const std::set<int32_t>& filter_;
    std::set<int32_t> listed_;
    std::vector<ElementTypeEntryPtr> result_;
};

ElementTypeIndex::ElementTypeIndex(const FileCachePtr& cache) : types_(cache) {}

bool ElementTypeIndex::Open(const std::wstring& folder, bool fromArchive, bool tolerateMissing) {
    const std::wstring typePath = folder + L"\\ETypeI.fsr";
    if (!types_.OpenWithFieldTypes(typePath.c_str(), fromArchive, kTypeFileLayout, std::size(kTypeFileLayout)) &&
        !tolerateMissing) {
        ReportMapError(kTypeFileFailed, kElementTypeIndexSeverityError, L"", L"", __LINE__);
        return false;
    }
    // ReadSubtypeFile does not replace ids already present, so entries of a previously opened map
    // would otherwise survive.
    subtypes_.clear();
    if (!ReadSubtypeFile(folder + L"\\ETypeP.fsr", fromArchive) && !tolerateMissing) {
        ReportMapError(kSubtypeFileFailed, kElementTypeIndexSeverityError, L"", L"", __LINE__);
        return false;
    }
    return true;
}

void ElementTypeIndex::Close() {
    subtypes_.clear();
    static_cast<void>(types_.Close());
}

bool ElementTypeIndex::ReadSubtypeFile(const std::wstring& path, bool fromArchive) {
    std::unique_ptr<IDataFile> file;
    if (fromArchive) {
        file = std::make_unique<SfsFile>();
    } else {
        file = std::make_unique<Win32File>();
    }
    if (!file->Open(path, kElementTypeIndexAccessRead, kElementTypeIndexShareRead, kElementTypeIndexOpenExisting, kNoAttributes)) return false;
    bool ok = false;
    const std::vector<uint8_t> bytes = ReadWholeFile(*file, ok);
    static_cast<void>(file->Close());
    if (!ok) return false;
    ByteReader reader(bytes.data(), bytes.size());
    for (;;) {
        int32_t typeId = 0;
        if (!reader.ReadI32LE(typeId)) return true;  // a short read of the id ends the file
        uint32_t count = 0;
        // Dividing the remaining bytes avoids an overflow in count * 4 and refuses a damaged count
        // before memory is reserved for it: with 10 bytes left, at most 2 ids are accepted.
        if (!reader.ReadU32LE(count) || count > reader.Remaining() / 4) return false;
        std::vector<int32_t> ids(count);
        for (int32_t& id : ids) static_cast<void>(reader.ReadI32LE(id));
        subtypes_.emplace(typeId, std::move(ids));  // the first entry of an id stands
    }
}

// The record must hold at least 68 bytes: two signed 16-bit numbers, then the 64-byte name at
// offset 4.
bool ElementTypeIndex::ReadRecord(const uint8_t* record, uint32_t size, TypeRecord& out) {
    ByteReader reader(record, size);
    int16_t id = 0;
    int16_t second = 0;
    const uint8_t* name = nullptr;
    if (!reader.ReadI16LE(id) || !reader.ReadI16LE(second) || !reader.Seek(kNameOffset) ||
        (name = reader.Take(kNameSize)) == nullptr) {
        return false;
    }
    out.id = id;
    out.secondField = second;
    const auto* text = reinterpret_cast<const char*>(name);
    out.name = ToWideName(text, text + kNameSize);
    return true;
}

bool ElementTypeIndex::FindType(int32_t typeId, TypeRecord& out) const {
    if (!types_.IsOpen()) return false;
    // The file's keys are 16 bits wide, low byte first, so the upper half of typeId is cut off
    // here. The comparison with out.id below rejects the false hits this allows: 65541 searches
    // for key 5, finds type 5 and is refused.
    const auto id = static_cast<uint16_t>(typeId);
    const uint8_t key[2] = {static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8)};
    FsrCursor cursor = types_.Find(key, sizeof key, false);
    return cursor.IsValid() && ReadRecord(cursor.Record(), cursor.RecordSize(), out) && out.id == typeId;
}

void ElementTypeIndex::GetTypeName(std::wstring& out, int32_t typeId) const {
    TypeRecord record;
    out = FindType(typeId, record) ? record.name : std::wstring();
}

std::vector<ElementTypeIndex::TypeRecord> ElementTypeIndex::TreeRecords() const {
    std::vector<TypeRecord> records;
    if (!types_.IsOpen()) return records;
    for (FsrIterator it = types_.GetRecordAt(0); it.IsValid(); it.Next()) {
        TypeRecord record;
        // Stops at the first unreadable record or high id instead of skipping it, so records
        // behind it are not seen. Types above 1999 can therefore enter the list only as subtypes
        // or through the filter.
        if (!ReadRecord(it.Record(), it.RecordSize(), record) || record.id > kMaxTreeTypeId) break;
        records.push_back(std::move(record));
    }
    return records;
}

void ElementTypeIndex::BuildTree(std::vector<ElementTypeEntryPtr>& out, const std::set<int32_t>& filter) const {
    TreeBuilder builder(*this, filter);
    const std::vector<TypeRecord> records = TreeRecords();
    for (const TypeRecord& record : records) {
        // A zero second field marks a root. Other types get into the tree only when a listed type
        // names them as a subtype.
        if (record.secondField == 0) builder.AddType(record, 0);
    }
    if (!filter.empty()) {
        builder.AddMissing(filter);
    } else {
        std::set<int32_t> all;
        for (const TypeRecord& record : records) all.insert(record.id);
        builder.AddMissing(all);
    }
    out = std::move(builder.Result());
}
