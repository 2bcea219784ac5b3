#include "app/dialogs/navigation/DeviceDialogSwitchCommands.h"

#include <memory>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/device/CZorvatTimerButton.h"
#include "app/dialogs/fillers/CZorvatCountryInfoFillerCmd.h"
#include "app/dialogs/fillers/CZorvatScrollableListFillerCmd.h"
#include "app/dialogs/navigation/InputListWiring.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/info/CCountryInfoFormatter.h"
#include "app/formatters/search/CSearchStoredTargetsCmd.h"
#include "app/formatters/search/CStoredTargetListFormatter.h"
#include "app/search/SearchManager.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/states/StateSupport.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"

namespace deviceswitch {

constexpr int32_t kNoTrigger = 0;

// Country information.
constexpr int32_t kBackButton = 3;
constexpr int32_t kCountryInfoPage = 1117;

// Destinations to delete.
constexpr int32_t kDeleteListContainer = 1113;
constexpr int32_t kDeleteTitle = 1149;
constexpr int32_t kDeleteList = 1107;
constexpr int32_t kRecentDestinationsKind = 0;
constexpr int32_t kFavouritesKind = 1;
constexpr int32_t kRecentDestinationsTitle = 770;
constexpr int32_t kFavouritesTitle = 123;

// Demo.
constexpr int32_t kStartDemo = 2;

// Disclaimer.
constexpr int32_t kDisclaimerPage = 1148;
constexpr int32_t kDisclaimerButton = 1129;
constexpr int32_t kMapDialog = 3;
constexpr int32_t kTargetSelectionDialog = 8;

CGUIObject* DeviceDialogObject(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

[[noreturn]] void Fail(const char* message) { throw CGUITrace::GetInstance().LogError("ERROR: ", message); }

CGUIText* LabelOf(CGUIObject* object) {
    if (auto* field = dynamic_cast<CGUITextField*>(object)) return field->GetLabel();
    if (auto* button = dynamic_cast<CGUIButton*>(object)) return button->GetLabel();
    return nullptr;
}

void InvalidateScreen() {
    if (CGUI* root = CGUI::GetInstance()) root->InvalidateArea();
}

}  // namespace deviceswitch

using namespace deviceswitch;

CZorvatSwitchToCountryInfoDialogCommand::CZorvatSwitchToCountryInfoDialogCommand(const int32_t& oldDialogId,
                                                                                 const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

void CZorvatSwitchToCountryInfoDialogCommand::Do() {
    const WaitAnimationScope wait;
    CNavBaseSwitchDialogCommand::Do();
    if (auto* back = dynamic_cast<CGUIButton*>(DeviceDialogObject(kBackButton))) {
        back->SetCommand(new ZorvatSwitchDialogCommand(kDialogId, GetOldDialogId(), kNoTrigger, nullptr, true));
    }
    CGeneralHelper::GetInstance().ExecuteOnce(
        new CZorvatCountryInfoFillerCmd(kCountryInfoPage, std::make_unique<CCountryInfoFormatter>()));
}

CZorvatSwitchToDeleteRecentTargetsDialogCommand::CZorvatSwitchToDeleteRecentTargetsDialogCommand(
    const int32_t& oldDialogId, const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

void CZorvatSwitchToDeleteRecentTargetsDialogCommand::Do() {
    CNavBaseSwitchDialogCommand::Do();
    if (DeviceDialogObject(kDeleteListContainer) == nullptr)
        Fail("CZorvatSwitchToDeleteRecentTargetsDialogCommand::Do: Cannot get object handle.\n");
    CGUIText* title = LabelOf(DeviceDialogObject(kDeleteTitle));
    const SearchManagerPtr manager = SearchManager::GetInstance();
    const int32_t kind = manager ? manager->GetTargetListKind() : -1;
    if (title != nullptr && kind == kRecentDestinationsKind) {
        title->SetTextID(kRecentDestinationsTitle);
        title->SetText(title->GetTextString() + ":");
    } else if (title != nullptr && kind == kFavouritesKind) {
        title->SetTextID(kFavouritesTitle);
    }
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (handler == nullptr) return;
    // The search queues the filler with the matches, and both go after their run.
    auto* filler = new CZorvatScrollableListFillerCmd(kDeleteList, std::make_unique<CStoredTargetListFormatter>());
    static_cast<void>(handler->AddCommand(new CSearchStoredTargetsCmd(filler, CGUIString(""))));
}

CZorvatSwitchToDemoDialogCommand::CZorvatSwitchToDemoDialogCommand(const int32_t& oldDialogId,
                                                                   const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

CZorvatSwitchToDemoDialogCommand::CZorvatSwitchToDemoDialogCommand(const int32_t& oldDialogId,
                                                                   const int32_t& newDialogId,
                                                                   const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, newDialogId, parentObjectId) {}

void CZorvatSwitchToDemoDialogCommand::Do() {
    CNavBaseSwitchDialogCommand::Do();
    // When the demo ends it goes back to where the user came from.
    CGeneralHelper::GetInstance().ExecuteOnce(
        ControlCommandMaker::MakeZorvatDemoManagerCommand(kStartDemo, GetOldDialogId()));
    InvalidateScreen();
}

CZorvatSwitchToDemoModel1DialogCommand::CZorvatSwitchToDemoModel1DialogCommand(const int32_t& oldDialogId,
                                                                               const int32_t& parentObjectId)
    : CZorvatSwitchToDemoDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

CZorvatSwitchToDisclaimerDialogCommand::CZorvatSwitchToDisclaimerDialogCommand(const int32_t& oldDialogId,
                                                                               const int32_t& parentObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId) {}

void CZorvatSwitchToDisclaimerDialogCommand::Do() {
    CNavBaseSwitchDialogCommand::Do();
    auto* page = dynamic_cast<CGUICompositeObject*>(DeviceDialogObject(kDisclaimerPage));
    if (page == nullptr) Fail("CZorvatSwitchToDisclaimerDialogCommand::Do: Cannot get object handle.\n");
    auto* button = dynamic_cast<CZorvatTimerButton*>(page->GetObjectByID(kDisclaimerButton));
    if (button == nullptr) Fail("CZorvatSwitchToDisclaimerDialogCommand::Do: Cannot get disclaimer button handle.\n");
    button->StartTimer(kButtonDelay);
    // With a route the map shows it; without, the user picks a destination first.
    const int32_t next = dialogstates::HasRoute() ? kMapDialog : kTargetSelectionDialog;
    button->SetCommand(new ZorvatSwitchDialogCommand(kDialogId, next, kNoTrigger, nullptr, true));
    InvalidateScreen();
}
