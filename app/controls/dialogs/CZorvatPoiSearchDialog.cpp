#include "app/controls/dialogs/CZorvatPoiSearchDialog.h"

#include <memory>

#include "app/formatters/input/PoiPlaceSearchFormatters.h"

namespace {

std::unique_ptr<CFormatter> MakeNationFormatter() { return std::make_unique<CPoiInCountrySearchFormatter>(true, true); }

// Country list 52, result lists 122 and 124.
const CZorvatSearchDialogBase::FillerSetup kNationFiller = {
    &ControlCommandMaker::MakeZorvatPoiSearchNationDialogFillerCmd,
    935,
    &MakeNationFormatter,
    {0, 0, 52, 122, 124, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    937};

}  // namespace

CZorvatPoiSearchDialog::CZorvatPoiSearchDialog() { SetUpFiller(kNationFiller); }

CZorvatPoiSearchDialog::CZorvatPoiSearchDialog(const int32_t& x, const int32_t& y, const int32_t& width,
                                               const int32_t& height, CGUICompositeObject* parent,
                                               const int32_t& objectId)
    : CZorvatSearchDialogBase(x, y, width, height, parent, objectId) {
    SetUpFiller(kNationFiller);
}

void CZorvatPoiSearchDialog::ReadFromStream() {
    ReadDialog(
        "CZorvatPoiSearchDialog::ReadFromStream:                                      Incompatible class version! "
        "Current version is ");
}
