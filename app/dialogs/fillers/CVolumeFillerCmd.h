#pragma once
// Moves a volume bar (CNavVolume) to the volume and mute state in force. The device's
// volume filler derives from it.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CVolumeFillerCmd : public CBaseFillerCmd {
public:
    CVolumeFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);

    void Do() override;

    // The bar's level for a volume in percent: volume × steps / 100 in 16.16, rounded up
    // to a whole step.
    static int32_t LevelOfVolume(int32_t volume, int32_t steps);
};
