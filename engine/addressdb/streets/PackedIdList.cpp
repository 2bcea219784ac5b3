#include "engine/addressdb/streets/PackedIdList.h"

#include <algorithm>

#include "engine/addressdb/streets/AreaRecordTable.h"
#include "engine/addressdb/streets/StreetFileErrors.h"
#include "engine/addressdb/streets/StreetListRecord.h"
#include "foundation/files/DecodePackedValue.h"
#include "foundation/files/PagedDataFile.h"
#include "platform/ByteReader.h"

using streetfiles::Fail;
using streetfiles::kErrorFileAccess;
using streetfiles::kErrorNoRoom;

namespace {

constexpr uint8_t kModeMask = 0xC0;
constexpr uint8_t kModeCentred = 0x40;
constexpr uint8_t kModeRunning = 0x80;

struct ListHead {
    uint8_t mode = 0;
    uint32_t count = 0;
    uint32_t baseWidth = 1;
    uint32_t deltaWidth = 1;
};

// Header byte and count; `singleValue` skips the count and takes one value.
bool ReadListHead(ByteReader& in, bool singleValue, ListHead& head) {
    uint8_t header = 0;
    if (!in.ReadU8(header)) return false;
    head.mode = header & kModeMask;
    head.baseWidth = (header & 3u) + 1;
    head.deltaWidth = ((header >> 2) & 3u) + 1;
    const uint32_t countWidth = (header >> 4) & 3u;
    head.count = 0;
    if (countWidth != 0) {
        const uint8_t* count = in.Take(countWidth);
        if (count == nullptr) return false;
        head.count = LoadStreetValue(count, countWidth);
    }
    if (singleValue) head.count = 1;
    return true;
}

uint32_t DeltaCount(const ListHead& head) {
    if (head.mode == kModeCentred) return (head.count >> 1) * 2;
    if (head.mode == kModeRunning) return head.count - 1;
    return 0;
}

bool HasValues(const ListHead& head) {
    return head.count != 0 && (head.mode == kModeCentred || head.mode == kModeRunning);
}

// The base and delta bytes of a list whose head was read, checked against the page as a
// whole; null with code 18 when they run past it.
const uint8_t* TakeListBody(ByteReader& in, const ListHead& head) {
    const uint64_t size = head.baseWidth + static_cast<uint64_t>(DeltaCount(head)) * head.deltaWidth;
    const uint8_t* body = size <= in.Remaining() ? in.Take(static_cast<size_t>(size)) : nullptr;
    if (body == nullptr) (void)Fail(kErrorFileAccess);
    return body;
}

// Writes the values of a checked list body, with the delta width fixed at compile time so
// that the inner loops do not branch on it.
template <uint32_t W>
void StoreListValues(const uint8_t* p, uint32_t base, uint8_t mode, uint32_t count, uint32_t* out) {
    if (mode == kModeCentred) {
        const uint32_t half = count >> 1;
        for (uint32_t i = 0; i < half; ++i, p += W) *out++ = base - LoadStreetValue(p, W);
        if (count & 1u) *out++ = base;
        for (uint32_t i = 0; i < half; ++i, p += W) *out++ = base + LoadStreetValue(p, W);
        return;
    }
    uint32_t value = base;
    *out++ = value;
    for (uint32_t i = 1; i < count; ++i, p += W) {
        value += LoadStreetValue(p, W);
        *out++ = value;
    }
}

// The values of a list whose head was read, in list order; out is empty on failure. The
// whole list is checked against the page before room for it is taken.
bool ReadListValues(ByteReader& in, const ListHead& head, std::vector<uint32_t>& out) {
    if (!HasValues(head)) {
        out.clear();
        return true;
    }
    const uint8_t* p = TakeListBody(in, head);
    if (p == nullptr) {
        out.clear();
        return false;
    }
    if (!streetfiles::Reserve(out, head.count)) {
        out.clear();
        return Fail(kErrorNoRoom);
    }
    // Within the reserved room: cannot throw. Every value is overwritten, so a caller's
    // vector reused from list to list is not cleared first (no zero fill of it).
    out.resize(head.count);
    const uint32_t base = LoadStreetValue(p, head.baseWidth);
    p += head.baseWidth;
    switch (head.deltaWidth) {
        case 1:
            StoreListValues<1>(p, base, head.mode, head.count, out.data());
            break;
        case 2:
            StoreListValues<2>(p, base, head.mode, head.count, out.data());
            break;
        case 3:
            StoreListValues<3>(p, base, head.mode, head.count, out.data());
            break;
        default:
            StoreListValues<4>(p, base, head.mode, head.count, out.data());
            break;
    }
    return true;
}

bool DecodeWholeList(PagedDataFile& reader, uint32_t offset, bool singleValue, std::vector<uint32_t>& out) {
    ByteReader in;
    ListHead head;
    if (offset != kNoStreetRecord && LocateStreetRecord(reader, offset, in)) {
        if (ReadListHead(in, singleValue, head)) return ReadListValues(in, head, out);
        (void)Fail(kErrorFileAccess);
        out.clear();
        return false;
    }
    out.clear();
    return offset == kNoStreetRecord;
}

// The parallel value at one position; an unknown parallel header fails without a record.
bool ParallelValue(const ByteReader& in, size_t position, uint32_t count, uint32_t index, uint32_t& value) {
    if (position >= in.Size()) return Fail(kErrorFileAccess);
    const uint8_t kind = in.Data()[position] >> 4;
    if (kind != kPackedListCentred && kind != kPackedListChained) return false;
    if (!DecodePackedValue(in.Data(), in.Size(), position, count, index, value)) return Fail(kErrorFileAccess);
    return true;
}

}  // namespace

