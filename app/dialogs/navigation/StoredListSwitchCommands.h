#pragma once
// The switches to the stored destinations (dialog 0) and to the stored routes (dialog 10):
// after the exchange the keyboard and the dialog's name list wired to its search.
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CNavSwitchToStoredTargetsDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 0;

    CNavSwitchToStoredTargetsDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                           const int32_t& triggerObjectId);

    // A missing list 140 or object 924 is logged and thrown.
    void Do() override;
    int32_t GetTriggerObjectId() const { return triggerObjectId_; }

private:
    int32_t triggerObjectId_;
};

class CNavSwitchToLoadRouteCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 10;

    CNavSwitchToLoadRouteCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);

    // Throws nothing: a failed switch is logged and the user goes back to the old dialog.
    void Do() override;

private:
    void Wire();
};
