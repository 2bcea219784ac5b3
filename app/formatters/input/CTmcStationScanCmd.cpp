#include "app/formatters/input/CTmcStationScanCmd.h"

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/status/CoreComponents.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/settings/SettingsStore.h"

namespace {

struct TunerStep {
    int32_t command;
    int32_t parameter;
};

// By scan setting, then direction; the search setting's command is the same both ways.
constexpr TunerStep kScanSteps[3][2] = {
    {{49, 1}, {48, 1}},
    {{80, 1}, {80, 1}},
    {{17, 0}, {16, 0}},
};

}  // namespace

void CTmcStationScanCmd::Do() {
    RunCaught("CTmcStationScanCmd", [this] {
        const quor::IntfPtr<ITMCManager> tmc = CurrentTmcManager();
        if (!tmc || tmc->GetStatus().state == 0) return;
        int32_t setting = 0;
        if (const CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
            static_cast<void>(store->GetInt(SettingsStore::kUserSettings, kScanSettingKey, setting));
        }
        if (setting < 0 || setting > 2 || direction_ < 0 || direction_ > 1) return;
        const TunerStep& step = kScanSteps[setting][direction_];
        // A tuner that is not ready keeps the command; the answer tells nothing more.
        static_cast<void>(tmc->ControlTuner(step.command, step.parameter, -1));
    });
}
