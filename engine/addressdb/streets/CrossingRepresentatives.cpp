/*
 * Reads the points at which two streets cross and returns them as element pairs or as the cities
 * of their areas. WalkCrossing decodes the record and hands the points valid for the street order
 * to a callback, which collects what its caller wants. Areas come from the record when it carries
 * lists; otherwise the map is asked, and only if the callback needs them. Callbacks note lack of
 * room in a flag, because the walk returns false for that and for a broken record alike. An offset
 * of kNoStreetRecord is a success with an empty result.
 */
#include "engine/addressdb/streets/CrossingRepresentatives.h"

#include <algorithm>

#include "engine/addressdb/streets/AreaRecordTable.h"
#include "engine/addressdb/streets/ICrossingAreaSource.h"
#include "engine/addressdb/streets/StreetFileErrors.h"
#include "engine/addressdb/streets/StreetListRecord.h"
#include "foundation/files/PagedDataFile.h"
#include "platform/ByteReader.h"

using streetfiles::Fail;
using streetfiles::kErrorFileAccess;
using streetfiles::kErrorNoRoom;

namespace {

constexpr uint16_t kPointCountMask = 0x7FFF;
constexpr uint16_t kHasAreaLists = 0x8000;
constexpr uint32_t kElementMask = 0x0FFFFFFFu;
constexpr uint32_t kFirstBelowSecond = 1u << 28;
constexpr uint32_t kFirstNotBelowSecond = 1u << 29;
constexpr uint32_t kListEnd = 0x80000000u;
constexpr uint32_t kEmptyListEnd = 0xFFFFFFFFu;
constexpr size_t kMaxPointAreas = 64;
constexpr size_t kCityRoomStep = 1024;
// The smallest point: its word and a one-byte delta.
constexpr uint32_t kSmallestPoint = 5;
constexpr int kContainingLevels[] = {1, 2, 20};

struct CrossingPoint {
    uint32_t first = 0;
    uint32_t second = 0;
    bool hasAreas = false;
    std::vector<uint32_t> areas;
};

// The words 0x00000007 and 0x80000009 give the areas 7 and 9, while 0xFFFFFFFF on its own gives an
// empty list.
bool ReadAreaList(ByteReader& in, std::vector<uint32_t>& areas) {
    uint32_t word = 0;
    do {
        if (!in.ReadU32LE(word)) return false;
        if (word == kEmptyListEnd) break;
        // Areas beyond the limit are still read, only not kept, so that the reader ends up at the
        // next point.
        if (areas.size() < kMaxPointAreas) areas.push_back(word & ~kListEnd);
    } while ((word & kListEnd) == 0);
    return true;
}

void AppendContainingAreas(ICrossingAreaSource& map, int32_t area, std::vector<uint32_t>& areas) {
    for (int level : kContainingLevels) {
        for (int32_t found : map.GetAreasOfType(area, level)) {
            // A -1 ends the current level only, and the next level is still asked. The limit
            // counts the areas of both elements of a point together.
            if (found == -1 || areas.size() >= kMaxPointAreas) break;
            areas.push_back(static_cast<uint32_t>(found));
        }
    }
}

// The point's own list, or the areas the map gives for its two elements.
const std::vector<uint32_t>& PointAreas(ICrossingAreaSource& map, CrossingPoint& point) {
    // The flag also marks areas already fetched. An explicit list that is empty stays empty and
    // does not send the question to the map.
    if (point.hasAreas) return point.areas;
    point.hasAreas = true;
    const int32_t firstArea = map.GetElementAreaId(static_cast<int32_t>(point.first));
    AppendContainingAreas(map, firstArea, point.areas);
    const int32_t secondArea = map.GetElementAreaId(static_cast<int32_t>(point.second));
    // Elements in the same area would only add the same containing areas a second time.
    if (secondArea != firstArea) AppendContainingAreas(map, secondArea, point.areas);
    return point.areas;
}

// Calls use(point) for every point valid for the street order; use returns false to fail.
template <class Use>
bool WalkCrossing(PagedDataFile& reader, uint32_t offset, uint32_t firstStreet, uint32_t secondStreet,
                  uint32_t& pointCount, Use use) {
    ByteReader in;
    if (!LocateStreetRecord(reader, offset, in)) return false;
    uint16_t header = 0;
    if (!in.ReadU16LE(header)) return Fail(kErrorFileAccess);
    pointCount = header & kPointCountMask;
    // Refuses a count the rest of the page cannot hold before a callback reserves room for it: 100
    // points need at least 500 bytes.
    if (!StreetBytesRemain(in, pointCount, kSmallestPoint)) return Fail(kErrorFileAccess);
    const bool explicitAreas = (header & kHasAreaLists) != 0;
    // Two equal street ids fall under the second flag.
    const uint32_t validFlag = firstStreet < secondStreet ? kFirstBelowSecond : kFirstNotBelowSecond;
    CrossingPoint point;
    for (uint32_t i = 0; i < pointCount; ++i) {
        uint32_t word = 0;
        uint32_t delta = 0;
        // The top two bits give the width of the delta. The word 0x50000064 means a 2-byte delta,
        // valid when the first street is below the second, and element 100; a delta of 7 then
        // makes the second element 107.
        if (!in.ReadU32LE(word) || !ReadStreetValue(in, (word >> 30) + 1, delta)) return Fail(kErrorFileAccess);
        point.areas.clear();
        point.hasAreas = explicitAreas;
        if (explicitAreas && !ReadAreaList(in, point.areas)) return Fail(kErrorFileAccess);
        // Tested only after the delta and the area list have been read, since the next point
        // starts behind them.
        if ((word & validFlag) == 0) continue;
        point.first = word & kElementMask;
        point.second = point.first + delta;
        if (!use(point)) return false;
    }
    return true;
}

bool ReadPairs(PagedDataFile& reader, CrossingSources sources, uint32_t offset, uint32_t firstStreet,
               uint32_t secondStreet, const uint32_t* area, std::vector<CrossingElementPair>& out) {
    out.clear();
    if (offset == kNoStreetRecord) return true;
    uint32_t points = 0;
    bool reserved = true;
    const bool walked = WalkCrossing(reader, offset, firstStreet, secondStreet, points, [&](CrossingPoint& point) {
        // The walk sets points before its first callback, so the first valid point reserves room
        // for the whole record and later ones need no growth.
        if (out.capacity() < points && !streetfiles::Reserve(out, points)) {
            reserved = false;
            return false;
        }
        // A null area means no filter, and then the areas are not looked up at all.
        if (area != nullptr) {
            const std::vector<uint32_t>& areas = PointAreas(sources.map, point);
            if (std::find(areas.begin(), areas.end(), *area) == areas.end()) return true;
        }
        out.push_back({point.first, point.second});
        return true;
    });
    // Checked before the walk's result, which is false in this case too and would hide the reason.
    if (!reserved) return Fail(kErrorNoRoom);
    return walked;
}

}  // namespace

