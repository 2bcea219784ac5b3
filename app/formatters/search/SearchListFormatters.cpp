#include "app/formatters/search/SearchListFormatters.h"

#include <cwctype>

#include "app/formatters/search/RequestKinds.h"
#include "app/formatters/search/SearchComponent.h"
#include "app/formatters/search/SearchRowTexts.h"
#include "app/formatters/target/PoiIcon.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/strings/CGUIString.h"

namespace {

using namespace request_kinds;

// Maps of this kind show a federal state with its abbreviation.
constexpr int kAbbreviatingMapKind = 1;

// The row of the result behind the request's id.
template <class FillRow>
bool FillResultRow(SearchListRow& row, FillRow&& fill) {
    const GeoResultPtr result = UsableResult(row.id);
    return result && fill(row, result);
}

int CurrentMapKind() {
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    return controller ? controller->Core().GetMapKind() : 0;
}

std::wstring UpperCase(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return text;
}

}  // namespace

CCityListFormatter::CCityListFormatter() : usesFederalStates_(CurrentSearchComponent().UsesFederalStates()) {}

bool CCityListFormatter::GetData(FormatterRecord& record) {
    auto& row = dynamic_cast<SearchListRow&>(record);
    return FetchRequestRow(row, [this](SearchListRow& filled) {
        return FillResultRow(filled, [this](SearchListRow& out, const GeoResultPtr& result) {
            const GeoResultPtr state = usesFederalStates_ ? GeoResult::FindAncestor(result, kFederalState) : nullptr;
            std::wstring first;
            std::wstring second;
            if (const GeoResultPtr place = GeoResult::FindAncestor(result, kPlace)) {
                first = NameOf(place);
                second = PostalCodeOf(place);
            } else {
                GeoResultPtr code = GeoResult::FindAncestor(result, kCity);
                if (!code) code = GeoResult::FindAncestor(result, kPostalCodeArea);
                if (!code) return false;
                first = PostalCodeOf(code);
                second = NameOf(code);
            }
            if (state) second += L" " + NameOf(state);
            out.firstLine = WStringToGUIString(first);
            out.secondLine = WStringToGUIString(second);
            return true;
        });
    });
}

bool CCountryListFormatter::GetData(FormatterRecord& record) {
    auto& row = dynamic_cast<SearchListRow&>(record);
    return FetchRequestRow(row, [](SearchListRow& filled) {
        return FillResultRow(filled, [](SearchListRow& out, const GeoResultPtr& result) {
            const GeoResultPtr country = GeoResult::FindAncestor(result, kCountry);
            if (!country) return false;
            const GeoResultPtr state = GeoResult::FindAncestor(result, kFederalState);
            if (!state) {
                out.firstLine = WStringToGUIString(NameOf(country));
                return true;
            }
            std::wstring first = NameOf(state);
            std::wstring abbreviation;
            ResultAttributes* attributes = state->GetAttributes();
            if (CurrentMapKind() == kAbbreviatingMapKind && attributes != nullptr &&
                attributes->GetText(ResultAttributes::kLocalStateName, abbreviation)) {
                first += L" (" + UpperCase(abbreviation) + L")";
            }
            out.firstLine = WStringToGUIString(first);
            out.secondLine = WStringToGUIString(NameOf(country));
            return true;
        });
    });
}

bool CStreetListFormatter::GetData(FormatterRecord& record) {
    auto& row = dynamic_cast<SearchListRow&>(record);
    return FetchRequestRow(row, [](SearchListRow& filled) {
        return FillResultRow(filled, [](SearchListRow& out, const GeoResultPtr& result) {
            const GeoResultPtr street = GeoResult::FindAncestor(result, kStreet);
            if (!street) return false;
            out.firstLine = WStringToGUIString(NameOf(street));
            std::wstring place;
            if (PlaceLine(street, place)) out.secondLine = WStringToGUIString(place);
            return true;
        });
    });
}

bool CPlaceEntryListFormatter::GetData(FormatterRecord& record) {
    auto& row = dynamic_cast<SearchListRow&>(record);
    return FetchRequestRow(row, [](SearchListRow& filled) {
        return FillResultRow(filled, [](SearchListRow& out, const GeoResultPtr& result) {
            const GeoResultPtr entry = GeoResult::FindAncestor(result, kPlaceEntry);
            const GeoResultPtr part = GeoResult::FindAncestor(result, kPlaceEntryPart);
            std::wstring first;
            if (entry && entry->GetName() != nullptr) first = NameOf(entry) + L" ";
            if (part && CurrentSearchComponent().GetFlag5()) {
                first += NameOf(part);
                std::wstring place;
                if (PlaceLine(result, place)) out.secondLine = WStringToGUIString(place);
            }
            out.firstLine = WStringToGUIString(first);
            return entry || part;
        });
    });
}

bool CPoiSubCategoryFormatter::GetData(FormatterRecord& record) {
    auto& row = dynamic_cast<SearchListRow&>(record);
    return FetchRequestRow(row, [](SearchListRow& filled) {
        return FillResultRow(filled, [](SearchListRow& out, const GeoResultPtr& result) {
            const GeoResultPtr subcategory = GeoResult::FindAncestor(result, kPoiSubcategory);
            if (!subcategory) return false;
            out.firstLine = WStringToGUIString(NameOf(subcategory));
            out.iconId = static_cast<uint32_t>(GetPoiIconID(kPoiSubcategory, subcategory, L""));
            return true;
        });
    });
}
