#pragma once
// The wizard's back step: shows the previous step's list (or leaves the wizard from the
// first step) and gives the next button a fresh forward command; on the POI wizard 939 the
// steps 3 and 4 reopen the category list instead.
#include <array>
#include <cstdint>

#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommand.h"

class CGUIObject;
class CZorvatSearchDialogBase;

class CZorvatListSelectionCmd final : public CGUICommand {
public:
    // Wizard, lists 0 to 4, hint object, next button, list button (0: none).
    explicit CZorvatListSelectionCmd(const std::array<int32_t, 9>& ids) : CGUICommand(0), ids_(ids) {}

    void Do() override;

    const std::array<int32_t, 9>& GetIds() const { return ids_; }
    // What the step did, for the common part.
    struct StepOutcome {
        int32_t shownList = 0;
        std::array<bool, 5> hidden{};
        bool stepped = false;
    };

private:
    int32_t List(int index) const { return ids_[1 + index]; }
    // False when the category branch ended the command.
    bool Step(CZorvatSearchDialogBase& wizard, StepOutcome& outcome);
    void StepTo(CZorvatSearchDialogBase& wizard, int32_t mode, int32_t shownList, StepOutcome& outcome);
    void GiveNextButtonForwardCommand();
    void OpenCategoryList(CZorvatSearchDialogBase& wizard);
    void Finish(CZorvatSearchDialogBase& wizard, const StepOutcome& outcome);
    static CGUIString Prompt(CZorvatSearchDialogBase& wizard);

    std::array<int32_t, 9> ids_;
    CGUIObject* hint_ = nullptr;
    CGUIObject* nextButton_ = nullptr;
    CGUIString prompt_;
};
