#pragma once
// The text form of a target as the settings keep it; empty for no target.
#include <string>

#include "engine/routing/targets/ITarget.h"

inline std::wstring TargetText(const ITargetPtr& target) {
    std::wstring text;
    if (target) target->ToString(&text);
    return text;
}
