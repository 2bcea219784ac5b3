#pragma once
// One advice as guidance passes it around: the manoeuvre part (what the advice objects
// hand out), the text part the passes fill, the phrase key and the sign post found for it.
// Records are plain values, duplicated freely; counted members are shared by duplicates.
// Every fixed text keeps at most its device buffer's capacity - 1 UTF-16 units.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/routing/component/IAdvice.h"
#include "engine/routing/component/Pictogram.h"
#include "engine/routing/display/LaneInfo.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/strings/BoundedText.h"

class JunctionViewHolder;

using AdviceText = BoundedText<64>;
using AdviceShortText = BoundedText<16>;

struct AdviceManoeuvre {
    int32_t distanceToGo = 0;  // metres
    float timeToGo = 0.0f;     // seconds
    AdviceText fromStreet;
    AdviceText toStreet;
    int32_t legDistance = 0;  // metres
    float legTime = 0.0f;     // seconds
    int32_t manoeuvreCode = -1;
    AdviceText country;
    AdviceText streetName;
    uint8_t sameStreet = 0;
    BoundedText<65> intersectionName;
    GeoPoint position;
    RouteIteratorPtr cursor;
    int16_t fraction = 0;  // hundredths
    uint8_t linkedNext = 0;
    uint8_t rightHandTraffic = 1;
    PictogramList pictograms;
    int32_t elementId = 0;
    int32_t nextElementId = 0;
    // Never null; a record's sign post is replaced, never changed in place.
    std::shared_ptr<const SignpostBlock> signpost = EmptySignpost();
    const JunctionViewHolder* junctionView = ProcessJunctionView();
    AdviceText toRoadNumber;
    AdviceText toStreetName;
    int32_t toStreetLanguage = -1;
    LaneInfo laneInfo;
    int32_t laneDistance = 0;  // metres
    int32_t laneTime = 0;      // seconds

    // One shared empty block serves every empty record.
    static const std::shared_ptr<const SignpostBlock>& EmptySignpost();
    static const JunctionViewHolder* ProcessJunctionView();
};

// Bits of AdviceTextPart::flags.
inline constexpr uint8_t kAdviceDestinationFlag = 0x01;
// A parking place, a parallel road or a slip road.
inline constexpr uint8_t kAdviceMinorRoadFlag = 0x02;

struct AdviceTextPart {
    int16_t exitNumber = 0;
    AdviceShortText prevRoadNumber;
    AdviceShortText roadNumber;
    AdviceText analyserText1;
    AdviceText decision;
    AdviceText nextDirection;
    AdviceText analyserText2;
    BoundedText<3> streetType;
    AdviceText destSide;
    uint32_t itemIndex = 0;
    int32_t stretchDistance = 0;  // metres
    int32_t stretchTime = 0;      // seconds
    uint8_t flags = 0;

    // The route attribute "StreetType"; "Ac" when it is empty.
    void SetStreetType(std::wstring_view attribute);
};

struct AdviceRecord {
    AdviceManoeuvre manoeuvre;
    AdviceTextPart text;
    std::wstring phraseKey;
    // Carried along; nothing here changes it.
    uint8_t reserved = 0;
    SignpostBlock signpostBlock;
    int32_t signpostLanguage = -1;

    // A record without phrase key counts as empty.
    bool IsValid() const { return !phraseKey.empty(); }
    void AssignSignpost(const SignpostBlock& block, int32_t language) {
        signpostBlock = block;
        signpostLanguage = language;
    }
};
