// A POI's extra information from map data (text attribute 7, Windows-1252 here): its
// "|"-separated contacts and the ExtPoi ID of its "~"-separated "ExtPoi" section.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/formatters/info/ExtPoiPages.h"
#include "app/formatters/info/PoiContacts.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/strings/CGUIString.h"
#include "platform/text/TextConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    GeoResultPtr poi(new GeoResult(GeoResult::kPoi));
    poi->GetAttributes()->SetText(ResultAttributes::kContactText, platform::Cp1252ToWide(bytes));
    CGUIString phone;
    CGUIString webAddress;
    CGUIString fax;
    ReadPoiContacts(*poi, phone, webAddress, fax);
    (void)ExtPoiIdOf(poi);
    return 0;
}
