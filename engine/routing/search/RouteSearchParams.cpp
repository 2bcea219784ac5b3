/*
 * Turns routing options into the numbers that the graph search reads for each link. FromOptions
 * starts from SetDefaults, overwrites what the options give and rebuilds the speed table;
 * GetLinkSpeed and GetItemSpeed then only look speeds up. The table is derived from classSpeed,
 * linkKindFactor and restrictedKinds, so BuildSpeedTable must run again after a change to one of
 * these. ToOptions goes the other way, but leaves the class speeds out.
 */
#include "engine/routing/search/RouteSearchParams.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/routing/RoutingOptions.h"
#include "engine/routing/search/LinkAttributeWord.h"

// SetDefaults fills the block with memset and operator== uses memcmp; both rely on this layout.
static_assert(std::is_standard_layout_v<RouteSearchParams> && std::is_trivially_copyable_v<RouteSearchParams>);
// Every byte is a named field: no padding that a copy could leave behind.
static_assert(sizeof(RouteSearchParams) == 4 * (1 + 32 + 4 + 1 + 4 + 1 + 1 + 1 + 7 + 32) + 2 * 8192 +
                                               4 * (1 + 1 + 1 + 16 + 4 + 5 + 1) + 4 + 4 * 20);

namespace {

constexpr float kDefaultSpeeds[16] = {120, 100, 95, 85, 75, 65, 40, 30, 90, 45, 35, 30, 25, 20, 15, 10};
constexpr float kDefaultLinkKindFactors[RouteSearchParams::kLinkKinds] = {0.75f, 0.6f, 0.75f, 0.75f,
                                                                           0.6f,  1.0f, 1.0f};
constexpr float kDefaultScale[RouteSearchParams::kScaleEntries] = {1.0f, 1.3f, 0.25f, 0.05f, 0.0f};
constexpr float kMinimumSpeed = 10.0f;
using linkword::kBit11;
using linkword::kBit12;
using linkword::kClassMask;
using linkword::kFerry;
constexpr uint16_t kTollBit = linkword::kToll;

// Classes whose speed the bit-10 link kind lowers even when the restricted-kind switch is off.
bool Bit10Applies(int roadClass) {
    switch (roadClass) {
        case 0: case 1: case 2: case 8: case 9: case 10: return true;
        default: return false;
    }
}

}  // namespace

void RouteSearchParams::SetDefaults() {
    // Also clears the reserved words, the named padding and the priority indexes; index 0 is
    // kNormal, so no class starts out preferred or avoided.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    marker = kMarker;
    for (int c = 0; c < kClasses; ++c) classSpeed[c] = c < 16 ? kDefaultSpeeds[c] : 10.0f;
    routeType = kFastest;
    carried[0] = 0.3f;
    carried[1] = 0.7f;
    carried[2] = 0.3f;
    carried[3] = 0.0f;
    lambda = 0.3f;
    thresholdProfile = 1;
    std::copy(std::begin(kDefaultLinkKindFactors), std::end(kDefaultLinkKindFactors), linkKindFactor);
    std::fill(std::begin(classReserve), std::end(classReserve), 10.0f);
    reserved3 = 60;
    vehicleType = 1;
    carriedWord = 1;
    std::copy(std::begin(kDefaultScale), std::end(kDefaultScale), priorityScale);
    carriedFloat = 0.5f;
    std::fill(std::begin(preference), std::end(preference), 1.0f);
    BuildSpeedTable();
}

void RouteSearchParams::BuildSpeedTable() {
    for (int a = 0; a < kAttributeWords; ++a) {
        const int roadClass = a & kClassMask;
        // The fraction is cut off, not rounded: a class speed of 62.9 is stored as 62.
        const int16_t s = static_cast<int16_t>(static_cast<int>(classSpeed[roadClass]));
        // Words below 64 have none of the bits 6 to 12, so the class speed goes in as it is, even
        // when it is 0.
        if (a < 64) {
            speedTable[a] = s;
            continue;
        }
        float f = 1.0f;
        for (int k = 6; k <= 12; ++k) {
            if ((a & (1 << k)) == 0) continue;
            // With the switch off, bit 10 alone leaves class 3 at its default 85, while class 0
            // drops from 120 to 72.
            if ((1 << k) == linkword::kBit10 && restrictedKinds == 0 && !Bit10Applies(roadClass)) continue;
            // The smallest factor wins and factors are not multiplied: bits 6 and 7 together give
            // 0.6, so class 0 gets 72, not 54.
            f = std::min(f, linkKindFactor[k - 6]);
        }
        const int value = static_cast<int>(static_cast<float>(s) * f);
        // A slow class times a factor can be cut to 0, as 1 * 0.75 is; a link with kind bits keeps
        // at least 1.
        speedTable[a] = static_cast<int16_t>(value > 0 ? value : 1);
    }
}

void RouteSearchParams::SetRouteTypeWeight(float w) {
    carried[0] = w;
    carried[1] = 1.0f - w;
    carried[2] = 0.0f;
    carried[3] = 0.0f;
    lambda = w;
}

float RouteSearchParams::GetDistanceWeight() const {
    if (routeType == kBlended) return lambda;
    // A route type other than the three known ones counts as time only, like kFastest.
    return routeType == kShortest ? 1.0f : 0.0f;
}

