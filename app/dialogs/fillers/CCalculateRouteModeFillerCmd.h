#pragma once
// The calculate-route panel of the map screen (map mode 2): start button, route length and
// arrival, destination address and status line; the controls that must not be used while a
// route is calculated; and, when the map's route mode flag asks for it, the start of
// navigation by a click on the start button once the route is ready.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CGUICompositeObject;
class CGUIObject;
class CNavMap;
struct CalculateRouteModeData;

class CCalculateRouteModeFillerCmd : public CBaseFillerCmd {
public:
    static constexpr int32_t kRouteDeliveredStatus = 8;
    static constexpr int32_t kCalculatingText = 969;

    // Also sets the controller's route result status to 8 (a route delivered).
    CCalculateRouteModeFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    void Do() override;

    bool HasStarted() const { return started_; }

private:
    struct PanelObjects;

    void Fill();
    void FillStatusLine(CNavMap& map, const CalculateRouteModeData& data, const PanelObjects& panel);
    void FillPanel(CNavMap& map, const CalculateRouteModeData& data, const PanelObjects& panel);
    static void SetCalculationControls(CNavMap& map, bool calculating);
    static void FillRouteInfo(const CalculateRouteModeData& data, const PanelObjects& panel);
    static void FillDestination(const PanelObjects& panel);

    bool started_ = false;
};
