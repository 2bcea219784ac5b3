/*
 * Looks up one message by its key and fills the record in layers. The row builder sets the part
 * shared with the list and then the distance; the code here adds the entry's flag, its further
 * texts and the manager's message mode.
 */
#include "app/formatters/traffic/CTMCMessageDetailFormatter.h"

#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/traffic/TmcRowBuilder.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/tmc/ITMCManager.h"
#include "engine/tmc/manager/TmcMessageEntry.h"

namespace {

// Text kind 2 shows the last further text alone.
constexpr int kTmcLastTextOnlyKind = 2;
constexpr int kTmcNoDistanceAvoidKind = 2;

// The entry's further texts: [0] is the second text, [1] to [6] are texts 3 to 8.
void SetTmcDetailTexts(const TmcMessageEntry& entry, TMCMessageDetail& detail) {
    detail.detailTexts.fill(CGUIString());
    if (entry.textMode == kTmcLastTextOnlyKind) {
        // The one text goes into the fifth and last slot; the other four stay empty from the fill
        // above.
        detail.detailTexts[4] = WStringToGUIString(entry.texts[6]);
        return;
    }
    for (size_t i = 0; i < TMCMessageDetail::kDetailTexts; ++i) {
        // Slots 0 to 4 take texts[1] to texts[5]. texts[0] is left out because Fill already made
        // it the row's second text.
        detail.detailTexts[i] = WStringToGUIString(entry.texts[i + 1]);
    }
}

}  // namespace

bool CTMCMessageDetailFormatter::GetData(FormatterRecord& record) {
    auto* detail = dynamic_cast<TMCMessageDetail*>(&record);
    if (detail == nullptr) return false;
    detail->flag = flag_ ? 1 : 0;
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    const quor::IntfPtr<ITMCManager> tmc = CurrentTmcManager();
    if (!controller || !tmc) return false;
    TmcMessageRef message;
    if (!tmc->GetMessage(static_cast<int32_t>(key_), message)) return false;
    TmcMessageEntry* entry = TmcEntryOf(message);
    if (entry == nullptr) return false;
    const TmcRowBuilder builder(*controller);
    builder.Fill(*entry, *detail);
    // Has to follow Fill, which empties the value and unit texts; for an entry of kind 2 they stay
    // empty.
    if (entry->kind != kTmcNoDistanceAvoidKind) builder.SetDistance(*entry, *detail);
    detail->entryFlag = static_cast<uint8_t>(entry->flag);
    SetTmcDetailTexts(*entry, *detail);
    detail->modeTwo = tmc->GetMessageMode() == 2 ? 1 : 0;
    return true;
}
