/*
 * Fills the POI search dialog from the current selection: heading, three lines, focus and OK
 * button. GetData first checks that the search has a starting point, then fills category and
 * subcategory, and finally treats a selected POI as complete input. The record is reset at the
 * start, so nothing of an earlier fill is relied on.
 */
#include "app/formatters/input/CPoiSearchInputFormatter.h"

#include "app/formatters/input/ResultKinds.h"
#include "app/formatters/search/SearchServices.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/nearby/GeoResult.h"
#include "app/search/SearchManager.h"

namespace {

bool PoiInputHasLastTarget() {
    if (!CNavAppController::HasInstance()) return false;
    ITargetPtr last;
    // The call must succeed and also deliver a non-null target.
    return CNavAppController::GetInstance()->GetLastTarget(last) && last;
}

}  // namespace

bool CPoiSearchInputFormatter::GetData(FormatterRecord& record) {
    using namespace input_kind;
    SearchDialogData* data = DialogData(record);
    if (data == nullptr) return false;
    data->Reset();
    const GeoResultPtr selection = Selection();
    const SearchManagerPtr manager = SearchManager::GetInstance();
    const bool reference = manager && manager->GetUseSearchCentre() != 0;
    if (const GeoResultPtr scope = PoiSearchScope(selection)) data->heading = AreaText(scope, true);
    // A search around the chosen centre needs a last target, any other a GPS fix. Without it the
    // dialog is still shown, so the result is true, with its heading but with OK greyed and the
    // lines as Reset left them.
    if (reference ? !PoiInputHasLastTarget() : !CurrentSearchServices().GpsHasFix()) {
        data->buttonState = SearchDialogData::kOkGreyed;
        return true;
    }
    auto& lines = data->lines;
    lines[0].greyed = false;
    lines[2].greyed = false;
    const GeoResultPtr category = FillCategoryLine(*data, selection, 0, 1, false);
    // Follows the category line because it takes the category found there as input.
    const GeoResultPtr subcategory = FillSubcategoryLine(*data, selection, category, 1, 0);
    // A chosen POI completes the input: focus goes to OK and the method leaves before the focus
    // rules below, which would move it back to a line.
    if (selection && selection->GetKind() == kPoi) {
        ShowWithIcon(lines[2], kPoi, selection, FieldText(kPoi));
        data->noResults = false;
        SetFocus(*data, SearchDialogData::kFocusOk);
        data->ClearFirstThreeFlags();
        data->buttonState = SearchDialogData::kOkUsable;
        return true;
    }
    if (subcategory) {
        SetFocus(*data, SearchDialogData::kFocusLine2);
    } else if (category) {
        SetFocus(*data, lines[1].greyed ? SearchDialogData::kFocusLine2 : SearchDialogData::kFocusLine1);
    } else {
        SetFocus(*data, SearchDialogData::kFocusLine0);
    }
    return true;
}
