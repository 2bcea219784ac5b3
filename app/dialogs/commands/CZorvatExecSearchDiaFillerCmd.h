#pragma once
// Moves a step-wise search dialog to its next step (or refills it at a given step) and runs
// its filler. Dialog 967 first switches from dialog 78 to dialog 64 unless it only refills.
#include <cstdint>
#include <memory>

#include "gui/framework/CGUICommand.h"

class CFormatter;
class CZorvatSearchDialogBase;

class CZorvatExecSearchDiaFillerCmd : public CGUICommand {
public:
    // The step that leaves the dialog's own step as it is.
    static constexpr int32_t kKeepStep = 8;

    CZorvatExecSearchDiaFillerCmd(int32_t dialogObjectId = 0, bool refillOnly = false, int32_t step = kKeepStep)
        : CGUICommand(0), dialogObjectId_(dialogObjectId), refillOnly_(refillOnly), step_(step) {}

    // Version (0 or 1), dialog object ID, refill only.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetDialogObjectId() const { return dialogObjectId_; }
    bool IsRefillOnly() const { return refillOnly_; }
    int32_t GetStep() const { return step_; }

protected:
    // The target input data of the wizard's header texts.
    virtual std::unique_ptr<CFormatter> MakeTargetInputFormatter() const;

private:
    void Run();
    // False when the dialog only refilled (the filler is not queued).
    bool Advance(CZorvatSearchDialogBase& dialog);
    void AdvanceTargetInput(CZorvatSearchDialogBase& dialog, int32_t step);
    // Header line `line` of the list shows the data's level (0-based).
    void SetLevelText(int32_t listId, int32_t line, int level);

    int32_t dialogObjectId_;
    bool refillOnly_;
    int32_t step_;
};
