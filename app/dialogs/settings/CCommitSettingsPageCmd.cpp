#include "app/dialogs/settings/CCommitSettingsPageCmd.h"

#include <memory>
#include <utility>

#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/SettingsCommandSteps.h"
#include "app/dialogs/fillers/TargetSelectionFillers.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/formatters/route/RouteEngine.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/plan/IRouteManager.h"
#include "foundation/settings/CSettingsPage.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUICommandHandler.h"

// Named, so that the names stay apart from those of the other files of a unity batch.
namespace settingscommit {

constexpr int32_t kKeepPlan = 0;
constexpr int32_t kClearPlan = 1;

bool IsRouteActive() {
    const quor::IntfPtr<IRouting> routing = CurrentRouteEngine().Routing();
    return routing && routing->IsRouteActive();
}

bool HasPlanTargets(CNavAppController& controller) {
    const IRouteManagerPtr plan = controller.GetRouteManager();
    return plan && plan->GetCount() > 0;
}

std::wstring CurrentMap() {
    std::wstring map;
    if (const CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        store->GetString(SettingsStore::kUserSettings, CCommitSettingsPageCmd::kCurrentMapKey, map);
    }
    return map;
}

bool OpenMap(const std::wstring& path) {
    const CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    return manager && manager->OpenMap(path);
}

void SetMapUpdateFlag(bool set) {
    if (const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
        controller->SetMapUpdateFlag(set);
    }
}

void ApplyDeviceSettings() {
    if (const CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) store->ApplyDeviceSettings(true);
}

// A delete command of the plan with the follow-up; the follow-up goes when there is none.
CGUICommand* DeletePlan(int32_t mode, CGUICommand* followUp) {
    CGUICommand* remove = upper::deleteRoutePlanCmd.Create(mode, followUp);
    if (remove == nullptr) RemoveFromCommandHandler(followUp);
    return remove;
}

}  // namespace settingscommit

CCommitSettingsPageCmd::CCommitSettingsPageCmd(int32_t mode, CountedPtr<CSettingsPage> page)
    : CGUICommand(0), mode_(mode), page_(std::move(page)) {}

CCommitSettingsPageCmd::~CCommitSettingsPageCmd() = default;

void CCommitSettingsPageCmd::Do() {
    struct LeaveHandler {
        CGUICommand* self;
        ~LeaveHandler() {
            if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->RemoveCommand(self);
        }
    } leave{this};
    switch (mode_) {
        case kConfirm: Confirm(); break;
        case kCommitAndOpenMap: CommitAndOpenMap(); break;
        case kCommitAndCheckMap: CommitAndCheckMap(); break;
        default: break;
    }
}

void CCommitSettingsPageCmd::Confirm() {
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (settingscommit::IsRouteActive()) {
        CGUICommand* remove = settingscommit::DeletePlan(settingscommit::kClearPlan,
                                                         new CCommitSettingsPageCmd(kCommitAndOpenMap, page_));
        CGUICommand* stop = remove ? new CStopNavigationCmd(remove) : nullptr;
        if (stop != nullptr) {
            settingscmd::QueueMessageBox(LocalisedText(kStopNavigationText), kNoText, nullptr, kYesText, stop);
        }
        settingscommit::ApplyDeviceSettings();
        return;
    }
    if (controller && (settingscommit::HasPlanTargets(*controller) || controller->IsMapUpdateFlag())) {
        QueueCommand(settingscommit::DeletePlan(settingscommit::kKeepPlan,
                                                new CCommitSettingsPageCmd(kCommitAndCheckMap, page_)));
        settingscommit::ApplyDeviceSettings();
        return;
    }
    CommitAndOpenMap();
}

void CCommitSettingsPageCmd::CommitAndOpenMap() {
    if (!page_) return;
    static_cast<void>(page_->CommitItems());
    if (settingscommit::OpenMap(settingscommit::CurrentMap())) {
        settingscommit::SetMapUpdateFlag(true);
        std::unique_ptr<CFormatter> formatter(upper::targetSelectionFormatter.Create());
        QueueCommand(new CTargetSelectionCheckMapFillerCmd(kTargetSelectionRoot, std::move(formatter)));
        CGeneralHelper::GetInstance().ExecuteOnce(
            new CNavSwitchDialogCommand(kTargetSelectionDialog, kTargetSelectionDialog, 0, nullptr, true));
        return;
    }
    settingscommit::SetMapUpdateFlag(false);
    // Without a map the program cannot go on: it ends after the message.
    settingscmd::QueueMessageBox(LocalisedText(kMapFailedText), kOkText, upper::navQuitProgramCommand.Create());
}

void CCommitSettingsPageCmd::CommitAndCheckMap() {
    if (!page_) return;
    const std::wstring previous = settingscommit::CurrentMap();
    static_cast<void>(page_->CommitItems());
    const std::wstring chosen = settingscommit::CurrentMap();
    if (settingscommit::OpenMap(chosen)) {
        settingscommit::SetMapUpdateFlag(true);
        return;
    }
    const size_t separator = chosen.rfind(L'\\');
    const std::wstring file = separator == std::wstring::npos ? chosen : chosen.substr(separator + 1);
    settingscmd::QueueMessageBox(LocalisedText(kMapNotOpenedText) + L"\n' " + file + L" '", kOkText, nullptr);
    if (const CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        static_cast<void>(store->SetString(SettingsStore::kUserSettings, kCurrentMapKey, previous));
    }
    static_cast<void>(settingscommit::OpenMap(previous));
    settingscommit::SetMapUpdateFlag(true);
}
