#pragma once
// Follow-up commands that the map state queues: apply the traffic-message decisions and
// pick the map view, calculate the route to home, and show the selected traffic message
// on the map. Made in code, run once; each takes itself off the command handler.
#include "gui/framework/CGUICommand.h"

// After changes the map goes without route and the route is calculated again; without
// any it shows the navigation view.
class CApplyTmcChangesCmd final : public CGUICommand {
public:
    CApplyTmcChangesCmd() : CGUICommand(0) {}
    void Do() override;
};

// From the last GPS position (none while it is 0, 0) to the home target; nothing
// without a home target.
class CRouteToHomeCmd final : public CGUICommand {
public:
    static constexpr int kDestinationKind = 1;

    CRouteToHomeCmd() : CGUICommand(0) {}
    void Do() override;
};

class CShowTmcMessageOnMapCmd final : public CGUICommand {
public:
    CShowTmcMessageOnMapCmd() : CGUICommand(0) {}
    void Do() override;
};
