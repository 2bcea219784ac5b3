/*
 * Asks the map functionality two independent questions, whether a map is open and which maps it
 * lists, and takes a non-empty list as maps installed.
 */
#include "app/formatters/status/CMapAvailabilityFormatter.h"

#include <string>
#include <vector>

#include "app/formatters/status/CoreComponents.h"
#include "engine/mapdb/functionality/MapFunctionality.h"

bool CMapAvailabilityFormatter::GetData(FormatterRecord& record) {
    auto* availability = dynamic_cast<MapAvailability*>(&record);
    if (availability == nullptr) return false;
    MapFunctionality* maps = CurrentMapFunctionality();
    availability->mapOpen = maps != nullptr && maps->IsMapOpen(nullptr);
    std::vector<std::wstring> names;
    // The result can be dropped because the names decide.
    if (maps != nullptr) static_cast<void>(maps->GetMapList(names));
    availability->mapsInstalled = !names.empty();
    return true;
}
