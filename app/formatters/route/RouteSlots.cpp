/*
 * Connects the shell's creation slots to the concrete route commands, so that shell code can
 * create them without knowing their classes. FillRouteSlots has to run before anything is created
 * through these slots, and ClearRouteSlots empties the same ones again.
 */
#include "app/formatters/route/RouteSlots.h"

#include "app/formatters/route/CalculationCommands.h"
#include "app/formatters/route/GuidanceCommands.h"
#include "app/formatters/route/RoutePlanEditCommands.h"
#include "app/formatters/route/RouteUpdates.h"
#include "app/formatters/route/TargetPlaceCommands.h"
#include "app/formatters/route/TargetStorageCommands.h"
#include "app/shell/UpperClasses.h"

void FillRouteSlots() {
    // The slot passes the restart flag as a number, and any value but 0 counts as true.
    upper::routePlanCalculationCmd.Fill([](int32_t restart) { return new CCalculateRoutePlanCmd(restart != 0); });
    upper::deleteRoutePlanCmd.Fill(
        [](int32_t mode, CGUICommand* followUp) { return new CDeleteRoutePlanCmd(mode, followUp); });
    upper::replaceRouteTargetCmd.Fill([](int32_t index) { return new CReplaceRouteTargetCmd(index); });
    upper::selectStoredTargetCmd.Fill([] { return new CSelectStoredTargetCmd(); });
    upper::selectLastTargetPlaceCmd.Fill([] { return new CSelectLastTargetPlaceCmd(); });
    upper::routePlanningListUpdateCmd.Fill(
        [](CBaseFillerCmd* filler) { return new CRoutePlanningListUpdateCmd(filler); });
}

// Keep this in step with FillRouteSlots: a slot missing here would go on creating commands after
// the others are empty.
void ClearRouteSlots() {
    upper::routePlanCalculationCmd.Clear();
    upper::deleteRoutePlanCmd.Clear();
    upper::replaceRouteTargetCmd.Clear();
    upper::selectStoredTargetCmd.Clear();
    upper::selectLastTargetPlaceCmd.Clear();
    upper::routePlanningListUpdateCmd.Clear();
}
