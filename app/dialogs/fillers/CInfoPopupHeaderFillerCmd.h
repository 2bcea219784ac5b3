#pragma once
// Loads the info popup's header entries into its cyclic control and, once the popup lists
// search results, swaps its close button for the cancel and select buttons. Re-run by the
// current search as its results come in.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CNavHorizontalCyclicControl;

class CInfoPopupHeaderFillerCmd : public CBaseFillerCmd {
public:
    static constexpr int32_t kPopupId = 304;
    static constexpr int32_t kCyclicControlId = 338;
    static constexpr int32_t kRightArrowId = 384;
    static constexpr int32_t kCloseButtonId = 386;
    static constexpr int32_t kCancelButtonId = 3;
    static constexpr int32_t kSelectButtonId = 385;
    // The entries' kind for search results, and the kind whose first key is 0.
    static constexpr int32_t kSearchResultsKind = 2;
    static constexpr int32_t kRoutePlanKind = 6;

    CInfoPopupHeaderFillerCmd(int32_t mode, int32_t objectId, std::unique_ptr<CFormatter> formatter);

    void Do() override;

    int32_t GetMode() const { return mode_; }
    int32_t GetSearchResultCount() const { return searchResultEntries_; }

private:
    void Fill();
    // The close button goes, cancel and select are shown; any of them missing fails.
    static void AdaptButtons();

    int32_t mode_;
    // Found again at every run.
    CNavHorizontalCyclicControl* cyclic_ = nullptr;
    int32_t searchResultEntries_ = 0;
};
