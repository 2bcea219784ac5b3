#pragma once
// The route type as the settings give it: the blend value handed to the router and whether
// traffic messages are considered.

struct RouteTypeSettings {
    float value = 0.1f;
    bool considerTraffic = true;
};
