/*
 * Hands back the constructor's values unchanged and answers the rest of IAdvice with fixed values,
 * so code that reads an advice can run without a route behind it. Nothing changes after
 * construction; a test that needs another distance builds another object.
 */
#pragma once
// An advice that tells only its distances and time; every other answer is empty.
#include <cstdint>

#include "engine/routing/component/IAdvice.h"

namespace testsupport {

class StubAdvice final : public IAdvice {
public:
    StubAdvice(int32_t legDistance, int32_t distanceToGo, uint32_t timeToGo, int32_t manoeuvre = 0)
        : legDistance_(legDistance), distanceToGo_(distanceToGo), timeToGo_(timeToGo), manoeuvre_(manoeuvre) {}
    // Texts are empty literals rather than null: callers can read them unchecked, and the pointers
    // stay valid after the object is gone.
    const wchar_t* GetFromStreet() const override { return L""; }
    const wchar_t* GetToStreet() const override { return L""; }
    int32_t GetLegDistance() const override { return legDistance_; }
    uint32_t GetLegTime() const override { return 0; }
    int32_t GetManoeuvreCode() const override { return manoeuvre_; }
    int32_t GetDistanceToGo() const override { return distanceToGo_; }
    uint32_t GetTimeToGo() const override { return timeToGo_; }
    const wchar_t* GetDisplayText() const override { return L""; }
    const wchar_t* GetSpokenText() const override { return L""; }
    // Resets the caller's point and returns the same value, so both ways of reading agree.
    GeoPoint GetPosition(GeoPoint& out) const override { return out = GeoPoint{}; }
    const wchar_t* GetStreetName() const override { return L""; }
    const wchar_t* GetIntersectionName() const override { return L""; }
    void GetCursor(RouteIteratorPtr& out) const override { out = nullptr; }
    int16_t GetFraction() const override { return 0; }
    uint8_t IsLinkedNext() const override { return 0; }
    uint8_t IsRightHandTraffic() const override { return 1; }
    // Unlike the texts, the structures are null, so a reader has to test the pointer before using
    // it.
    const PictogramList* GetPictograms() const override { return nullptr; }
    const LaneInfo* GetLaneInfo() const override { return nullptr; }
    int32_t GetLaneDistance() const override { return 0; }
    int32_t GetLaneTime() const override { return 0; }
    const SignpostBlock* GetSignpost() const override { return nullptr; }
    const JunctionViewRecord* GetJunctionView() const override { return nullptr; }
    const wchar_t* GetToStreetName() const override { return L""; }
    const wchar_t* GetToRoadNumber() const override { return L""; }

private:
    int32_t legDistance_;
    int32_t distanceToGo_;
    uint32_t timeToGo_;
    int32_t manoeuvre_;
};

}  // namespace testsupport
