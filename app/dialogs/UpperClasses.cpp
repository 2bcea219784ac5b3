#include "app/dialogs/UpperClasses.h"

namespace upper {

// Dialog navigation.

// Map screen fillers.
IntCommandSlot navClickedMapCtrlCommandFor("CNavClickedMapCtrlCommand");

// Guidance fillers of the map screen.
CreatorSlot<CGUICommand*(int32_t, int32_t, int32_t, int32_t, CGUICommand*)> navCloseRollMenuCommandFor(
    "CNavCloseRollMenuCommand");

// Route overview, target action, result list and nearby-POI fillers.

}  // namespace upper
