/*
 * Reads a file of little-endian 32-bit words into a map from key to file offset. Load opens the
 * file, lets version_ choose between the chain walk and the pair table, and closes it again, so
 * the version has to be set before Load. Both walks stop at the first read or seek that fails and
 * keep the entries gathered so far.
 */
#include "engine/addressdb/database/ExStreetIndex.h"

#include "engine/addressdb/places/AddressErrors.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/IDataFile.h"

namespace {

constexpr uint32_t kSeekEnd = 2;

// The lowest byte comes first: the bytes 10 27 00 00 (hex) give 0x2710, which is 10000. A short
// read leaves out unchanged.
bool ReadWord(IDataFile& file, uint32_t& out) {
    uint8_t bytes[4];
    if (file.Read(bytes, sizeof bytes) != sizeof bytes) return false;
    out = uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
    return true;
}

bool SeekTo(IDataFile& file, uint32_t offset) {
    return offset <= 0x7FFFFFFFu && file.Seek(static_cast<int32_t>(offset), 0) == offset;
}

}  // namespace

bool ExStreetIndex::Load(IDataFile& file, const std::wstring& path) {
    if (!file.Open(path, kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess)) {
        addresserrors::Report(addresserrors::kExStreetOpenFailed, 1);
        return false;
    }
    path_ = path;
    if (version_ == 0) {
        ReadChain(file);
    } else if (version_ == 1) {
        ReadTable(file);
    }
    static_cast<void>(file.Close());
    return true;
}

void ExStreetIndex::ReadChain(IDataFile& file) {
    const uint32_t size = file.Seek(0, kSeekEnd);
    if (size == kDataFileSeekFailed || !SeekTo(file, 0)) return;
    uint32_t position = 0;
    for (;;) {
        uint32_t key = 0;
        if (!ReadWord(file, key)) return;
        // The stored offset is that of the value word, just past the key: a block at 40 yields 44.
        // The entry stays even if the file ends inside the block.
        entries_.emplace(key, position + 4);
        uint32_t value = 0;
        uint32_t next = 0;
        if (!ReadWord(file, value) || !ReadWord(file, next)) return;
        // A chain that turns back or points off the file would loop or read nothing.
        if (next <= position || next > size) return;
        position = next;
        if (!SeekTo(file, position)) return;
    }
}

void ExStreetIndex::ReadTable(IDataFile& file) {
    uint32_t table = 0;
    if (!SeekTo(file, 0) || !ReadWord(file, table) || !SeekTo(file, table)) return;
    for (;;) {
        uint32_t key = 0;
        uint32_t offset = 0;
        if (!ReadWord(file, key) || !ReadWord(file, offset)) return;
        // The table carries no count, so the end of the file ends it; a key without its offset is
        // dropped.
        entries_.emplace(key, offset);
    }
}
