#pragma once
// Hands power status changes to the application controller.
#include "foundation/components/IPMPowerListener.h"

class CNavPowerListener final : public IPMPowerListener {
public:
    void OnPowerChanged(const PowerStatus& status) override;
};
