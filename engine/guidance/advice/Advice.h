#pragma once
// One advice as handed out: a copy of a record's manoeuvre part with its finished spoken
// and display texts, and the junction picture as it was when the advice was made. Never
// changes after construction, so it may be read from any thread.
#include <string>

#include "engine/guidance/advice/AdviceRecord.h"
#include "engine/routing/component/IAdvice.h"

class Advice final : public IAdvice {
public:
    Advice(const AdviceManoeuvre& manoeuvre, std::wstring spoken, std::wstring display);

    const wchar_t* GetFromStreet() const override { return m_.fromStreet.c_str(); }
    const wchar_t* GetToStreet() const override { return m_.toStreet.c_str(); }
    int32_t GetLegDistance() const override { return m_.legDistance; }
    uint32_t GetLegTime() const override { return Truncated(m_.legTime); }
    int32_t GetManoeuvreCode() const override { return m_.manoeuvreCode; }
    int32_t GetDistanceToGo() const override { return m_.distanceToGo; }
    uint32_t GetTimeToGo() const override { return Truncated(m_.timeToGo); }
    const wchar_t* GetDisplayText() const override { return display_.c_str(); }
    const wchar_t* GetSpokenText() const override { return spoken_.c_str(); }
    GeoPoint GetPosition(GeoPoint& out) const override { return out = m_.position; }
    const wchar_t* GetStreetName() const override { return m_.streetName.c_str(); }
    const wchar_t* GetIntersectionName() const override { return m_.intersectionName.c_str(); }
    void GetCursor(RouteIteratorPtr& out) const override { out = m_.cursor; }
    int16_t GetFraction() const override { return m_.fraction; }
    uint8_t IsLinkedNext() const override { return m_.linkedNext; }
    uint8_t IsRightHandTraffic() const override { return m_.rightHandTraffic; }
    const PictogramList* GetPictograms() const override { return &m_.pictograms; }
    const LaneInfo* GetLaneInfo() const override { return &m_.laneInfo; }
    int32_t GetLaneDistance() const override { return m_.laneDistance; }
    int32_t GetLaneTime() const override { return m_.laneTime; }
    const SignpostBlock* GetSignpost() const override { return m_.signpost.get(); }
    const JunctionViewRecord* GetJunctionView() const override { return &junctionView_; }
    const wchar_t* GetToStreetName() const override { return m_.toStreetName.c_str(); }
    const wchar_t* GetToRoadNumber() const override { return m_.toRoadNumber.c_str(); }

private:
    // Seconds as the device handed them out: the float cut towards zero; what does not fit
    // an unsigned count (negative or not a number) gives 0.
    static uint32_t Truncated(float seconds);

    AdviceManoeuvre m_;
    std::wstring spoken_;
    std::wstring display_;
    JunctionViewRecord junctionView_;
};
