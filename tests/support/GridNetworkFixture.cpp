/*
 * Builds the four grid levels in memory, has them written as a network, and returns a description
 * of level 0 to compare routes against. GridLevels places the nodes of a level first, then links
 * them, and at the end connects each level to the next. WriteFourLevelGrid takes targets and
 * lengths from what the writer reports and adds the road classes from the plan.
 */
#include "tests/support/GridNetworkFixture.h"

#include <cmath>
#include <map>
#include <numbers>

namespace testsupport {

namespace {

constexpr int kGridLevels = 4;
// Keeps link ids of different levels apart as long as each level stays below this many links.
constexpr uint32_t kLevelIdStride = 10000000;
constexpr double kMetresPerDegree = 111320.0;

// The highest level (0 to 3) whose lines include this row or column.
int LineRank(int index) {
    int rank = 0;
    // Row 0 divides by each step and stops at rank 3. Row 48 divides by 4 and 16 but not by 64, so
    // its rank is 2; row 6 keeps rank 0.
    for (int step = 4; rank < kGridLevels - 1 && index % step == 0; step *= 4) ++rank;
    return rank;
}

int ClassOfRank(int rank) {
    static constexpr int kClasses[kGridLevels] = {5, 3, 2, 1};
    return kClasses[rank];
}

}  // namespace

std::vector<PlanLevel> GridLevels(int side, double spacingMetres, GeoPoint origin, bool pageIndex) {
    // The writer measures lengths at latitude 50.1; positions follow the same scale.
    const double dLat = spacingMetres / kMetresPerDegree;
    // A degree of longitude shrinks with the cosine of the latitude, so the step in degrees grows.
    // The latitude is fixed here and does not follow origin.
    const double dLon = spacingMetres / (kMetresPerDegree * std::cos(50.1 * std::numbers::pi / 180.0));
    std::vector<PlanLevel> levels(kGridLevels);
    std::vector<std::map<int, int>> index(kGridLevels);  // level-0 node -> node of level k
    for (int k = 0, step = 1; k < kGridLevels; ++k, step *= 4) {
        PlanLevel& level = levels[k];
        level.pageIndex = pageIndex;
        for (int r = 0; r < side; r += step) {
            for (int c = 0; c < side; c += step) {
                // The key is the level-0 node number on each level, which is what lets levels be
                // matched later. With side 9, row 4, column 8 has key 44 and is node 5 of level 1.
                // The size must be read before push_back to be the new node's index.
                index[k][r * side + c] = static_cast<int>(level.nodes.size());
                level.nodes.push_back(GeoPoint{static_cast<float>(origin.x + c * dLon),
                                               static_cast<float>(origin.y + r * dLat)});
            }
        }
        uint32_t id = k == 0 ? 1 : kLevelIdStride * static_cast<uint32_t>(k);
        level.optimizationStart = k == 0 ? -1 : static_cast<int32_t>(id);
        // Links need a second pass, since they look up the nodes to the right and below, which
        // must already be in index.
        for (int r = 0; r < side; r += step) {
            for (int c = 0; c < side; c += step) {
                const int here = index[k][r * side + c];
                if (c + step < side) {
                    PlanLink link;
                    link.a = here;
                    link.b = index[k][r * side + c + step];
                    // A link to the right runs along row r, so the row sets its class; the
                    // downward link below takes its class from column c.
                    link.roadClass = ClassOfRank(LineRank(r));
                    link.id = id++;
                    link.lengthMetres = static_cast<int>(std::lround(step * spacingMetres));
                    level.links.push_back(link);
                }
                if (r + step < side) {
                    PlanLink link;
                    link.a = here;
                    link.b = index[k][(r + step) * side + c];
                    link.roadClass = ClassOfRank(LineRank(c));
                    link.id = id++;
                    link.lengthMetres = static_cast<int>(std::lround(step * spacingMetres));
                    level.links.push_back(link);
                }
            }
        }
    }
    // A node gets an upper entry where the next level has the same crossing: with side 9, level-0
    // node 44 points to level-1 node 5. The top level gets none.
    for (int k = 0; k + 1 < kGridLevels; ++k) {
        for (const auto& [node, at] : index[k]) {
            const auto up = index[k + 1].find(node);
            if (up != index[k + 1].end()) levels[k].upper[at] = up->second;
        }
    }
    return levels;
}

GridNetwork WriteFourLevelGrid(const TempDeviceRoot& root, const std::wstring& folder, int side,
                               double spacingMetres, GeoPoint origin, bool pageIndex) {
    GridNetwork grid;
    grid.side = side;
    grid.spacingMetres = spacingMetres;
    const std::vector<PlanLevel> levels = GridLevels(side, spacingMetres, origin, pageIndex);
    grid.positions = levels[0].nodes;
    grid.links.resize(levels[0].nodes.size());
    grid.files = WritePlannedNetwork(root, folder, levels);
    for (size_t i = 0; i < grid.links.size(); ++i) {
        // Targets and lengths are parallel lists, so j must index both alike to keep the writer's
        // link order.
        const auto& written = grid.files.links[0][i];
        for (size_t j = 0; j < written.size(); ++j) {
            GridLink link;
            link.target = written[j].second;
            link.lengthMetres = grid.files.lengths[0][i][j];
            grid.links[i].push_back(link);
        }
    }
    for (const PlanLink& l : levels[0].links) {
        // The class is found by target node, in both directions. That is unambiguous because two
        // neighbouring crossings share one planned link.
        for (auto [from, to] : {std::pair{l.a, l.b}, std::pair{l.b, l.a}}) {
            for (GridLink& link : grid.links[from]) {
                if (link.target == to) link.roadClass = l.roadClass;
            }
        }
    }
    return grid;
}

}  // namespace testsupport
