#pragma once
// The nearby (fast-access) menu: the user's favourite POI categories with name, icon and
// their index among the favourites, whether they can be searched (a search position is
// known) and whether the menu's nearby buttons are greyed (none is).
#include <cstdint>
#include <vector>

#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

struct CFastAccessCategory {
    CGUIString name;
    int32_t iconId = 0;
    int32_t categoryId = 0;
};

struct CFastAccessData : FormatterRecord {
    std::vector<CFastAccessCategory> categories;
    uint8_t categoriesEnabled = 0;
    uint8_t nearbyButtonsGreyed = 0;
};

class CFastAccessFormatter final : public CFormatter {
public:
    explicit CFastAccessFormatter(int32_t categoryCount) : categoryCount_(categoryCount) {}
    // At most the category count, appended; false without favourites (or for another record).
    bool GetData(FormatterRecord& record) override;

private:
    int32_t categoryCount_;
};
