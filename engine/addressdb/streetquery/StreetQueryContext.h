#pragma once
// The questions a street result asks about its road elements: its house numbers, where a
// house number lies, and which streets cross it. A street group qualifies names: its results
// carry the place written in front of the street name in each element's name text.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/addressdb/Forward.h"
#include "engine/addressdb/housenumbers/HouseNumber.h"
#include "foundation/geo/GeoPoint.h"

class MapDatabase;
struct HouseNumberRecord;

class StreetQueryContext {
public:
    // Crossing streets are roads of these type codes (the candidates come from [1000, 1091)).
    static constexpr uint32_t kFirstCrossingCode = 1005;
    static constexpr uint32_t kLastCrossingCode = 1090;

    StreetQueryContext(MapDatabase& database, bool qualifyNames) : database_(database), qualifyNames_(qualifyNames) {}

    bool QualifiesNames() const { return qualifyNames_; }

    // variant is handed to the map database's house-number reads (the largest span of numbers).
    [[nodiscard]] bool HasHouseNumber(const std::vector<int32_t>& ids, const HouseNumber& number, uint32_t variant);
    // Appends the numbers' texts, then sorts the whole list and drops repeats.
    bool ListHouseNumbers(const std::vector<int32_t>& ids, std::vector<std::wstring>& out, uint32_t variant);
    // One result per element that has the number, ordered by element id; with fallback and no
    // hit, one result at a representative point of the street (kind 3).
    std::vector<StreetPositionResultPtr>& LocateHouseNumber(std::vector<StreetPositionResultPtr>& out,
                                                            const std::vector<int32_t>& ids, const HouseNumber& number,
                                                            bool fallback, const std::wstring& streetName,
                                                            uint32_t variant);
    // The streets met at the first or last point of one of the street's elements, by name.
    std::vector<CrossingObjectPtr> FindCrossings(const std::wstring& streetName, const std::vector<int32_t>& ids);

    // Metres from p to the nearest point of the polyline; the largest double for no points.
    static double DistanceToPolyline(const GeoPoint& p, const std::vector<GeoPoint>& points);

private:
    bool ReadHouseNumbers(int32_t id, HouseNumberRecord& out, uint32_t variant);
    std::vector<GeoPoint> ElementPoints(int32_t id);
    // The street name, or with a qualifying context the place in front of it at the element.
    std::wstring ResultName(int32_t id, const std::wstring& streetName);
    std::wstring Qualifier(int32_t id, const std::wstring& streetName);

    MapDatabase& database_;
    bool qualifyNames_;
};
