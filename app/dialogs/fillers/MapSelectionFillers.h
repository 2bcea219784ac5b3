#pragma once
// The map control's own filler, which shows each new map image, and the scrolling mode's
// bottom field with the point picked on the map.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CMapCtrlFillerCmd : public CBaseFillerCmd {
public:
    // No formatter: the map image is the manager's.
    explicit CMapCtrlFillerCmd(int32_t objectId);
    void Do() override;
};

class COnMapSelectedTargetFillerCmd : public CBaseFillerCmd {
public:
    static constexpr int32_t kSelectedButton = 194;

    COnMapSelectedTargetFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    void Do() override;
};
