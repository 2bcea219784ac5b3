/*
 * Stands in for the engine core under the controller. A test sets the public fields, calls the
 * controller, then reads the log or the stored values. Actions such as StopGuidance append a text
 * to the log, plain queries return their field without a trace, and the two close hooks let a test
 * act in the middle of a shutdown.
 */
#pragma once
// The controller's core as the tests script it: every call is recorded by name in order,
// answers come from public fields, targets and storages are the fakes below.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/shell/controller/INavCoreAccess.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "foundation/geo/GeoRect.h"
#include "tests/app/shell/controller/FakeTargets.h"

// Fields are read at the moment of the call, so a test may change an answer between two controller
// calls.
class FakeCoreAccess final : public INavCoreAccess {
public:
    // What the core answers.
    bool created = true;
    bool open = true;
    bool guidanceActive = false;
    bool simulationRunning = false;
    bool hasPosition = false;
    int mapKind = 0;
    GeoRect mapBounds{-10.0f, 40.0f, 20.0f, 60.0f};
    std::wstring mapPath;
    std::wstring applicationFolder = L"\\App\\";
    int volume = 70;
    bool muted = false;
    int distanceUnit = 1;
    bool federalStates = false;
    // Every call, in order ("StopGuidance(1)", "AddListener(3)", ...).
    std::vector<std::string> calls;
    // The last values handed over.
    std::vector<std::wstring> poiCategoryFiles;
    // Replaced by each call, unlike poiCategoryFiles, which grows by one entry per call.
    std::vector<GeoResultPtr> warnCategories;
    // Owns the storage states, while open storages hold references into it; it must therefore
    // outlive them.
    FakeStorageFactory storageFactory;

    bool Called(const std::string& call) const;
    // The position of a call in the log; -1 when it was not made.
    int IndexOf(const std::string& call) const;

    bool IsCoreCreated() override { return created; }
    bool IsCoreOpen() override { return open; }
    void CloseCore() override {
        // Logged before the hook runs, so the hook already finds "CloseCore" in the log. CloseMap
        // keeps the same order.
        Log("CloseCore");
        if (onCloseCore) onCloseCore();
    }
    bool AddListener(Listener listener, CNavAppController&) override {
        // The listener is logged as its number, and adding it succeeds whatever its value.
        Log("AddListener(" + std::to_string(listener) + ")");
        return true;
    }
    void RemoveListener(Listener listener, CNavAppController&) override {
        Log("RemoveListener(" + std::to_string(listener) + ")");
    }
    bool IsGuidanceActive() override { return guidanceActive; }
    // A bool is logged as 1 or 0, so StopGuidance(true) is found as "StopGuidance(1)".
    void StopGuidance(bool synchronous) override { Log("StopGuidance(" + std::to_string(synchronous) + ")"); }
    void ClearDetour() override { Log("ClearDetour"); }
    bool IsSimulationRunning() override { return simulationRunning; }
    void StopSimulation() override { Log("StopSimulation"); }
    bool HasCurrentPosition() override { return hasPosition; }
    void CloseMap() override;
    int GetMapKind() override { return mapKind; }
    GeoRect GetMapBounds() override { return mapBounds; }
    std::wstring GetMapPath() override { return mapPath; }
    std::wstring GetApplicationFolder() override { return applicationFolder; }
    void SetPoiCategoryFile(const wchar_t* path) override {
        // A std::wstring cannot be built from a null pointer; the marker also keeps null apart
        // from an empty path.
        poiCategoryFiles.push_back(path == nullptr ? L"<none>" : path);
    }
    void SetLanguage(int code, int variant) override {
        Log("SetLanguage(" + std::to_string(code) + "," + std::to_string(variant) + ")");
    }
    void SetApplicationText(const std::wstring& text) override { applicationText = text; }
    int GetVolume() override { return volume; }
    bool IsMuted() override { return muted; }
    int GetDistanceUnit() override { return distanceUnit; }
    void SetPoiWarnerProcessTMC(bool on) override { Log("ProcessTMC(" + std::to_string(on) + ")"); }
    void SetPoiWarnerVoiceWarnings(bool on) override { Log("VoiceWarnings(" + std::to_string(on) + ")"); }
    void SetPoiWarnerDemoMode(bool on) override { Log("DemoMode(" + std::to_string(on) + ")"); }
    void EnablePoiWarnings(bool on) override { Log("EnableWarnings(" + std::to_string(on) + ")"); }
    void SetPoiWarnCategories(const std::vector<GeoResultPtr>& categories) override {
        Log("SetWarnCategories");
        warnCategories = categories;
    }
    bool IsOrganisedByFederalStates() override { return federalStates; }
    void SetMapRoutePlan(const IRouteManagerPtr&) override { Log("SetMapRoutePlan"); }
    void DestroyExtPoiManager() override { Log("DestroyExtPoiManager"); }
    void ReleaseResultProxy() override { Log("ReleaseResultProxy"); }
    // Each call makes a fresh target without a search result, which is not valid until it gets
    // one.
    ITargetPtr CreateTarget() override { return MakeFakeTarget(); }
    ITargetStoragePtr CreateTargetStorage(const std::wstring& path) override;
    IRouteStoragePtr CreateRouteStorage(const std::wstring& path) override {
        // The path only goes into the log: the same routeStorage is returned for every path.
        Log("CreateRouteStorage(" + Narrow(path) + ")");
        return routeStorage;
    }
    IRouteManagerPtr CreateRouteManager() override {
        Log("CreateRouteManager");
        return routeManager;
    }

    std::wstring applicationText;
    // What CreateRouteStorage and CreateRouteManager hand out (null by default).
    IRouteStoragePtr routeStorage;
    // Must be set before the controller asks for a manager; otherwise it receives null.
    IRouteManagerPtr routeManager;
    // Run inside CloseMap (the map-closing listeners) and CloseCore.
    std::function<void()> onCloseMap;
    std::function<void()> onCloseCore;

    // Converts character by character, which keeps ASCII text exact; use it for such paths and
    // names.
    static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }
    void Log(const std::string& call) { calls.push_back(call); }
};
