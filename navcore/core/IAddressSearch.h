#pragma once
// The address search facade as the navigation core drives it; the search services
// implement it and register its creator (SetAddressSearchCreator).
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"

class IAddressSearch {
public:
    virtual ~IAddressSearch() = default;
    virtual void SetCoreLink(quor::IntfPtr<IRariDidCoreLink> link) = 0;
    // With wait, returns once the running search has stopped.
    virtual void CancelSearch(bool wait) = 0;
};
