/*
 * Shows a trip's distance and arrival in the first of the target's two info children and hides
 * what the record marks as hidden. Fill finds the children and their lines before it reads the
 * record, so an incomplete dialog fails before anything is changed. Visibility is settled next,
 * and the layout is redone last, from the inner info out to the target's parent.
 */
#include "app/dialogs/fillers/CTripIndicatorFillerCmd.h"

#include "app/controls/fields/CNavInfo.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/dialogs/fillers/GuidanceFillerSteps.h"
#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/map/RouteOverviewFormatters.h"
#include "gui/framework/CGUITextField.h"

namespace {

constexpr const char* kTripClassName = "CTripIndicatorFillerCmd";
constexpr const char* kTripNoMap = "CTripIndicatorFillerCmd::Do: The map object pointer is NULL.\n";
constexpr const char* kTripNoInfos = "CTripIndicatorFillerCmd::Do(), the Next info or the Total info does not exist.\n";
constexpr const char* kTripNoLines =
    "CTripIndicatorFillerCmd::Do(), one of the infos within the total or next infos does not exist.\n";

CGUITextField* TripInfoLine(CNavInfo& info, int32_t index) {
    auto* line = dynamic_cast<CGUITextField*>(guidancefill::ChildAt(&info, index));
    // Fail does not return, so callers get a line that is never null.
    if (line == nullptr) fillers::Fail(kTripNoLines);
    return line;
}

void TripSetHeaderInvisible(CNavInfo& info, bool invisible) {
    if (CGUITextField* header = info.GetHeader()) header->SetInvisible(invisible);
}

}  // namespace

CTripIndicatorFillerCmd::CTripIndicatorFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(targetId, std::move(formatter)) {}

void CTripIndicatorFillerCmd::Do() {
    RunCaught(kTripClassName, [this] { Fill(); });
}

void CTripIndicatorFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    CGUIObject* target = GetTarget();
    if (target == nullptr || GetFormatter() == nullptr) return;
    if (!guidancefill::IsNavigationView(kTripNoMap)) return;
    auto* first = dynamic_cast<CNavInfo*>(guidancefill::ChildAt(target, 0));
    auto* second = dynamic_cast<CNavInfo*>(guidancefill::ChildAt(target, 1));
    if (first == nullptr || second == nullptr) fillers::Fail(kTripNoInfos);
    // The second info's lines are never written, but a dialog file without them is broken.
    static_cast<void>(TripInfoLine(*second, 1));
    static_cast<void>(TripInfoLine(*second, 2));
    CGUITextField* distance = TripInfoLine(*first, 1);
    CGUITextField* arrival = TripInfoLine(*first, 2);

    TripIndicatorData record;
    if (!GetFormatter()->GetData(record)) return;
    // The record's second half belongs to the indicator's first info.
    const TripIndicatorGroup& shown = record.second;

    second->SetInvisible(true);
    target->SetInvisible(shown.hidden);
    first->SetInvisible(shown.hidden);
    // From here on the controls' own state is asked, not the record, because the first info may
    // still be hidden further down.
    if (first->IsInvisible()) {
        TripSetHeaderInvisible(*second, true);
    } else {
        distance->SetInvisible(shown.second);
        // A hidden line keeps its old text. Parts "12" and "km" show as "12 km".
        if (!distance->IsInvisible()) distance->SetLabelText(shown.textA + " " + shown.textB);
        arrival->SetInvisible(shown.beforeD);
        if (!arrival->IsInvisible()) {
            CGUIString text = shown.textD;
            // The 24-hour clock's day half is a lone blank.
            if (shown.textE.GetLength() > 1) text += " " + shown.textE;
            arrival->SetLabelText(text);
        }
        // With both lines hidden the info would be empty, so it is hidden even though the record's
        // group is not.
        if (distance->IsInvisible() && arrival->IsInvisible()) {
            first->SetInvisible(true);
            TripSetHeaderInvisible(*second, true);
        }
    }
    if (!first->IsInvisible()) {
        // The second info's header follows the first info's visibility, although the second info
        // itself was hidden above.
        TripSetHeaderInvisible(*second, false);
        first->RepositionElements();
    }
    if (!second->IsInvisible()) second->RepositionElements();
    if (!target->IsInvisible()) {
        if (CNavRepositionCompositeObject* stack = guidancefill::AsStacking(target)) stack->RepositionElements();
    }
    // This runs for a hidden target too, since its parent's layout also depends on the target
    // going away.
    guidancefill::RestackIfStacking(target->GetParent());
}
