/*
 * Writes the current speed into one line of the speed field, or hides the whole field when the
 * record says so, and restacks the parent afterwards. The run ends early, with nothing on screen
 * changed by the steps below, when there is no target, formatter or record, or when the map is not
 * in the navigation view.
 */
#include "app/dialogs/fillers/CZorvatMapSpeedFillerCmd.h"

#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/dialogs/fillers/GuidanceFillerSteps.h"
#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "gui/framework/CGUITextField.h"

namespace {

constexpr int32_t kSpeedLineIndex = 1;
constexpr const char* kSpeedNoMap = "CZorvatMapSpeedFillerCmd::Do: The map object pointer is NULL.\n";
constexpr const char* kSpeedNoLine =
    "CZorvatMapSpeedFillerCmd::Do(), the speed text info or the height icon info does not exist.\n";
constexpr const char* kSpeedNoStackingParent =
    "CZorvatMapSpeedFillerCmd::Do: The speed field has no stacking parent.\n";

}  // namespace

CZorvatMapSpeedFillerCmd::CZorvatMapSpeedFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(targetId, std::move(formatter)) {}

void CZorvatMapSpeedFillerCmd::Do() {
    RunCaught("CZorvatMapSpeedFillerCmd", [this] {
        CBaseFillerCmd::Do();
        CGUIObject* field = GetTarget();
        if (field == nullptr || GetFormatter() == nullptr) return;
        if (!guidancefill::IsNavigationView(kSpeedNoMap)) return;
        CGUIObject* line = guidancefill::ChildAt(field, kSpeedLineIndex);
        if (line == nullptr) fillers::Fail(kSpeedNoLine);
        MapSpeedData record;
        if (!GetFormatter()->GetData(record)) return;
        CNavRepositionCompositeObject& parent = guidancefill::StackingParent(*field, kSpeedNoStackingParent);

        field->SetInvisible(record.hidden);
        // The line is touched only while its field shows. With record.hidden set, the line keeps
        // its own flag and its old text until a later run shows the field again.
        if (!field->IsInvisible()) {
            line->SetInvisible(record.hidden);
            auto* text = dynamic_cast<CGUITextField*>(line);
            // A value "50" with the unit "km/h" becomes "50 km/h". A line that is not a
            // CGUITextField is left without a new text, and this is not treated as a failure.
            if (!line->IsInvisible() && text != nullptr) text->SetLabelText(record.value + " " + record.unit);
        }
        // Runs for the hidden field too, since hiding it also changes the stack.
        guidancefill::Restack(parent);
    });
}
