// The handle functions: archive entries and plain files behind one set of calls.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsHash.h"
#include "foundation/sfs/SfsPath.h"
#include "foundation/sfs/SfsState.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

using namespace sfs_internal;

namespace {

constexpr uint32_t kOpenExisting = static_cast<uint32_t>(platform::Creation::OpenExisting);
// A named constant because ShareFits uses the combined mask as a case label.
constexpr uint32_t kReadWrite = platform::kGenericRead | platform::kGenericWrite;

// A search result: an entry is named by its mount and its index in that mount's entries. A null
// mount means nothing was found, and index then has no meaning.
struct EntryRef {
    SfsMount* mount = nullptr;
    uint32_t index = 0;
};

// Strict order on the pair: hash1 decides, and hash2 counts only when hash1 is equal, so (5, 9)
// comes before (5, 10) and both before (6, 0).
bool HashLess(uint32_t a1, uint32_t a2, const SfsEntry& e) {
    return a1 < e.hash1 || (a1 == e.hash1 && a2 < e.hash2);
}
bool HashEqual(const uint32_t hash[2], const SfsEntry& e) { return hash[0] == e.hash1 && hash[1] == e.hash2; }

// The directory is sorted by the hash pair: the two ends first, then bisection.
bool SearchDirectory(const std::vector<SfsEntry>& entries, const uint32_t hash[2], uint32_t& index) {
    // front() and back() below need at least one entry.
    if (entries.empty()) return false;
    const int64_t last = static_cast<int64_t>(entries.size()) - 1;
    if (HashEqual(hash, entries.front())) {
        index = 0;
        return true;
    }
    if (HashEqual(hash, entries.back())) {
        index = static_cast<uint32_t>(last);
        return true;
    }
    // Signed 64-bit bounds let upper fall to -1 when the wanted pair sorts before entry 0, which
    // ends the loop; an unsigned bound would wrap. With 5 entries the probes start at 2, and a
    // larger pair goes on to 3 and then 4.
    int64_t lower = 0;
    int64_t upper = last;
    while (lower <= upper) {
        const int64_t middle = (lower + upper) / 2;
        const SfsEntry& e = entries[static_cast<size_t>(middle)];
        if (HashEqual(hash, e)) {
            index = static_cast<uint32_t>(middle);
            return true;
        }
        if (HashLess(hash[0], hash[1], e)) {
            upper = middle - 1;
        } else {
            lower = middle + 1;
        }
    }
    return false;
}

// The first mount, most recent first, whose directory holds the path below its mount
// point.
EntryRef SFS_FindEntry(const std::wstring& upperPath) {
    // Mounts are tried in list order and the first hit wins, so an entry in an earlier mount hides
    // one of the same name in a later mount. A hit rests on the hash pair alone; no name is
    // compared.
    for (const auto& m : GetState().mounts) {
        const std::wstring& point = m->mountPoint;
        // The path must be strictly longer than the mount point, so the mount point itself never
        // names an entry. This also makes front() below valid when the mount point is empty.
        if (upperPath.size() <= point.size() || upperPath.compare(0, point.size(), point) != 0) continue;
        // An archive in the device root has the empty mount point; its entries are named
        // without the root's backslash.
        const size_t from = point.empty() && upperPath.front() == L'\\' ? 1 : point.size();
        // Drops the path "\" under an empty mount point: from is 1, and nothing is left to hash.
        if (upperPath.size() <= from) continue;
        const std::wstring rest = upperPath.substr(from);
        if (rest.size() > kSfsMaxPath) continue;  // no entry name is that long
        const std::string narrow = platform::WideToCp1252(rest);
        uint32_t hash[2] = {0, 0};
        SfsNameHash(narrow.c_str(), hash);
        uint32_t index = 0;
        if (SearchDirectory(m->entries, hash, index)) return EntryRef{m.get(), index};
    }
    return EntryRef{};
}

// Tells whether the share mode recorded by the first opener admits this access. Read and write
// together need both share bits: with only kShareRead recorded, a read passes and a read-write
// open does not. Other access values, 0 included, pass.
bool ShareFits(uint32_t access, uint32_t recorded) {
    switch (access) {
    case platform::kGenericRead: return (recorded & platform::kShareRead) != 0;
    case platform::kGenericWrite: return (recorded & platform::kShareWrite) != 0;
    case kReadWrite: return (recorded & (platform::kShareRead | platform::kShareWrite)) ==
                            (platform::kShareRead | platform::kShareWrite);
    default: return true;
    }
}

// Opens a handle on an entry that SFS_FindEntry located. The caller holds the state lock, since
// this changes the entry's share fields and the handle map. Each refusal happens before anything
// is changed.
platform::Handle OpenEntry(const EntryRef& ref, uint32_t access, uint32_t shareMode, uint32_t creation,
                           uint32_t flags) {
    if (creation != kOpenExisting) return SFS_SetError(kSfsErrFileNotCreate), kSfsInvalidHandle;
    SfsEntry& entry = ref.mount->entries[ref.index];
    if (entry.attributes & kSfsAttrDirectory) return SFS_SetError(kSfsErrFileIsDir), kSfsInvalidHandle;
    // Overlapped opens are refused. Reading needs a mount opened for reading; writing needs a
    // mount opened for writing and an entry without the read-only attribute.
    const bool allowed =
        !(flags & kSfsFlagOverlapped) &&
        (!(access & platform::kGenericRead) || (ref.mount->access & platform::kGenericRead)) &&
        (!(access & platform::kGenericWrite) ||
         ((ref.mount->access & platform::kGenericWrite) && !(entry.attributes & kSfsAttrReadOnly)));
    if (!allowed) return SFS_SetError(kSfsErrBadAccess), kSfsInvalidHandle;
    // While handles are open, a new opener must fit the recorded share mode and also pass exactly
    // the same one. After a first open with kShareRead, a reader asking for kShareRead |
    // kShareWrite is turned away.
    if (entry.openCount != 0 && (!ShareFits(access, entry.shareMode) || shareMode != entry.shareMode)) {
        return SFS_SetError(kSfsErrBadAccess), kSfsInvalidHandle;
    }
    // Allocated before the entry is touched, so running out of memory leaves openCount and
    // shareMode as they were.
    auto handle = TryMake<SfsEntryHandle>();
    if (!handle) return SFS_SetError(kSfsErrSmallMem), kSfsInvalidHandle;
    if (entry.openCount == 0) entry.shareMode = shareMode;
    ++entry.openCount;
    handle->mount = ref.mount;
    handle->entry = ref.index;
    handle->access = access;
    handle->flags = flags;
    // The record's own address serves as the handle value. It must be read before the move below,
    // which empties the pointer; from then on the map owns the record.
    platform::Handle result = handle.get();
    GetState().entryHandles.emplace(result, std::move(handle));
    return result;
}

// Opens a file outside the archives and registers it in plainHandles. Expects the state lock to be
// held.
platform::Handle OpenPlain(const wchar_t* path, uint32_t access, uint32_t shareMode, uint32_t creation,
                           uint32_t flags) {
    auto handle = TryMake<SfsPlainHandle>();
    if (!handle) return SFS_SetError(kSfsErrSmallMem), kSfsInvalidHandle;
    // The raw number is range-checked before it is cast to the enumeration. An unknown value or a
    // null path skips the open, leaves file empty and so ends in kSfsErrOpen.
    const bool knownCreation = creation >= static_cast<uint32_t>(platform::Creation::CreateNew) &&
                               creation <= static_cast<uint32_t>(platform::Creation::TruncateExisting);
    if (path && knownCreation) {
        handle->file = platform::File::Open(path, access, shareMode, static_cast<platform::Creation>(creation), flags);
    }
    if (!handle->file) return SFS_SetError(kSfsErrOpen), kSfsInvalidHandle;
    platform::Handle result = handle.get();
    GetState().plainHandles.emplace(result, std::move(handle));
    return result;
}

// An entry whose bytes would wrap around the end of the 64-bit data space lies outside
// any archive; its reads and writes fail like those of a block beyond the table.
bool EntryInDataSpace(const SfsEntry& entry) {
    // Compares by subtraction because offset + size could itself wrap. Once this holds, position +
    // offset cannot wrap either, as position never exceeds size.
    if (entry.offset <= UINT64_MAX - entry.size) return true;
    SFS_SetError(kSfsErrIo);
    return false;
}

// Finds the record by map lookup, without dereferencing the handle, so an unknown value gives
// null. The map keeps ownership: the pointer is good only until the record is erased, and the lock
// must be held while it is used.
SfsEntryHandle* AsEntry(platform::Handle h) {
    auto& map = GetState().entryHandles;
    auto it = map.find(h);
    return it == map.end() ? nullptr : it->second.get();
}

SfsPlainHandle* AsPlain(platform::Handle h) {
    auto& map = GetState().plainHandles;
    auto it = map.find(h);
    return it == map.end() ? nullptr : it->second.get();
}

}  // namespace

