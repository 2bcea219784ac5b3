/*
 * Builds the traffic dialog's list: the manager's status decides between the no-messages texts and
 * a real list, the current mode picks the filter mask and the subtitle, and the row builder turns
 * each entry into a row. The rows are emptied before the status is asked, so the later returns
 * leave no rows of an earlier call behind.
 */
#include "app/formatters/traffic/CTMCMessageListFormatter.h"

#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/traffic/TmcListModes.h"
#include "app/formatters/traffic/TmcRowBuilder.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/tmc/ITMCManager.h"
#include "engine/tmc/manager/TmcMessageEntry.h"

namespace {

constexpr int32_t kTmcListedTextId = 248;
constexpr int32_t kTmcNoMessagesTextId = 837;

// "<count> <text 248>".
CGUIString TmcListTitle(long count) { return CGUIString(count) + " " + TrafficText(kTmcListedTextId); }

}  // namespace

bool CTMCMessageListFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<TMCListData*>(&record);
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    const quor::IntfPtr<ITMCManager> tmc = CurrentTmcManager();
    if (data == nullptr || !controller || !tmc) return false;
    const int32_t mode = controller->GetTMCListMode();
    data->rows.RemoveAll();
    const TmcStatus status = tmc->GetStatus();
    // Both conditions must hold: a count of 0 with a state other than 0 still takes the normal
    // path. The no-messages return also comes before the mode check, so it gives true even for a
    // mode outside 0 to 4.
    data->noMessages = status.count <= 0 && status.state == 0;
    if (data->noMessages) {
        data->title = TrafficText(kTmcNoMessagesTextId);
        data->subtitle = CGUIString(" ");
        return true;
    }
    data->modeTwo = tmc->GetMessageMode() == 2;
    const TmcListMode* listMode = FindTmcListMode(mode);
    if (listMode == nullptr) return false;
    data->subtitle = TrafficText(listMode->subtitleTextId);
    const TmcEntryIteratorPtr entries = tmc->GetMessageList(listMode->mask);
    if (!entries) {
        data->title = TmcListTitle(0);
        return true;
    }
    data->title = TmcListTitle(entries->GetCount());
    const TmcRowBuilder builder(*controller);
    // One working row for every message, as each starts from empty texts and slots.
    TMCListRow row;
    for (; entries->IsValid(); entries->Next()) {
        TmcMessageEntry* entry = TmcEntryOf(entries->Current());
        if (entry == nullptr) continue;
        // Clears what the previous message left in the working row, so it has to run before the
        // value text is set below.
        builder.Fill(*entry, row);
        if (mode == kTmcDistanceListMode) {
            builder.SetDistance(*entry, row);
        } else {
            // The iterator's own position, not a count of the rows added so far.
            row.valueText = CGUIString(static_cast<long>(entries->GetPosition()));
        }
        data->rows.PushBack(row);
    }
    return true;
}
