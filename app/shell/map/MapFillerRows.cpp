/*
 * Turns table rows into live filler commands and queues them. QueueFillerRows checks each row's
 * condition and QueueMapRow makes the formatter, the filler and, for bound rows, the update
 * command, in that order, as each is passed to the next. A row that fails is skipped and the
 * following rows still run.
 */
#include "app/shell/map/MapFillerRows.h"

#include <memory>
#include <new>

#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CEnableInputCmd.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/routing/QueuedCommands.h"

namespace {

bool MapRowHolds(FillerCondition condition, const FillerConditions& conditions) {
    switch (condition) {
        case FillerCondition::kBluetooth:
            return conditions.bluetooth;
        case FillerCondition::kMapOptionsMode2:
            return conditions.mapOptionsMode == 2;
        case FillerCondition::kAlways:
            break;
    }
    // Reached by kAlways, and by any value the switch does not list.
    return true;
}

void QueueMapRow(const FillerRow& row) {
    std::unique_ptr<CFormatter> formatter;
    if (row.formatter != nullptr) {
        formatter.reset(row.formatter->Create());
        // A row that names a formatter gets no filler without it; only a null slot means that none
        // is wanted.
        if (!formatter) return;
    }
    CBaseFillerCmd* filler = row.filler->Create(row.objectId, std::move(formatter));
    if (filler == nullptr) return;
    switch (row.queueing) {
        case FillerQueueing::kQueued:
            QueueCommand(filler);
            return;
        case FillerQueueing::kRunOnce:
            CGeneralHelper::GetInstance().ExecuteOnce(filler);
            return;
        case FillerQueueing::kBound:
        case FillerQueueing::kBoundAndQueued:
            break;
    }
    // Only the two bound modes get here. A bound row without an update slot ends like one whose
    // command could not be made.
    CGUICommand* update = row.update != nullptr ? row.update->Create(filler) : nullptr;
    if (update == nullptr) {
        // Nothing would ever bind or run it.
        RemoveFromCommandHandler(filler);
        return;
    }
    // The update command goes in ahead of the filler, so a kBoundAndQueued row puts two commands
    // in the queue, binding first.
    QueueCommand(update);
    if (row.queueing == FillerQueueing::kBoundAndQueued) QueueCommand(filler);
}

}  // namespace

void QueueFillerRows(const FillerRow* rows, size_t count, const FillerConditions& conditions) {
    for (size_t i = 0; i < count; ++i) {
        if (MapRowHolds(rows[i].condition, conditions)) QueueMapRow(rows[i]);
    }
}

void QueueFillerStops(const int32_t* objectIds, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        // The non-throwing new gives null when memory is short; that ID is then skipped and the
        // rest still get their stop.
        if (CGUICommand* stop = new (std::nothrow) CStopFillerUpdatesCmd(objectIds[i])) QueueCommand(stop);
    }
}

void QueueEnableInput() {
    if (CGUICommand* enable = new (std::nothrow) CEnableInputCmd()) CGeneralHelper::GetInstance().ExecuteOnce(enable);
}
