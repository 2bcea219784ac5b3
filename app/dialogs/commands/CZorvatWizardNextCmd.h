#pragma once
// The wizard's forward step: commits the current step's list and moves the wizard's mode
// on; after the last step the final check of the search's result runs. The finish command
// only marks that the last step leads to that check; it is not owned.
#include <array>
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CZorvatSearchDialogBase;

class CZorvatWizardNextCmd final : public CGUICommand {
public:
    CZorvatWizardNextCmd(int32_t wizard, CGUICommand* finishCommand, int32_t list0, int32_t list1, int32_t list2,
                         int32_t list3, int32_t list4)
        : CGUICommand(0), wizard_(wizard), finish_(finishCommand), lists_{list0, list1, list2, list3, list4} {}

    void Do() override;

    int32_t GetWizard() const { return wizard_; }
    CGUICommand* GetFinishCommand() const { return finish_; }
    const std::array<int32_t, 5>& GetLists() const { return lists_; }

private:
    void Step(CZorvatSearchDialogBase& wizard);
    // Commits the list when header line 1 has a text; false when it has none.
    bool CommitFilled(int32_t listId);
    void DropFinish();
    void QueueFinalCheck(const CZorvatSearchDialogBase& wizard);

    int32_t wizard_;
    CGUICommand* finish_;
    std::array<int32_t, 5> lists_;
};
