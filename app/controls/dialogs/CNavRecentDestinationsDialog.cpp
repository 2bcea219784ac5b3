#include "app/controls/dialogs/CNavRecentDestinationsDialog.h"

#include <memory>

#include "app/formatters/input/CStoredTargetInputFormatter.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/ClassVersion.h"

namespace {

// The list 140 and the navigation button 503 of the dialog; the rest is the filler's.
constexpr SearchDialogFillerIds kRecentDestinationsFillerIds = {0,  0,  0,   140, 0,   0,   0,  503,
                                                                22, 41, 322, 324, 138, 325, 323};

}  // namespace

CNavRecentDestinationsDialog::CNavRecentDestinationsDialog() = default;

CNavRecentDestinationsDialog::CNavRecentDestinationsDialog(const int32_t& x, const int32_t& y, const int32_t& width,
                                                           const int32_t& height, CGUICompositeObject* parent,
                                                           const int32_t& objectId)
    : CNavDialogComposite(x, y, width, height, parent, objectId) {
    SetUpFiller();
}

void CNavRecentDestinationsDialog::ReadFromStream() {
    CheckClassVersionWithText(
        "CNavRecentDestinationsDialog::ReadFromStream:             Incompatible class version! Current version is ",
        CGUIStreamReader::GetInstance()->ReadInt());
    CGUICompositeObject::ReadFromStream();
    SetUpFiller();
}

void CNavRecentDestinationsDialog::SetUpFiller() {
    filler_ = QueueSearchFiller(kFilledObject, std::make_unique<CStoredTargetInputFormatter>(false, true),
                                kRecentDestinationsFillerIds);
}
