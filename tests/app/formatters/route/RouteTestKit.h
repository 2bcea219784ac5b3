#pragma once
// What the route, storage and guidance command tests share: targets that keep their
// position, an in-memory route plan, target storage (matching names through the real
// storage iterator) and route storage, a routing component that records its calls, the
// engine that hands them out, and a fixture that records the message boxes, dialog switches
// and popup removals the commands queue.
#include <optional>
#include <string>
#include <vector>

#include "app/formatters/route/RouteEngine.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/component/RouteAdviceList.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/ITargetStorage.h"
#include "foundation/geo/GeoPoint.h"
#include "tests/support/NullRouteManager.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/formatters/FormatterKit.h"

namespace routetest {

// Name, kind, the position given with SetKind and the search result; its text form is the
// name, so two targets of one name are the same stored target.
ITargetPtr MakeTarget(const std::wstring& name, int kind = 0);
// The position given with the last SetKind; none when none was given.
std::optional<GeoPoint> PositionOf(const ITargetPtr& target);

class TestPlan final : public testsupport::NullRouteManager {
public:
    int GetCount() override { return static_cast<int>(targets.size()); }
    ITargetPtr GetAt(unsigned index) override { return index < targets.size() ? targets[index] : nullptr; }
    // Refuses an index beyond the end, as the real plan does.
    bool Insert(ITargetPtr target, int position) override;
    bool RemoveAt(unsigned index, bool reset) override;
    void Clear() override;
    bool Move(unsigned index, int delta) override;
    int GetCurrentIndex() override { return current; }
    bool SetReachedCount(unsigned count) override;
    void ResetReached() override { calls.push_back("ResetReached"); }
    void ResetRoutes() override { calls.push_back("ResetRoutes"); }
    int GetTotalLength() override { return totalLength; }
    int GetLengthAfterCurrent() override { return lengthAfterCurrent; }

    std::vector<ITargetPtr> targets;
    int current = -1;
    int totalLength = -1;
    int lengthAfterCurrent = 0;
    bool reachedAnswer = true;
    std::vector<std::string> calls;
};

IRouteManagerPtr AsPlan(const quor::RefCntPtr<TestPlan>& plan);
quor::RefCntPtr<TestPlan> MakePlan(const std::vector<std::wstring>& names);
// The names of the plan's targets, in order.
std::vector<std::wstring> Names(IRouteManager& plan);

class TestTargetStorage final : public ITargetStorage {
public:
    int GetCount() override { return static_cast<int>(entries.size()); }
    // A full list and a stored duplicate (mode 0) are refused.
    bool Insert(ITargetPtr target, int position, int duplicateMode) override;
    bool RemoveAt(unsigned index) override;
    bool Remove(ITargetPtr) override { return false; }
    ITargetIteratorPtr CreateIterator(const std::wstring* filter, bool sortByName, int level,
                                      ITargetNameProvider* provider) override;
    ITargetPtr GetAt(unsigned index) override { return index < entries.size() ? entries[index] : nullptr; }
    void Clear() override { entries.clear(); }
    bool Load(std::wstring*) override { return true; }
    bool Load() override { return true; }
    bool Save(bool) override {
        ++saves;
        return true;
    }

    std::vector<std::wstring> Names() const;

    std::vector<ITargetPtr> entries;
    size_t capacity = 100;
    int saves = 0;
};

class TestRouteStorage final : public IRouteStorage {
public:
    struct Route {
        std::wstring name;
        // (name, kind) of each target.
        std::vector<std::pair<std::wstring, int>> targets;
    };

    int GetCount() override;
    IRouteFileIteratorPtr CreateIterator(const std::wstring*, int) override { return nullptr; }
    // A fresh plan of the route's targets.
    IRouteManagerPtr LoadRoute(unsigned index, ITargetPtr* invalidTarget) override;
    bool SaveRoute(IRouteManagerPtr plan, const wchar_t* name, bool overwrite) override;
    bool DeleteRoute(unsigned index) override;
    bool RenameRoute(unsigned index, const wchar_t* newName, bool overwrite) override;
    const wchar_t* GetName(unsigned index) override { return index < routes.size() ? routes[index].name.c_str() : nullptr; }

