#include "app/dialogs/fillers/CFromStreetFooterFillerCmd.h"

#include "app/dialogs/fillers/StreetFooterLine.h"
#include "app/formatters/base/CaughtRun.h"

namespace {

constexpr StreetFooterTexts kFromStreetTexts = {
    "CFromStreetFooterFillerCmd::Do: The map object pointer is NULL.\n",
    "CFromStreetFooterFillerCmd::Do: The parent Intersection pointer does not exist.\n",
    "CFromStreetFooterFillerCmd::Do: The Intersection has no stacking parent.\n",
};

}  // namespace

CFromStreetFooterFillerCmd::CFromStreetFooterFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(targetId, std::move(formatter)) {}

void CFromStreetFooterFillerCmd::Do() {
    RunCaught("CFromStreetFooterFillerCmd", [this] {
        CBaseFillerCmd::Do();
        if (GetTarget() == nullptr || GetFormatter() == nullptr) return;
        FillStreetFooterLine(GetTarget(), *GetFormatter(), kFromStreetTexts);
    });
}
