#pragma once
// The controller's core access over the navigation core facade and its components.
#include <memory>

#include "navcore/core/RariDidCoreImpl.h"

class INavCoreAccess;

// Over the process-wide core, which it never makes: it is used while it exists.
std::unique_ptr<INavCoreAccess> CreateRariDidCoreAccess();
// Over the given core (closing it does not release the process-wide one).
std::unique_ptr<INavCoreAccess> CreateRariDidCoreAccess(RariDidCoreImpl::Ptr core);
