/*
 * Turns the selected search result, the running search and the map's POI data into the texts, grey
 * states, icons and focus of a SearchDialogData. An opening helper prepares the record and picks a
 * scope, and FillHeading builds the heading and country line from it. Two pieces of outside state
 * are shared: the search manager's selection and the controller's country context, which wins over
 * the selection wherever Scope is used. Field texts pass through the virtual GetFieldText, so an
 * override also changes what the helpers show.
 */
#include "app/formatters/input/CSearchInputFormatter.h"

#include <string>

#include "app/formatters/input/ResultKinds.h"
#include "app/formatters/input/SearchInputServices.h"
#include "app/formatters/search/SearchComponent.h"
#include "app/formatters/search/SearchServices.h"
#include "app/formatters/target/PoiIcon.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/sfs/SfsPath.h"
#include "app/search/ISearchRequest.h"
#include "app/search/SearchManager.h"

namespace {

// The controller as it is; a formatter never makes one.
CountedPtr<CNavAppController> InputFormatterController() {
    return CNavAppController::HasInstance() ? CNavAppController::GetInstance() : nullptr;
}

// A null result, or one without attributes, gives an empty string, so callers can pass the answer
// of FindAncestor unchecked.
std::wstring ResultAttributeText(const GeoResultPtr& result, int32_t key) {
    std::wstring text;
    ResultAttributes* attributes = result ? result->GetAttributes() : nullptr;
    if (attributes != nullptr) static_cast<void>(attributes->GetText(key, text));
    return text;
}

}  // namespace

GeoResultPtr CSearchInputFormatter::Selection() {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    return manager ? manager->GetSelectedGeoResult() : nullptr;
}

void CSearchInputFormatter::SetSelection(const GeoResultPtr& result) {
    if (const SearchManagerPtr manager = SearchManager::GetInstance()) manager->SetSelectedResult(result);
}

GeoResultPtr CSearchInputFormatter::CountryContext() { return CurrentSearchServices().GetCountryContext(); }

void CSearchInputFormatter::SetCountryContext(const GeoResultPtr& result) {
    if (const CountedPtr<CNavAppController> controller = InputFormatterController()) {
        static_cast<void>(controller->SetCountryFederalState(result));
    }
}

bool CSearchInputFormatter::UsesFederalStates() { return CurrentSearchComponent().UsesFederalStates(); }

SearchRequestPtr CSearchInputFormatter::CurrentSearch() {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    return manager ? manager->GetCurrentSearch() : nullptr;
}

// The text is cleared first, so each early return leaves it empty, and the returned reference is
// the caller's own string. A null argument means "use the selection", not "show nothing": a caller
// holding a null scope gets the selection's text. Without a selection the method ends before the
// country context is asked.
CGUIString& CSearchInputFormatter::GetFieldText(CGUIString& out, int kind, const GeoResultPtr& given) {
    out = CGUIString();
    const bool fromSelection = !given;
    const GeoResultPtr result = fromSelection ? Selection() : given;
    if (!result) return out;
    if (kind == GeoResult::kCountry || kind == GeoResult::kFederalState) {
        GeoResultPtr base = result;
        if (fromSelection) {
            // Only the implicit selection gives way to the context; a result passed in is shown
            // with its own country or state.
            if (GeoResultPtr context = CountryContext()) base = context;
        }
        // When base has no ancestor of this kind, control drops to the last lookup, which searches
        // result instead of base and yields a full name rather than a code.
        if (const GeoResultPtr area = GeoResult::FindAncestor(base, kind)) {
            const int32_t key =
                kind == GeoResult::kCountry ? ResultAttributes::kVehicleCode : ResultAttributes::kLocalStateName;
            out = WStringToGUIString(ResultAttributeText(area, key));
            return out;
        }
    } else if (kind == input_kind::kCity) {
        out = NameOf(GeoResult::FindAncestor(result, input_kind::kCity));
        return out;
    } else if (kind == input_kind::kHouseNumberEntry) {
        const GeoResultPtr number = GeoResult::FindAncestor(result, input_kind::kHouseNumber);
        if (!number) return out;
        std::wstring text = number->Name();
        // With number "12" and a selected entry named "b", the text becomes "12 b"; without the
        // setting it stays "12".
        if (CurrentSearchInputServices().HouseNumberWithName()) text += L" " + result->Name();
        out = WStringToGUIString(text);
        return out;
    }
    out = NameOf(GeoResult::FindAncestor(result, kind));
    return out;
}

