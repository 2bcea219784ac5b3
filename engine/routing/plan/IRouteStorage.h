#pragma once
// The catalogue of saved routes: the route files of one folder, or of one archive (then
// read-only). Indexes refer to the list of the last listing (GetCount, CreateIterator).
#include <string>

#include "engine/routing/plan/Forward.h"
#include "engine/routing/targets/Forward.h"

class IRouteStorage {
public:
    virtual ~IRouteStorage() = default;
    virtual int GetCount() = 0;
    // Empty when there are no routes.
    virtual IRouteFileIteratorPtr CreateIterator(const std::wstring* filter, int level) = 0;
    // A new plan of that file; empty when it holds no target. A target that cannot be
    // routed to is handed back through invalidTarget.
    virtual IRouteManagerPtr LoadRoute(unsigned index, ITargetPtr* invalidTarget) = 0;
    // The name must be a plain file name; ".rte" is added unless it ends with it.
    [[nodiscard]] virtual bool SaveRoute(IRouteManagerPtr plan, const wchar_t* name, bool overwrite) = 0;
    [[nodiscard]] virtual bool DeleteRoute(unsigned index) = 0;
    [[nodiscard]] virtual bool RenameRoute(unsigned index, const wchar_t* newName, bool overwrite) = 0;
    // The name without extension, valid until the next call; null for a bad index.
    virtual const wchar_t* GetName(unsigned index) = 0;
};
