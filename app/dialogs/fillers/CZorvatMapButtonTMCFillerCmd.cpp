/*
 * Shows the map button for exactly one icon state and hides it for the others, repainting through
 * the parent. Without a target, formatter or record the button stays as it is.
 */
#include "app/dialogs/fillers/CZorvatMapButtonTMCFillerCmd.h"

#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/status/StatusBarFormatters.h"
#include "gui/framework/CGUICompositeObject.h"

CZorvatMapButtonTMCFillerCmd::CZorvatMapButtonTMCFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(targetId, std::move(formatter)) {}

void CZorvatMapButtonTMCFillerCmd::Do() {
    RunCaught("CZorvatMapButtonTMCFillerCmd", [this] {
        CBaseFillerCmd::Do();
        CGUIObject* button = GetTarget();
        if (button == nullptr || GetFormatter() == nullptr) return;
        CGUICompositeObject* parent = button->GetParent();
        if (parent == nullptr) fillers::Fail("CZorvatMapButtonTMCFillerCmd::Do(), the parent point is NULL\n");
        TmcState record;
        if (!GetFormatter()->GetData(record)) return;
        if (button->IsInvisible() && record.iconState != kIdleState) {
            button->SetInvisible(false);
            parent->InvalidateArea();
        }
        // This line has the last word: state 4 leaves the button visible, while state 3 hides it
        // again even if the block above has just shown it.
        button->SetInvisible(record.iconState != kShownState);
        parent->InvalidateArea();
    });
}
