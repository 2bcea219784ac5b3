/*
 * Asks the formatter for the POIs along the route and spreads them over the container's four
 * buttons. One search object, made in the constructor, is handed to the formatter on every run.
 * Input is released when the target is gone or no route is active; with a route, the container is
 * shown after its buttons are filled.
 */
#include "app/dialogs/fillers/CZorvatAbstractRouteFillerMapCmd.h"

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/dialogs/fillers/RoutePoiButtons.h"
#include "app/formatters/map/CAbstractRouteFormatter.h"
#include "app/shell/CFormatter.h"
#include "engine/routing/nearby/SearchBase.h"
#include "gui/framework/CGUICompositeObject.h"

namespace {

constexpr char kMapRouteClass[] = "CZorvatAbstractRouteFillerMapCmd";

}  // namespace

CZorvatAbstractRouteFillerMapCmd::CZorvatAbstractRouteFillerMapCmd(int32_t objectId,
                                                                   std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)), search_(routepoi::MakeAlongRouteSearch()) {}

CZorvatAbstractRouteFillerMapCmd::~CZorvatAbstractRouteFillerMapCmd() = default;

void CZorvatAbstractRouteFillerMapCmd::Do() {
    routepoi::RunOrRetire(*this, kMapRouteClass, [](CGUICommand& self) { static_cast<CZorvatAbstractRouteFillerMapCmd&>(self).Fill(); });
}

void CZorvatAbstractRouteFillerMapCmd::Fill() {
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr) {
        routepoi::QueueEnableInput();
        return;
    }
    // Without a formatter or data the container and its buttons stay as they were.
    if (GetFormatter() == nullptr) return;
    AbstractRouteData data;
    data.search = search_;
    if (!GetFormatter()->GetData(data)) return;
    auto* container = dynamic_cast<CGUICompositeObject*>(GetTarget());
    if (!data.routeActive) {
        GetTarget()->SetInvisible(true);
        // The POI button that started the change blocked input; a calculation that ends
        // without a route must not leave it blocked.
        routepoi::QueueEnableInput();
        return;
    }
    // Checked only here because hiding works on any target, while filling needs one with children.
    if (container == nullptr) routepoi::Fail(kMapRouteClass, "Did not find POI text button object #0).\n");
    FillButtons(data, *container);
    GetTarget()->SetInvisible(false);
}

// The index k walks the entries and i the buttons. An entry the selection does not take uses up no
// button: of three valid entries with the second refused, button 0 shows the first and button 1
// the third. An invalid entry, or k past the last entry, hides button i and moves on, which also
// ends the loop when entries run out.
void CZorvatAbstractRouteFillerMapCmd::FillButtons(const AbstractRouteData& data, CGUICompositeObject& container) {
    routepoi::IconSelection selection(data);
    size_t k = 0;
    for (int32_t i = 0; i < kButtonCount; ++k) {
        CNavGenericButton& button = routepoi::ButtonAt(container.GetChild(i), kMapRouteClass, i);
        if (k >= AbstractRouteData::kEntryCount || data.entries[k].valid == 0) {
            button.SetInvisible(true);
            ++i;
            continue;
        }
        const AbstractRouteEntry& entry = data.entries[k];
        if (!selection.Take(entry)) continue;
        routepoi::FillButton(button, entry, entry.distanceNumber, entry.distanceUnit, kMapRouteClass);
        ++i;
    }
}
