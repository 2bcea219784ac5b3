#pragma once
// The result rows of the destination dialogs' searches, one queued result per GetData:
// cities and postal codes, countries and federal states, streets, place entries and POI
// subcategories. An unknown id, an unusable result or one without the expected ancestor
// ends the filler's loop (false).
#include "app/formatters/base/CListEntryFormatter.h"

class CCityListFormatter : public CListEntryFormatter {
public:
    // Reads once whether the address database uses federal states.
    CCityListFormatter();
    bool GetData(FormatterRecord& record) override;

private:
    bool usesFederalStates_;
};

class CCountryListFormatter : public CListEntryFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

class CStreetListFormatter : public CListEntryFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

class CPlaceEntryListFormatter : public CListEntryFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

class CPoiSubCategoryFormatter : public CListEntryFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

// The address wizard's list boxes: one text row per result, its name.
class CNameTreeListFormatter : public CListEntryFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

class CHouseNumberListFormatter : public CListEntryFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

class CCrossingListFormatter : public CListEntryFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};
