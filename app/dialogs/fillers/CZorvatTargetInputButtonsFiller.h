#pragma once
// Gives a destination menu's address-entry button its switch: to the destination-entry
// wizard (67) or the classic entry dialog (7) as the address input style says, or to the
// map (3) for the button of switch value 20. A new command at every run.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CZorvatTargetInputButtonsFiller : public CBaseFillerCmd {
public:
    static constexpr int32_t kWizardDialog = 67;
    static constexpr int32_t kClassicDialog = 7;
    static constexpr int32_t kMapDialog = 3;

    // The switch value (26, 74, 75 or 20) is also the trigger object of the switch; the
    // alternative object ID is the trigger with the alternative address input order.
    CZorvatTargetInputButtonsFiller(int32_t targetId, std::unique_ptr<CFormatter> formatter, int32_t switchValue,
                                    int32_t alternativeObjectId);

    void Do() override;

    int32_t GetSwitchValue() const { return switchValue_; }
    int32_t GetAlternativeObjectId() const { return alternativeObjectId_; }

private:
    void Fill();

    int32_t switchValue_;
    int32_t alternativeObjectId_;
};
