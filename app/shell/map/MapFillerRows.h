#pragma once
// One row of a map-screen filler set: the object a new filler fills, the slots its filler,
// formatter and update command come from, how it is queued and when the row is built.
// Every row makes objects of its own; the command handler, the filler registry and the
// services own them from then on.
#include <cstddef>
#include <cstdint>

#include "app/shell/UpperClasses.h"

enum class FillerQueueing {
    kBound,           // the update command is queued; it binds the filler to its event
    kBoundAndQueued,  // bound, and the filler itself queued too, so it fills at once
    kQueued,          // the filler is queued and ends itself after its run
    kRunOnce,         // the filler is queued and marked for deletion after the run
};

enum class FillerCondition { kAlways, kBluetooth, kMapOptionsMode2 };

struct FillerRow {
    int32_t objectId;
    const upper::FillerSlot* filler;
    const upper::FormatterSlot* formatter;  // null: the filler has none
    FillerQueueing queueing;
    const upper::UpdateCommandSlot* update;  // null unless bound
    FillerCondition condition = FillerCondition::kAlways;
};

// What the conditions of a set are checked against, asked once per set.
struct FillerConditions {
    bool bluetooth = false;
    int32_t mapOptionsMode = 0;
};

// Builds and queues the rows whose condition holds, in order. A row whose formatter,
// filler or update command cannot be made is dropped with what it made so far.
void QueueFillerRows(const FillerRow* rows, size_t count, const FillerConditions& conditions);
// One stop command per object ID, in order.
void QueueFillerStops(const int32_t* objectIds, size_t count);
// The release of the dialog switch's input block, run once after a set.
void QueueEnableInput();
