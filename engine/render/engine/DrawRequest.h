#pragma once
// What the drawing thread draws for one position record: a copy of the record and a step
// through it. The plain loop takes the record's current position once; the animated loop
// plays its ten predicted positions.
#include <cstdint>

#include "engine/routing/position/PositionInfo.h"
#include "foundation/geo/GeoPoint.h"

class DrawRequest {
public:
    explicit DrawRequest(const PositionInfo& record) : record_(record) {}
    virtual ~DrawRequest() = default;
    DrawRequest(const DrawRequest&) = delete;
    DrawRequest& operator=(const DrawRequest&) = delete;

    virtual int16_t Heading() const = 0;
    virtual GeoPoint Position() const = 0;
    virtual int16_t Speed() const = 0;
    virtual void Next() = 0;
    virtual void Previous() = 0;
    virtual bool AtEnd() const = 0;
    // A usable fix: the only one the map follows or draws the vehicle for.
    bool IsValid() const { return record_.GetFixState() == PositionInfo::kFixStateFix; }
    const PositionInfo& Record() const { return record_; }

private:
    PositionInfo record_;
};

class PositionDrawRequest final : public DrawRequest {
public:
    using DrawRequest::DrawRequest;
    int16_t Heading() const override { return Record().matchedHeading; }
    GeoPoint Position() const override { return Record().matchedPoint; }
    int16_t Speed() const override { return Record().matchedSpeed; }
    void Next() override { done_ = true; }
    void Previous() override { done_ = false; }
    bool AtEnd() const override { return done_; }

private:
    bool done_ = false;
};

class AnimatedDrawRequest final : public DrawRequest {
public:
    static constexpr int kSteps = PositionInfo::kPredictedCount;

    using DrawRequest::DrawRequest;
    int16_t Heading() const override { return Record().predictedHeadings[Slot()]; }
    GeoPoint Position() const override { return Record().predictedPoints[Slot()]; }
    int16_t Speed() const override { return Record().predictedSpeeds[Slot()]; }
    void Next() override { ++step_; }
    void Previous() override { --step_; }
    bool AtEnd() const override { return step_ == kSteps; }
    int Step() const { return step_; }

private:
    // Before the first or past the last step the nearest predicted slot is read, never one
    // outside the ten.
    int Slot() const { return step_ < 0 ? 0 : (step_ >= kSteps ? kSteps - 1 : step_); }

    int step_ = 0;
};
