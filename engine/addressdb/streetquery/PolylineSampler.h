#pragma once
// Spreads n points evenly along a polyline: the centres of n equal pieces of its length,
// measured in a local plane in metres around the polyline's middle point. Made on the stack
// per element.
#include <vector>

#include "engine/addressdb/elements/AddressGeometry.h"
#include "foundation/geo/GeoPoint.h"

class PolylineSampler {
public:
    // Projects the points around point (count / 2) and writes them to the debug output.
    void SetPoints(const std::vector<GeoPoint>& points);
    // The length of the projected polyline in metres.
    double GetLength() const;
    // The centres of n equal pieces, in the local plane; nothing for n < 1 or a zero length.
    void Divide(int n);
    // Divide(n) turned back into degrees; nothing when fewer than two points are held.
    void Sample(int n, std::vector<GeoPoint>& out);

    const std::vector<LocalPoint>& GetDivided() const { return output_; }

private:
    std::vector<LocalPoint> points_;
    std::vector<LocalPoint> output_;
    GeoPoint origin_;
};
