#pragma once
// A route plan: the ordered stops of one journey, the first the start. Each target carries
// the route of the leg that leads to it. Handed around as counted interface handles.
#include <string>

#include "engine/routing/plan/Forward.h"
#include "engine/routing/targets/Forward.h"

struct GeoRect;

class IRouteManager {
public:
    // Insert position that appends.
    static constexpr int kAppend = -1;

    virtual ~IRouteManager() = default;
    virtual int GetCount() = 0;
    // Empty when the index is not below the count.
    virtual ITargetPtr GetAt(unsigned index) = 0;
    // A current-position target goes only to the front (0) or at the end (-1). Every
    // route is dropped and the journey starts again.
    [[nodiscard]] virtual bool Insert(ITargetPtr target, int position) = 0;
    [[nodiscard]] virtual bool RemoveAt(unsigned index, bool reset) = 0;
    virtual void Clear() = 0;
    // The target ends at index + delta; a current-position target is never moved.
    [[nodiscard]] virtual bool Move(unsigned index, int delta) = 0;
    virtual bool IsModified() = 0;
    // The current target is the first one after the start not yet reached.
    virtual bool GetCurrentTarget(ITargetPtr* out) = 0;
    // -1 when there is no current target.
    virtual int GetCurrentIndex() = 0;
    // Marks the first count targets reached and the others not.
    [[nodiscard]] virtual bool SetReachedCount(unsigned count) = 0;
    virtual bool GetNextTarget(ITargetPtr* out) = 0;
    virtual void MarkCurrentReached() = 0;
    // Only the start counts as reached.
    virtual void ResetReached() = 0;
    virtual void ResetRoutes() = 0;
    // Degrees; all zero when nothing can be shown.
    virtual GeoRect* GetBoundingRect(GeoRect* out, bool currentLegOnly) = 0;
    // Metres and seconds of the legs; -1 when no leg has a route.
    virtual int GetTotalLength() = 0;
    virtual int GetTotalTime() = 0;
    // Of the legs after the current target; 0 unless every one of them has a route.
    virtual int GetLengthAfterCurrent() = 0;
    virtual int GetTimeAfterCurrent() = 0;
    virtual int GetStopCountAfterCurrent() = 0;
    // Writes folder\name.rte; the name must be a plain file name.
    [[nodiscard]] virtual bool SaveToFile(const wchar_t* folder, const wchar_t* name) = 0;
    // The folder, or an archive holding the file; the number of targets loaded. A target
    // that cannot be routed to empties the plan and is handed back through invalidTarget.
    virtual int LoadFromFile(const wchar_t* folderOrArchive, const wchar_t* name, ITargetPtr* invalidTarget) = 0;
    // The side text of the route file last loaded.
    virtual std::wstring* GetDescription() = 0;
};
