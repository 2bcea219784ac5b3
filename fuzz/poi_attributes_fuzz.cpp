// libFuzzer entry for a POI's attribute text from the map as the POI warner reads it: the
// input (one byte per character) is the text; its direction must pass or fail the test for
// every heading without trouble, and an angle it gives must be a number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "navcore/poiwarner/PoiWarnerGeometry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::wstring text(data, data + size);
    const poiwarner::POIDirection direction = poiwarner::ReadPOIDirection(text);
    if (std::isnan(direction.angle)) std::abort();
    for (const double heading : {0.0, 90.0, 181.5, 359.0, -45.0}) {
        (void)poiwarner::MatchesPOIDirection(direction, heading, 0.8660254037844387);
    }
    return 0;
}
