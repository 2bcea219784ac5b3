#pragma once
// The rows of the current settings page for the settings dialog's filler.
// The record holds its rows by value, so every user destroys them: the row type is complete here.
#include "app/shell/CFormatter.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "foundation/settings/Forward.h"

struct SettingsPageData : FormatterRecord {
    SettingsRowList rows;
    // What the page applied at once when its rows were built.
    bool immediate = false;
    // No page names a parent page to refill: always false.
    bool parentRefilled = false;
    // True once after a page refresh was asked for.
    bool pageChanged = false;
};

// The page part of GetData: the rows, "immediate" and "parent refilled", leaving the
// page-changed flag to the caller. False once the settings store is gone.
bool FillSettingsPageRecord(int pageType, SettingsPageData& data);

class CSettingsPageFormatter : public CFormatter {
public:
    // Page types 1 to 7.
    explicit CSettingsPageFormatter(int pageType) : pageType_(pageType) {}

    // Makes the type's page current unless it is already (keeping its unsaved values),
    // then fills a SettingsPageData from it. False once the settings store is gone.
    bool GetData(FormatterRecord& record) override;
    int GetPageType() const { return pageType_; }

private:
    int pageType_;
};