// Archive entries take precedence over plain files. Once an entry matches, the outcome of
// OpenEntry is final: asking to create a file at an entry's path fails instead of falling back to
// disk. The upper-cased path serves only the search; OpenPlain gets the path as passed.
platform::Handle SFS_OpenFile(const wchar_t* path, uint32_t access, uint32_t shareMode, void* /*security*/,
                              uint32_t creation, uint32_t flagsAndAttributes, platform::Handle /*templateFile*/) {
    State& s = GetState();
    if (!s.initialised) return SFS_SetError(kSfsErrOpen), kSfsInvalidHandle;
    StateLock lock;
    if (path) {
        const EntryRef ref = SFS_FindEntry(SfsUpperCase(path));
        if (ref.mount) return OpenEntry(ref, access, shareMode, creation, flagsAndAttributes);
    }
    return OpenPlain(path, access, shareMode, creation, flagsAndAttributes);
}

bool SFS_Read(platform::Handle handle, void* buffer, uint32_t length, uint32_t* countRead, void* /*overlapped*/) {
    uint32_t ignored = 0;
    uint32_t& count = countRead ? *countRead : ignored;
    // Cleared before any check, so early failures report 0 bytes.
    count = 0;
    if (!platform::IsValidHandle(handle)) return SFS_SetError(kSfsErrBadHandle), false;
    StateLock lock;
    if (SfsEntryHandle* h = AsEntry(handle)) {
        if (!(h->access & platform::kGenericRead)) return SFS_SetError(kSfsErrBadAccess), false;
        const SfsEntry& entry = h->mount->entries[h->entry];
        // Seeking and transfers keep position at or below size, so the subtraction cannot wrap. At
        // the end of the entry remaining is 0 and the call succeeds with a count of 0.
        uint32_t remaining = std::min(length, entry.size - h->position);
        if (remaining > 0 && !EntryInDataSpace(entry)) return SFS_SetError(kSfsErrRead), false;
        const uint64_t offset = uint64_t{h->position} + entry.offset;
        uint64_t block = offset / kSfsBlockSize;
        uint32_t within = static_cast<uint32_t>(offset % kSfsBlockSize);
        auto* out = static_cast<uint8_t*>(buffer);
        // Copies block by block; only the first piece can start inside a block. Reading 20 bytes
        // from offset 32760 takes 8 bytes from block 0 at 32760, then 12 from block 1 at 0.
        while (remaining > 0) {
            const uint32_t piece = std::min(kSfsBlockSize - within, remaining);
            const uint8_t* data = SFS_Zip_Decode(*h->mount, block);
            if (!data) return SFS_SetError(kSfsErrRead), false;
            std::memcpy(out, data + within, piece);
            // Position and count advance with each piece, so if a later block fails they still
            // tell how much was delivered.
            h->position += piece;
            count += piece;
            out += piece;
            remaining -= piece;
            ++block;
            within = 0;
        }
        return true;
    }
    if (SfsPlainHandle* h = AsPlain(handle)) {
        if (!h->file->Read(buffer, length, &count)) return SFS_SetError(kSfsErrRead), false;
        return true;
    }
    return SFS_SetError(kSfsErrBadHandle), false;
}

