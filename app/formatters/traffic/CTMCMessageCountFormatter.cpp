/*
 * Counts the traffic messages per list mode by asking the TMC manager for each mode's filtered
 * list in turn; the controller supplies just the current mode.
 */
#include "app/formatters/traffic/CTMCMessageCountFormatter.h"

#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/traffic/TmcListModes.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/tmc/ITMCManager.h"

bool CTMCMessageCountFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<TMCMessageCounts*>(&record);
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    const quor::IntfPtr<ITMCManager> tmc = CurrentTmcManager();
    if (data == nullptr || !controller || !tmc) return false;
    data->listMode = controller->GetTMCListMode();
    // On this failure the record already holds the current mode, while the counts stay as they
    // were.
    if (FindTmcListMode(data->listMode) == nullptr) return false;
    for (int32_t mode = 0; mode < kTmcListModeCount; ++mode) {
        const TmcEntryIteratorPtr entries = tmc->GetMessageList(FindTmcListMode(mode)->mask);
        data->counts[mode] = entries ? entries->GetCount() : 0;
    }
    return true;
}
