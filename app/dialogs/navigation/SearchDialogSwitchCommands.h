#pragma once
// The switches to the search in a city (dialog 1) and in a country (dialog 2): after the
// exchange the keyboard, the dialog's two search fillers, every input list wired to its
// list search command, and the start button labelled and switched as the opening control
// asks.
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CNavSwitchToInACityCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 1;

    CNavSwitchToInACityCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                               const int32_t& triggerObjectId);

    void Do() override;
    int32_t GetTriggerObjectId() const { return triggerObjectId_; }

private:
    int32_t triggerObjectId_;
};

class CNavSwitchToInACountryCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 2;

    CNavSwitchToInACountryCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                  const int32_t& triggerObjectId);

    void Do() override;
    int32_t GetTriggerObjectId() const { return triggerObjectId_; }

private:
    int32_t triggerObjectId_;
};
