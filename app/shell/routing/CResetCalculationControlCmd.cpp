/*
 * Looks the control up by its ID and sets it to 0 through two slider calls. Whatever the lookup
 * yields or throws, the command still reaches its own removal.
 */
#include "app/shell/routing/CResetCalculationControlCmd.h"

#include "app/shell/CGeneralHelper.h"
#include "app/shell/CommandRemoval.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/controls/CGUISlider.h"

void CResetCalculationControlCmd::Do() {
    try {
        CGUIObject* object = CGeneralHelper::GetInstance().GetAndCheckObjectByID(CGUI::GetInstance(), kObjectId);
        // The cast gives null for a missing object as well as for another class, so both are
        // skipped.
        if (auto* control = dynamic_cast<CGUISlider*>(object)) {
            static_cast<void>(control->SetValue(0));
            static_cast<void>(control->ChangeValue(0));
        }
    } catch (...) {
        static_cast<void>(CGUITrace::GetInstance().LogError(
            "ERROR: ", "An Exception is caught in CResetCalculationControlCmd::Do: Something bad happened.\n"));
    }
    RemoveFromCommandHandler(this);
}
