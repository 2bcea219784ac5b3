#pragma once
// One-shot commands of the map screen and its dialog states: put the last target in place
// of a plan target, cancel a route calculation, resume the map drawing.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CReplaceRouteTargetCmd final : public CGUICommand {
public:
    // An index equal to the target count appends; one above it changes nothing.
    explicit CReplaceRouteTargetCmd(int32_t index) : CGUICommand(0), index_(index) {}
    void Do() override;

private:
    int32_t index_;
};

class CCancelCalculationCmd final : public CGUICommand {
public:
    // The follow-up is queued only while no calculation runs and the route has not ended.
    static constexpr int32_t kOnlyWhenIdle = 2;

    CCancelCalculationCmd(CGUICommand* followUp, int32_t flags)
        : CGUICommand(0), followUp_(followUp), flags_(flags) {}
    void Do() override;

private:
    CGUICommand* followUp_;
    int32_t flags_;
};

class CResumeMapDrawingCmd final : public CGUICommand {
public:
    CResumeMapDrawingCmd() : CGUICommand(0) {}
    void Do() override;
};
