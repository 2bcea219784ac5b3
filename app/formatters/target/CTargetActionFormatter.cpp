/*
 * Fills the popup's record from the route engine: the action depends on whether a route is active,
 * and the text on the map's target. CTargetFormatter composes the lines, and this code spreads
 * them over the three separate fields.
 */
#include "app/formatters/target/CTargetActionFormatter.h"

#include "app/formatters/route/RouteEngine.h"
#include "app/formatters/target/CTargetFormatter.h"
#include "engine/routing/component/IRouting.h"
#include "foundation/lists/StringList.h"

namespace {

constexpr int kActionLines = 3;

}  // namespace

bool CTargetActionFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<CTargetActionData*>(&record);
    if (data == nullptr) return false;
    RouteEngine& engine = CurrentRouteEngine();
    quor::IntfPtr<IRouting> routing = engine.Routing();
    const bool routeActive = routing && routing->IsRouteActive();
    data->kind = routeActive ? 1 : 0;
    data->actionTextId = routeActive ? kInsertText : kNavigateText;
    CGUIString* lines[kActionLines] = {&data->line1, &data->line2, &data->line3};
    // Cleared first, so a reused record shows no old text when there is no target or fewer than
    // three lines.
    for (CGUIString* line : lines) *line = CGUIString();
    if (ITargetPtr target = engine.MapTarget()) {
        StringList found;
        CTargetFormatter(target).GetEntries(found, kActionLines);
        auto line = found.Begin();
        for (CGUIString* text : lines) {
            // With two entries the third line stays empty.
            if (!line.IsValid()) break;
            *text = line.Get();
            line.Next();
        }
    }
    return true;
}
