#pragma once
// The switch to the destination entry dialog (7): after the exchange the keyboard, the
// dialog's own search filler and the result filler, the four input lists and the country
// list wired to their list search commands (the lists in the reordered layout for the
// callers that want the place last), and the start button's switch for the caller.
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CNavComplexList;
class CNavTargetInputDialog;

class CNavSwitchToTargetInputDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 7;
    static constexpr int32_t kDialogObject = 47;
    static constexpr int32_t kStartButton = 504;
    static constexpr int32_t kTargetInputMode = 2;

    CNavSwitchToTargetInputDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                         const int32_t& triggerObjectId);

    void Do() override;
    int32_t GetTriggerObjectId() const { return triggerObjectId_; }

    // The callers whose dialog puts the place list last, and those that wire it at all.
    static bool IsReordered(int32_t trigger);
    static bool WiresList1(int32_t trigger);

private:
    void WireDialog(CNavTargetInputDialog& dialog);
    void SetUpStartButton();

    int32_t triggerObjectId_;
};