bool SFS_Write(platform::Handle handle, const void* buffer, uint32_t length, uint32_t* countWritten,
               void* /*overlapped*/) {
    uint32_t ignored = 0;
    uint32_t& count = countWritten ? *countWritten : ignored;
    count = 0;
    if (!platform::IsValidHandle(handle)) return SFS_SetError(kSfsErrBadHandle), false;
    StateLock lock;
    if (SfsEntryHandle* h = AsEntry(handle)) {
        if (!(h->access & platform::kGenericWrite)) return SFS_SetError(kSfsErrBadAccess), false;
        const SfsEntry& entry = h->mount->entries[h->entry];
        // Entries never grow: a write is clipped at the end and still succeeds. With size 100 and
        // position 90, writing 20 bytes stores 10 and reports 10.
        uint32_t remaining = std::min(length, entry.size - h->position);
        if (remaining > 0 && !EntryInDataSpace(entry)) return SFS_SetError(kSfsErrWrite), false;
        const uint64_t offset = uint64_t{h->position} + entry.offset;
        uint64_t block = offset / kSfsBlockSize;
        uint32_t within = static_cast<uint32_t>(offset % kSfsBlockSize);
        const auto* in = static_cast<const uint8_t*>(buffer);
        while (remaining > 0) {
            const uint32_t piece = std::min(kSfsBlockSize - within, remaining);
            // Pieces written before a failing block stay written and counted, and the position
            // stays after them.
            if (!SFS_WriteBlock(*h->mount, block, within, in, piece)) return SFS_SetError(kSfsErrWrite), false;
            h->position += piece;
            count += piece;
            in += piece;
            remaining -= piece;
            ++block;
            within = 0;
        }
        return true;
    }
    if (SfsPlainHandle* h = AsPlain(handle)) {
        if (!h->file->Write(buffer, length, &count)) return SFS_SetError(kSfsErrWrite), false;
        return true;
    }
    return SFS_SetError(kSfsErrBadHandle), false;
}

