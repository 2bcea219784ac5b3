#include "app/controls/dialogs/CNavLoadRouteDialog.h"

#include <memory>

#include "app/formatters/input/CLoadRouteInputFormatter.h"
#include "app/formatters/input/CLoadRouteUpdateCmd.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/ClassVersion.h"

namespace {

// The list 140 and the navigation button 467 of the dialog; the rest is the filler's.
constexpr SearchDialogFillerIds kLoadRouteFillerIds = {0, 0, 0, 140, 0, 0, 0, 467, 22, 41, 466, 469, 468, 0, 0};

}  // namespace

CNavLoadRouteDialog::CNavLoadRouteDialog() = default;

CNavLoadRouteDialog::CNavLoadRouteDialog(const int32_t& x, const int32_t& y, const int32_t& width,
                                         const int32_t& height, CGUICompositeObject* parent, const int32_t& objectId)
    : CNavDialogComposite(x, y, width, height, parent, objectId) {
    SetUpFiller();
}

CNavLoadRouteDialog::~CNavLoadRouteDialog() {
    // A dialog that never queued its filler (a failed read) has no updates to stop.
    if (filler_ == nullptr) return;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) {
        static_cast<void>(handler->AddCommand(new CStopFillerUpdatesCmd(kFilledObject)));
    }
}

void CNavLoadRouteDialog::ReadFromStream() {
    CheckClassVersionWithText(
        "CNavLoadRouteDialog::ReadFromStream:             Incompatible class version! Current version is ",
        CGUIStreamReader::GetInstance()->ReadInt());
    CGUICompositeObject::ReadFromStream();
    SetUpFiller();
}

void CNavLoadRouteDialog::SetUpFiller() {
    filler_ = QueueSearchFiller(kFilledObject, std::make_unique<CLoadRouteInputFormatter>(false, true),
                                kLoadRouteFillerIds);
    if (filler_ == nullptr) return;
    static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(new CLoadRouteUpdateCmd(filler_)));
}
