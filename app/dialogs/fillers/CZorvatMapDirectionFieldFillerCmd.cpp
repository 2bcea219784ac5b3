/*
 * Turns the direction record into a text on one line of the speed field, or hides that line, and
 * then restacks the field's parent. Do wraps Fill in fillers::RunLogged with a message of its own.
 * No target, formatter or record ends the run quietly, whereas a missing line or label is reported
 * as a failure. The line's visibility carries over from one run to the next.
 */
#include "app/dialogs/fillers/CZorvatMapDirectionFieldFillerCmd.h"

#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/dialogs/fillers/GuidanceFillerSteps.h"
#include "app/formatters/map/CDirectionFieldFormatter.h"
#include "gui/framework/CGUIText.h"

namespace {

constexpr int32_t kDirectionLineIndex = 2;
constexpr const char* kDirectionNoLine =
    "CZorvatMapDirectionFieldFillerCmd::Do(), the speed text info or the height icon info does not exist.\n";
constexpr const char* kDirectionNoLabel = "CZorvatMapDirectionFieldFillerCmd::Do: Can't get Label of parent !!!! \n";
constexpr const char* kDirectionNoStackingParent =
    "CZorvatMapDirectionFieldFillerCmd::Do: The speed field has no stacking parent.\n";
constexpr const char* kDirectionCaught =
    "CZorvatMapDirectionFieldFillerCmd::Do: An exception was caught. Something bad happened.\n";

}  // namespace

CZorvatMapDirectionFieldFillerCmd::CZorvatMapDirectionFieldFillerCmd(int32_t targetId,
                                                                     std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(targetId, std::move(formatter)) {}

void CZorvatMapDirectionFieldFillerCmd::Do() {
    fillers::RunLogged(kDirectionCaught, [this] { Fill(); });
}

void CZorvatMapDirectionFieldFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    CGUIObject* field = GetTarget();
    if (field == nullptr || GetFormatter() == nullptr) return;
    // Looked up before the record is read, so a missing line is reported even when the formatter
    // has no data.
    CGUIObject* line = guidancefill::ChildAt(field, kDirectionLineIndex);
    if (line == nullptr) fillers::Fail(kDirectionNoLine);
    DirectionFieldData record;
    if (!GetFormatter()->GetData(record)) return;
    CNavRepositionCompositeObject& parent = guidancefill::StackingParent(*field, kDirectionNoStackingParent);
    CGUIText* label = guidancefill::FieldLabel(line);
    if (label == nullptr) fillers::Fail(kDirectionNoLabel);

    const int32_t direction = record.direction;
    // A line hidden by an earlier run comes back with the first direction other than kNoFix, and
    // the parent repositions its elements because the line takes up room again.
    if (line->IsInvisible() && direction != CDirectionFieldFormatter::kNoFix) {
        line->SetInvisible(false);
        parent.InvalidateArea();
        parent.RepositionElements();
    }
    if (direction >= 0 && direction < kDirectionCount) {
        // Direction 0 gives text 95, 2 gives 97 and 7 gives 102; 8 is already outside the range.
        label->SetTextID(kNorthTextId + direction);
        parent.InvalidateArea();
    } else if (direction == CDirectionFieldFormatter::kNoFix) {
        line->SetInvisible(true);
        parent.InvalidateArea();
        parent.RepositionElements();
    } else {
        // Any other value keeps the previous text on the line.
        parent.InvalidateArea();
    }
    guidancefill::Restack(parent);
}
