#include "app/dialogs/commands/DialogFillers.h"

#include "app/controls/dialogs/CNavAddressbookDialog.h"
#include "app/controls/dialogs/CNavLoadRouteDialog.h"
#include "app/controls/dialogs/CNavRecentDestinationsDialog.h"
#include "app/controls/dialogs/CNavTargetInputDialog.h"
#include "app/controls/dialogs/CZorvatSearchDialogBase.h"

namespace {

template <class Dialog>
bool TakeDialogFiller(CGUIObject* object, CBaseFillerCmd*& filler) {
    auto* dialog = dynamic_cast<Dialog*>(object);
    if (dialog == nullptr) return false;
    filler = dialog->GetFillerCommand();
    return true;
}

}  // namespace

CBaseFillerCmd* DialogFillerCommand(CGUIObject* dialog) {
    CBaseFillerCmd* filler = nullptr;
    static_cast<void>(TakeDialogFiller<CZorvatSearchDialogBase>(dialog, filler) ||
                      TakeDialogFiller<CNavTargetInputDialog>(dialog, filler) ||
                      TakeDialogFiller<CNavLoadRouteDialog>(dialog, filler) ||
                      TakeDialogFiller<CNavRecentDestinationsDialog>(dialog, filler) ||
                      TakeDialogFiller<CNavAddressbookDialog>(dialog, filler));
    return filler;
}
