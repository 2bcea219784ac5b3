#pragma once
// The state object for a state type: the map screen's comes from the formatters' library,
// every type without a class of its own is the generic state.
#include <cstdint>

#include "foundation/pointers/CountedPtr.h"

class CDialogState;

// Null when the state cannot be made.
CountedPtr<CDialogState> MakeDialogState(int32_t type, int32_t dialogId);
