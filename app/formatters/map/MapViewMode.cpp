/*
 * Keeps the map view mode, the mode to return to and the saved dialog state in process-wide
 * variables without locking. Most functions just read or write one of them. SetMapViewMode also
 * acts on a change away from the plain map: it queues a trim command for the saved state's stack
 * entry and then forgets the return mode and the state.
 */
#include "app/formatters/map/MapViewMode.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/states/CDialogState.h"
#include "app/shell/states/CDialogStateStack.h"
#include "gui/framework/CGUICommandHandler.h"

namespace {

int32_t g_mapViewMode = mapviewmode::kNone;
int32_t g_restoreMapViewMode = mapviewmode::kNone;
CountedPtr<CDialogState>& SavedMapState() {
    static CountedPtr<CDialogState> saved;
    return saved;
}

void QueueTrimOf(const CountedPtr<CDialogState>& saved) {
    // The entry is looked up by the saved state's type, lowest position first; if none is on the
    // stack, nothing is queued.
    CountedPtr<CDialogState> entry = dialogstack::StateAt(dialogstack::LowestPositionOfType(saved->GetType()));
    if (!entry) return;
    CGUICommand* trim = CDialogState::MakeTransitionCommand(entry, CDialogState::kTrimCommand);
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (trim == nullptr) return;
    if (handler == nullptr || !handler->AddCommand(trim)) RemoveFromCommandHandler(trim);
}

}  // namespace

void SetMapViewMode(int32_t mode) {
    CountedPtr<CDialogState>& saved = SavedMapState();
    if (g_mapViewMode == mapviewmode::kPlainMap && mode != mapviewmode::kPlainMap &&
        g_restoreMapViewMode != mapviewmode::kNone && saved) {
        // Cleared together with the saved state, so one visit to the plain map queues at most one
        // trim.
        g_restoreMapViewMode = mapviewmode::kNone;
        QueueTrimOf(saved);
        saved = nullptr;
    }
    g_mapViewMode = mode;
}

int32_t GetMapViewMode() { return g_mapViewMode; }

int32_t GetRestoreMapViewMode() { return g_restoreMapViewMode; }

void SetRestoreMapViewMode(int32_t mode) { g_restoreMapViewMode = mode; }

CountedPtr<CDialogState> GetSavedMapState() { return SavedMapState(); }

void SetSavedMapState(CountedPtr<CDialogState> state) { SavedMapState() = std::move(state); }

void ResetMapViewMode() {
    g_mapViewMode = mapviewmode::kNone;
    g_restoreMapViewMode = mapviewmode::kNone;
    SavedMapState() = nullptr;
}
