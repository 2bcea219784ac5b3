#pragma once
// The upper line of the map screen's street footer (171): the road the vehicle is on.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CFromStreetFooterFillerCmd : public CBaseFillerCmd {
public:
    CFromStreetFooterFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);

    void Do() override;
};
