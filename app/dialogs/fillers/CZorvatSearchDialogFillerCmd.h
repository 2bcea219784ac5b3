#pragma once
// The device edition's destination entry wizard (dialog object 894): the lists filled as
// in the search dialog, the dialog's step corrected from the record, and the step shown:
// its list alone, in front and focused, the step and selection buttons' commands, the
// house number and crossing toggle (923 with the images 921 and 922).
#include <cstdint>
#include <memory>

#include "app/dialogs/fillers/CSearchDialogFillerCmd.h"

class CZorvatSearchDialogBase;

class CZorvatSearchDialogFillerCmd : public CSearchDialogFillerCmd {
public:
    static constexpr int32_t kStepButton = 910;
    static constexpr int32_t kSelectionButton = 898;
    static constexpr int32_t kToggle = 923;
    static constexpr int32_t kFirstToggleImage = 921;
    static constexpr int32_t kSecondToggleImage = 922;
    static constexpr int32_t kHouseNumberHint = 909;
    // The origin of a wizard opened from the place that goes on with object 1124.
    static constexpr int32_t kOriginNeeding1124 = 11;

    CZorvatSearchDialogFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter,
                                 const SearchDialogFillerIds& ids, int32_t extraObjectId);

    void Do() override;
    void ShowStep(const int32_t& dialogId, bool forced) override;

    int32_t GetExtraObjectId() const { return extraObjectId_; }

private:
    void Fill();
    void CorrectStep(CZorvatSearchDialogBase& dialog, const SearchDialogData& data);

    int32_t extraObjectId_;
    bool step6Flag_ = true;
};
