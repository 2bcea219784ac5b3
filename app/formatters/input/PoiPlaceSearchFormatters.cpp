/*
 * Fills the dialog record for the POI dialogs, once for a running search and once for a picked
 * result. The search formatters switch on the type that opening the dialog reports, and mark the
 * line taking input and the texts already known. The selection formatters go by the kind of the
 * selected result and also set the focus and the OK button. In all four, false means that there
 * was no record to fill, while an unhandled type or an unopened selection still returns true.
 */
#include "app/formatters/input/PoiPlaceSearchFormatters.h"

#include "app/formatters/input/ResultKinds.h"
#include "engine/routing/nearby/GeoResult.h"

namespace {

void ShowPoiLineText(SearchDialogLine& line, const CGUIString& text) {
    // An empty text leaves the line as it was, so a missing category never makes its line usable.
    if (text.IsEmpty()) return;
    line.text = text;
    line.greyed = false;
}

}  // namespace

bool CPoiInCitySearchFormatter::GetData(FormatterRecord& record) {
    using namespace input_kind;
    GeoResultPtr selection;
    int type = -1;
    SearchDialogData* data = OpenHeadedSearchDialog(record, selection, type, HeadingRule{}, false);
    if (data == nullptr) return false;
    auto& lines = data->lines;
    const auto placeLine = [&] {
        if (selection) ShowPoiLineText(lines[0], PlaceText(nullptr, nullptr));
    };
    switch (type) {
        case 0:
            lines[SearchDialogData::kCountryLine].TakeInput();
            break;
        case 1:
        case 2:
            lines[0].TakeInput();
            break;
        case 9:
            lines[1].TakeInput();
            data->noResults = true;
            placeLine();
            break;
        case 10:
            lines[2].TakeInput();
            data->noResults = true;
            placeLine();
            ShowPoiLineText(lines[1], FieldText(kPoiCategory));
            break;
        case 12: {
            lines[3].TakeInput();
            ShowPoiLineText(lines[0], PlaceText(nullptr, nullptr));
            const CGUIString category = FieldText(kPoiCategory);
            const CGUIString subcategory = FieldText(kPoiSubcategory);
            ShowPoiLineText(lines[1], category);
            // Written directly, because this line also needs a text when there is no subcategory.
            // With category "Food" and no subcategory it shows "Food" greyed; with subcategory
            // "Pizza" it shows "Pizza" usable.
            lines[2].text = subcategory.IsEmpty() ? category : subcategory;
            lines[2].greyed = subcategory.IsEmpty();
            break;
        }
        default:
            break;
    }
    return true;
}

bool CPoiInCountrySearchFormatter::GetData(FormatterRecord& record) {
    using namespace input_kind;
    GeoResultPtr selection;
    int type = -1;
    SearchDialogData* data = OpenHeadedSearchDialog(record, selection, type, HeadingRule{}, false);
    if (data == nullptr) return false;
    auto& lines = data->lines;
    switch (type) {
        case 0:
            lines[SearchDialogData::kCountryLine].TakeInput();
            break;
        case 9:
            lines[0].TakeInput();
            data->noResults = true;
            break;
        case 11:
            lines[1].TakeInput();
            if (selection) ShowPoiLineText(lines[0], FieldText(kPoiCategory));
            break;
        default:
            break;
    }
    return true;
}

bool CPoiInCitySelectionFormatter::GetData(FormatterRecord& record) {
    using namespace input_kind;
    SearchDialogData* data = DialogData(record);
    if (data == nullptr) return false;
    // Taken before the early returns below, so a call that ends in one of them counts as the first
    // call too.
    const bool first = TakeFirstCall();
    GeoResultPtr selection = Selection();
    data->Reset();
    auto& lines = data->lines;
    if (!OpenSelectionDialog(*data, selection)) return true;
    data->noResults = false;
    // The selection is used without a null check from here on, so OpenSelectionDialog must return
    // true only for a real result.
    const int kind = selection->GetKind();
    if (kind == kCountry || kind == kFederalState) {
        SetFocus(*data, SearchDialogData::kFocusLine0);
        return true;
    }
    if (kind == kEndPlace) {
        lines[0].text = FieldText(kEndPlace);
        data->buttonState = SearchDialogData::kOkHighlighted;
        data->ClearFirstThreeFlags();
        SetFocus(*data, first ? SearchDialogData::kFocusLine0 : SearchDialogData::kFocusOk);
        return true;
    }
    // From here on a place is known, so the category line and the POI line open up even before a
    // category is chosen.
    lines[1].greyed = false;
    lines[3].greyed = false;
    lines[0].text = PlaceText(selection, GeoResult::FindAncestor(selection, kCountry));
    // A bare city or place has no category or subcategory to show, so the method ends before the
    // fill calls.
    if (kind == kCity || kind == kPlace) {
        SetFocus(*data, first ? SearchDialogData::kFocusLine0 : SearchDialogData::kFocusLine1);
        return true;
    }
    const GeoResultPtr category = FillCategoryLine(*data, selection, 1, 2, true);
    const GeoResultPtr subcategory = FillSubcategoryLine(*data, selection, category, 2, 1);
    if (kind == kPoi) {
        ShowWithIcon(lines[3], kPoi, selection, FieldText(kPoi));
        data->noResults = false;
        data->ClearFirstThreeFlags();
        data->buttonState = SearchDialogData::kOkUsable;
        SetFocus(*data, SearchDialogData::kFocusOk);
    } else if (subcategory) {
        SetFocus(*data, SearchDialogData::kFocusLine3);
    } else if (category) {
        SetFocus(*data, lines[2].greyed ? SearchDialogData::kFocusLine3 : SearchDialogData::kFocusLine2);
    } else {
        SetFocus(*data, SearchDialogData::kFocusLine1);
    }
    return true;
}

bool CPoiInCountrySelectionFormatter::GetData(FormatterRecord& record) {
    using namespace input_kind;
    SearchDialogData* data = DialogData(record);
    if (data == nullptr) return false;
    // The focus here does not depend on the first call, but the call is still taken as in the city
    // dialog.
    static_cast<void>(TakeFirstCall());
    GeoResultPtr selection = Selection();
    data->Reset();
    auto& lines = data->lines;
    if (!OpenSelectionDialog(*data, selection)) return true;
    lines[1].greyed = false;
    const int kind = selection->GetKind();
    if (kind == kCountry || kind == kFederalState) {
        SetFocus(*data, SearchDialogData::kFocusLine0);
        return true;
    }
    const GeoResultPtr category = FillCategoryLine(*data, selection, 0, -1, true);
    if (kind == kPoi) {
        ShowWithIcon(lines[1], kPoi, selection, FieldText(kPoi));
        // The city dialog clears this for every opened selection; here only a chosen POI does.
        data->noResults = false;
        data->ClearFirstThreeFlags();
        data->buttonState = SearchDialogData::kOkUsable;
        SetFocus(*data, SearchDialogData::kFocusOk);
    } else {
        SetFocus(*data, category ? SearchDialogData::kFocusLine1 : SearchDialogData::kFocusLine0);
    }
    return true;
}
