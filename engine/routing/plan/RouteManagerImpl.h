#pragma once
// The route plan: the stops of one journey in order, the first the start. Holds handles on
// the caller's targets, which have no lock of their own; every operation takes the plan's
// lock, so the GUI thread and the routing workers may share one plan.
#include <string>
#include <vector>

#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/result/RouteResult.h"
#include "foundation/components/RariDidComponent.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/threads/RecursiveLock.h"

class RouteManagerImpl final : public IRouteManager, public RariDidComponent {
public:
    explicit RouteManagerImpl(const quor::IntfPtr<IRariDidCoreLink>& coreLink);
    ~RouteManagerImpl() override;
    // A new plan behind a counted handle; empty when memory runs out.
    static IRouteManagerPtr Create(const quor::IntfPtr<IRariDidCoreLink>& coreLink);

    int GetCount() override;
    ITargetPtr GetAt(unsigned index) override;
    [[nodiscard]] bool Insert(ITargetPtr target, int position) override;
    [[nodiscard]] bool RemoveAt(unsigned index, bool reset) override;
    void Clear() override;
    [[nodiscard]] bool Move(unsigned index, int delta) override;
    bool IsModified() override;
    bool GetCurrentTarget(ITargetPtr* out) override;
    int GetCurrentIndex() override;
    [[nodiscard]] bool SetReachedCount(unsigned count) override;
    bool GetNextTarget(ITargetPtr* out) override;
    void MarkCurrentReached() override;
    void ResetReached() override;
    void ResetRoutes() override;
    GeoRect* GetBoundingRect(GeoRect* out, bool currentLegOnly) override;
    int GetTotalLength() override;
    int GetTotalTime() override;
    int GetLengthAfterCurrent() override;
    int GetTimeAfterCurrent() override;
    int GetStopCountAfterCurrent() override;
    [[nodiscard]] bool SaveToFile(const wchar_t* folder, const wchar_t* name) override;
    int LoadFromFile(const wchar_t* folderOrArchive, const wchar_t* name, ITargetPtr* invalidTarget) override;
    std::wstring* GetDescription() override;

    // Copies of the available routes from the current target's leg to the last; empty
    // without current target.
    void GetRouteResultsAhead(std::vector<RouteResult>* out);

private:
    using LegValue = int (ITarget::*)() const;
    int SumOfAll(LegValue value);
    int SumAfterCurrent(LegValue value);
    // The position that the rectangle grows from; false when there is none.
    bool ReferencePoint(size_t chosen, GeoPoint* point, bool* gpsStart);
    bool GpsReferencePoint(GeoPoint* point);
    int CurrentIndex() const;
    RoutePlanCoreLink* Link() const;

    std::wstring description_;
    std::vector<ITargetPtr> stops_;
    RecursiveLock lock_;
    bool modified_ = false;
};
