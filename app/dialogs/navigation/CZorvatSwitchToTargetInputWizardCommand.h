#pragma once
// The device edition's destination-entry wizard (67): the address typed field by field on
// the on-screen keyboard into five input lists, which share the wizard's search filler.
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CZorvatTargetInputDialog;

class CZorvatSwitchToTargetInputWizardCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 67;
    static constexpr int32_t kWizardObject = 894;
    static constexpr int32_t kStepButton = 910;
    static constexpr int32_t kSideButton = 1150;

    CZorvatSwitchToTargetInputWizardCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                            const int32_t& triggerObjectId);
    // A missing wizard or step button is logged and skipped; a keyboard that cannot be
    // loaded is logged and thrown. The wait animation stops on every way out.
    void Do() override;

    int32_t GetTriggerObjectId() const { return triggerObjectId_; }
    int32_t GetOriginDialogId() const { return originDialogId_; }

private:
    void Wire(CZorvatTargetInputDialog& wizard);

    int32_t triggerObjectId_;
    int32_t originDialogId_;
};
