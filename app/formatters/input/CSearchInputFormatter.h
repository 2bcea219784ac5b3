#pragma once
// The base of the search input formatters: two flags for the subclasses (firstCall, true
// until the first GetData has run where the subclass reads it, and setsFocus, without
// which the subclass never writes a focus) and the display text of one level of a search
// result. The subclasses fill a SearchDialogData from the selected result and the current
// search; the helpers below are what they share.
#include <cstdint>

#include "app/formatters/input/SearchDialogData.h"
#include "app/shell/CFormatter.h"
#include "engine/routing/nearby/Forward.h"
#include "foundation/strings/CGUIString.h"
#include "app/search/Forward.h"

class CSearchInputFormatter : public CFormatter {
public:
    CSearchInputFormatter(bool firstCall, bool setsFocus) : firstCall_(firstCall), setsFocus_(setsFocus) {}
    bool GetData(FormatterRecord& record) override = 0;

    // The display text of one level of the result, or of the selected result for null:
    // kind 0 the country's vehicle code and kind 2 the federal state's abbreviation (for
    // the selection the controller's country context is asked first), kind 5 the name of
    // the city, kind 17 the house number (with the entry's own name when the address
    // search says so), any other kind the name of the ancestor of that kind. Empty when
    // there is nothing to show.
    virtual CGUIString& GetFieldText(CGUIString& out, int kind, const GeoResultPtr& result);

    bool IsFirstCall() const { return firstCall_; }
    bool SetsFocus() const { return setsFocus_; }

    // The search manager's selection, as a result; null when there is none.
    static GeoResultPtr Selection();
    static void SetSelection(const GeoResultPtr& result);
    // The controller's country or federal-state element; null when there is none.
    static GeoResultPtr CountryContext();
    static void SetCountryContext(const GeoResultPtr& result);
    // Whether the map's address database is organised in federal states.
    static bool UsesFederalStates();
    // The search manager's current search; null when there is none.
    static SearchRequestPtr CurrentSearch();

protected:
    static SearchDialogData* DialogData(FormatterRecord& record) { return dynamic_cast<SearchDialogData*>(&record); }
    // The old value; firstCall is clear afterwards.
    bool TakeFirstCall() {
        const bool first = firstCall_;
        firstCall_ = false;
        return first;
    }
    void SetFocus(SearchDialogData& data, int32_t focus) const {
        if (setsFocus_) data.focus = focus;
    }
    CGUIString FieldText(int kind, const GeoResultPtr& result = nullptr) {
        CGUIString text;
        return GetFieldText(text, kind, result);
    }
    // The selection's field text of the kind when it has an ancestor of that kind; else
    // empty.
    CGUIString AncestorFieldText(int kind, const GeoResultPtr& selection);
    // The place of the selection: its place (for a selected place only while codeHolder's
    // vehicle code is the dialog's country code), else its city.
    CGUIString PlaceText(const GeoResultPtr& selection, const GeoResultPtr& codeHolder);
    static CGUIString NameOf(const GeoResultPtr& result);
    // The opening of the formatters of a running search: the record, the selection and the
    // search's type, with what they all write first. Null (nothing written) for a record of
    // another kind or without a current search.
    SearchDialogData* OpenSearchDialog(FormatterRecord& record, GeoResultPtr& selection, int& type,
                                       bool countryLineGreyed);
    struct HeadingRule {
        bool stateAllowed = true;   // the search at hand lets the state head the dialog
        bool upperCaseState = true;
        bool countryNameNeedsHeading = false;
    };
    // OpenSearchDialog, then the heading and the country line by the rule, except during a
    // postal-code search, without a search type, and (when the selection is needed)
    // without a selection.
    SearchDialogData* OpenHeadedSearchDialog(FormatterRecord& record, GeoResultPtr& selection, int& type,
                                             HeadingRule rule, bool headingNeedsSelection);
    // The opening of the selection formatters after their reset: a country chosen, line 0
    // shown, the heading and the country line. False when the dialog needs the country
    // first (the record says so).
    bool OpenSelectionDialog(SearchDialogData& data, GeoResultPtr& selection);

    // The heading and the country line of the scope (the country context, else the
    // selection): the federal state's abbreviation and name on a map of federal states,
    // else the country's code; the country line ends in " - " and the heading.
    void FillHeading(SearchDialogData& data, const GeoResultPtr& scope, const HeadingRule& rule);
    // The country context, else the selection.
    static GeoResultPtr Scope(const GeoResultPtr& selection);
    // Where POI searches look: the scope while the search manager works on its reference
    // position, else the result of the target at the current GPS position (null: none).
    static GeoResultPtr PoiSearchScope(const GeoResultPtr& selection);
    // The federal state's abbreviation when it is allowed, the map has federal states and
    // the scope one, else the country's code.
    CGUIString AreaText(const GeoResultPtr& scope, bool stateAllowed);
    static GeoResultPtr StateOf(const GeoResultPtr& scope, bool stateAllowed);
    // Without a country in the selection, a map of a single country selects that country
    // (selection and context) and true; several or none: regionMissing, the focus on the
    // country line and false.
    bool EnsureCountry(SearchDialogData& data, GeoResultPtr& selection);
    // The line's text and POI icon from the result of the kind.
    static void ShowWithIcon(SearchDialogLine& line, int kind, const GeoResultPtr& result, const CGUIString& text);
    // The category line: the selection's POI category, else the map's first one, else
    // greyed. With the selection's own category, the reveal line is shown when the
    // subcategory search (below the selection, or below the category) finds one (-1: no
    // such line). Returns the selection's category, null when it has none.
    GeoResultPtr FillCategoryLine(SearchDialogData& data, const GeoResultPtr& selection, int line, int revealLine,
                                  bool countBelowSelection);
    // The subcategory line: the selection's subcategory, else the first one below the
    // category (the whole map for null), else a copy of the category line. Returns the
    // selection's subcategory, null when it has none.
    GeoResultPtr FillSubcategoryLine(SearchDialogData& data, const GeoResultPtr& selection,
                                     const GeoResultPtr& category, int line, int categoryLine);

private:
    bool firstCall_;
    bool setsFocus_;
};
