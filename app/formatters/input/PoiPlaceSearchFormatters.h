#pragma once
// The POI search dialogs in a city and in a country. In the city dialog line 0 is the
// place, line 1 the category, line 2 the subcategory and line 3 the POI; in the country
// dialog line 0 is the category and line 1 the POI; line 4 is the country line of both.
// The search formatters describe the dialog while a search runs, the selection formatters
// after the user picked a result.
#include "app/formatters/input/CSearchInputFormatter.h"

class CPoiInCitySearchFormatter : public CSearchInputFormatter {
public:
    CPoiInCitySearchFormatter() : CSearchInputFormatter(false, true) {}
    // The device dialogs hand their own flags; the search formatters read neither.
    CPoiInCitySearchFormatter(bool firstCall, bool setsFocus) : CSearchInputFormatter(firstCall, setsFocus) {}
    // False without a current search.
    bool GetData(FormatterRecord& record) override;
};

class CPoiInCountrySearchFormatter : public CSearchInputFormatter {
public:
    CPoiInCountrySearchFormatter() : CSearchInputFormatter(false, true) {}
    // The device dialogs hand their own flags; the search formatters read neither.
    CPoiInCountrySearchFormatter(bool firstCall, bool setsFocus) : CSearchInputFormatter(firstCall, setsFocus) {}
    // False without a current search.
    bool GetData(FormatterRecord& record) override;
};

class CPoiInCitySelectionFormatter : public CSearchInputFormatter {
public:
    CPoiInCitySelectionFormatter(bool firstCall, bool setsFocus) : CSearchInputFormatter(firstCall, setsFocus) {}
    bool GetData(FormatterRecord& record) override;
};

class CPoiInCountrySelectionFormatter : public CSearchInputFormatter {
public:
    CPoiInCountrySelectionFormatter(bool firstCall, bool setsFocus) : CSearchInputFormatter(firstCall, setsFocus) {}
    bool GetData(FormatterRecord& record) override;
};
