#pragma once
// The map screen's traffic-message button (666): shown only while the traffic status is
// the one that calls for it.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CZorvatMapButtonTMCFillerCmd : public CBaseFillerCmd {
public:
    static constexpr int32_t kShownState = 4;
    static constexpr int32_t kIdleState = 5;

    CZorvatMapButtonTMCFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter);

    void Do() override;
};
