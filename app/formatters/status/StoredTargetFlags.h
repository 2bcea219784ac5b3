#pragma once
// Whether the controller has a home target and targets in its favourites and recent
// destinations; a missing controller or storage counts as none.
#include <cstdint>

struct StoredTargetFlags {
    uint8_t hasHome = 0;
    uint8_t hasFavorites = 0;
    uint8_t hasRecent = 0;
};

StoredTargetFlags ReadStoredTargetFlags();
// The TMC manager's status state is 0; false without a manager.
bool IsTmcStateZero();
