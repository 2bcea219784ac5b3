#pragma once
// Which message a route calculation's status shows: the text, and whether its button leads
// to the route plan dialog. Status 8 (route available) and 0 show none here.
#include <cstdint>

struct RouteResultMessage {
    static constexpr int32_t kTitleTextId = 357;
    static constexpr int32_t kPopupId = 85;
    static constexpr int32_t kRouteAvailable = 8;
    static constexpr int32_t kDestinationUnreachable = 5;
    // No position to calculate from: the map screen's calculation control is reset as well.
    static constexpr int32_t kNoPosition = 2;
    static constexpr int32_t kNegativeDistanceTextId = 1036;
    // The switch's trigger object: one of the back triggers, so the switch, checked against
    // the dialog state stack, returns to the route plan the user came from.
    static constexpr int32_t kRoutePlanDialog = 150;

    bool shown = false;
    int32_t textId = 0;
    // The destination's description goes before the text.
    bool withDestination = false;
    bool toRoutePlan = false;
};

RouteResultMessage MessageForStatus(int32_t status);
