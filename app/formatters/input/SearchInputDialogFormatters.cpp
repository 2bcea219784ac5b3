/*
 * Fills the dialog record while an address, place entry or POI search runs. Each method opens the
 * dialog, which yields the selection and the search type, and then switches on the type to choose
 * the line that takes input and the earlier lines to show as usable. The same type number can mean
 * a different line in each method, so the switches can't be shared. The house-number lines also
 * depend on SearchInputState, which the target formatters write.
 */
#include "app/formatters/input/CAddressInputFormatter.h"
#include "app/formatters/input/CPlaceEntryInputFormatter.h"
#include "app/formatters/input/CPoiInputFormatter.h"

#include "app/formatters/input/ResultKinds.h"
#include "app/formatters/input/SearchInputState.h"
#include "engine/routing/nearby/GeoResult.h"
#include "app/search/ISearchRequest.h"

namespace {

constexpr int kInputNoType = -1;

// The line takes input, but stays greyed while the place has no house numbers.
void TakeLineHouseNumberInput(SearchDialogLine& line) {
    // Input and greying are set apart here because TakeInput would clear the greyed flag in every
    // case.
    line.inputActive = true;
    line.greyed = SearchInputState::Instance().NoHouseNumbers();
}

}  // namespace

bool CAddressInputFormatter::GetData(FormatterRecord& record) {
    using namespace input_kind;
    GeoResultPtr selection;
    int type = kInputNoType;
    SearchDialogData* data =
        OpenHeadedSearchDialog(record, selection, type, HeadingRule{.countryNameNeedsHeading = true}, true);
    if (data == nullptr) return false;
    auto& lines = data->lines;
    // Set before the switch, so it holds for every type, including those that leave these two
    // lines alone.
    lines[2].minInputLength = SearchDialogLine::kNoListByTyping;
    lines[3].minInputLength = SearchDialogLine::kNoListByTyping;
    const auto placeText = [&] { lines[0].text = PlaceText(nullptr, nullptr); };
    const auto streetText = [&] {
        lines[1].text = FieldText(kStreetElement);
        // The street element comes first and the street is only the fallback, so the line is empty
        // only when both are.
        if (lines[1].text.IsEmpty()) lines[1].text = FieldText(kStreet);
    };
    switch (type) {
        case 0:
            lines[SearchDialogData::kCountryLine].TakeInput();
            break;
        case 1:
        case 2:
            lines[0].TakeInput();
            break;
        case 3:
            lines[0].greyed = false;
            lines[1].TakeInput();
            placeText();
            break;
        case 4:
            lines[0].greyed = lines[1].greyed = lines[3].greyed = false;
            TakeLineHouseNumberInput(lines[2]);
            placeText();
            streetText();
            break;
        case 7:
            lines[0].greyed = lines[1].greyed = false;
            lines[2].greyed = SearchInputState::Instance().NoHouseNumbers();
            lines[3].TakeInput();
            placeText();
            streetText();
            break;
        default:
            // An unknown type is no failure: the record stays as opened, without a line taking
            // input from here, and the method returns true.
            break;
    }
    return true;
}

bool CPlaceEntryInputFormatter::GetData(FormatterRecord& record) {
    using namespace input_kind;
    GeoResultPtr selection;
    int type = kInputNoType;
    SearchDialogData* data =
        OpenHeadedSearchDialog(record, selection, type, HeadingRule{.upperCaseState = false}, true);
    if (data == nullptr) return false;
    auto& lines = data->lines;
    lines[2].minInputLength = SearchDialogLine::kNoListByTyping;
    lines[3].minInputLength = SearchDialogLine::kNoListByTyping;
    const bool noHouseNumbers = SearchInputState::Instance().NoHouseNumbers();
    switch (type) {
        case 0:
            lines[SearchDialogData::kCountryLine].TakeInput();
            break;
        case 1:
            // The place is asked for last in this type, so the three lines above it show what was
            // entered before, with house number and crossing taken from the selection's ancestors.
            lines[0].greyed = false;
            lines[1].greyed = noHouseNumbers;
            lines[2].greyed = false;
            lines[3].TakeInput();
            lines[0].text = FieldText(kStreet);
            lines[1].text = AncestorFieldText(kHouseNumberEntry, selection);
            lines[2].text = AncestorFieldText(kCrossing, selection);
            break;
        case 3:
            lines[0].TakeInput();
            break;
        case 4:
        case 5:
            lines[0].greyed = false;
            TakeLineHouseNumberInput(lines[1]);
            lines[0].text = FieldText(kStreet);
            // The place is shown, but the greyed flag of its line is not touched. Only type 1,
            // where this line takes the input, clears it.
            lines[3].text = AncestorFieldText(kPlace, selection);
            break;
        case 7:
            lines[0].greyed = false;
            lines[1].greyed = noHouseNumbers;
            lines[2].TakeInput();
            lines[0].text = FieldText(kStreet);
            lines[3].text = AncestorFieldText(kPlace, selection);
            break;
        default:
            break;
    }
    return true;
}

bool CPoiInputFormatter::GetData(FormatterRecord& record) {
    using namespace input_kind;
    GeoResultPtr selection;
    int type = kInputNoType;
    SearchDialogData* data = OpenSearchDialog(record, selection, type, true);
    if (data == nullptr) return false;
    // This dialog is opened without a heading rule, so the heading is set here. If no scope is
    // found, it stays as opened.
    if (const GeoResultPtr scope = PoiSearchScope(selection)) data->heading = AreaText(scope, true);
    auto& lines = data->lines;
    switch (type) {
        case 9:
            lines[0].TakeInput();
            data->noResults = true;
            break;
        case 10: {
            lines[1].TakeInput();
            data->noResults = true;
            const CGUIString category = FieldText(kPoiCategory);
            if (!category.IsEmpty()) {
                lines[0].text = category;
                lines[0].greyed = false;
            }
            break;
        }
        case 13: {
            lines[2].TakeInput();
            const CGUIString category = FieldText(kPoiCategory);
            const CGUIString subcategory = FieldText(kPoiSubcategory);
            if (!category.IsEmpty()) {
                lines[0].text = category;
                lines[0].greyed = false;
            }
            lines[1].text = subcategory.IsEmpty() ? category : subcategory;
            lines[1].greyed = subcategory.IsEmpty();
            break;
        }
        default:
            break;
    }
    return true;
}
