#pragma once
// One advice of the guidance's advice list: an immutable snapshot of one manoeuvre with its
// spoken and display texts. Routing speaks it and walks the route description with it, the
// drawers and the display formatters read its lanes, sign post, pictograms and junction
// picture. The order of the operations is binding: other builds call them by slot.
#include <cstdint>
#include <string>

#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/routing/component/JunctionViewRecord.h"
#include "engine/routing/component/Pictogram.h"
#include "engine/routing/display/LaneInfo.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/strings/BoundedText.h"

// The sign post an advice announces; id -1 when there is none. The texts keep what the
// device's buffers (64, 16 and 16 units with the terminator) hold.
struct SignpostBlock {
    bool found = false;
    int32_t id = -1;
    BoundedText<64> text;
    BoundedText<16> shortText;
    BoundedText<16> extraText;

    bool operator==(const SignpostBlock&) const = default;
};

class IAdvice {
public:
    // Marks the arrival at a target in an advice's texts.
    static constexpr wchar_t kArrivalMark = L'@';

    virtual ~IAdvice() = default;
    // Texts are terminated and live as long as the advice. A "@" in the display and spoken
    // texts marks the arrival at a target; only what stands before the first one is shown
    // or spoken. Fakes may give null for those two.
    virtual const wchar_t* GetFromStreet() const = 0;
    virtual const wchar_t* GetToStreet() const = 0;
    virtual int32_t GetLegDistance() const = 0;  // metres
    virtual uint32_t GetLegTime() const = 0;     // seconds
    // -1 when none.
    virtual int32_t GetManoeuvreCode() const = 0;
    virtual int32_t GetDistanceToGo() const = 0;  // metres
    virtual uint32_t GetTimeToGo() const = 0;     // seconds
    virtual const wchar_t* GetDisplayText() const = 0;
    virtual const wchar_t* GetSpokenText() const = 0;
    // The manoeuvre point, copied into out.
    virtual GeoPoint GetPosition(GeoPoint& out) const = 0;
    virtual const wchar_t* GetStreetName() const = 0;
    virtual const wchar_t* GetIntersectionName() const = 0;
    // A walk standing at the advice's place on the route (null when the advice has none).
    virtual void GetCursor(RouteIteratorPtr& out) const = 0;
    // Hundredths; shown as value x 0.01 when above 0.
    virtual int16_t GetFraction() const = 0;
    virtual uint8_t IsLinkedNext() const = 0;
    virtual uint8_t IsRightHandTraffic() const = 0;
    virtual const PictogramList* GetPictograms() const = 0;
    virtual const LaneInfo* GetLaneInfo() const = 0;
    virtual int32_t GetLaneDistance() const = 0;  // metres
    virtual int32_t GetLaneTime() const = 0;      // seconds
    virtual const SignpostBlock* GetSignpost() const = 0;
    virtual const JunctionViewRecord* GetJunctionView() const = 0;
    virtual const wchar_t* GetToStreetName() const = 0;
    virtual const wchar_t* GetToRoadNumber() const = 0;
};
