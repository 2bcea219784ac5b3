/*
 * Holds the table as 32-bit words and finds an area by stepping from header to header. A lookup
 * starts where the last one stopped and returns to the start only when the area cannot lie ahead.
 * Payload pointers lead into the table itself, so they end with the next Load.
 */
#include "engine/addressdb/streets/AreaRecordTable.h"

#include "engine/addressdb/streets/StreetDataFile.h"
#include "engine/addressdb/streets/StreetFileErrors.h"
#include "foundation/files/IDataFile.h"
#include "platform/ByteReader.h"

using streetfiles::Fail;

bool AreaRecordTable::Load(const std::wstring& path) {
    words_.clear();
    words_.shrink_to_fit();
    cursor_ = 0;
    CountedPtr<IDataFile> file = OpenStreetDataFile(path);
    if (!file) return false;
    const uint32_t size = file->GetSize();
    if (size == kDataFileSizeFailed) return Fail(streetfiles::kErrorFileAccess);
    std::vector<uint8_t> bytes;
    try {
        bytes.resize(size);
        // Bytes after the last whole word are dropped: 10 bytes give 2 words.
        words_.resize(size / 4);
    } catch (const std::bad_alloc&) {
        words_.clear();
        return Fail(streetfiles::kErrorNoRoom);
    }
    const bool read = file->Seek(0, 0) == 0 && file->Read(bytes.data(), size) == size;
    // Close comes first in the condition, so the file is closed after a failed read too.
    if (!file->Close() || !read) {
        words_.clear();
        words_.shrink_to_fit();
        return Fail(streetfiles::kErrorFileAccess);
    }
    ByteReader in(bytes.data(), bytes.size());
    for (uint32_t& word : words_) (void)in.ReadU32LE(word);
    return true;
}

size_t AreaRecordTable::Scan(size_t from, size_t end, uint32_t area) const {
    // A header 0x0C000005 means area 5 with 3 payload words, so the next header is 4 words on.
    size_t at = from;
    while (at < end && (words_[at] & kAreaMask) < area) at += (words_[at] >> kCountShift) + 1;
    return at;
}

bool AreaRecordTable::Hit(size_t at, uint32_t area, const uint32_t*& payload, uint32_t& count) {
    if (at >= words_.size() || (words_[at] & kAreaMask) != area) return false;
    const uint32_t payloadCount = words_[at] >> kCountShift;
    // A cut-off last record is refused rather than read past the table.
    if (at + 1 + payloadCount > words_.size()) return false;
    cursor_ = static_cast<uint32_t>(at);
    payload = words_.data() + at + 1;
    count = payloadCount;
    return true;
}

bool AreaRecordTable::Find(uint32_t area, const uint32_t*& payload, uint32_t& count) {
    const size_t start = cursor_;
    size_t at = Scan(start, words_.size(), area);
    if (Hit(at, area, payload, count)) return true;
    // If the scan moved, it passed a smaller area, and the ascending order rules out a match
    // further back.
    if (at == start && start > 0) {
        // Not above the area at the cursor: it can only lie before it.
        at = Scan(0, start, area);
        if (at < start && Hit(at, area, payload, count)) return true;
    }
    // Capped, because the count of a cut-off record can carry the scan past the end.
    cursor_ = static_cast<uint32_t>(at < words_.size() ? at : words_.size());
    return false;
}
