#include "app/formatters/input/CAddressInputFormatter.h"
#include "app/formatters/input/CPlaceEntryInputFormatter.h"
#include "app/formatters/input/CPoiInputFormatter.h"

#include "app/formatters/input/ResultKinds.h"
#include "app/formatters/input/SearchInputState.h"
#include "engine/routing/nearby/GeoResult.h"
#include "search/gui/ISearchRequest.h"

namespace {

constexpr int kInputNoType = -1;
constexpr int kInputPostalCodeSearch = 2;

void TakeLineInput(SearchDialogLine& line) {
    line.inputActive = true;
    line.greyed = false;
}

// The line takes input, but stays greyed while the place has no house numbers.
void TakeLineHouseNumberInput(SearchDialogLine& line) {
    line.inputActive = true;
    line.greyed = SearchInputState::Instance().NoHouseNumbers();
}

}  // namespace

bool CAddressInputFormatter::GetData(FormatterRecord& record) {
    using namespace input_kind;
    GeoResultPtr selection;
    int type = kInputNoType;
    SearchDialogData* data = OpenSearchDialog(record, selection, type, false);
    if (data == nullptr) return false;
    auto& lines = data->lines;
    lines[2].minInputLength = SearchDialogLine::kNoListByTyping;
    lines[3].minInputLength = SearchDialogLine::kNoListByTyping;
    if (selection && type != kInputNoType) {
        FillHeading(*data, Scope(selection),
                    HeadingRule{.stateAllowed = type != kInputPostalCodeSearch, .countryNameNeedsHeading = true});
    }
    const auto placeText = [&] { lines[0].text = PlaceText(nullptr, nullptr); };
    const auto streetText = [&] {
        lines[1].text = FieldText(kStreetElement);
        if (lines[1].text.IsEmpty()) lines[1].text = FieldText(kStreet);
    };
    switch (type) {
        case 0:
            TakeLineInput(lines[SearchDialogData::kCountryLine]);
            break;
        case 1:
        case 2:
            TakeLineInput(lines[0]);
            break;
        case 3:
            lines[0].greyed = false;
            TakeLineInput(lines[1]);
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
            TakeLineInput(lines[3]);
            placeText();
            streetText();
            break;
        default:
            break;
    }
    return true;
}

bool CPlaceEntryInputFormatter::GetData(FormatterRecord& record) {
    using namespace input_kind;
    GeoResultPtr selection;
    int type = kInputNoType;
    SearchDialogData* data = OpenSearchDialog(record, selection, type, false);
    if (data == nullptr) return false;
    auto& lines = data->lines;
    lines[2].minInputLength = SearchDialogLine::kNoListByTyping;
    lines[3].minInputLength = SearchDialogLine::kNoListByTyping;
    if (selection && type != kInputNoType) {
        FillHeading(*data, Scope(selection),
                    HeadingRule{.stateAllowed = type != kInputPostalCodeSearch, .upperCaseState = false});
    }
    const bool noHouseNumbers = SearchInputState::Instance().NoHouseNumbers();
    switch (type) {
        case 0:
            TakeLineInput(lines[SearchDialogData::kCountryLine]);
            break;
        case 1:
            lines[0].greyed = false;
            lines[1].greyed = noHouseNumbers;
            lines[2].greyed = false;
            TakeLineInput(lines[3]);
            lines[0].text = FieldText(kStreet);
            lines[1].text = AncestorFieldText(kHouseNumberEntry, selection);
            lines[2].text = AncestorFieldText(kCrossing, selection);
            break;
        case 3:
            TakeLineInput(lines[0]);
            break;
        case 4:
        case 5:
            lines[0].greyed = false;
            TakeLineHouseNumberInput(lines[1]);
            lines[0].text = FieldText(kStreet);
            lines[3].text = AncestorFieldText(kPlace, selection);
            break;
        case 7:
            lines[0].greyed = false;
            lines[1].greyed = noHouseNumbers;
            TakeLineInput(lines[2]);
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
    if (const GeoResultPtr scope = PoiSearchScope(selection)) data->heading = AreaText(scope, true);
    auto& lines = data->lines;
    switch (type) {
        case 9:
            TakeLineInput(lines[0]);
            data->noResults = true;
            break;
        case 10: {
            TakeLineInput(lines[1]);
            data->noResults = true;
            const CGUIString category = FieldText(kPoiCategory);
            if (!category.IsEmpty()) {
                lines[0].text = category;
                lines[0].greyed = false;
            }
            break;
        }
        case 13: {
            TakeLineInput(lines[2]);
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
