#include "app/dialogs/commands/CNavReportSelectionOfInfoPopupCommand.h"

#include "app/controls/animated/CNavHorizontalCyclicControl.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/shell/CommandRemoval.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUICompositeObject.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kInfoPopup = 304;
constexpr int32_t kInfoPopupCyclicControl = 338;

}  // namespace

CNavReportSelectionOfInfoPopupCommand::~CNavReportSelectionOfInfoPopupCommand() {
    RemoveFromCommandHandler(followUp_);
}

void CNavReportSelectionOfInfoPopupCommand::Do() {
    try {
        Report();
    } catch (const CGUIException&) {
        mc::LogError("CNavReportSelectionOfInfoPopupCommand::Do: An exception was caught. The command failed.\n");
    }
}

void CNavReportSelectionOfInfoPopupCommand::Report() {
    auto* popup = dynamic_cast<CGUICompositeObject*>(mc::Find(kInfoPopup));
    if (popup == nullptr) mc::Fail("CNavHandleInfoPopupCmd::Do: Pointer to pop-up is NULL.\n");
    auto* cyclic = dynamic_cast<CNavHorizontalCyclicControl*>(popup->GetObjectByID(kInfoPopupCyclicControl));
    if (cyclic == nullptr) mc::Fail("CNavHandleInfoPopupCmd::Do: Pointer to horizontal cyclic control is NULL.\n");
    mc::Queue(new CSetSelectedResultIdCmd(cyclic->GetCurrentValue()));
    mc::Queue(followUp_);
}
