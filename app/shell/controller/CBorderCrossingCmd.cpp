#include "app/shell/controller/CBorderCrossingCmd.h"

#include <new>

#include "app/shell/CGeneralHelper.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CBorderInfoFillerCmd.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICommandHandler.h"

void CBorderCrossingCmd::Do() {
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    CGUI* root = CGUI::GetInstance();
    CGUIObject* popup = root ? root->GetObjectByID(kPopupId) : nullptr;
    if (popup != nullptr && popup->IsVisible()) {
        if (CGUICommand* close = upper::navCloseAnimatePopupCommandFor.Create(kPopupId, 0, 0, nullptr)) {
            helper.ExecuteOnce(close);
        }
    }
    if (stateType_ == kBorderInfoStateType) {
        // The filler ends itself after its run.
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) {
            handler->AddCommand(new (std::nothrow) CBorderInfoFillerCmd());
        }
        return;
    }
    if (CGUICommand* open = upper::zorvatSwitchDialogCommand.Create(kMapStateType, kBorderInfoStateType, 0, nullptr,
                                                                    true)) {
        helper.ExecuteOnce(open);
    }
}
