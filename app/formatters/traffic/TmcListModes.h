#pragma once
// The traffic dialog's list modes: which messages each lists (the TMC manager's filter mask)
// and the text that names it.
#include <cstdint>

struct TmcListMode {
    int32_t subtitleTextId;
    int mask;
};

inline constexpr int32_t kTmcListModeCount = 5;
// Mode 0 lists the messages on the route, with their distances; the others number their rows.
inline constexpr int32_t kTmcDistanceListMode = 0;

// Null for a mode outside 0 to 4.
inline const TmcListMode* FindTmcListMode(int32_t mode) {
    static constexpr TmcListMode kModes[kTmcListModeCount] = {{249, 1}, {955, 6}, {956, 2}, {957, 4}, {958, 8}};
    return mode >= 0 && mode < kTmcListModeCount ? &kModes[mode] : nullptr;
}
