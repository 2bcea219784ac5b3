#pragma once
// The routing options record that the routing component keeps and hands to the router
// service before every calculation. Plain data, copied whole.
#include <cstdint>

struct RoutingOptions {
    // km/h per class, 0 keeps the search's default.
    int16_t citySpeeds[8] = {0, 0, 0, 0, 0, 0, 35, 25};
    int16_t openRoadSpeeds[8] = {0, 0, 0, 0, 30, 0, 0, 0};
    float preferenceFactors[20] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
                                   1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    // Priority indexes of classes 0-7 and 8-15.
    int32_t routerTableA[8] = {};
    uint32_t wordsA[2] = {};
    int32_t routerTableB[8] = {};
    uint32_t wordsB[2] = {};
    // Ferry, toll, class-0 avoidance (derived from preference factor 18), bit-12 indexes.
    int32_t routerWords[4] = {};
    int32_t routerInt = 2;  // route type
    float routerWeights[3] = {0.25f, 0.3f, 0.7f};
    int32_t routerInts[2] = {};
    float routeTypeValue = 0.1f;
    int32_t vehicleType = 1;
    uint32_t word = 0;
    uint8_t calculationFlag = 1;
    uint8_t reservedFlag = 0;

    static constexpr int kAvoidClassZeroWord = 2;
    static constexpr int kAvoidClassZeroFactor = 18;

    RoutingOptions() = default;
    RoutingOptions(int32_t routeType, int32_t vehicle) : routerInt(routeType), vehicleType(vehicle) {}

    // What the router holds until it is given a record: no speeds of its own, route type 1
    // and a heavier route-type value.
    static RoutingOptions RouterDefaults() {
        RoutingOptions o(1, 1);
        for (int16_t& speed : o.citySpeeds) speed = 0;
        for (int16_t& speed : o.openRoadSpeeds) speed = 0;
        o.routeTypeValue = 0.3f;
        return o;
    }
};
