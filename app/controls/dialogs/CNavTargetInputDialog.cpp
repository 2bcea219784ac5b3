#include "app/controls/dialogs/CNavTargetInputDialog.h"

#include <algorithm>
#include <memory>

#include "app/formatters/input/CStateTargetInputFormatter.h"
#include "app/formatters/input/CTargetInputDialogFormatter.h"
#include "app/shell/CBaseFillerCmd.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/ClassVersion.h"

namespace {

constexpr int32_t kResultListsFirst = 3;  // index of result list 1 in the filler's IDs
constexpr int32_t kResultListCount = 4;
// Country list 52, result lists 49, 50, 51 and 131, navigation button 504; the rest is the
// filler's.
constexpr SearchDialogFillerIds kTargetInputFillerIds = {120, 126, 52, 49, 50, 51, 131, 504,
                                                         22,  41,  313, 118, 510, 119, 0};
constexpr int32_t kFormatterFirstCall = 1;
constexpr int32_t kFormatterSetsFocus = 1;

// The normal mode starts with the place list 131, the federal-state mode ends with it.
SearchDialogFillerIds FillerIds(bool countryVariant) {
    SearchDialogFillerIds ids = kTargetInputFillerIds;
    if (!countryVariant) {
        const auto first = ids.begin() + kResultListsFirst;
        std::rotate(first, first + kResultListCount - 1, first + kResultListCount);
    }
    return ids;
}

}  // namespace

CNavTargetInputDialog::CNavTargetInputDialog() = default;

CNavTargetInputDialog::CNavTargetInputDialog(const int32_t& x, const int32_t& y, const int32_t& width,
                                             const int32_t& height, CGUICompositeObject* parent,
                                             const int32_t& objectId)
    : CNavDialogComposite(x, y, width, height, parent, objectId) {}

CNavTargetInputDialog::~CNavTargetInputDialog() { RemoveFiller(); }

void CNavTargetInputDialog::ReadFromStream() {
    CheckClassVersionWithText(
        "CNavTargetInputDialog::ReadFromStream:             Incompatible class version! Current version is ",
        CGUIStreamReader::GetInstance()->ReadInt());
    CGUICompositeObject::ReadFromStream();
}

void CNavTargetInputDialog::SetUpFiller(bool countryVariant) {
    // A second call would otherwise leave the first filler with the handler for good.
    RemoveFiller();
    std::unique_ptr<CFormatter> formatter;
    if (countryVariant) {
        formatter = std::make_unique<CStateTargetInputFormatter>(kFormatterFirstCall, kFormatterSetsFocus);
    } else {
        formatter = std::make_unique<CTargetInputDialogFormatter>(kFormatterFirstCall, kFormatterSetsFocus);
    }
    filler_ = QueueSearchFiller(kFilledObject, std::move(formatter), FillerIds(countryVariant));
}

void CNavTargetInputDialog::RemoveFiller() { TakeBackFiller(filler_); }
