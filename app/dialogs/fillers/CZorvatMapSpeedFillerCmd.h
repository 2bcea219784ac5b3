#pragma once
// The speed line of the map screen's speed field (173): the current speed, or the whole
// field hidden. Acts only in the navigation view.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CZorvatMapSpeedFillerCmd : public CBaseFillerCmd {
public:
    CZorvatMapSpeedFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);

    void Do() override;
};
