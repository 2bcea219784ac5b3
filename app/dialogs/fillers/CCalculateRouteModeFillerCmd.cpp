/*
 * Keeps the route calculation screen up to date and presses the start button by itself once the
 * record reports movement in route mode. Each run collects the panel's objects, takes a record
 * from the formatter, moves the map's focus and sets the status line, then either clicks start or
 * refreshes the panel. started_ lasts from run to run: after an automatic start the panel is no
 * longer refreshed. The route plan and the result status come from the app controller, where other
 * code can change them between runs.
 */
#include "app/dialogs/fillers/CCalculateRouteModeFillerCmd.h"

#include <string>

#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "app/controls/fields/CNavTextInfo.h"
#include "app/controls/map/CNavMap.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/map/RouteOverviewFormatters.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"

namespace {

constexpr int32_t kStartButton = 499;
constexpr int32_t kRouteInfo = 209;
constexpr int32_t kAddressBlock = 1151;
constexpr int32_t kFirstDestinationLine = 1152;
constexpr int32_t kSecondDestinationLine = 1153;
constexpr int32_t kStatusLine = 997;
constexpr int32_t kEnabledWithStart = 150;
constexpr int32_t kRollMenu = 216;
// Open dialogs over the map screen that hold the automatic start back.
constexpr int32_t kStartBlockers[] = {357, 303, 427};
constexpr int32_t kGrayedWhileCalculating[] = {22, 154, 152};
constexpr int32_t kHiddenWhileCalculating = 661;
constexpr int32_t kAlsoHiddenWhileCalculating[] = {941, 940, 942, 943};
// Address item type codes of a target, in the order of preference.
constexpr int kPlaceItems[] = {6, 5, 12};
constexpr int kStreetItems[] = {8, 9};
constexpr int kNameItems[] = {15, 16};
// One pixel in 16.16 fixed point: a centre of 120 becomes 7864320.
constexpr int32_t kPixelsToFixed = 65536;

const char* const kClassName = "CCalculateRouteModeFillerCmd";

using fillers::CheckedInRoot;
using fillers::FindInRoot;

// The label of a text field or button.
void SetLabelOf(CGUIObject& object, const CGUIString& text) {
    // An object that is neither a text field nor a button is left unchanged, without an error.
    if (auto* field = dynamic_cast<CGUITextField*>(&object)) {
        field->SetLabelText(text);
    } else if (auto* button = dynamic_cast<CGUIButton*>(&object)) {
        button->SetLabelText(text);
    }
}

void SetTextOf(CGUIText* text, const CGUIString& value) {
    if (text != nullptr) text->SetText(value);
}

// The first address item of the target among the type codes; null when it has none.
template <size_t N>
const wchar_t* FirstItem(ITarget& target, const int (&types)[N]) {
    // The array's order decides: with {6, 5, 12}, a target that has items 5 and 12 gives the one
    // for 5. Only null counts as missing, so an empty string ends the search too.
    for (const int type : types) {
        if (const wchar_t* item = target.GetAncestorName(type)) return item;
    }
    return nullptr;
}

// Null when there is no controller, so callers test the plan before using it.
IRouteManagerPtr RoutePlan() {
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    return controller ? controller->GetRouteManager() : nullptr;
}

int32_t RouteResultStatus() {
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    // A missing controller reads as status 0, which FillStatusLine treats as nothing to report.
    return controller ? controller->GetRouteResultStatus() : 0;
}

}  // namespace

// Collected at the start of Fill and passed to the later steps. Fill fails if one of them is
// missing, so the steps use the pointers without testing them again.
struct CCalculateRouteModeFillerCmd::PanelObjects {
    CGUIObject* enabledWithStart = nullptr;  // 150
    CGUIObject* start = nullptr;
    CNavRepositionCompositeObject* info = nullptr;
    CGUIObject* distanceLine = nullptr;
    CGUIObject* arrivalLine = nullptr;
    CGUIObject* address = nullptr;
    CGUIObject* firstLine = nullptr;
    CGUIObject* secondLine = nullptr;
    CNavRollMenu* rollMenu = nullptr;
};

CCalculateRouteModeFillerCmd::CCalculateRouteModeFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {
    // FillStatusLine asks for this status before it shows the calculating text, so setting it here
    // lets that text appear from the first run on.
    if (CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
        controller->SetRouteResultStatus(kRouteDeliveredStatus);
    }
}

void CCalculateRouteModeFillerCmd::Do() {
    RunCaught(kClassName, [this] { Fill(); });
}

void CCalculateRouteModeFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    CGUIObject* target = GetTarget();
    if (target == nullptr || GetFormatter() == nullptr) return;
    CNavMap& map = fillers::MapOrFail("CCalculateRouteModeFillerCmd::Do: The map object pointer is NULL.\n");
    // In another map mode the run ends before it has touched anything on the screen.
    if (map.GetMapMode() != CNavMap::kCalculateRouteMode) return;
    auto* composite = target->IsCompositeObject() ? dynamic_cast<CGUICompositeObject*>(target) : nullptr;
    if (composite == nullptr) {
        fillers::Fail("CCalculateRouteModeFillerCmd::Do: m_pGUIObject get from the id must be a composite object.\n");
    }
    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    IRouteCalculationDrawer* drawer = manager ? manager->GetRouteCalculationDrawer() : nullptr;
    // A missing drawer ends the run quietly, while the missing dialog objects below count as
    // failures.
    if (drawer == nullptr) return;

    // Every object is looked up before the first change, so that a dialog file lacking one
    // leaves the screen as it was.
    PanelObjects panel;
    // CheckedInRoot returns a reference and so has to fail by itself; the other lookups may give
    // null and are tested below.
    panel.enabledWithStart = &CheckedInRoot(kEnabledWithStart);
    panel.start = composite->GetObjectByID(kStartButton);
    panel.info = dynamic_cast<CNavRepositionCompositeObject*>(composite->GetObjectByID(kRouteInfo));
    panel.address = composite->GetObjectByID(kAddressBlock);
    if (panel.info != nullptr) {
        // The lines are found by position, so the order of the children in the dialog file
        // matters.
        panel.distanceLine = panel.info->GetChild(1);
        panel.arrivalLine = panel.info->GetChild(2);
    }
    if (panel.start == nullptr || panel.info == nullptr || panel.address == nullptr || panel.distanceLine == nullptr ||
        panel.arrivalLine == nullptr) {
        fillers::Fail("CCalculateRouteModeFillerCmd::Do: One of the pointers is NULL.\n");
    }
    panel.firstLine = FindInRoot(kFirstDestinationLine);
    panel.secondLine = FindInRoot(kSecondDestinationLine);
    if (panel.firstLine == nullptr || panel.secondLine == nullptr) {
        fillers::Fail("CCalculateRouteModeFillerCmd::Do: The destination lines do not exist.\n");
    }
    panel.rollMenu = dynamic_cast<CNavRollMenu*>(FindInRoot(kRollMenu));
    if (panel.rollMenu == nullptr) fillers::Fail("CCalculateRouteModeFillerCmd::Do: The roll menu does not exist.\n");

    // Done before the formatter is asked, so the object is enabled during a shown calculation even
    // if no data comes.
    if (drawer->IsCalculationShown()) {
        panel.enabledWithStart->SetDisabled(false);
        panel.enabledWithStart->SetGrayedOut(false);
    }
    // Hidden on each run and shown again only by FillStatusLine, so the block does not outlast the
    // state that called for it.
    panel.address->SetInvisible(true);

    CalculateRouteModeData data;
    if (!GetFormatter()->GetData(data)) return;
    map.SetFocusPoint(data.centreX * kPixelsToFixed, data.centreY * kPixelsToFixed);
    FillStatusLine(map, data, panel);

    if (data.moving && map.GetRouteModeFlag()) {
        // Deliberately not guarded by started: each run under these conditions clicks again.
        bool blocked = !panel.rollMenu->IsClosed();
        for (const int32_t blocker : kStartBlockers) blocked = blocked || FindInRoot(blocker) != nullptr;
        // A blocked start is put off, not cancelled: started_ stays as it is and the next run
        // tests the menu and the dialogs again.
        if (!blocked) {
            static_cast<void>(panel.start->DoClick(-1, -1));
            // Once started_ is true FillPanel no longer runs, so the controls are given back here;
            // otherwise they could stay grayed from an earlier run with calculatingToo set.
            SetCalculationControls(map, false);
            started_ = true;
        }
    } else if (!started_) {
        // Reached when the record reports no movement or the map lacks the route mode flag, and no
        // automatic start has happened yet.
        FillPanel(map, data, panel);
    }
}

void CCalculateRouteModeFillerCmd::FillStatusLine(CNavMap& map, const CalculateRouteModeData& data,
                                                  const PanelObjects& panel) {
    CGUIObject* status = FindInRoot(kStatusLine);
    if (status == nullptr) return;
    // Hidden first, so that each path below that has nothing to show can simply return.
    status->SetInvisible(true);
    if (!data.hideLength) {
        // Before a start the line carries the stops text, provided there is a result status. In
        // route mode or after the automatic start the address block appears in its place.
        if (!map.GetRouteModeFlag() && !started_) {
            if (RouteResultStatus() != 0) {
                SetLabelOf(*status, data.stopsText);
                status->SetInvisible(false);
            }
        } else {
            panel.address->SetInvisible(false);
            FillDestination(panel);
        }
        return;
    }
    // Only reached with hideLength set, when there is no length to show. The calculating text
    // needs a plan with at least one target as well as the delivered status.
    IRouteManagerPtr plan = RoutePlan();
    if (plan && plan->GetCount() >= 1 && RouteResultStatus() == kRouteDeliveredStatus) {
        SetLabelOf(*status, CGUILocalisationHandler::GetInstance()->GetText(kCalculatingText));
        status->SetInvisible(false);
    }
}

