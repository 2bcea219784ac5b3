#include "app/controls/dialogs/CZorvatPoiSearchCityDialog.h"

#include <memory>

#include "app/formatters/input/PoiPlaceSearchFormatters.h"

namespace {

std::unique_ptr<CFormatter> MakeCityFormatter() { return std::make_unique<CPoiInCitySearchFormatter>(true, true); }

// Country list 52, result lists 131, 122, 123 and 124.
const CZorvatSearchDialogBase::FillerSetup kCityFiller = {&ControlCommandMaker::MakeZorvatPoiSearchCityDialogFillerCmd,
                                                          939,
                                                          &MakeCityFormatter,
                                                          {0, 0, 52, 131, 122, 123, 124, 0, 0, 0, 0, 0, 0, 0, 0},
                                                          937};

}  // namespace

CZorvatPoiSearchCityDialog::CZorvatPoiSearchCityDialog() { SetUpFiller(kCityFiller); }

CZorvatPoiSearchCityDialog::CZorvatPoiSearchCityDialog(const int32_t& x, const int32_t& y, const int32_t& width,
                                                       const int32_t& height, CGUICompositeObject* parent,
                                                       const int32_t& objectId)
    : CZorvatSearchDialogBase(x, y, width, height, parent, objectId) {
    SetUpFiller(kCityFiller);
}

void CZorvatPoiSearchCityDialog::ReadFromStream() {
    ReadDialog(
        "CZorvatPoiSearchCityDialog::ReadFromStream:                                      Incompatible class version! "
        "Current version is ");
}