    std::vector<Route> routes;
    bool saveFails = false;
    std::vector<std::string> calls;
    // The last plan loaded.
    quor::RefCntPtr<TestPlan> loaded;
};

class TestRouting final : public IRouting {
public:
    void SetRouteTypeSettings(const RouteTypeSettings&) override {}
    const RouteTypeSettings* GetRouteTypeSettings() override { return nullptr; }
    void SetVehicleProfile(const VehicleProfile&) override {}
    void GetVehicleProfile(VehicleProfile&) override {}
    void SetPreferenceFactors(const PreferenceFactors&) override {}
    void GetPreferenceFactors(PreferenceFactors&) override {}
    void SetPreferenceFactor(int, float) override {}
    float GetPreferenceFactor(int) override { return 0.0f; }
    bool ArePreferenceFactorsSet() override { return false; }
    ILaneInfoHolder* GetLaneInfo() override { return nullptr; }
    int CalculateRoute(const quor::IntfPtr<IRouteManager>&, ITargetPtr&, IRouteCalculationDrawer*, bool, bool, bool,
                       bool) override {
        calls.push_back("CalculateRoute");
        return 2;
    }
    int CalculateRoutePlan(const quor::IntfPtr<IRouteManager>&, ITargetPtr&, IRouteCalculationDrawer*, bool,
                           bool) override {
        calls.push_back("CalculateRoutePlan");
        return 1;
    }
    bool StartSimulation(const quor::IntfPtr<IRouteManager>&, int, IRouteCalculationDrawer*, bool, bool, bool) override {
        return false;
    }
    bool BlockRouteAhead(int distance, IRouteCalculationDrawer* drawer, bool recalculate, bool updateMap) override;
    bool IsRouteBlocked() override { return false; }
    bool IsRouteActive() override { return active; }
    void CancelRoute(bool synchronous) override { calls.push_back("CancelRoute(" + std::to_string(synchronous) + ")"); }
    int AvoidRouteSection(const std::shared_ptr<IAdvice>&, const std::shared_ptr<IAdvice>&, bool) override { return 0; }
    bool RemoveAvoidances(bool) override { return false; }
    void RequestAdvices(bool force) override { calls.push_back("RequestAdvices(" + std::to_string(force) + ")"); }
    void StopSimulation() override {}
    void GetRouteAdviceList(std::unique_ptr<RouteAdviceList>& out, const quor::IntfPtr<IRouteManager>&) override {
        out.reset();
    }
    void GetCurrentRouteAdviceList(std::unique_ptr<RouteAdviceList>& out) override { out.reset(); }

    bool active = false;
    std::vector<std::string> calls;
};

class TestRouteEngine final : public RouteEngine {
public:
    TestRouteEngine();
    quor::IntfPtr<IRouting> Routing() override { return routing; }
    IRouteStoragePtr RouteStorage() override { return routeStorage; }
    ITargetStoragePtr TargetStorage(int kind) override;
    std::vector<GeoResultPtr> PoiCategories() override { return categories; }
    ITargetPtr CreateTarget() override { return MakeTarget(L""); }
    ITargetPtr MapTarget() override { return mapTarget; }
    void RedrawMap() override { ++redraws; }

    quor::RefCntPtr<TestRouting> routingImpl;
    quor::RefCntPtr<TestRouteStorage> routesImpl;
    quor::RefCntPtr<TestTargetStorage> recentImpl;
    quor::RefCntPtr<TestTargetStorage> favoritesImpl;
    quor::IntfPtr<IRouting> routing;
    IRouteStoragePtr routeStorage;
    ITargetStoragePtr recent;
    ITargetStoragePtr favorites;
    std::vector<GeoResultPtr> categories;
    ITargetPtr mapTarget;
    int redraws = 0;
};

// One queued message box: its texts and the commands of its buttons.
struct Box {
    std::wstring text;
    std::wstring button;
    CGUICommand* command = nullptr;
    std::wstring secondButton;
    CGUICommand* secondCommand = nullptr;
    int32_t mode = 0;
};

class RouteKitTest : public testsupport::FormatterKitTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every key the route commands read, at its default.
    static SettingsDocumentBodies DefaultSettings();
    // The documents are written and loaded as the store's.
    void LoadSettings(const SettingsDocumentBodies& bodies);
    // Queues the command and pumps the handler.
    void Run(CGUICommand* command);
    // The plan becomes the controller's route plan.
    void UsePlan(const quor::RefCntPtr<TestPlan>& plan);
    void SetLastGpsPosition(float longitude, float latitude);
    void SetSelection(int32_t id, int32_t kind);
    // "T<id>", the test language's text.
    static std::wstring T(int id) { return L"T" + std::to_wstring(id); }
    // The names of the probe commands that ran, in order.
    std::vector<std::string> Ran() const { return probe.RunLog(); }
    testsupport::ProbeCommand* FollowUp(const std::string& name = "FollowUp") { return probe.Make(name); }

    TestRouteEngine engine;
    std::vector<Box> boxes;
    // "Switch(a,b,c,flag)" and "Destroy(popup)" of the commands made through the slots.
    std::vector<std::string> made;
};

}  // namespace routetest
