#pragma once
// Hands hardware keys to the application controller.
#include "foundation/components/IHardwareKeyListener.h"

class CNavHardwareKeyListener final : public IHardwareKeyListener {
public:
    void OnHardwareKey(const eHardwareKey& key) override;
};