uint32_t SFS_Seek(platform::Handle handle, int32_t distance, int32_t* /*distanceHigh*/, uint32_t method) {
    if (!platform::IsValidHandle(handle)) return SFS_SetError(kSfsErrBadHandle), kSfsSeekFailed;
    StateLock lock;
    if (SfsEntryHandle* h = AsEntry(handle)) {
        const uint32_t size = h->mount->entries[h->entry].size;
        int64_t base = 0;
        switch (method) {
        case 0: base = 0; break;
        case 1: base = h->position; break;
        case 2: base = size; break;
        default: return SFS_SetError(kSfsErrSeek), kSfsSeekFailed;
        }
        // Computed in 64 bits so that a negative or oversized target is seen rather than wrapped.
        // With size 100, method 2 and distance -10 give 90; distance 1 gives 101 and fails. The
        // end itself, 100, is allowed.
        const int64_t target = base + distance;
        if (target < 0 || target > size) return SFS_SetError(kSfsErrSeek), kSfsSeekFailed;
        h->position = static_cast<uint32_t>(target);
        return h->position;
    }
    if (SfsPlainHandle* h = AsPlain(handle)) {
        // Checked before the cast, so only 0, 1 and 2 become a SeekOrigin.
        if (method > 2) return SFS_SetError(kSfsErrSeek), kSfsSeekFailed;
        const int64_t position = h->file->Seek(distance, static_cast<platform::SeekOrigin>(method));
        if (position < 0) return SFS_SetError(kSfsErrSeek), kSfsSeekFailed;
        return static_cast<uint32_t>(position);
    }
    return SFS_SetError(kSfsErrBadHandle), kSfsSeekFailed;
}

bool SFS_Close(platform::Handle handle) {
    if (!platform::IsValidHandle(handle)) return SFS_SetError(kSfsErrBadHandle), false;
    State& s = GetState();
    StateLock lock;
    if (SfsEntryHandle* h = AsEntry(handle)) {
        SfsEntry& entry = h->mount->entries[h->entry];
        // When the count returns to 0, the next opener records a new share mode. This comes before
        // the erase, which destroys the record h points to.
        if (entry.openCount != 0) --entry.openCount;
        s.entryHandles.erase(handle);
        return true;
    }
    // Closing the platform file goes with the record.
    s.plainHandles.erase(handle);
    return true;
}
