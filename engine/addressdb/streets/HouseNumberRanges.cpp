/*
 * Reads a street's house-number record, made of groups that have an area and up to three
 * sub-blocks of ranges. Numbers are stored halved: a stored n stands for 2n, or 2n + 1 in an odd
 * sub-block. One path merges the ranges of all groups into an even and an odd list; the other
 * walks the groups for a single number and reports the areas holding it. The sub-block head must
 * be read first, since it checks that the body lies in the page and the body reads ignore their
 * results. Bodies of no interest are skipped, which leaves the reader at the next head.
 */
#include "engine/addressdb/streets/HouseNumberRanges.h"

#include <algorithm>
#include <limits>

#include "engine/addressdb/streets/AreaRecordTable.h"
#include "engine/addressdb/streets/StreetFileErrors.h"
#include "engine/addressdb/streets/StreetListRecord.h"
#include "foundation/files/PagedDataFile.h"
#include "platform/ByteReader.h"

using streetfiles::Fail;
using streetfiles::kErrorFileAccess;
using streetfiles::kErrorNoRoom;

namespace {

constexpr size_t kRangeRoomStep = 1024;
constexpr uint8_t kParityMask = 0xC0;
constexpr uint8_t kOddNumbers = 0x40;

struct SubBlockHead {
    uint8_t flags = 0;
    uint32_t ranges = 0;
    uint32_t startWidth = 1;
    uint32_t deltaWidth = 1;

