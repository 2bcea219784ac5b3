#pragma once
// One-shot commands around the route plan and the running guidance: calculate the whole
// plan, skip the next stop, repeat the advice, block and unblock the route ahead.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CCalculateRoutePlanCmd final : public CGUICommand {
public:
    static constexpr int32_t kTooFewPointsText = 552;

    // restart: the plan's routes and reached marks go first.
    explicit CCalculateRoutePlanCmd(bool restart) : CGUICommand(0), restart_(restart) {}
    void Do() override;

private:
    bool restart_;
};

class CSkipNextRoutePointCmd final : public CGUICommand {
public:
    CSkipNextRoutePointCmd() : CGUICommand(0) {}
    void Do() override;
};

class CRepeatAdviceCmd final : public CGUICommand {
public:
    CRepeatAdviceCmd() : CGUICommand(0) {}
    void Do() override;
};

class CBlockRouteCmd final : public CGUICommand {
public:
    explicit CBlockRouteCmd(int32_t distance) : CGUICommand(0), distance_(distance) {}
    void Do() override;

private:
    int32_t distance_;
};

class CUnblockRouteCmd final : public CGUICommand {
public:
    CUnblockRouteCmd() : CGUICommand(0) {}
    void Do() override;
};
