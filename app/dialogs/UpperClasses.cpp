#include "app/dialogs/UpperClasses.h"

namespace upper {

// Dialog navigation.
FillerSlot complexListFillerCmd("CComplexListFillerCmd");
FormatterSlot fastAccessPopupFormatter("CFastAccessPopupFormatter");

// Map screen fillers.

// Guidance fillers of the map screen.

// Route overview, target action, result list and nearby-POI fillers.

}  // namespace upper