    // A range has a start and an end. The count is at most three bytes wide, so doubling it cannot
    // overflow.
    uint32_t Boundaries() const { return ranges * 2; }
};

struct GroupHead {
    uint32_t area = 0;
    uint32_t subBlocks = 0;
};

// A byte of 0x09 means a 2-byte area number and 2 sub-blocks.
bool ReadGroupHead(ByteReader& in, GroupHead& group) {
    uint8_t d = 0;
    if (!in.ReadU8(d) || !ReadStreetValue(in, (d & 3u) + 1, group.area)) return false;
    group.subBlocks = (d >> 2) & 3u;
    return true;
}

// Reads F and K and checks that the sub-block's start and deltas lie in the page.
bool ReadSubBlockHead(ByteReader& in, SubBlockHead& head) {
    if (!in.ReadU8(head.flags)) return false;
    const uint32_t countWidth = (head.flags >> 4) & 3u;
    // A count width of 0 stands for exactly one range, with no count stored.
    head.ranges = 1;
    if (countWidth != 0 && !ReadStreetValue(in, countWidth, head.ranges)) return false;
    // Flags 0x54 mean odd numbers, a 1-byte count, a 1-byte start and 2-byte deltas; with 3 ranges
    // the body takes 1 + 5 * 2 = 11 bytes.
    head.startWidth = (head.flags & 3u) + 1;
    head.deltaWidth = ((head.flags >> 2) & 3u) + 1;
    if (head.ranges == 0) return true;
    // The start is compared first so that the subtraction cannot wrap, and the product is formed
    // in 64 bits for the same reason.
    return head.startWidth <= in.Remaining() &&
           static_cast<uint64_t>(head.Boundaries() - 1) * head.deltaWidth <= in.Remaining() - head.startWidth;
}

void SkipSubBlockBody(ByteReader& in, const SubBlockHead& head) {
    if (head.ranges == 0) return;
    (void)in.Skip(head.startWidth + static_cast<size_t>(head.Boundaries() - 1) * head.deltaWidth);
}

// Doubled sums of deltas can exceed 32 bits; such numbers are held at the largest value instead of
// wrapping to small ones.
uint32_t ClampNumber(uint64_t number) {
    return static_cast<uint32_t>(std::min<uint64_t>(number, std::numeric_limits<uint32_t>::max()));
}

// Merges [from, to) into the list from the cursor on; the cursor stays on the merged pair
// or moves past the inserted one.
bool MergeRange(std::vector<HouseNumberRange>& list, size_t& cursor, HouseNumberRange range) {
    while (cursor < list.size() && list[cursor].to < range.from) ++cursor;
    // The new range may bridge several old ones: merging 18-35 into 10-20, 30-40, 50-60 leaves
    // 10-40, 50-60. Ranges that only touch are joined as well.
    if (cursor < list.size() && list[cursor].from <= range.to) {
        size_t last = cursor;
        while (last + 1 < list.size() && list[last + 1].from <= range.to) ++last;
        list[cursor] = {std::min(list[cursor].from, range.from), std::max(list[last].to, range.to)};
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(cursor) + 1,
                   list.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        return true;
    }
    if (list.size() == list.capacity() && !streetfiles::Reserve(list, list.size() + kRangeRoomStep)) return false;
    // Inserted before the first range lying wholly above it, which keeps the list ascending and
    // free of overlaps.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(cursor), range);
    ++cursor;
    return true;
}

bool MergeSubBlock(ByteReader& in, const SubBlockHead& head, std::vector<HouseNumberRange>& list) {
    if (head.ranges == 0) return true;
    const uint64_t parity = (head.flags & kOddNumbers) != 0 ? 1 : 0;
    uint32_t word = 0;
    (void)ReadStreetValue(in, head.startWidth, word);
    uint64_t start = word;
    // The cursor is kept across the sub-block because its ranges ascend, and starts at 0 again for
    // the next one.
    size_t cursor = 0;
    for (uint32_t i = 0; i < head.ranges; ++i) {
        (void)ReadStreetValue(in, head.deltaWidth, word);
        // Boundaries are running sums. An odd sub-block with start 5 and deltas 3, 2, 4 has the
        // halves 5-8 and 10-14, which become 11-17 and 21-29.
        const uint64_t end = start + word;
        if (!MergeRange(list, cursor, {ClampNumber(2 * start + parity), ClampNumber(2 * end + parity)})) {
            return Fail(kErrorNoRoom);
        }
        // No delta follows the last range; reading one would take bytes of the next sub-block.
        if (i + 1 < head.ranges) {
            (void)ReadStreetValue(in, head.deltaWidth, word);
            start = end + word;
        }
    }
    return true;
}

// Walks the boundaries s1, e1, s2, ... up to the first one above n; true when n lies in a range.
bool SubBlockHolds(ByteReader& in, const SubBlockHead& head, uint32_t n) {
    uint32_t word = 0;
    (void)ReadStreetValue(in, head.startWidth, word);
    uint64_t boundary = word;
    uint32_t index = 0;
    const uint32_t last = head.Boundaries() - 1;
    // With boundaries 5, 8, 10, 14, house number 13 (n = 6) stops at 8, index 1, and is inside; 19
    // (n = 9) stops at 10, index 2, and is in a gap.
    while (boundary <= n && index < last) {
        (void)ReadStreetValue(in, head.deltaWidth, word);
        boundary += word;
        ++index;
    }
    (void)in.Skip(static_cast<size_t>(last - index) * head.deltaWidth);
    // An odd index means the boundary is a range end. The second test refuses an n at or beyond
    // the last end, where the loop ran out of boundaries.
    return (index & 1u) != 0 && n < boundary;
}

// Calls onMatch(area) for each group (or only the asked area's) whose sub-blocks have the
// number; onMatch returns false to end the walk.
template <class OnMatch>
bool WalkHouseNumberGroups(PagedDataFile& reader, uint32_t offset, uint32_t houseNumber, const uint32_t* onlyArea,
                           OnMatch onMatch) {
    ByteReader in;
    if (!LocateStreetRecord(reader, offset, in)) return false;
    uint16_t groups = 0;
    if (!in.ReadU16LE(groups)) return Fail(kErrorFileAccess);
    const uint32_t n = houseNumber >> 1;
    const uint8_t parity = (houseNumber & 1u) != 0 ? kOddNumbers : 0;
    for (uint32_t g = 0; g < groups; ++g) {
        GroupHead group;
        if (!ReadGroupHead(in, group)) return Fail(kErrorFileAccess);
        bool matched = false;
        for (uint32_t s = 0; s < group.subBlocks; ++s) {
            SubBlockHead head;
            if (!ReadSubBlockHead(in, head)) return Fail(kErrorFileAccess);
            // After a match the group's other sub-blocks are only skipped, so a group is reported
            // once. Both top flag bits are compared, so a sub-block with the highest bit set
            // matches neither parity.
            if (head.ranges == 0 || matched || (head.flags & kParityMask) != parity ||
                (onlyArea != nullptr && group.area != *onlyArea)) {
                SkipSubBlockBody(in, head);
                continue;
            }
            matched = SubBlockHolds(in, head, n);
            // An end asked for by the callback counts as success; callers learn the reason from
            // their own variables.
            if (matched && !onMatch(group.area)) return true;
        }
    }
    return true;
}

}  // namespace

