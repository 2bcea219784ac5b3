#pragma once
// The large level of the page index entry: a grid of roads over some ninety pages, laid
// out leaf by leaf of its own page index as a map compiler lays out a level. The entry and
// its seed program write it alike, so that the seeds hold the level's own index: one that
// names, cell by cell, the pages where the cell's nodes lie.
#include <cstdint>
#include <vector>

#include "foundation/geo/GeoPoint.h"
#include "tests/support/RoadNetworkFixture.h"

namespace fuzzinput {

constexpr int kPageIndexPlanSide = 48;

inline testsupport::PlanLevel PageIndexPlanLevel() {
    testsupport::PlanLevel level;
    level.pageIndex = true;
    constexpr float kStep = 0.008f;
    for (int row = 0; row < kPageIndexPlanSide; ++row) {
        for (int column = 0; column < kPageIndexPlanSide; ++column) {
            level.nodes.push_back(GeoPoint{10.001f + kStep * static_cast<float>(column),
                                           50.001f + kStep * static_cast<float>(row)});
        }
    }
    uint32_t id = 1;
    for (int row = 0; row < kPageIndexPlanSide; ++row) {
        for (int column = 0; column < kPageIndexPlanSide; ++column) {
            const int node = row * kPageIndexPlanSide + column;
            testsupport::PlanLink link;
            link.a = node;
            if (column + 1 < kPageIndexPlanSide) {
                link.b = node + 1;
                link.id = id++;
                level.links.push_back(link);
            }
            if (row + 1 < kPageIndexPlanSide) {
                link.b = node + kPageIndexPlanSide;
                link.id = id++;
                level.links.push_back(link);
            }
        }
    }
    return level;
}

}  // namespace fuzzinput
