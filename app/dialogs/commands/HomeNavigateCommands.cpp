#include "app/dialogs/commands/HomeNavigateCommands.h"

#include <limits>

#include "app/controls/base/ControlStream.h"
#include "app/dialogs/commands/CMessageBoxRequester.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/route/RoutePlanEditCommands.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/controller/CDemoIdleTimer.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "app/shell/states/StateSupport.h"
#include "foundation/settings/SettingsStore.h"

namespace mc = mapcommands;

namespace {

// The start menu that a finished or abandoned navigation returns to.
constexpr int32_t kHomeSwitchFrom = 8;
constexpr int32_t kNavigateHomeSwitchFrom = 3;
constexpr int32_t kSwitchType = 3;
constexpr int32_t kStartDialog = 20;

// The yes/no question before a navigation is given up; yes runs the chain.
void AskStopNavigation(CGUICommand* chain) {
    mc::Queue(new CMessageBoxRequester(CZorvatPressHomeButtonCommand::kQuestionText,
                                       CZorvatPressHomeButtonCommand::kYesText, chain,
                                       CZorvatPressHomeButtonCommand::kNoText, nullptr, true));
}

}  // namespace

void CZorvatPressHomeButtonCommand::ReadFromStream() {
    ReadControlVersion("ZorvatPressHomeButtonCommand::ReadFromStream");
}

void CZorvatPressHomeButtonCommand::Do() {
    try {
        auto* toStart = new CNavSwitchDialogCommand(kHomeSwitchFrom, kSwitchType, kStartDialog, nullptr, true);
        AskStopNavigation(new CStopNavigationCmd(new CDeleteRoutePlanCmd(CDeleteRoutePlanCmd::kDeleteNow, toStart)));
    } catch (...) {
        mc::LogError("CZorvatPressHomeButtonCommand::Do: An exception happens.\n");
    }
}

void CZorvatNavigateBtnCommand::ReadFromStream() {
    ReadControlVersion("CZorvatNavigateBtnCommand::ReadFromStream");
}

void CZorvatNavigateBtnCommand::Do() {
    try {
        CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
        const bool busy = manager && (manager->IsRouteCalculationRunning() || manager->HasRouteEnded());
        if (busy) {
            mc::Queue(new CMessageBoxRequester(kBusyText, kBusyButtonText, nullptr, true));
        } else {
            mc::Queue(new CNavOpenAnimatePopupCommand(kNavigatePopup, 0, nullptr, true));
        }
    } catch (...) {
        mc::LogError("CZorvatNavigateBtnCommand::Do: Caught an exception. Something bad happened.\n");
    }
}

void CZorvatNavigateHomeCmd::Do() {
    if (dialogstates::HasRoute()) {
        AskStopNavigation(new CStopNavigationCmd(
            new CDeleteRoutePlanCmd(CDeleteRoutePlanCmd::kDeleteNow, new CZorvatNavigateHomeCmd())));
        return;
    }
    bool styled = false;
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        if (!store->GetBool(SettingsStore::kUserSettings, kAddressInputStyleKey, styled)) styled = false;
    }
    const int32_t inputType = styled ? kStyledAddressInputType : kAddressInputType;
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    ITargetPtr home;
    if (controller && controller->GetHomeTarget(home) && home) {
        mc::Queue(new ZorvatSwitchDialogCommand(kNavigateHomeSwitchFrom, kSwitchType, kStartDialog, nullptr, true));
        return;
    }
    auto* enter = new ZorvatSwitchDialogCommand(kNavigateHomeSwitchFrom, inputType, kStartDialog, nullptr, true);
    const CGUIString message = LocalisedGuiText(kNoHomeText) + CGUIString("\n") + LocalisedGuiText(kEnterHomeText);
    mc::Queue(new CMessageBoxRequester(message, LocalisedGuiText(kEnterButtonText), enter, LocalisedGuiText(kCancelText),
                                       nullptr, true));
}

void CSetDemoIdleTimeCmd::Do() {
    int32_t seconds = kDefaultIdleSeconds;
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        if (!store->GetInt(SettingsStore::kApplicationSettings, kIdleTimeKey, seconds)) seconds = kDefaultIdleSeconds;
    }
    // A negative time is no time; one beyond the 32-bit millisecond count waits as long as it can.
    if (seconds < 0) seconds = kDefaultIdleSeconds;
    constexpr uint32_t kMaxSeconds = std::numeric_limits<uint32_t>::max() / 1000;
    const uint32_t milliseconds =
        static_cast<uint32_t>(seconds) > kMaxSeconds ? kMaxSeconds * 1000 : static_cast<uint32_t>(seconds) * 1000;
    if (CountedPtr<CDemoIdleTimer> timer = CDemoIdleTimer::GetInstance()) timer->SetTimeout(milliseconds);
}
