#pragma once
// Browsing POIs by category through up to three list boxes in turn: the categories (level
// 1), the subcategories of the chosen one (2) and the POIs (3). Each list box's callback
// selects the chosen entry and queues the browse command, which opens the next list box:
// one level deeper after a choice, one level back after the abort button, and leaves the
// browse by a dialog switch at either end.
#include <cstdint>

#include "app/formatters/input/CSearchResultCallbackCmd.h"

class CZorvatPoiBrowseCmd final : public CGUICommand {
public:
    static constexpr int32_t kCategories = 1;
    static constexpr int32_t kSubcategories = 2;
    static constexpr int32_t kPois = 3;

    CZorvatPoiBrowseCmd(int32_t level, bool chosen) : CGUICommand(0), level_(level), chosen_(chosen) {}
    void Do() override;

    int32_t GetLevel() const { return level_; }
    bool IsChosen() const { return chosen_; }
    // The list box of the level, queued.
    static void OpenList(int32_t level);

private:
    int32_t level_;
    bool chosen_;
};

// The callback of a browse list box: a chosen entry becomes the selected result; then the
// browse goes on and the list's search is taken away. A chosen entry without id only ends it.
class CPoiListChoiceCmd final : public CSearchResultCallbackCmd {
public:
    explicit CPoiListChoiceCmd(int32_t level) : level_(level) {}
    void Do() override;

    int32_t GetLevel() const { return level_; }

private:
    int32_t level_;
};