// The argument only decides whether there is a text; the text itself is read from the search
// manager's selection, so the two must be the same result.
CGUIString CSearchInputFormatter::AncestorFieldText(int kind, const GeoResultPtr& selection) {
    return GeoResult::FindAncestor(selection, kind) ? FieldText(kind) : CGUIString();
}

CGUIString CSearchInputFormatter::PlaceText(const GeoResultPtr& selection, const GeoResultPtr& codeHolder) {
    using input_kind::kPlace;
    CGUIString text;
    // FieldText asks the country context first, so this compares the code holder with the country
    // the dialog shows. If the holder's code is "D" and the dialog's is "A", a selected place is
    // skipped and the city is used. Selections of other kinds skip the comparison.
    if (!selection || selection->GetKind() != kPlace ||
        WStringToGUIString(ResultAttributeText(codeHolder, ResultAttributes::kVehicleCode)) ==
            FieldText(GeoResult::kCountry)) {
        text = FieldText(kPlace);
    }
    if (text.IsEmpty()) text = FieldText(input_kind::kCity);
    return text;
}

CGUIString CSearchInputFormatter::NameOf(const GeoResultPtr& result) {
    return result ? WStringToGUIString(result->Name()) : CGUIString();
}

// On a null return, selection and type keep their old values, so test the pointer before using
// them. There is no Reset here: apart from the country line's grey state, the lines stay as the
// record brought them.
SearchDialogData* CSearchInputFormatter::OpenSearchDialog(FormatterRecord& record, GeoResultPtr& selection, int& type,
                                                          bool countryLineGreyed) {
    SearchDialogData* data = DialogData(record);
    const SearchRequestPtr search = CurrentSearch();
    if (data == nullptr || !search) return nullptr;
    selection = Selection();
    data->focus = SearchDialogData::kKeepFocus;
    data->noResults = search->GetResultCount() == 0;
    data->flags = {true, true, true, true};
    data->regionMissing = false;
    data->lines[SearchDialogData::kCountryLine].greyed = countryLineGreyed;
    type = search->GetRequestKind();
    return data;
}

// The record is returned even when the heading is left out, so a non-null answer does not mean
// that the heading was written.
SearchDialogData* CSearchInputFormatter::OpenHeadedSearchDialog(FormatterRecord& record, GeoResultPtr& selection,
                                                                int& type, HeadingRule rule,
                                                                bool headingNeedsSelection) {
    constexpr int kPostalCodeSearch = 2;
    SearchDialogData* data = OpenSearchDialog(record, selection, type, false);
    if (data == nullptr || type == -1 || (headingNeedsSelection && !selection)) return data;
    // Overwrites the caller's stateAllowed in the local copy of the rule. A search of type 2 still
    // gets a heading, but from the country instead of the federal state.
    rule.stateAllowed = type != kPostalCodeSearch;
    FillHeading(*data, Scope(selection), rule);
    return data;
}

bool CSearchInputFormatter::OpenSelectionDialog(SearchDialogData& data, GeoResultPtr& selection) {
    data.lines[SearchDialogData::kCountryLine].greyed = false;
    if (!EnsureCountry(data, selection)) return false;
    data.lines[0].greyed = false;
    FillHeading(data, Scope(selection), HeadingRule{});
    return true;
}

GeoResultPtr CSearchInputFormatter::Scope(const GeoResultPtr& selection) {
    GeoResultPtr context = CountryContext();
    return context ? context : selection;
}

// A missing search manager also leads to the GPS branch. There a missing position or target gives
// null, which callers have to expect.
GeoResultPtr CSearchInputFormatter::PoiSearchScope(const GeoResultPtr& selection) {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    if (manager && manager->GetUseSearchCentre() != 0) return Scope(selection);
    const quor::IntfPtr<IGPSPosition> position = CurrentSearchServices().GetCurrentPosition();
    if (!position) return nullptr;
    ITargetPtr target;
    position->GetTarget(target);
    return target ? target->GetSearchResult(false) : nullptr;
}

// Null has three causes: the search does not allow a state, the map has none, or the scope lies in
// none. AreaText and FillHeading treat them alike and fall back to the country.
GeoResultPtr CSearchInputFormatter::StateOf(const GeoResultPtr& scope, bool stateAllowed) {
    return stateAllowed && UsesFederalStates() ? GeoResult::FindAncestor(scope, GeoResult::kFederalState) : nullptr;
}

CGUIString CSearchInputFormatter::AreaText(const GeoResultPtr& scope, bool stateAllowed) {
    return FieldText(StateOf(scope, stateAllowed) ? GeoResult::kFederalState : GeoResult::kCountry, scope);
}

