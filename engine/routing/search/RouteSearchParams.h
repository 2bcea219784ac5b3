#pragma once
// How the road-graph search values a route: class speeds, priorities, the blend between
// time and distance, the vehicle type and a speed table indexed by the full 13-bit link
// attribute word. A plain record without pointers or hidden padding, zeroed whole before
// its defaults, so that a calculator can compare two blocks byte for byte.
#include <cstdint>

struct RoutingOptions;

struct RouteSearchParams {
    static constexpr uint32_t kMarker = 0x15061999u;
    static constexpr int kClasses = 32;
    static constexpr int kAttributeWords = 8192;
    static constexpr int kLinkKinds = 7;
    static constexpr int kScaleEntries = 5;
    static constexpr int kPreferences = 20;

    // Priority scale entries.
    static constexpr int kNormal = 0;
    static constexpr int kPrefer = 1;
    static constexpr int kAvoid = 2;
    static constexpr int kStronglyAvoid = 3;
    static constexpr int kForbid = 4;

    // Preference factor slots above the sixteen classes.
    static constexpr int kFerryPreference = 16;
    static constexpr int kTollPreference = 17;
    static constexpr int kBit11Preference = 18;
    static constexpr int kBit12Preference = 19;

    // Route types.
    static constexpr int32_t kShortest = 0;
    static constexpr int32_t kFastest = 1;
    static constexpr int32_t kBlended = 2;

    uint32_t marker;
    float classSpeed[kClasses];
    uint32_t reserved[4];
    int32_t routeType;
    float carried[4];
    float lambda;
    uint32_t reserved2;
    int32_t thresholdProfile;
    float linkKindFactor[kLinkKinds];
    float classReserve[kClasses];
    int16_t speedTable[kAttributeWords];
    int32_t reserved3;
    int32_t vehicleType;
    int32_t carriedWord;
    int32_t priorityIndex[16];
    int32_t ferryIndex;
    int32_t tollIndex;
    int32_t avoidClassZero;
    int32_t bit12Index;
    float priorityScale[kScaleEntries];
    float carriedFloat;
    uint8_t restrictedKinds;
    uint8_t padding[3];  // named so that a whole-block comparison sees only set bytes
    float preference[kPreferences];

    void SetDefaults();
    void BuildSpeedTable();
    void SetRouteTypeWeight(float w);

    void SetFirstCarried(float v) { carried[0] = v; }
    void SetSecondCarried(float v) { carried[1] = v; }
    void SetThirdCarried(float v) { carried[2] = v; }
    void SetFourthCarried(float v) { carried[3] = v; }
    float GetFirstCarried() const { return carried[0]; }
    float GetSecondCarried() const { return carried[1]; }
    float GetLambda() const { return lambda; }

    float GetDistanceWeight() const;
    float GetLinkSpeed(uint16_t attributes, bool withFactors) const;
    float GetPreferenceFactor(uint16_t attributes, float speed) const;
    // Speed of a finished route item from its three packed attribute bytes.
    float GetItemSpeed(const uint8_t* packed) const;

    static RouteSearchParams FromOptions(const RoutingOptions& options);
    RoutingOptions ToOptions() const;

    // Byte for byte.
    bool operator==(const RouteSearchParams& other) const;

private:
    // A scale entry for an index from the options; indexes outside the scale count as normal.
    float Scale(int32_t index) const;
};
