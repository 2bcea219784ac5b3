#pragma once
// What the search requests, the result rows and the search commands ask of the services
// around them: the controller's favourite POIs, last GPS position and country context, the
// GPS manager's fix, the dialog state, and the route names the extended POI data lists for
// the last target. A service that is not there answers as "none": no favourites, position
// (0, 0), no fix, dialog state 0. Tests install their own.
#include <cstdint>
#include <string>
#include <vector>

#include "app/formatters/base/ExtPoiId.h"
#include "engine/routing/Forward.h"
#include "engine/routing/nearby/Forward.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/pointers/IntfPtr.h"

class ISearchServices {
public:
    virtual ~ISearchServices() = default;
    // False when there is no list (or it is empty).
    virtual bool GetFavoritePois(std::vector<GeoResultPtr>& out) = 0;
    // (0, 0) when none is known.
    virtual GeoPoint GetLastGpsPosition() = 0;
    // The country or federal state the user chose; null without one.
    virtual GeoResultPtr GetCountryContext() = 0;
    virtual bool GpsHasFix() = 0;
    // The GPS manager's current position object, with or without a fix; null without one.
    virtual quor::IntfPtr<IGPSPosition> GetCurrentPosition() = 0;
    virtual int32_t GetDialogStateType() = 0;
    // Whether the controller has a last target; when it has, the names the extended POI
    // data lists for it (possibly none).
    virtual bool GetLastTargetRouteNames(std::vector<std::wstring>& out) = 0;
};

ISearchServices& CurrentSearchServices();
// Tests: these services in place of the shell's (null: the shell's again). Not owned.
void OverrideSearchServicesForTesting(ISearchServices* services);
