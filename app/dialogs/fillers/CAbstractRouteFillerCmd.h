#pragma once
// Fills the route overview dialog: start, destination, distance and arrival texts, and a
// column of buttons for the POIs of the favourite categories along the route, each tied by
// a marker to its place on the route bar. Every run ends with a CEnableInputCmd, since a
// POI button's command blocked input before the route changed.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"
#include "engine/routing/nearby/Forward.h"

struct AbstractRouteData;
class CGUICompositeObject;
class CNavAbstractRouteControl;

class CAbstractRouteFillerCmd final : public CBaseFillerCmd {
public:
    static constexpr int32_t kDialog = 411;
    static constexpr int32_t kRouteBar = 413;
    static constexpr int32_t kButtons = 416;
    static constexpr int32_t kDestination = 418;
    static constexpr int32_t kDistance = 419;
    static constexpr int32_t kArrival = 420;
    static constexpr int32_t kStart = 421;

    CAbstractRouteFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    ~CAbstractRouteFillerCmd() override;

    void Do() override;

private:
    void Fill();
    static void FillTexts(const AbstractRouteData& data);
    static void FillButtons(const AbstractRouteData& data, CNavAbstractRouteControl& bar, CGUICompositeObject& buttons);

    SearchBasePtr search_;
};
