#include "app/dialogs/commands/CNavNavigationViewsSwitchCommand.h"

#include "app/controls/guidance/CNavSchematic.h"
#include "app/controls/map/CNavMap.h"
#include "app/dialogs/commands/CNavCalcCtrlFreeCommand.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/formatters/map/MapViewCommands.h"
#include "app/shell/map/CSetMapSizeCmd.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUIRect.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kViewArrowView = 242;
constexpr int32_t kViewRouteView = 243;
constexpr int32_t kViewArrowBackground = 244;
constexpr int32_t kViewPlainView = 245;
constexpr int32_t kViewArrowBottomSchematic = 252;
constexpr int32_t kViewSchematicNearBy = 174;
constexpr int32_t kViewSchematicFarAway = 175;
constexpr int32_t kViewSchematicBegin = 176;

// The drawing rectangle of a schematic; another object gives its own rectangle.
void QueueViewSchematicSize(CGUIObject& object) {
    auto* schematic = dynamic_cast<CNavSchematic*>(&object);
    const CGUIRect rect = schematic != nullptr ? schematic->GetSchematicRect() : object.GetAbsoluteRect();
    mc::Queue(new NavigationManagement::CSetMainSchematicSizeCmd(rect.GetX1() >> 16, rect.GetY1() >> 16,
                                                                  rect.GetX2() >> 16, rect.GetY2() >> 16));
}

}  // namespace

void CNavNavigationViewsSwitchCommand::Do() {
    try {
        SwitchView();
    } catch (const CGUIException&) {
        SetExecuteOnce(true);
        mc::LogError(
            "CNavNavigationViewsSwitchCommand::Do: An exception happens by trying tochange to the navigation view "
            "with enum ID " +
            CGUIString(view_) + ".\n");
    }
}

void CNavNavigationViewsSwitchCommand::SwitchView() {
    CNavMap& map = mc::CheckedMap();
    if (map.GetMapMode() != CNavMap::kNavigationView) return;
    CGUIObject& arrow = mc::Checked(kViewArrowView);
    CGUIObject& route = mc::Checked(kViewRouteView);
    CGUIObject& plain = mc::Checked(kViewPlainView);
    CGUIObject& background = mc::CheckedNamed(kViewArrowBackground, "Arrow Subview Background");
    CGUIObject& bottom = mc::CheckedNamed(kViewArrowBottomSchematic, "Bottom Schematic in Arrow Subview");
    for (CGUIObject* view : {&arrow, &route, &plain, &background}) mc::Hide(*view);
    switch (view_) {
        case 0:
        case 1: {
            mc::Hide(bottom);
            map.SetNavigationView(view_);
            mc::Show(arrow);
            // View 0 shows the map in perspective, view 1 flat.
            mc::Queue(new CToggle3DViewCmd(view_ == 0));
            auto& nearBy = mc::CheckedAs<CNavSchematic>(kViewSchematicNearBy, "CNavNavigationViewsSwitchCommand::Do");
            QueueViewSchematicSize(nearBy);
            break;
        }
        case 2:
            mc::Hide(bottom);
            map.SetNavigationView(2);
            mc::Show(route);
            mc::RunOnce(new CNavCalcCtrlFreeCommand());
            mc::Queue(new CShowRoutePlanOverviewCmd());
            break;
        case 3:
            map.SetNavigationView(3);
            mc::Show(arrow);
            mc::Hide(mc::CheckedNamed(kViewSchematicBegin, "Schematic Begin"));
            mc::Hide(mc::CheckedNamed(kViewSchematicFarAway, "Schematic Far Away"));
            mc::Hide(mc::CheckedNamed(kViewSchematicNearBy, "Schematic Nearby"));
            mc::Show(background);
            QueueViewSchematicSize(background);
            break;
        case 4:
            mc::Hide(bottom);
            map.SetNavigationView(4);
            mc::Show(plain);
            break;
        default: break;
    }
}
