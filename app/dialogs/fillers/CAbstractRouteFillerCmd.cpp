/*
 * Refreshes the route overview from one record that the formatter fills with the help of a search
 * kept as long as the command. Do runs Fill inside the run-or-retire guard and then queues the
 * release of input; Fill clears the old markers and passes the record to the text step and the
 * button step. Markers are placed from the bottom of the bar upwards, each position depending on
 * the one before.
 */
#include "app/dialogs/fillers/CAbstractRouteFillerCmd.h"

#include <algorithm>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/guidance/CNavAbstractRouteControl.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/dialogs/fillers/RoutePoiButtons.h"
#include "app/formatters/map/CAbstractRouteFormatter.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CFormatter.h"
#include "engine/routing/nearby/SearchBase.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/FixedPoint.h"

namespace {

constexpr char kAbstractRouteClass[] = "CAbstractRouteFillerCmd";
// 100 in 16.16 fixed point, the divisor that turns a percentage into a fraction of the bar.
constexpr int32_t kPercentScale = 100 << 16;

// A missing field, or one without a label, is left out.
void SetRouteOverviewText(int32_t id, const CGUIString& text) {
    auto* field = dynamic_cast<CGUITextField*>(fillers::FindInRoot(id));
    if (field == nullptr || field->GetLabel() == nullptr) return;
    field->GetLabel()->SetText(text);
    field->InvalidateArea();
}

int32_t RouteMarkerStyle(int32_t kind) { return kind == 0 ? 1 : kind == 1 ? 2 : 3; }

}  // namespace

CAbstractRouteFillerCmd::CAbstractRouteFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)), search_(routepoi::MakeAlongRouteSearch()) {}

CAbstractRouteFillerCmd::~CAbstractRouteFillerCmd() = default;

void CAbstractRouteFillerCmd::Do() {
    // The guard hands the command back as its base class; the downcast holds because *this is what
    // was passed in.
    routepoi::RunOrRetire(*this, kAbstractRouteClass, [](CGUICommand& self) { static_cast<CAbstractRouteFillerCmd&>(self).Fill(); });
    // Also after a run without a route: the POI button that started the change blocked
    // input, and a calculation that ends without a route must not leave it blocked.
    routepoi::QueueEnableInput();
}

void CAbstractRouteFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr || GetFormatter() == nullptr) return;
    AbstractRouteData data;
    data.search = search_;
    if (!GetFormatter()->GetData(data)) return;
    auto* bar = dynamic_cast<CNavAbstractRouteControl*>(fillers::FindInRoot(kRouteBar));
    if (bar == nullptr) routepoi::Fail(kAbstractRouteClass, "The abstract route control pointer is NULL.\n");
    // Tested after the bar lookup and before ClearEntries: a missing bar is a failure even without
    // a route, and without an active route the bar keeps its markers.
    if (!data.routeActive) return;
    bar->ClearEntries();
    auto* buttons = dynamic_cast<CGUICompositeObject*>(fillers::FindInRoot(kButtons));
    if (buttons == nullptr) routepoi::Fail(kAbstractRouteClass, "A container pointer is NULL.\n");
    FillTexts(data);
    FillButtons(data, *bar, *buttons);
}

void CAbstractRouteFillerCmd::FillTexts(const AbstractRouteData& data) {
    if (IsLandscapeScreen()) {
        SetRouteOverviewText(kDestination, data.targetText);
        SetRouteOverviewText(kDistance, data.distanceText);
        // A day half of one character or none is left out, so that no blank trails the time.
        SetRouteOverviewText(kArrival,
                             data.amPmText.GetLength() > 1 ? data.arrivalText + " " + data.amPmText : data.arrivalText);
        SetRouteOverviewText(kStart, data.positionText);
    } else {
        // Other screens get three values in the one destination field, such as "Home 12 km, 20
        // min", and the remaining fields are not written.
        SetRouteOverviewText(kDestination, data.targetText + " " + data.distanceText + ", " + data.remainingTimeText);
    }
}

void CAbstractRouteFillerCmd::FillButtons(const AbstractRouteData& data, CNavAbstractRouteControl& bar,
                                          CGUICompositeObject& buttons) {
    const int32_t barHeight = bar.GetHeight();
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    // Without a graphics wrapper the marker height counts as 0 and the gap below becomes one
    // pixel.
    const int32_t markerHeight = gfx ? gfx->GetImgHeight(bar.GetMarkerImage()) : 0;
    // Markers stay one marker height and a pixel apart, and never leave the bar's top.
    const int32_t gap = (markerHeight + 1) << 16;
    int32_t previousY = barHeight;
    routepoi::IconSelection selection(data);
    size_t k = 0;
    // k walks the entries and i the buttons. An entry the selection refuses advances only k, so
    // the same button is tried with the next one: if entry 0 is refused and entry 1 taken, button
    // 0 shows entry 1. The loop still ends, because from kEntryCount on each pass hides a button
    // and advances i.
    for (int32_t i = 0; i < buttons.GetNumberOfChildren(); ++k) {
        CNavGenericButton& button = routepoi::ButtonAt(buttons.GetChild(i), kAbstractRouteClass, i);
        if (k >= AbstractRouteData::kEntryCount || data.entries[k].valid == 0) {
            button.SetInvisible(true);
            ++i;
            continue;
        }
        const AbstractRouteEntry& entry = data.entries[k];
        if (!selection.Take(entry)) continue;
        // 0 percent lies at the bottom and 100 at the top, with y counted downwards. On a bar 200
        // pixels high, 25 percent is 50 pixels up, so y is 150.
        int32_t y =
            FixSub(barHeight, FixMul(barHeight, FixDiv(std::clamp(entry.percent, 0, 100) * 65536, kPercentScale)));
        // With a gap of 11 pixels and the previous marker at 150, a y of 145 moves up to 139. At
        // the top the limit of 0 wins over the gap.
        if (FixSub(previousY, y) < gap) y = std::max(0, FixSub(previousY, gap));
        const int32_t centre = FixAdd(FixSub(button.GetAbsoluteY(), bar.GetRelativeY()), button.GetHeight() / 2);
        bar.AddEntry(y, centre, RouteMarkerStyle(entry.side));
        previousY = y;
        routepoi::FillButton(button, entry, entry.distanceNumber + " " + entry.distanceUnit, entry.name,
                             kAbstractRouteClass);
        ++i;
    }
}
