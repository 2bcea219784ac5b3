#pragma once
// The title of the list of one favourite POI category's POIs: its name and a colon.
#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

struct FavoritePoiTitle : FormatterRecord {
    CGUIString text;
};

class CFavoritePoiTitleFormatter : public CFormatter {
public:
    // False unless the current search is a favourite category's and its favourite exists.
    bool GetData(FormatterRecord& record) override;
};
