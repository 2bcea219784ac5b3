/*
 * Builds the rows of the planning list afresh from the controller's current route plan. Target
 * rows take their text from CTargetFormatter, and the fixed rows come from TextRow().
 */
#include "app/formatters/route/CRoutePlanningListFormatter.h"

#include "app/formatters/target/CTargetFormatter.h"
#include "app/formatters/route/RouteMessages.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/plan/IRouteManager.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/lists/StringList.h"

namespace {
constexpr char kNonEmptyRows[] = "CRoutePlanningListFormatter::GetEntries: Got a non-empty list to be filled.\n";

RoutePlanningRow TextRow(int32_t textId, uint8_t grayedOut) {
    RoutePlanningRow row;
    row.firstLine = CGUIString(RouteText(textId).c_str());
    row.grayedOut = grayedOut;
    return row;
}
}  // namespace

void CRoutePlanningListFormatter::GetEntries(RoutePlanningRowList& rows) {
    // Tested before anything is added, so a refused list keeps its rows as they were.
    if (rows.GetCount() != 0) throw CGUITrace::GetInstance().LogError("ERROR: ", kNonEmptyRows);
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    const IRouteManagerPtr plan = controller ? controller->GetRouteManager() : nullptr;
    if (!plan) return;
    if (plan->GetCount() <= 0) {
        rows.PushBack(TextRow(kEmptyPlanText, 0));
        rows.PushBack(TextRow(kEmptyPlanHintText, 1));
        return;
    }
    for (int index = 0; index < plan->GetCount(); ++index) {
        StringList lines;
        CTargetFormatter(plan->GetAt(static_cast<unsigned>(index))).GetEntries(lines, kLinesPerTarget);
        // A target without lines gets no row, so row numbers need not match plan indexes. Three
        // targets, one of them without lines, give two target rows and the closing row.
        if (lines.GetCount() == 0) continue;
        RoutePlanningRow row;
        auto line = lines.Begin();
        row.firstLine = line.Get();
        // The first line is sure to exist after the count test, but the second is not: the
        // iterator must be tested before it is read, and secondLine stays empty for a target with
        // one line.
        line.Next();
        if (line.IsValid()) row.secondLine = line.Get();
        rows.PushBack(row);
    }
    rows.PushBack(TextRow(kClosingText, 0));
}
