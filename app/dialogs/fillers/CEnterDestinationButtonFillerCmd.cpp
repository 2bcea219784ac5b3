#include "app/dialogs/fillers/CEnterDestinationButtonFillerCmd.h"

#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/status/CEnterDestinationButtonFormatter.h"
#include "app/shell/CFormatter.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"

CEnterDestinationButtonFillerCmd::CEnterDestinationButtonFillerCmd(int32_t objectId, CGUICommand* whenSet,
                                                                   CGUICommand* whenClear,
                                                                   std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)), whenSet_(whenSet), whenClear_(whenClear) {}

void CEnterDestinationButtonFillerCmd::Do() {
    fillers::RunLogged("CEnterDestinationButtonFillerCmd::Do: Caught an exception.\n", [this] { Fill(); });
}

void CEnterDestinationButtonFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    auto* button = dynamic_cast<CGUIButton*>(GetTarget());
    if (button == nullptr || GetFormatter() == nullptr) {
        fillers::Fail("CEnterDestinationButtonFillerCmd::Do: Pointer to button or to formatter is NULL.\n");
    }
    EnterDestinationState state;
    if (!GetFormatter()->GetData(state)) return;
    CGUICommand*& chosen = state.bytes[0] != 0 ? whenSet_ : whenClear_;
    CGUICommand*& other = state.bytes[0] != 0 ? whenClear_ : whenSet_;
    // The button owns what it was given: once both are spent a further run must neither
    // take the button's command away nor give a command back twice.
    if (chosen == nullptr && other == nullptr) return;
    button->SetCommand(chosen);
    chosen = nullptr;
    if (other != nullptr) {
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->RemoveCommand(other);
        other = nullptr;
    }
}
