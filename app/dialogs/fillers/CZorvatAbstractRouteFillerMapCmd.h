#pragma once
// The map screen's buttons for the POIs of the favourite categories along the route
// (container 954, four button children): distance and category icon, a click adds the POI
// to the route. Without a route the container is hidden and input is released, since a POI
// button's command blocked it before the route changed.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"
#include "engine/routing/nearby/Forward.h"

struct AbstractRouteData;
class CGUICompositeObject;

class CZorvatAbstractRouteFillerMapCmd final : public CBaseFillerCmd {
public:
    static constexpr int32_t kContainer = 954;
    static constexpr int32_t kButtonCount = 4;

    CZorvatAbstractRouteFillerMapCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    ~CZorvatAbstractRouteFillerMapCmd() override;

    void Do() override;

private:
    void Fill();
    static void FillButtons(const AbstractRouteData& data, CGUICompositeObject& container);

    SearchBasePtr search_;
};
