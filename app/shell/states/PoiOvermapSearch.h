#pragma once
// The category search that two target dialogs start when they are shown: an unnamed search
// (level 4) over the loaded POI overmaps of types 2 and 3, run on the GUI thread through
// the navigation core's address search, of which the first result is taken.
#include <functional>
#include <vector>

#include "engine/mapdb/functionality/PoiOvermapEntry.h"
#include "engine/routing/nearby/Forward.h"
#include "foundation/pointers/MapSelection.h"

// The loaded overmaps of types 2 and 3 in their order, with the selection's area flag.
MapSelection SelectPoiOvermaps(const std::vector<PoiOvermapEntryPtr>& loaded, bool needsArea);

class PoiOvermapSearch {
public:
    using Source = std::function<std::vector<PoiOvermapEntryPtr>()>;
    // The first result of the search under the parent (may be null) over the selection.
    using Runner = std::function<GeoResultPtr(const GeoResultPtr& parent, const MapSelection& selection)>;

    // Empty: the navigation core's map functionality and address search.
    static void SetForTesting(Source source, Runner runner);
    // Null when the search found nothing or could not run.
    static GeoResultPtr FindFirst(bool needsArea, const GeoResultPtr& parent);
};
