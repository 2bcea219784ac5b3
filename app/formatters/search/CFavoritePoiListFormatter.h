#pragma once
// The quick list of the user's favourite POI categories, at most a given number of rows,
// and whether a search position is known.
#include <cstdint>
#include <vector>

#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

struct FavoritePoiList : FormatterRecord {
    struct Row {
        CGUIString text;
        uint32_t icon = 0;
        int32_t index = 0;  // in the favourite list
    };
    std::vector<Row> rows;
    // Searches use the reference position, or a last GPS position is known.
    bool reference = false;
    // Neither is available.
    bool noPosition = false;
};

class CFavoritePoiListFormatter : public CFormatter {
public:
    explicit CFavoritePoiListFormatter(int32_t maximumRows) : maximumRows_(maximumRows) {}
    // False without favourites (or for another record); the rows are appended.
    bool GetData(FormatterRecord& record) override;

private:
    int32_t maximumRows_;
};
