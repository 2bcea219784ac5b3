#pragma once
// Supplies the name that a storage iterator matches and sorts an entry by.
#include <string>

#include "engine/routing/targets/Forward.h"

class ITargetNameProvider {
public:
    virtual ~ITargetNameProvider() = default;
    virtual std::wstring* GetName(std::wstring* out, const ITargetPtr& entry) = 0;
};
