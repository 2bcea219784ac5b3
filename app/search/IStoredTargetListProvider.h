#pragma once
// The application controller's stored-target list as the search manager's target-list
// dialogs read it; the shell sets its controller here at start-up.
#include "engine/routing/plan/Forward.h"

class IStoredTargetListProvider {
public:
    virtual IRouteStoragePtr GetStoredTargetListSource() = 0;

protected:
    ~IStoredTargetListProvider() = default;
};
