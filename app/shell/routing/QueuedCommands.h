#pragma once
// Queueing on the command handler for the route calculation and the traffic decisions: a
// null command (its creation failed or its slot is empty) queues nothing.
#include <cstdint>
#include <string>

#include "app/shell/LocalisedText.h"
#include "app/shell/QueueCommand.h"

class CGUICommand;

// CAdjustMapViewCmd with the map mode.
void QueueAdjustMapView(int32_t mode);
