#pragma once
// The navigation core's link as the routing side's components need it: the open map's
// server object.
#include <memory>

#include "foundation/components/IRariDidCoreLink.h"

class IServerObject;

class ServerObjectCoreLink : public virtual IRariDidCoreLink {
public:
    // A new handle on the open map; null without one.
    virtual std::unique_ptr<IServerObject> GetServerObject() = 0;
};
