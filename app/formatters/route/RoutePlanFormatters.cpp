/*
 * Fills the records that the route-planning screen and the simulation dialog show: caption,
 * guidance state and marked target for the one, a distance notice for the other. Each GetData
 * accepts only its own record type, checked by dynamic_cast, and returns false for another.
 * Everything is read anew on each call from the controller, the route engine or the settings, so
 * the formatters hold no state between calls.
 */
#include "app/formatters/route/RoutePlanFormatters.h"

#include <string>

#include "app/formatters/route/RouteEngine.h"
#include "app/formatters/route/RouteMessages.h"
#include "app/formatters/route/RoutePlanAccess.h"
#include "app/formatters/target/CTargetFormatter.h"
#include "app/formatters/text/UnitDistance.h"
#include "app/formatters/text/UnitSettings.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/plan/IRouteManager.h"
#include "foundation/lists/StringList.h"
#include "foundation/settings/SettingsStore.h"

bool CRoutePlanInfoFormatter::GetData(FormatterRecord& record) {
    auto* info = dynamic_cast<RoutePlanInfoRecord*>(&record);
    if (info == nullptr) return false;
    const PlanContext context = CurrentPlan();
    info->listCaption = context.Count() != 0 ? kPlanCaption : kEmptyPlanCaption;
    quor::IntfPtr<IRouting> routing = CurrentRouteEngine().Routing();
    info->guidanceState = routing && routing->IsRouteActive() ? 0 : 1;
    ITargetPtr target = CurrentRouteEngine().MapTarget();
    if (!target) return false;
    StringList lines;
    CTargetFormatter(target).GetEntries(lines, static_cast<int>(info->lines.size()));
    auto line = lines.Begin();
    // Every line is written: with one entry for three lines, the other two are emptied instead of
    // keeping an earlier target's text.
    for (CGUIString& text : info->lines) {
        text = line.IsValid() ? line.Get() : CGUIString();
        if (line.IsValid()) line.Next();
    }
    return true;
}

bool CSimulationDistanceFormatter::GetData(FormatterRecord& record) {
    auto* simulation = dynamic_cast<SimulationDistanceRecord*>(&record);
    const PlanContext context = CurrentPlan();
    if (simulation == nullptr || !context) return false;
    int32_t maximum = kDefaultMaxDist;
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        static_cast<void>(store->GetInt(SettingsStore::kApplicationSettings, kMaxDistKey, maximum));
    }
    // A plan of 0 or 1 targets has no distance to compare, so it gets its own text before the
    // length is looked at.
    if (context.Count() <= 1) {
        simulation->text = CGUIString(RouteText(kSinglePointText).c_str());
        return true;
    }
    // A length equal to the maximum still fits: with 100000, only 100001 and more give the notice.
    // The number shown is the allowed maximum, rounded for the user's units, not the length of the
    // plan.
    if (context.plan->GetTotalLength() > maximum) {
        const RoundedDistance rounded =
            CurrentUnitSettings().imperial ? RoundImperialDistance(maximum) : RoundMetricDistance(maximum);
        const std::wstring text = RouteText(kTooLongText) + L" " + std::to_wstring(rounded.value) +
                                  DistanceUnitText(rounded.unit) + L" " + RouteText(kTooLongTailText);
        simulation->text = CGUIString(text.c_str());
    }
    return true;
}
