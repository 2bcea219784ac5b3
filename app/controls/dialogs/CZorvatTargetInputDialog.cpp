#include "app/controls/dialogs/CZorvatTargetInputDialog.h"

#include <memory>

#include "app/formatters/input/CTargetInputDialogFormatter.h"

namespace {

std::unique_ptr<CFormatter> MakeDeviceTargetInputFormatter() {
    return std::make_unique<CTargetInputDialogFormatter>(true, true);
}

// Country list 52, result lists 131, 49, 50 and 51.
const CZorvatSearchDialogBase::FillerSetup kDeviceTargetInputFiller = {
    &ControlCommandMaker::MakeZorvatSearchDialogFillerCmd,
    894,
    &MakeDeviceTargetInputFormatter,
    {0, 0, 52, 131, 49, 50, 51, 0, 0, 0, 0, 0, 0, 0, 0},
    924};

}  // namespace

CZorvatTargetInputDialog::CZorvatTargetInputDialog() { SetUpFiller(kDeviceTargetInputFiller); }

CZorvatTargetInputDialog::CZorvatTargetInputDialog(const int32_t& x, const int32_t& y, const int32_t& width,
                                                   const int32_t& height, CGUICompositeObject* parent,
                                                   const int32_t& objectId)
    : CZorvatSearchDialogBase(x, y, width, height, parent, objectId) {
    SetUpFiller(kDeviceTargetInputFiller);
}

void CZorvatTargetInputDialog::ReadFromStream() {
    ReadDialog(
        "CZorvatTargetInputDialog::ReadFromStream:                                      Incompatible class version! "
        "Current version is ");
}
