/*
 * Refreshes the map control and, in scrolling mode, shows the selected map target on a button
 * inside the bottom field. Each Do runs within RunCaught, so a failure thrown in its body ends
 * there. The target filler makes all its checks before it changes the field.
 */
#include "app/dialogs/fillers/MapSelectionFillers.h"

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/map/CNavMap.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "app/shell/CFormatter.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"

CMapCtrlFillerCmd::CMapCtrlFillerCmd(int32_t objectId) : CBaseFillerCmd(objectId, nullptr) {}

void CMapCtrlFillerCmd::Do() {
    RunCaught("CMapCtrlFillerCmd", [this] {
        CBaseFillerCmd::Do();
        CGUIObject* target = GetTarget();
        if (target == nullptr) return;
        // Only a CNavMap has its image drawing switched on, but a target of any class is
        // invalidated.
        if (auto* map = dynamic_cast<CNavMap*>(target)) map->SetDrawMapImage(true);
        target->InvalidateArea();
    });
}

COnMapSelectedTargetFillerCmd::COnMapSelectedTargetFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void COnMapSelectedTargetFillerCmd::Do() {
    RunCaught("COnMapSelectedTargetFillerCmd", [this] {
        CBaseFillerCmd::Do();
        CGUIObject* target = GetTarget();
        if (target == nullptr || GetFormatter() == nullptr) return;
        const CNavMap& map = fillers::MapOrFail("COnMapSelectedTargetFillerCmd::Do: The map object pointer is NULL.\n");
        // In another map mode the formatter is not asked and the field keeps its content.
        if (map.GetMapMode() != CNavMap::kScrollingMode) return;
        OnMapTargetData data;
        if (!GetFormatter()->GetData(data)) return;
        auto* field = target->IsCompositeObject() ? dynamic_cast<CGUICompositeObject*>(target) : nullptr;
        if (field == nullptr) {
            fillers::Fail("COnMapSelectedTargetFillerCmd::Do: Bottom field wrap is not a composite object.\n");
        }
        // Checked before the field changes, so that a dialog file without the button leaves
        // the field as it was.
        auto* button = dynamic_cast<CNavGenericButton*>(field->GetObjectByID(kSelectedButton));
        if (button == nullptr) {
            fillers::Fail("COnMapSelectedTargetFillerCmd::Do: The target button does not exist.\n");
        }
        // With no target both arguments are true and the field is grayed; with one, both are
        // false.
        field->SetGrayedOut(data.none, data.none);
        // Either label may be absent; the other is still filled, coordinates on the first and the
        // name on the second.
        if (CGUIText* label = button->GetLabel()) label->SetText(data.coordinates);
        if (CGUIText* second = button->GetSecondLabel()) second->SetText(data.name);
    });
}
