#pragma once
// A square grid road network of four levels for long routes, written through the network
// writer of RoadNetworkFixture.h. Level 0 holds every crossing (row r, column c; node
// r * side + c) with links to its four neighbours, both ways. Level k holds the crossings
// whose row and column are multiples of 4^k, linked along rows and columns by merged links
// (ids from 10000000 * k). Roads on rows and columns that also belong to higher levels are
// faster: class 1, 2 or 3 for lines of levels 3, 2 or 1, class 5 elsewhere. Each level has
// a page index, as a compiled map does.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/geo/GeoPoint.h"
#include "tests/support/RoadNetworkFixture.h"

class TempDeviceRoot;

namespace testsupport {

struct GridLink {
    int target = 0;
    int lengthMetres = 0;
    int roadClass = 0;
};

struct GridNetwork {
    PlannedNetwork files;
    int side = 0;
    double spacingMetres = 0.0;
    std::vector<GeoPoint> positions;             // level 0
    std::vector<std::vector<GridLink>> links;    // level 0, per node, in link order
    int Node(int row, int column) const { return row * side + column; }
};

// The levels of the grid, for a caller that writes them itself. pageIndex false leaves the
// levels without a page index (a walk over a whole level).
std::vector<PlanLevel> GridLevels(int side, double spacingMetres, GeoPoint origin, bool pageIndex = true);

GridNetwork WriteFourLevelGrid(const TempDeviceRoot& root, const std::wstring& folder, int side,
                               double spacingMetres, GeoPoint origin = GeoPoint{8.0f, 48.0f},
                               bool pageIndex = true);

}  // namespace testsupport
