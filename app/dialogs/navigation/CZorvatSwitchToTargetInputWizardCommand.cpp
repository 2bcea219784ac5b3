#include "app/dialogs/navigation/CZorvatSwitchToTargetInputWizardCommand.h"

#include <memory>

#include "app/controls/dialogs/CZorvatTargetInputDialog.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/fillers/CZorvatSearchDialogFillerCmd.h"
#include "app/dialogs/navigation/InputListWiring.h"
#include "app/dialogs/navigation/LanguageButtons.h"
#include "app/dialogs/navigation/NavListSearchCommands.h"
#include "app/dialogs/navigation/TrafficAndSearchSwitchCommands.h"
#include "app/formatters/input/CTargetInputDialogFormatter.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUI.h"

namespace wizardswitch {

constexpr int32_t kConfirmationDialog = 64;
constexpr int32_t kClassicEntryDialog = 7;
constexpr int32_t kWizardActionMode = 3;
constexpr int32_t kWizardInputMode = 2;
constexpr int32_t kActionModeTriggers[] = {1125, 1124, 20};
constexpr int32_t kPageSize = 15;
constexpr int32_t kExtraObject = 924;
constexpr SearchDialogFillerIds kFillerIds = {0, 0, 52, 131, 49, 50, 51, 0, 0, 0, 0, 0, 0, 0, 0};

struct WizardList {
    int32_t id;
    CNavListSearchCommand* (*makeSearch)();
    int32_t keyboardLayout;
    int32_t listNumber;
};
const WizardList kLists[] = {
    {51, []() -> CNavListSearchCommand* { return new CNavListSearchCommand4(kPageSize); }, 1, 1},
    {50, []() -> CNavListSearchCommand* { return new CNavListSearchCommand5(kPageSize); }, 2, 1},
    {49, []() -> CNavListSearchCommand* { return new CNavListSearchCommand9(kPageSize, 1); }, 1, 1},
    {131, []() -> CNavListSearchCommand* { return new CNavListSearchCommand2(kPageSize); }, 1, 1},
    {52, []() -> CNavListSearchCommand* { return new CNavListSearchCommand3(kPageSize); }, 1, 0},
};

void LogError(const char* message) { static_cast<void>(CGUITrace::GetInstance().LogError("ERROR: ", message)); }

}  // namespace wizardswitch

CZorvatSwitchToTargetInputWizardCommand::CZorvatSwitchToTargetInputWizardCommand(const int32_t& oldDialogId,
                                                                                 const int32_t& parentObjectId,
                                                                                 const int32_t& triggerObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId),
      triggerObjectId_(triggerObjectId),
      originDialogId_(oldDialogId) {}

void CZorvatSwitchToTargetInputWizardCommand::Do() {
    const WaitAnimationScope wait;
    CNavBaseSwitchDialogCommand::Do();
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    for (int32_t trigger : wizardswitch::kActionModeTriggers) {
        if (trigger == triggerObjectId_ && stack)
            static_cast<void>(stack->SetTargetActionMode(wizardswitch::kWizardActionMode));
    }
    if (stack) static_cast<void>(stack->SetTargetInputMode(wizardswitch::kWizardInputMode));
    CGUI* root = CGUI::GetInstance();
    auto* wizard = dynamic_cast<CZorvatTargetInputDialog*>(root ? root->GetObjectByID(kWizardObject) : nullptr);
    if (wizard == nullptr) {
        // From the confirmation the wizard may go without it; from anywhere else the dialog
        // file is broken.
        if (originDialogId_ != wizardswitch::kConfirmationDialog)
            wizardswitch::LogError("CZorvatSwitchToTargetInputWizardCommand::Do: Did not find the wizard object.\n");
        return;
    }
    // Coming back from the confirmation the wizard stays at the step it was on.
    if (originDialogId_ != wizardswitch::kConfirmationDialog) wizard->SetSearchState(wizardswitch::kClassicEntryDialog);
    Wire(*wizard);
}

void CZorvatSwitchToTargetInputWizardCommand::Wire(CZorvatTargetInputDialog& wizard) {
    CGUIObject* keyboard = devicekeyboard::AddKeyboard(
        wizard, "CZorvatSwitchToTargetInputWizardCommand::Do: Pointer to CNavKeyboard is NULL.\n");
    const int32_t language = languagebuttons::InterfaceLanguage();
    if (CGUIObject* step = wizard.GetObjectByID(kStepButton)) {
        languagebuttons::SetConfirmButton(step, language);
    } else {
        wizardswitch::LogError("CZorvatSwitchToTargetInputWizardCommand::Do: Did not find the step button.\n");
    }
    wizard.SetNextDialogID(originDialogId_);
    // Not queued: the lists' searches hand it on after each search.
    auto* filler =
        new CZorvatSearchDialogFillerCmd(kWizardObject, std::make_unique<CTargetInputDialogFormatter>(false, true),
                                         wizardswitch::kFillerIds, wizardswitch::kExtraObject);
    bool handedOn = false;
    for (const wizardswitch::WizardList& row : wizardswitch::kLists) {
        auto* list = dynamic_cast<CNavComplexList*>(wizard.GetObjectByID(row.id));
        if (list == nullptr) continue;
        WireInputList(wizard, *list, row.makeSearch(),
                      {wizard.GetFillerCommand(), filler, keyboard, row.keyboardLayout, row.listNumber});
        handedOn = true;
    }
    if (!handedOn) delete filler;
    languagebuttons::SetSideButton(wizard.GetObjectByID(kSideButton), language);
}