bool ReadCrossingElements(PagedDataFile& reader, CrossingSources sources, uint32_t offset, uint32_t firstStreet,
                          uint32_t secondStreet, std::vector<CrossingElementPair>& out) {
    return ReadPairs(reader, sources, offset, firstStreet, secondStreet, nullptr, out);
}

bool ReadCrossingElementsInArea(PagedDataFile& reader, CrossingSources sources, uint32_t offset,
                                uint32_t firstStreet, uint32_t secondStreet, uint32_t area,
                                std::vector<CrossingElementPair>& out) {
    return ReadPairs(reader, sources, offset, firstStreet, secondStreet, &area, out);
}

bool ReadCrossingCities(PagedDataFile& reader, CrossingSources sources, uint32_t offset, uint32_t firstStreet,
                        uint32_t secondStreet, std::vector<uint32_t>& cities, uint32_t& areaCount) {
    cities.clear();
    areaCount = 0;
    if (!streetfiles::Reserve(cities, kCityRoomStep)) return Fail(kErrorNoRoom);
    if (offset == kNoStreetRecord) return true;
    uint32_t points = 0;
    bool roomFailed = false;
    const bool walked = WalkCrossing(reader, offset, firstStreet, secondStreet, points, [&](CrossingPoint& point) {
        const std::vector<uint32_t>& areas = PointAreas(sources.map, point);
        // Counted before the table lookup, so an area without a record counts, and so does one
        // that recurs at another point.
        areaCount += static_cast<uint32_t>(areas.size());
        for (uint32_t area : areas) {
            const uint32_t* payload = nullptr;
            uint32_t count = 0;
            if (!sources.areas.Find(area, payload, count)) continue;
            // The added step spares the next appends a reallocation: 1000 cities and 30 more
            // exceed a room of 1024, so 2054 are reserved.
            if (cities.size() + count > cities.capacity() &&
                !streetfiles::Reserve(cities, cities.size() + count + kCityRoomStep)) {
                roomFailed = true;
                return false;
            }
            cities.insert(cities.end(), payload, payload + count);
        }
        return true;
    });
    if (roomFailed) return Fail(kErrorNoRoom);
    if (!walked) return false;
    // Sorting has to come first, because std::unique removes only neighbouring repeats.
    std::sort(cities.begin(), cities.end());
    cities.erase(std::unique(cities.begin(), cities.end()), cities.end());
    return true;
}
