#include "app/dialogs/fillers/SchematicFillers.h"

#include "app/controls/guidance/CNavSchematic.h"
#include "app/controls/map/CNavMap.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/map/MapViewCommands.h"
#include "app/formatters/map/RouteOverviewFormatters.h"
#include "app/shell/CFormatter.h"
#include "gui/framework/CGUIText.h"

namespace {

constexpr int32_t kSchematicPixelsToFixed = 65536;
constexpr int32_t kDestinationReachedLayout = 0;

}  // namespace

CSchematicFillerCmd::CSchematicFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CSchematicFillerCmd::Do() {
    RunCaught("CSchematicFillerCmd", [this] {
        CBaseFillerCmd::Do();
        if (GetTarget() == nullptr || GetFormatter() == nullptr) return;
        const CNavMap& map = fillers::MapOrFail("CSchematicFillerCmd::Do: The map object pointer is NULL.\n");
        if (map.GetMapMode() != CNavMap::kNavigationView) return;
        SchematicData data;
        if (!GetFormatter()->GetData(data)) return;
        CGUIObject* upper = fillers::FindInRoot(kUpperSchematic);
        CGUIObject* lower[3] = {};
        bool missing = upper == nullptr;
        for (size_t i = 0; i < 3; ++i) {
            lower[i] = fillers::FindInRoot(kLowerObjects[i]);
            // The two with texts and a bar must be schematic controls.
            missing = missing || lower[i] == nullptr || (i > 0 && dynamic_cast<CNavSchematic*>(lower[i]) == nullptr);
        }
        if (missing) {
            fillers::Fail(
                "CSchematicFillerCmd::Do(): The upper schematic or at least one of the object for the lower schematic "
                "does not exist.\n");
        }
        for (CGUIObject* object : lower) object->SetInvisible(true);
        upper->SetInvisible(data.noSecondPicture);
        if (data.noPicture) return;
        if (data.state > 2) fillers::Fail("CSchematicFillerCmd::Do(): The layout coming from the Navlib is not right.\n");
        CGUIObject* chosen = lower[data.state];
        chosen->SetInvisible(false);
        if (data.state == kDestinationReachedLayout) return;
        auto& schematic = static_cast<CNavSchematic&>(*chosen);
        const CGUIString distance = data.distanceValue + " " + data.distanceUnit;
        if (CGUIText* label = schematic.GetLabel()) {
            label->SetText(distance);
        } else {
            schematic.SetLabelText(distance);
        }
        schematic.SetBarHidden(data.noFraction);
        // Truncated: 0.999 is 99 percent.
        schematic.SetBarPercent(static_cast<int32_t>(static_cast<double>(data.fraction) * 100.0));
        schematic.InvalidateArea();
    });
}

CScrollingModeFillerCmd::CScrollingModeFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CScrollingModeFillerCmd::Do() {
    RunCaught("CScrollingModeFillerCmd", [this] {
        CBaseFillerCmd::Do();
        auto* map = dynamic_cast<CNavMap*>(GetTarget());
        if (map == nullptr || GetFormatter() == nullptr) {
            fillers::Fail(
                "CScrollingModeFillerCmd::Do: Map point is NULL or Route button point in Toolbox is NULL or formatter "
                "is NULL.\n");
        }
        CScrollingModeData point;
        if (GetFormatter()->GetData(point)) {
            map->SetFocusPoint(point.x * kSchematicPixelsToFixed, point.y * kSchematicPixelsToFixed);
        } else {
            map->SetFocusPoint(0, 0);
        }
    });
    // Once per map mode change.
    static_cast<void>(Finish());
}

CMapPopupAdditionalFillerCmd::CMapPopupAdditionalFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CMapPopupAdditionalFillerCmd::Do() {
    RunCaught("CMapPopupAdditionalFillerCmd", [this] { CBaseFillerCmd::Do(); });
}