bool DecodeCrossings(PagedDataFile& reader, uint32_t offset, std::vector<uint32_t>& out) {
    return DecodeWholeList(reader, offset, false, out);
}

bool DecodeAreaRepresentatives(PagedDataFile& reader, uint32_t offset, std::vector<uint32_t>& out) {
    return DecodeWholeList(reader, offset, reader.GetFirstByte() == 0, out);
}

bool DecodeStreetAreas(PagedDataFile& reader, AreaRecordTable& areas, uint32_t offset, std::vector<uint32_t>& out,
                       uint32_t& count) {
    constexpr size_t kRoomStep = 1024;
    count = 0;
    out.clear();
    if (offset == kNoStreetRecord) return true;
    ByteReader in;
    if (!LocateStreetRecord(reader, offset, in)) return false;
    if (!streetfiles::Reserve(out, kRoomStep)) return Fail(kErrorNoRoom);
    ListHead head;
    if (!ReadListHead(in, false, head)) return Fail(kErrorFileAccess);
    if (head.count == 0) return true;
    count = head.count;
    std::vector<uint32_t> areaNumbers;
    if (!ReadListValues(in, head, areaNumbers)) return false;
    for (uint32_t area : areaNumbers) {
        const uint32_t* payload = nullptr;
        uint32_t payloadCount = 0;
        if (!areas.Find(area, payload, payloadCount)) continue;
        if (out.size() + payloadCount > out.capacity() &&
            !streetfiles::Reserve(out, out.size() + payloadCount + kRoomStep)) {
            return Fail(kErrorNoRoom);
        }
        out.insert(out.end(), payload, payload + payloadCount);
    }
    std::sort(out.begin(), out.end());
    return true;
}

bool FindInList(PagedDataFile& reader, uint32_t offset, uint32_t key, uint32_t& value, bool& found) {
    found = false;
    if (offset == kNoStreetRecord) return true;
    ByteReader in;
    if (!LocateStreetRecord(reader, offset, in)) return false;
    ListHead head;
    if (!ReadListHead(in, false, head)) return Fail(kErrorFileAccess);
    if (head.count == 0) return Fail(streetfiles::kErrorEmptyList);
    if (!HasValues(head)) return true;
    const uint8_t* p = TakeListBody(in, head);
    if (p == nullptr) return false;
    const uint32_t base = LoadStreetValue(p, head.baseWidth);
    p += head.baseWidth;
    const uint32_t w = head.deltaWidth;
    const size_t parallel = in.Position();
    if (head.mode == kModeCentred) {
        const uint32_t half = head.count >> 1;
        if (key == base) {
            // With an even count the base is not a member of the list.
            if ((head.count & 1u) == 0) return true;
            found = ParallelValue(in, parallel, head.count, half, value);
            return found;
        }
        const uint32_t distance = key < base ? base - key : key - base;
        if (key > base) p += static_cast<size_t>(half) * w;
        for (uint32_t i = 0; i < half; ++i, p += w) {
            if (LoadStreetValue(p, w) != distance) continue;
            const uint32_t position = key < base ? i : head.count - half + i;
            found = ParallelValue(in, parallel, head.count, position, value);
            return found;
        }
        return true;
    }
    if (key == base) {
        found = ParallelValue(in, parallel, head.count, 0, value);
        return found;
    }
    uint32_t sum = base;
    for (uint32_t j = 1; j < head.count; ++j, p += w) {
        sum += LoadStreetValue(p, w);
        if (sum != key) continue;
        found = ParallelValue(in, parallel, head.count, j, value);
        return found;
    }
    return true;
}
