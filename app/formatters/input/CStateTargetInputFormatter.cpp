/*
 * Fills the target dialog for a search that starts from a federal state. After the reset it
 * insists on a state in the scope, then opens lines and places the focus by the kind of the
 * selection. Focus writes override one another, so the last one before a return counts.
 */
#include "app/formatters/input/CStateTargetInputFormatter.h"

#include "app/formatters/input/InputMessages.h"
#include "app/formatters/input/ResultKinds.h"
#include "app/formatters/input/SearchInputServices.h"
#include "app/formatters/input/SearchInputState.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"

bool CStateTargetInputFormatter::GetData(FormatterRecord& record) {
    using namespace input_kind;
    SearchDialogData* data = DialogData(record);
    if (data == nullptr) return false;
    const GeoResultPtr selection = Selection();
    data->Reset();
    // The value is not needed here, but the flag is still cleared, and before the first return
    // that follows.
    static_cast<void>(TakeFirstCall());
    auto& lines = data->lines;
    lines[2].minInputLength = SearchDialogLine::kNoListByTyping;
    lines[3].minInputLength = SearchDialogLine::kNoListByTyping;
    lines[SearchDialogData::kCountryLine].greyed = false;
    const GeoResultPtr scope = Scope(selection);
    // The scope is tested, not the selection, so a state held only by the country context is
    // enough to go on.
    if (!GeoResult::FindAncestor(scope, kFederalState)) {
        data->regionMissing = true;
        SetFocus(*data, SearchDialogData::kFocusCountryLine);
        // The missing state is reported in the record each time, while the message box depends on
        // the answer of CountMissingState.
        if (SearchInputState::Instance().CountMissingState()) QueueInputMessage(kMissingStateText, 1, nullptr);
        return true;
    }
    data->noResults = false;
    lines[0].greyed = false;
    FillHeading(*data, scope, HeadingRule{.upperCaseState = false});

    // The -1 spares a null selection the GetKind call; the street branch below can use the
    // selection because its kind came from it.
    const int kind = selection ? selection->GetKind() : -1;
    if (kind == kFederalState) {
        SetFocus(*data, SearchDialogData::kFocusLine0);
        return true;
    }
    const bool entries = CurrentSearchInputServices().HasPlaceEntries(selection);
    if (entries) lines[1].greyed = false;
    SearchInputState::Instance().SetNoHouseNumbers(!entries);
    lines[2].greyed = false;
    lines[3].greyed = false;
    // The house number line takes the focus only if it was opened above; otherwise the crossing
    // line does.
    SetFocus(*data, lines[1].greyed ? SearchDialogData::kFocusLine2 : SearchDialogData::kFocusLine1);
    lines[0].text = FieldText(kStreet);
    const bool inPlace = static_cast<bool>(GeoResult::FindAncestor(selection, kPlace));
    if (inPlace) lines[3].text = FieldText(kPlace);
    if (kind == kStreet) {
        int32_t single = 0;
        ResultAttributes* attributes = selection->GetAttributes();
        // The street counts as a finished target only if the attribute can be read and equals 1;
        // single starts at 0, so a failed read leaves OK alone.
        if (attributes != nullptr && attributes->GetInt(ResultAttributes::kSingleElement, single) && single == 1) {
            data->buttonState = SearchDialogData::kOkHighlighted;
            data->ClearFirstThreeFlags();
        }
        return true;
    }
    SetFocus(*data, SearchDialogData::kFocusLine3);
    // With neither place nor city known, the limit set at the top is lifted for the place line.
    if (!inPlace && !GeoResult::FindAncestor(selection, kCity)) lines[3].minInputLength = 0;
    const auto finish = [&] {
        data->buttonState = SearchDialogData::kOkUsable;
        SetFocus(*data, SearchDialogData::kFocusOk);
        data->ClearFirstThreeFlags();
    };
    if (kind == kCrossing) {
        lines[2].text = FieldText(kCrossing);
        lines[3].text = FieldText(kPlace);
        finish();
        return true;
    }
    if (kind == kHouseNumber || kind == kHouseNumberEntry) {
        lines[1].text = FieldText(kind);
        lines[3].text = FieldText(kPlace);
        if (kind == kHouseNumberEntry) finish();
        return true;
    }
    // The record has already been changed when false is returned.
    return false;
}
