/*
 * Translates the final status of a search by scanning a constant table. The output is written only
 * on a match, so callers must check the result before they read it.
 */
#include "engine/routing/search/RouteStatus.h"

namespace {

struct StatusRow {
    int searchStatus;
    RouteStatusMapping mapping;
};

// Search statuses may share a row value: 7, 15 and 35 all give status 1 with error 27, while a
// found route, 6, gives 8 with 29.
constexpr StatusRow kStatusRows[] = {
    {0, {0, 5}}, {1, {1, 26}}, {2, {2, 28}}, {3, {3, 23}}, {4, {4, 0}}, {5, {5, 33}},
    {6, {8, 29}}, {7, {1, 27}}, {8, {6, 36}}, {9, {6, 4}}, {10, {7, 9000}}, {11, {7, 9000}},
    {12, {4, 7}}, {13, {1, 18}}, {14, {1, 17}}, {15, {1, 27}}, {16, {1, 32}}, {17, {9, 40}},
    {18, {10, 39}}, {19, {13, 22}}, {20, {14, 21}}, {21, {2, 20}}, {22, {3, 19}}, {23, {15, 1}},
    {24, {16, 14}}, {25, {17, 31}}, {26, {18, 38}}, {27, {19, 13}}, {28, {20, 30}}, {29, {21, 37}},
    {30, {5, 6}}, {31, {22, 3}}, {32, {23, 2}}, {33, {11, 25}}, {34, {12, 24}}, {35, {1, 27}},
};

}  // namespace

bool MapSearchStatus(int searchStatus, RouteStatusMapping& out) {
    for (const StatusRow& row : kStatusRows) {
        if (row.searchStatus == searchStatus) {
            out = row.mapping;
            return true;
        }
    }
    return false;
}
