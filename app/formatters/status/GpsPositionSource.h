#pragma once
// The GPS manager's current position object, with or without a fix, as the GPS
// information popup shows it. A formatter never makes the core: without one there is none.
#include <optional>

#include "engine/routing/Forward.h"
#include "foundation/pointers/IntfPtr.h"

quor::IntfPtr<IGPSPosition> CurrentGpsPosition();
// Tests: this answer in place of the GPS manager's (none: the manager's again).
void OverrideGpsPositionForTesting(std::optional<quor::IntfPtr<IGPSPosition>> position);
