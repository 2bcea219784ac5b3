/*
 * Hands the target and the formatter to the shared FillStreetFooterLine step, with this class's
 * own failure messages.
 */
#include "app/dialogs/fillers/CToStreetFooterFillerCmd.h"

#include "app/dialogs/fillers/StreetFooterLine.h"
#include "app/formatters/base/CaughtRun.h"

namespace {

constexpr StreetFooterTexts kToStreetTexts = {
    "CToStreetFooterFillerCmd::Do: The map object pointer is NULL.\n",
    "CToStreetFooterFillerCmd::Do: The parent Intersection pointer does not exist.\n",
    "CToStreetFooterFillerCmd::Do: The Intersection has no stacking parent.\n",
};

}  // namespace

CToStreetFooterFillerCmd::CToStreetFooterFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(targetId, std::move(formatter)) {}

void CToStreetFooterFillerCmd::Do() {
    RunCaught("CToStreetFooterFillerCmd", [this] {
        CBaseFillerCmd::Do();
        // The target is tested only after the base run. Without a target or a formatter, the
        // lambda returns before the shared step and the line is not written.
        if (GetTarget() == nullptr || GetFormatter() == nullptr) return;
        FillStreetFooterLine(GetTarget(), *GetFormatter(), kToStreetTexts);
    });
}
