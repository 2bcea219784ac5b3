#include "app/formatters/search/SearchListFormatters.h"

#include <cwctype>
#include <type_traits>

#include "app/formatters/search/RequestKinds.h"
#include "app/formatters/search/SearchComponent.h"
#include "app/formatters/search/ChainAncestors.h"
#include "app/formatters/target/PoiIcon.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/strings/CGUIString.h"

namespace {

// Maps of this kind show a federal state with its abbreviation.
constexpr int kAbbreviatingMapKind = 1;

// The row of the result behind the request's id, from its chain (or, for a fill that takes
// the result itself, from the result).
template <class FillRow>
bool FillResultRow(SearchListRow& row, FillRow&& fill) {
    const GeoResultPtr result = UsableResult(row.id);
    if (!result) return false;
    if constexpr (std::is_invocable_v<FillRow, SearchListRow&, const GeoResultPtr&>) {
        return fill(row, result);
    } else {
        return fill(row, ChainAncestors(result));
    }
}

int CurrentMapKind() {
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    return controller ? controller->Core().GetMapKind() : 0;
}

std::wstring UpperCase(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return text;
}

// One line: the result's own name.
bool FillNameRow(SearchListRow& row) {
    return FillResultRow(row, [](SearchListRow& out, const GeoResultPtr& result) {
        out.firstLine.SetWide(result->GetName());
        return true;
    });
}

}  // namespace

CCityListFormatter::CCityListFormatter() : usesFederalStates_(CurrentSearchComponent().UsesFederalStates()) {}

bool CCityListFormatter::GetData(FormatterRecord& record) {
    using namespace request_kinds;
    auto& row = dynamic_cast<SearchListRow&>(record);
    return FetchRequestRow(row, [this](SearchListRow& filled) {
        return FillResultRow(filled, [this](SearchListRow& out, const ChainAncestors& chain) {
            GeoResult* state = usesFederalStates_ ? chain.Find(kFederalState) : nullptr;
            const wchar_t* first = nullptr;
            const wchar_t* second = nullptr;
            if (GeoResult* place = chain.Find(kPlace)) {
                first = place->GetName();
                second = place->GetPostalCode();
            } else {
                GeoResult* code = chain.FindFirst({kCity, kPostalCodeArea});
                if (code == nullptr) return false;
                first = code->GetPostalCode();
                second = code->GetName();
            }
            // Straight from the results' texts into the row's lines: a row is made for every
            // result that arrives.
            out.firstLine.SetWide(first);
            if (state != nullptr) {
                const std::wstring withState = (second != nullptr ? second : L"") + (L" " + NameOf(state));
                out.secondLine.SetWide(withState.c_str());
            } else {
                out.secondLine.SetWide(second);
            }
            return true;
        });
    });
}

bool CCountryListFormatter::GetData(FormatterRecord& record) {
    using namespace request_kinds;
    auto& row = dynamic_cast<SearchListRow&>(record);
    return FetchRequestRow(row, [](SearchListRow& filled) {
        return FillResultRow(filled, [](SearchListRow& out, const ChainAncestors& chain) {
            GeoResult* country = chain.Find(kCountry);
            if (country == nullptr) return false;
            GeoResult* state = chain.Find(kFederalState);
            if (state == nullptr) {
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
    using namespace request_kinds;
    auto& row = dynamic_cast<SearchListRow&>(record);
    return FetchRequestRow(row, [](SearchListRow& filled) {
        return FillResultRow(filled, [](SearchListRow& out, const ChainAncestors& chain) {
            GeoResult* street = chain.Find(GeoResult::kStreet);
            if (street == nullptr) return false;
            out.firstLine.SetWide(street->GetName());
            // The street's place lies above it, so the chain's is the street's.
            std::wstring place;
            if (PlaceLine(chain, place)) out.secondLine.SetWide(place.c_str());
            return true;
        });
    });
}

bool CPlaceEntryListFormatter::GetData(FormatterRecord& record) {
    using namespace request_kinds;
    auto& row = dynamic_cast<SearchListRow&>(record);
    return FetchRequestRow(row, [](SearchListRow& filled) {
        return FillResultRow(filled, [](SearchListRow& out, const ChainAncestors& chain) {
            GeoResult* entry = chain.Find(kPlaceEntry);
            GeoResult* part = chain.Find(kPlaceEntryPart);
            std::wstring first;
            if (entry != nullptr && entry->GetName() != nullptr) first = NameOf(entry) + L" ";
            if (part != nullptr && CurrentSearchComponent().GetFlag5()) {
                first += NameOf(part);
                std::wstring place;
                if (PlaceLine(chain, place)) out.secondLine = WStringToGUIString(place);
            }
            out.firstLine = WStringToGUIString(first);
            return entry != nullptr || part != nullptr;
        });
    });
}

bool CPoiSubCategoryFormatter::GetData(FormatterRecord& record) {
    using namespace request_kinds;
    auto& row = dynamic_cast<SearchListRow&>(record);
    return FetchRequestRow(row, [](SearchListRow& filled) {
        return FillResultRow(filled, [](SearchListRow& out, const GeoResultPtr& result) {
            const GeoResultPtr subcategory = GeoResult::FindAncestor(result, kPoiSubcategory);
            if (!subcategory) return false;
            out.firstLine = CGUIString(subcategory->GetName());
            out.iconId = static_cast<uint32_t>(GetPoiIconID(kPoiSubcategory, subcategory, L""));
            return true;
        });
    });
}

bool CNameTreeListFormatter::GetData(FormatterRecord& record) {
    return FetchRequestRow(dynamic_cast<SearchListRow&>(record), &FillNameRow);
}

bool CHouseNumberListFormatter::GetData(FormatterRecord& record) {
    return FetchRequestRow(dynamic_cast<SearchListRow&>(record), &FillNameRow);
}

bool CCrossingListFormatter::GetData(FormatterRecord& record) {
    return FetchRequestRow(dynamic_cast<SearchListRow&>(record), &FillNameRow);
}
