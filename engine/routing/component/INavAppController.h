#pragma once
// The application controller as the route calculation drawer calls it: the route plan it
// navigates by. The application shell implements it.
#include "engine/routing/plan/Forward.h"

class INavAppController {
public:
    virtual ~INavAppController() = default;
    // Empty when there is none.
    virtual IRouteManagerPtr GetRouteManager() = 0;
};