// A state named "Bavaria" with the abbreviation "By" gives the heading "BY" and the country line
// "Bavaria - BY"; without upperCaseState both keep "By". Run it once on a reset record: without a
// state, text already in the country line is kept and the suffix is appended to it.
void CSearchInputFormatter::FillHeading(SearchDialogData& data, const GeoResultPtr& scope, const HeadingRule& rule) {
    SearchDialogLine& countryLine = data.lines[SearchDialogData::kCountryLine];
    const GeoResultPtr state = StateOf(scope, rule.stateAllowed);
    if (state) {
        data.heading = FieldText(GeoResult::kFederalState, scope);
        if (rule.upperCaseState) {
            data.heading = WStringToGUIString(SfsUpperCase(GUIStringToWString(data.heading)));
        }
        countryLine.text = NameOf(state);
    } else {
        data.heading = FieldText(GeoResult::kCountry, scope);
    }
    // Also steps in when the state's name is empty. With countryNameNeedsHeading and an empty
    // heading the name is withheld, and a line that was empty ends up as just " - ".
    if (countryLine.text.IsEmpty() && scope && !(rule.countryNameNeedsHeading && data.heading.IsEmpty())) {
        countryLine.text = NameOf(GeoResult::FindAncestor(scope, GeoResult::kCountry));
    }
    countryLine.text += " - ";
    countryLine.text += data.heading;
}

bool CSearchInputFormatter::EnsureCountry(SearchDialogData& data, GeoResultPtr& selection) {
    if (GeoResult::FindAncestor(selection, GeoResult::kCountry)) return true;
    SearchInputServices& searches = CurrentSearchInputServices();
    // The country is chosen for the user only when the count is exactly 1; with 0 or 2 there is
    // nothing unambiguous to pick, and the dialog asks for it.
    GeoResultPtr country = searches.CountCountries(2) == 1 ? searches.FirstCountry() : nullptr;
    if (!country) {
        data.regionMissing = true;
        SetFocus(data, SearchDialogData::kFocusCountryLine);
        return false;
    }
    // Manager, context and the caller's variable change together, so that later field texts, the
    // scope and the caller's own checks speak of the same country.
    SetSelection(country);
    SetCountryContext(country);
    selection = country;
    return true;
}

void CSearchInputFormatter::ShowWithIcon(SearchDialogLine& line, int kind, const GeoResultPtr& result,
                                         const CGUIString& text) {
    line.text = text;
    line.imageId = GetPoiIconID(kind, result, L"");
}

// Shows a chosen category or, failing that, the first one as a preview. The return value tells
// them apart: it stays null for a preview although the line has text and an icon.
GeoResultPtr CSearchInputFormatter::FillCategoryLine(SearchDialogData& data, const GeoResultPtr& selection, int line,
                                                     int revealLine, bool countBelowSelection) {
    constexpr int kCategory = input_kind::kPoiCategory;
    SearchInputServices& searches = CurrentSearchInputServices();
    SearchDialogLine& target = data.lines[line];
    const GeoResultPtr category = GeoResult::FindAncestor(selection, kCategory);
    if (category) {
        ShowWithIcon(target, kCategory, category, FieldText(kCategory, category));
        const GeoResultPtr& parent = countBelowSelection ? selection : category;
        // This only opens the reveal line and never greys it, so the line must arrive greyed. A
        // negative index skips the count as well as the array access.
        if (revealLine >= 0 && searches.CountSubcategories(parent, 1) >= 1) data.lines[revealLine].greyed = false;
    } else if (const GeoResultPtr first = searches.FirstPoiCategory(selection)) {
        ShowWithIcon(target, kCategory, first, FieldText(kCategory, first));
    } else {
        target.greyed = true;
    }
    return category;
}

// Run this after FillCategoryLine, since the last fallback copies that line's text and icon. As
// there, a previewed entry is shown but null is returned.
GeoResultPtr CSearchInputFormatter::FillSubcategoryLine(SearchDialogData& data, const GeoResultPtr& selection,
                                                        const GeoResultPtr& category, int line, int categoryLine) {
    constexpr int kSubcategory = input_kind::kPoiSubcategory;
    SearchDialogLine& target = data.lines[line];
    const GeoResultPtr subcategory = GeoResult::FindAncestor(selection, kSubcategory);
    if (subcategory) {
        ShowWithIcon(target, kSubcategory, subcategory, FieldText(kSubcategory, subcategory));
    } else if (const GeoResultPtr first = CurrentSearchInputServices().FirstSubcategory(category)) {
        ShowWithIcon(target, kSubcategory, first, FieldText(kSubcategory, first));
    } else {
        target.text = data.lines[categoryLine].text;
        target.imageId = data.lines[categoryLine].imageId;
    }
    return subcategory;
}
