#pragma once
// The pick list's answer for an ambiguous address: a chosen entry becomes the selection and
// is committed, after which the search dialog is refilled; a cancelled list gives the
// selection from before the pick back and refills the dialog. Either way the list's search
// is taken out of service. Created in code, it runs once.
#include <cstdint>

#include "app/formatters/input/CSearchResultCallbackCmd.h"
#include "engine/routing/nearby/Forward.h"

class CChoiceListCommitCmd final : public CSearchResultCallbackCmd {
public:
    // The device edition's search dialog, refilled at its step 3.
    static constexpr int32_t kDeviceSearchDialog = 67;
    static constexpr int32_t kDeviceSearchRefillStep = 3;

    // previousSelection: what the pick replaced (null: nothing).
    explicit CChoiceListCommitCmd(GeoResultPtr previousSelection);
    ~CChoiceListCommitCmd() override;

    void Do() override;
    // resultId: the chosen result's id in the result proxy and the search id removed at the
    // end (0: nothing chosen).
    void SetChoice(int32_t resultId, bool confirmed);
    // The list box's report of its entry.
    void SetResult(int32_t resultId, bool chosen) override { SetChoice(resultId, chosen); }

    const GeoResultPtr& GetPreviousSelection() const { return previousSelection_; }

private:
    void Commit();
    void Restore();

    GeoResultPtr previousSelection_;
};