float RouteSearchParams::GetLinkSpeed(uint16_t attributes, bool withFactors) const {
    // Drops the bits above the 13 that the table covers, which keeps the index in range.
    const uint16_t a = attributes & (kAttributeWords - 1);
    float v = speedTable[a];
    // The floor comes before the preference factors, so the result may still be below 10, and is 0
    // for a forbidden class.
    if (vehicleType != vehicle::kWalking) v = std::max(v, kMinimumSpeed);
    return withFactors ? GetPreferenceFactor(a, v) : v;
}

float RouteSearchParams::Scale(int32_t index) const {
    return index >= 0 && index < kScaleEntries ? priorityScale[index] : priorityScale[kNormal];
}

// Returns the speed already multiplied, not the bare factor. The first matching case wins: ferry,
// toll, bit 11, bit 12, then the plain class.
float RouteSearchParams::GetPreferenceFactor(uint16_t a, float v) const {
    const int c = a & kClassMask;
    if (c == kFerry) return v * (Scale(ferryIndex) * preference[kFerryPreference]);
    // Both class arrays are read with the low four bits, so classes from 16 up borrow the priority
    // of the class 16 below.
    const float base = Scale(priorityIndex[c & 15]);
    const float classFactor = preference[c & 15] * base;
    float factor;
    if (a & kTollBit) {
        // The minimum lets a toll setting only lower the value: with preferences of 1 and a normal
        // class, an avoided toll gives 0.25, but a preferred one gives 1.0, not 1.3.
        factor = std::min(Scale(tollIndex) * preference[kTollPreference], classFactor);
    } else if ((a & kBit11) && avoidClassZero == 1) {
        factor = preference[kBit11Preference] * priorityScale[kPrefer] * classFactor;
    } else if (a & kBit12) {
        factor = Scale(bit12Index) * preference[kBit12Preference] * classFactor;
    } else {
        // Classes from 16 up have no preference slot of their own, since slots 16 to 19 serve
        // ferry, toll and the two bits; they use the scale entry alone.
        factor = c < 16 ? classFactor : base;
    }
    return v * factor;
}

float RouteSearchParams::GetItemSpeed(const uint8_t* packed) const {
    const int roadClass = packed[0] & kClassMask;
    int index = roadClass;
    // The upper five bits of the third byte become bits 8 to 12 of the attribute word: 0x10 gives
    // 2, and so bit 9. With bit 0x10 of the second byte set, classes below 24 keep the plain class
    // speed.
    if (!((packed[1] & 0x10) && roadClass < 24)) index |= (packed[2] >> 3) << 8;
    return speedTable[index & (kAttributeWords - 1)];
}

RouteSearchParams RouteSearchParams::FromOptions(const RoutingOptions& options) {
    RouteSearchParams p;
    p.SetDefaults();
    p.routeType = options.routerInt;
    p.carriedFloat = options.routerWeights[0];
    p.vehicleType = options.vehicleType;
    p.carriedWord = static_cast<int32_t>(options.word);
    for (int i = 0; i < 8; ++i) {
        p.priorityIndex[i] = options.routerTableA[i];
        p.priorityIndex[8 + i] = options.routerTableB[i];
        // A speed of 0 means not given and keeps the default of that class.
        if (options.openRoadSpeeds[i] != 0) p.classSpeed[i] = options.openRoadSpeeds[i];
        if (options.citySpeeds[i] != 0) p.classSpeed[8 + i] = options.citySpeeds[i];
    }
    p.ferryIndex = options.routerWords[0];
    p.tollIndex = options.routerWords[1];
    p.avoidClassZero = options.routerWords[RoutingOptions::kAvoidClassZeroWord];
    p.bit12Index = options.routerWords[3];
    // Must come before the four carried values below: it writes them too, and of its results only
    // lambda is meant to stay.
    p.SetRouteTypeWeight(options.routeTypeValue);
    p.carried[0] = options.routerWeights[1];
    p.carried[1] = options.routerWeights[2];
    p.carried[2] = static_cast<float>(options.routerInts[0]);
    p.carried[3] = static_cast<float>(options.routerInts[1]);
    p.BuildSpeedTable();
    return p;
}

RoutingOptions RouteSearchParams::ToOptions() const {
    RoutingOptions o(kFastest, 1);
    o.routerInt = routeType;
    o.vehicleType = vehicleType;
    o.word = static_cast<uint32_t>(carriedWord);
    o.routerWeights[0] = carriedFloat;
    o.routerWords[0] = ferryIndex;
    o.routerWords[1] = tollIndex;
    o.routerWords[RoutingOptions::kAvoidClassZeroWord] = avoidClassZero;
    o.routerWords[3] = bit12Index;
    o.routeTypeValue = lambda;
    o.routerWeights[1] = carried[0];
    o.routerWeights[2] = carried[1];
    // The indexes and the last two carried values go back as they came, so that a round
    // trip keeps them.
    for (int i = 0; i < 8; ++i) {
        o.routerTableA[i] = priorityIndex[i];
        o.routerTableB[i] = priorityIndex[8 + i];
    }
    o.routerInts[0] = static_cast<int32_t>(carried[2]);
    o.routerInts[1] = static_cast<int32_t>(carried[3]);
    // FromOptions reads 0 as not given, so a block made from these options has the default class
    // speeds.
    for (int i = 0; i < 8; ++i) o.citySpeeds[i] = o.openRoadSpeeds[i] = 0;
    return o;
}

bool RouteSearchParams::operator==(const RouteSearchParams& other) const {
    // Compares bits, not numbers: 0.0 and -0.0 differ, and a changed speed table counts as well.
    return std::memcmp(this, &other, sizeof(*this)) == 0;
}
