#pragma once
// The controller's core access over the navigation core facade and its components.
#include <memory>

class INavCoreAccess;

std::unique_ptr<INavCoreAccess> CreateRariDidCoreAccess();