bool ReadHouseNumberRanges(PagedDataFile& reader, uint32_t offset, std::vector<HouseNumberRange>& even,
                           std::vector<HouseNumberRange>& odd) {
    even.clear();
    odd.clear();
    if (!streetfiles::Reserve(even, kRangeRoomStep) || !streetfiles::Reserve(odd, kRangeRoomStep)) {
        return Fail(kErrorNoRoom);
    }
    if (offset == kNoStreetRecord) return true;
    ByteReader in;
    if (!LocateStreetRecord(reader, offset, in)) return false;
    uint16_t groups = 0;
    if (!in.ReadU16LE(groups)) return Fail(kErrorFileAccess);
    for (uint32_t g = 0; g < groups; ++g) {
        GroupHead group;
        if (!ReadGroupHead(in, group)) return Fail(kErrorFileAccess);
        for (uint32_t s = 0; s < group.subBlocks; ++s) {
            SubBlockHead head;
            if (!ReadSubBlockHead(in, head)) return Fail(kErrorFileAccess);
            // MergeSubBlock has already recorded the failure.
            if (!MergeSubBlock(in, head, (head.flags & kOddNumbers) != 0 ? odd : even)) return false;
        }
    }
    return true;
}

bool FindHouseNumberAreas(PagedDataFile& reader, AreaRecordTable& areas, uint32_t offset, uint32_t houseNumber,
                          std::vector<uint32_t>& cities, uint32_t& groupCount) {
    cities.clear();
    groupCount = 0;
    if (!streetfiles::Reserve(cities, kRangeRoomStep)) return Fail(kErrorNoRoom);
    if (offset == kNoStreetRecord) return true;
    bool roomFailed = false;
    const bool walked = WalkHouseNumberGroups(reader, offset, houseNumber, nullptr, [&](uint32_t area) {
        // Counts matching groups, including those whose area has no record in the table.
        ++groupCount;
        const uint32_t* payload = nullptr;
        uint32_t count = 0;
        if (!areas.Find(area, payload, count)) return true;
        if (cities.size() + count > cities.capacity() &&
            !streetfiles::Reserve(cities, cities.size() + count + kRangeRoomStep)) {
            roomFailed = true;
            return false;
        }
        cities.insert(cities.end(), payload, payload + count);
        return true;
    });
    if (!walked) return false;
    // The walk returns true when the callback ends it, so lack of room shows only in this flag.
    if (roomFailed) return Fail(kErrorNoRoom);
    // Sorted only: a city listed for two matching areas appears twice.
    std::sort(cities.begin(), cities.end());
    return true;
}

// The result says whether the record could be read; whether the area has the number is told by
// found alone.
bool GroupHasHouseNumber(PagedDataFile& reader, uint32_t offset, uint32_t houseNumber, uint32_t area, bool& found) {
    found = false;
    if (offset == kNoStreetRecord) return true;
    return WalkHouseNumberGroups(reader, offset, houseNumber, &area, [&](uint32_t) {
        found = true;
        return false;
    });
}