// Each object gets the flag or its opposite directly, so a call with false undoes a call with true
// and repeated calls do no harm.
void CCalculateRouteModeFillerCmd::SetCalculationControls(CNavMap& map, bool calculating) {
    for (const int32_t id : kGrayedWhileCalculating) CheckedInRoot(id).SetGrayedOut(calculating);
    CheckedInRoot(kHiddenWhileCalculating).SetInvisible(calculating);
    map.SetCalcModeInput(!calculating);
    for (const int32_t id : kAlsoHiddenWhileCalculating) CheckedInRoot(id).SetInvisible(calculating);
}

void CCalculateRouteModeFillerCmd::FillPanel(CNavMap& map, const CalculateRouteModeData& data,
                                             const PanelObjects& panel) {
    SetCalculationControls(map, data.calculatingToo);
    CGUIObject& start = *panel.start;
    // The order counts: graying depends on the visibility set just before, and the object enabled
    // along with start follows the disabled state read back from the button.
    start.SetDisabled(data.noRoute);
    start.SetInvisible(data.alwaysFalse2);
    if (!start.IsInvisible()) start.SetGrayedOut(data.startDisabled);
    if (!start.IsDisabled()) {
        panel.enabledWithStart->SetDisabled(false);
        panel.enabledWithStart->SetGrayedOut(false);
    }
    FillRouteInfo(data, panel);
}

void CCalculateRouteModeFillerCmd::FillRouteInfo(const CalculateRouteModeData& data, const PanelObjects& panel) {
    CNavRepositionCompositeObject& info = *panel.info;
    // The visibility is read back after it is set; a hidden block needs no texts and no new
    // layout.
    info.SetInvisible(data.hideLength);
    if (info.IsInvisible()) return;
    CGUIObject& distance = *panel.distanceLine;
    distance.SetInvisible(data.hideLength2);
    if (!distance.IsInvisible()) {
        // A line of another class keeps its content, and only its visibility follows the record.
        if (auto* line = dynamic_cast<CNavTextInfo*>(&distance)) {
            SetTextOf(line->GetFirstText(), data.lengthValue);
            SetTextOf(line->GetSecondText(), data.lengthUnit);
        }
    }
    CGUIObject& arrival = *panel.arrivalLine;
    arrival.SetInvisible(data.hideArrival);
    if (!arrival.IsInvisible()) {
        if (auto* line = dynamic_cast<CNavTextInfo*>(&arrival)) {
            // The 24-hour clock gives a single blank as its day half.
            CGUIString text = data.arrivalTime;
            // "2:05" with "PM" becomes "2:05 PM", while "14:05" with a single blank stays "14:05".
            if (data.amPm.GetLength() > 1) text = text + " " + data.amPm;
            SetTextOf(line->GetFirstText(), text);
        }
    }
    // A block whose two lines are both hidden would be empty, so it goes as well. The
    // repositioning comes last, when the visibility and texts of the lines are settled.
    if (distance.IsInvisible() && arrival.IsInvisible()) info.SetInvisible(true);
    if (!info.IsInvisible()) info.RepositionElements();
}

void CCalculateRouteModeFillerCmd::FillDestination(const PanelObjects& panel) {
    IRouteManagerPtr plan = RoutePlan();
    if (!plan) return;
    const int count = plan->GetCount();
    // The last entry counts as the destination only if another comes before it; with fewer than
    // two the lines keep their texts.
    if (count < 2) return;
    ITargetPtr last = plan->GetAt(static_cast<unsigned>(count - 1));
    if (!last) return;
    const wchar_t* place = FirstItem(*last.Get(), kPlaceItems);
    const wchar_t* street = FirstItem(*last.Get(), kStreetItems);
    const wchar_t* name = FirstItem(*last.Get(), kNameItems);
    if (place != nullptr) SetLabelOf(*panel.secondLine, WStringToGUIString(place));
    std::wstring first;
    // An empty name counts as none. Name "Museum", street "High Street" and place "Ulm" give
    // "Museum High Street" above "Ulm"; without the name it is "High Street" above "Ulm"; a place
    // alone gives "Ulm" above an empty line.
    if (name != nullptr && *name != L'\0') {
        first = std::wstring(name) + L" " + (street != nullptr ? street : L"");
    } else if (street != nullptr) {
        first = street;
    } else if (place != nullptr) {
        // The place moves up to the first line.
        first = place;
        SetLabelOf(*panel.secondLine, CGUIString(""));
    }
    SetLabelOf(*panel.firstLine, WStringToGUIString(first));
}
