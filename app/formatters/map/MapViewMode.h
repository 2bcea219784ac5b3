#pragma once
// The process-wide map view mode: what CAdjustMapViewCmd recorded last, the mode to go
// back to from the plain map view, and the map's stack entry that the plain map view was
// entered from. GUI thread only.
#include <cstdint>

#include "foundation/pointers/CountedPtr.h"

class CDialogState;

namespace mapviewmode {
constexpr int32_t kNavigation = 0;
constexpr int32_t kPlainMap = 1;
constexpr int32_t kWithoutRoute = 2;
constexpr int32_t kNone = 3;
}  // namespace mapviewmode

// Leaving the plain map view (with a mode to return to and a saved state) first removes
// the states above the saved state's entry.
void SetMapViewMode(int32_t mode);
int32_t GetMapViewMode();

int32_t GetRestoreMapViewMode();
void SetRestoreMapViewMode(int32_t mode);
CountedPtr<CDialogState> GetSavedMapState();
void SetSavedMapState(CountedPtr<CDialogState> state);
// The exit's release, and the tests' fresh start: modes 3, no saved state.
void ResetMapViewMode();
