#include "app/controls/dialogs/CZorvatPoiSearchNearbyByNameDialog.h"

#include <memory>

#include "app/formatters/input/CPoiSearchInputFormatter.h"

namespace {

std::unique_ptr<CFormatter> MakeNearbyByNameFormatter() {
    return std::make_unique<CPoiSearchInputFormatter>(false, true);
}

// No country list: result list 2 (124) alone.
const CZorvatSearchDialogBase::FillerSetup kNearbyByNameFiller = {
    &ControlCommandMaker::MakeZorvatPoiSearchNearbyByNameDialogFillerCmd,
    967,
    &MakeNearbyByNameFormatter,
    {0, 0, 0, 0, 124, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    937};

}  // namespace

CZorvatPoiSearchNearbyByNameDialog::CZorvatPoiSearchNearbyByNameDialog() { SetUpFiller(kNearbyByNameFiller); }

CZorvatPoiSearchNearbyByNameDialog::CZorvatPoiSearchNearbyByNameDialog(const int32_t& x, const int32_t& y,
                                                                       const int32_t& width, const int32_t& height,
                                                                       CGUICompositeObject* parent,
                                                                       const int32_t& objectId)
    : CZorvatSearchDialogBase(x, y, width, height, parent, objectId) {
    SetUpFiller(kNearbyByNameFiller);
}

void CZorvatPoiSearchNearbyByNameDialog::ReadFromStream() {
    ReadDialog(
        "CZorvatPoiSearchNearbyByNameDialog::ReadFromStream:                                      Incompatible class "
        "version! Current version is ");
}
