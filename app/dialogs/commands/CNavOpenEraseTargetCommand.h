#pragma once
// An entry of a list dialog's options roll menu: folds the roll menu away, opens one of the
// erase questions 143, 334 or 335 and, once the menu is folded, gives the focus to the
// question's No button. It stays queued from the first run until the menu is folded.
#include <cstdint>

#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"

class CNavRollMenu;

class CNavOpenEraseTargetCommand final : public CNavOpenAnimatePopupCommand {
public:
    CNavOpenEraseTargetCommand() = default;

    // Version, options button, No button, roll menu, an unused int, then the popup
    // command's own attributes.
    void ReadFromStream() override;
    // A missing object logs, ends the runs, gives the input back and throws.
    void Do() override;

    int32_t GetOptionsButtonId() const { return optionsButtonId_; }
    int32_t GetNoButtonId() const { return noButtonId_; }
    int32_t GetRollMenuId() const { return rollMenuId_; }
    bool IsStarted() const { return started_; }

private:
    void Step();
    void Start();
    void Finish();

    int32_t optionsButtonId_ = 0;
    int32_t noButtonId_ = 0;
    int32_t rollMenuId_ = 0;
    [[maybe_unused]] int32_t unused_ = 0;
    bool started_ = false;
    // Found on the first run; the menu lives as long as the dialog that holds this command.
    CNavRollMenu* rollMenu_ = nullptr;
};
