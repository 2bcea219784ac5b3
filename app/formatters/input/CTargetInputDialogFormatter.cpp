/*
 * Fills the normal target dialog step by step: country, place, street, then house number or
 * crossing. Each stage opens the next lines, fills those already decided and returns once the
 * selection's kind is handled, so the order of the checks matters. Button state and focus move
 * towards OK as the selection gets more precise.
 */
#include "app/formatters/input/CTargetInputDialogFormatter.h"

#include "app/formatters/input/ResultKinds.h"
#include "app/formatters/input/SearchInputServices.h"
#include "app/formatters/input/SearchInputState.h"
#include "engine/routing/nearby/GeoResult.h"

bool CTargetInputDialogFormatter::GetData(FormatterRecord& record) {
    using namespace input_kind;
    SearchDialogData* data = DialogData(record);
    if (data == nullptr) return false;
    GeoResultPtr selection = Selection();
    data->Reset();
    // Taken before any return, so a first call that stops at the missing country still uses up the
    // flag.
    const bool first = TakeFirstCall();
    auto& lines = data->lines;
    lines[2].minInputLength = SearchDialogLine::kNoListByTyping;
    lines[3].minInputLength = SearchDialogLine::kNoListByTyping;
    // Returning true lets the record carry the request for a country. Past this point the
    // selection is used without a null check.
    if (!OpenSelectionDialog(*data, selection)) return true;
    data->noResults = false;

    const int kind = selection->GetKind();
    if (kind == kCountry || kind == kFederalState) {
        SetFocus(*data, SearchDialogData::kFocusLine0);
        return true;
    }
    if (kind == kEndPlace) {
        lines[0].text = FieldText(kEndPlace);
        data->stateFlag = true;
        data->buttonState = SearchDialogData::kOkUsable;
        data->ClearFirstThreeFlags();
        SetFocus(*data, first ? SearchDialogData::kFocusLine0 : SearchDialogData::kFocusOk);
        return true;
    }
    lines[1].greyed = false;
    // The selection's own country supplies the code, so a selected place outside the dialog's
    // country shows its city instead.
    lines[0].text = PlaceText(selection, GeoResult::FindAncestor(selection, kCountry));
    if (kind == kCity || kind == kPlace) {
        data->buttonState = SearchDialogData::kOkHighlighted;
        data->ClearFirstThreeFlags();
        SetFocus(*data, first ? SearchDialogData::kFocusLine0 : SearchDialogData::kFocusLine1);
        return true;
    }
    data->ClearFirstThreeFlags();
    if (kind == kPoi) {
        ShowWithIcon(lines[1], kPoi, selection, FieldText(kPoi));
        data->buttonState = SearchDialogData::kOkUsable;
        SetFocus(*data, SearchDialogData::kFocusOk);
        return true;
    }
    const bool entries = CurrentSearchInputServices().HasPlaceEntries(selection);
    if (entries) lines[2].greyed = false;
    SearchInputState::Instance().SetNoHouseNumbers(!entries);
    lines[3].greyed = false;
    lines[1].text = FieldText(kStreetElement);
    // The street is the fallback when the selection has no named street element.
    if (lines[1].text.IsEmpty()) lines[1].text = FieldText(kStreet);
    if (kind == kStreetElement || kind == kStreet) {
        data->buttonState = SearchDialogData::kOkHighlighted;
        SetFocus(*data, lines[2].greyed ? SearchDialogData::kFocusLine3 : SearchDialogData::kFocusLine2);
        return true;
    }
    // Default for the remaining kinds; it is also in the record when the method ends with false.
    data->buttonState = SearchDialogData::kOkUsable;
    SetFocus(*data, SearchDialogData::kFocusOk);
    if (kind == kHouseNumber || kind == kHouseNumberEntry) {
        lines[2].text = FieldText(kind);
        data->editionFlag = kind == kHouseNumberEntry;
        return true;
    }
    if (kind == kCrossing) {
        lines[3].text = FieldText(kCrossing);
        return true;
    }
    return false;
}
