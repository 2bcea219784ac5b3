/*
 * Each logging fake joins a component interface with Logged, so the calls it records and its own
 * destruction land in one CallLog in the order they happen. A test sets up FakeComponents, gives
 * its Creators() to the core, drives the core and then compares the log. The raw pointers in
 * FakeComponents let it change a fake's state or raise its events in between. Many methods that
 * are not recorded do nothing or answer false, zero or null. The log must outlive the fakes, since
 * their destructors still write to it.
 */
#pragma once
// Recording stand-ins of every component the navigation core makes, behind the interfaces
// the core drives, all writing to one call log; and the creators that make them.
#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/addressdb/view/IAddressView.h"
#include "engine/guidance/speech/IAudioPlayer.h"
#include "engine/render/junction/IJunctionViewDrawer.h"
#include "engine/render/schematic/ISchematicViewDrawer.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/IRouting.h"
#include "engine/routing/events/ConnectionList.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/tmc/ITMCManager.h"
#include "navcore/core/CoreCreators.h"
#include "navcore/core/CoreParts.h"
#include "navcore/core/IAddressSearch.h"
#include "navcore/core/ILogFacility.h"
#include "navcore/core/IPOIWarner.h"
#include "tests/support/MapControlStub.h"
#include "tests/support/NullAddressDatabase.h"
#include "tests/support/NullOnboardServer.h"
#include "tests/support/QuietAppFunctionality.h"

namespace navcoretest {

// A plain vector without a lock, so calls must not be added from two threads at once.
struct CallLog {
    std::vector<std::string> calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
    // The calls from the first one that starts with `from`.
    std::vector<std::string> From(const std::string& from) const;
};

// Puts the argument into the logged text: Flag("Pause", true) gives "Pause(1)", and false gives
// "Pause(0)".
inline std::string Flag(const char* name, bool value) { return std::string(name) + (value ? "(1)" : "(0)"); }

// Base that reports the end of a fake's life. The destructor is not virtual, so a fake must not be
// deleted through a Logged pointer.
class Logged {
public:
    Logged(CallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    // Runs after the members of the derived fake are gone. FakeServer, for example, has already
    // let go of its address database when "~Server" is written.
    ~Logged() { log_.Add("~" + name_); }
    CallLog& Log() const { return log_; }

private:
    // Held by reference and used up to the destructor, so the log has to be declared before
    // whatever owns the fakes.
    CallLog& log_;
    std::string name_;
};

// Counts the requests for indexes and views, so a test can tell whether one was reused or asked
// for again.
class CountingAddressDatabase final : public testsupport::NullAddressDatabase {
public:
    std::unique_ptr<IAddressIndex> CreateAddressIndex() override;
    std::unique_ptr<IAddressView> CreateAddressView() override;

    int indexesMade = 0;
    int viewsMade = 0;
};

// `openResult` decides what OpenMap answers. The address database is null unless FakeComponents
// had one when the server was made.
class FakeServer final : public testsupport::NullOnboardServer, public Logged {
public:
    explicit FakeServer(CallLog& log) : Logged(log, "Server") {}
    bool OpenMap(const wchar_t* directory) override;
    RetrievalEnginePtr GetRetrievalEngine() override;
    quor::RefCntPtr<IAddressDatabase> GetAddressDatabase() override { return addressDatabase; }

    bool openResult = true;
    quor::RefCntPtr<IAddressDatabase> addressDatabase;
};

// Carries no coordinates, as GetData answers null; code that receives it has to cope with a
// position without data.
class FakePosition final : public IGPSPosition {
public:
    int GetFixKind() const override { return 2; }
    const GPSPositionData* GetData() override { return nullptr; }
};

// Gives out whatever `position` holds, which is null until a test sets it. ClearCurrentPosition is
// only logged and leaves `position` in place.
class FakeGps final : public IGPSManager, public Logged {
public:
    explicit FakeGps(CallLog& log) : Logged(log, "GPSManager") {}
    quor::IntfPtr<IGPSPosition> GetPositionObject() override { return position; }
    void ClearCurrentPosition() override { Log().Add("ClearCurrentPosition"); }
    void SetMapChanging(bool changing) override { Log().Add(Flag("SetMapChanging", changing)); }

    quor::IntfPtr<IGPSPosition> position;
};

// Keeps a connection list, as the engine's manager does.
class FakeTmc final : public ITMCManager, public EventTarget, public Logged {
public:
    explicit FakeTmc(CallLog& log) : Logged(log, "TMCManager") {}
    void OnCalculationStart() override {}
    void OnRouteAvailable() override {}
    // Refuses every receiver and logs nothing, so a connection attempt leaves no trace here.
    bool ConnectReceiver(const std::wstring&, bool, const std::wstring&) override { return false; }
    void DisconnectReceiver() override {}
    void OnLanguageChanged() override {}
    // The "TMC." prefix is part of the logged text. CallLog::From compares from the beginning, so
    // a search for "OnGuidanceStateChanged" alone does not find this call.
    void OnGuidanceStateChanged(bool active) override { Log().Add(Flag("TMC.OnGuidanceStateChanged", active)); }
    void Pause(bool paused) override { Log().Add(Flag("Pause", paused)); }
    void Close() override { Log().Add("TMC.Close"); }
};

// Part and routing interface in one object: Routing() returns the fake itself, so both views share
// one lifetime and one "~Routing" entry.
class FakeRouting final : public RoutingPart, public IRouting, public Logged {
public:
    explicit FakeRouting(CallLog& log) : Logged(log, "Routing") {}
    IRouting& Routing() override { return *this; }
    void ResetRoutePlan() override { Log().Add("ResetRoutePlan"); }
    void RecalculateForTraffic(IRouteCalculationDrawer*) override { Log().Add("RecalculateForTraffic"); }
    // The event sources are real members, so a test can raise an event on them and watch how the
    // core reacts.
    EventSource<bool>& RouteCalculated() override { return routeCalculated; }
    EventSource<bool>& DestinationReached() override { return destinationReached; }
    EventSource<>& RouteChanged() override { return routeChanged; }

    bool IsRouteActive() override { return active; }
    // Logged only. `active` does not change, so IsRouteActive goes on answering true after a
    // cancel until the test clears it.
    void CancelRoute(bool synchronous) override { Log().Add(Flag("CancelRoute", synchronous)); }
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
    // Answers 0 without touching the target or the drawer, and raises no event; a test that needs
    // RouteCalculated has to raise it itself.
    int CalculateRoute(const quor::IntfPtr<IRouteManager>&, ITargetPtr&, IRouteCalculationDrawer*, bool, bool, bool,
                       bool) override {
        return 0;
    }
    int CalculateRoutePlan(const quor::IntfPtr<IRouteManager>&, ITargetPtr&, IRouteCalculationDrawer*, bool,
                           bool) override {
        return 0;
    }
    bool StartSimulation(const quor::IntfPtr<IRouteManager>&, int, IRouteCalculationDrawer*, bool, bool,
                         bool) override {
        return false;
    }
    bool BlockRouteAhead(int, IRouteCalculationDrawer*, bool, bool) override { return false; }
    bool IsRouteBlocked() override { return false; }
    int AvoidRouteSection(const std::shared_ptr<IAdvice>&, const std::shared_ptr<IAdvice>&, bool) override { return 0; }
    bool RemoveAvoidances(bool) override { return false; }
    void RequestAdvices(bool) override {}
    void StopSimulation() override {}
    void GetRouteAdviceList(std::unique_ptr<RouteAdviceList>&, const quor::IntfPtr<IRouteManager>&) override {}
    void GetCurrentRouteAdviceList(std::unique_ptr<RouteAdviceList>&) override {}

    bool active = false;
    EventSource<bool> routeCalculated;
    EventSource<bool> destinationReached;
    EventSource<> routeChanged;
};

// Like the routing fake, it is both the part and the control behind it, with Control() returning
// the object itself.
class FakeMapControl final : public MapControlPart, public testsupport::MapControlStub, public Logged {
public:
    explicit FakeMapControl(CallLog& log) : Logged(log, "MapControl") {}
    IMapControl& Control() override { return *this; }
    // Prefixed to keep it apart from calls of the same kind on other components; the position
    // itself is not recorded.
    void OnPosition(const PositionInfo&) override { Log().Add("MapControl.OnPosition"); }
    void OnRouteAvailable(bool available) override;
    void OnRouteChanged() override { Log().Add("OnRouteChanged"); }
    void OnMapClosing() override { Log().Add("MapControl.OnMapClosing"); }
    void OnMapReopened() override { Log().Add("OnMapReopened"); }
    void SetLandmarkFile(const std::wstring& path) override;

    void SetHighlightedElements(const std::vector<RouteBlockEntry>&) override {}
    void Redraw(bool) override {}
    // Null stands for no bitmap, so drawing code gets nothing to work on.
    IBitmapContextFPtr LockMapBitmap() override { return nullptr; }
    void UnlockMapBitmap() override {}
    GeoRect GetVisibleArea() override { return {}; }
    bool ShowAreaInScreenRect(const GeoRect&, const ScreenRect*) override { return false; }
    quor::IntfPtr<IRouteDrawingSurface> CreateDrawingSurface(int, int) override { return nullptr; }
    MapListeners& GetMapListeners() override { return mapListeners; }
    // The manager is not kept. The log tells setting from clearing, which is what matters for the
    // order in which the core takes things down.
    void SetRouteManager(IRouteManagerPtr manager) override {
        Log().Add(manager ? "SetRouteManager" : "SetRouteManager(null)");
    }

    MapListeners mapListeners;
    // The path from the latest SetLandmarkFile; the log entry has only the name of the call.
    std::wstring landmarkFile;
    // Run inside OnRouteAvailable, once.
    std::function<void()> duringRouteAvailable;
};

// Logs its end as "~AppFunctionality", whereas the name that makes its creator fail is "App".
class FakeApp final : public AppPart, public QuietAppFunctionality, public Logged {
public:
    explicit FakeApp(CallLog& log) : Logged(log, "AppFunctionality") {}
    IAppFunctionality& App() override { return *this; }
    void OnCoreOpened() override { Log().Add("App.OnCoreOpened"); }
    void SetApplicationDirectory(const std::wstring& directory) override {
        // An empty directory is ignored, so the program directory keeps its previous value and
        // never becomes empty through this call.
        if (!directory.empty()) programDirectory = directory;
    }
    std::wstring GetProgramDirectory() override { return programDirectory; }
    void ReleaseMapData() override { Log().Add("ReleaseMapData"); }

    // In effect until a non-empty directory is set. It ends in a backslash, so a file name can be
    // appended directly.
    std::wstring programDirectory = L"\\Program\\";
};

// Besides logging, it notes how many position listeners were connected each time a source was
// handed over, which shows the order of the two steps.
class FakeLogbook final : public ILogFacility, public Logged {
public:
    explicit FakeLogbook(CallLog& log) : Logged(log, "LogFacility") {}
    void OnPositionSource(quor::IntfPtr<IGPSPosition> source) override;
    void OnRouteState(bool active) override { Log().Add(Flag("OnRouteState", active)); }
    void OnDestinationReached() override { Log().Add("OnDestinationReached"); }

    // The GPS manager's list, counted at each OnPositionSource.
    IGPSManager::PositionListeners* watchedList = nullptr;
    // Parallel to `sources`, with 0 where no list is watched. A count of 1 at some index means one
    // listener was connected when that source arrived.
    std::vector<size_t> listCounts;
    std::vector<IGPSPosition*> sources;
};

// IsWarningEnabled answers `enabled`, which EnableWarnings does not change. A test sets the field
// to choose the answer and reads the log to see what the core asked for.
class FakeWarner final : public IPOIWarner, public Logged {
public:
    explicit FakeWarner(CallLog& log) : Logged(log, "POIWarner") {}
    void EnableWarnings(bool enable) override { Log().Add(Flag("EnableWarnings", enable)); }
    bool IsWarningEnabled() override { return enabled; }
    void SetMapControl(quor::IntfPtr<IMapControl> control) override {
        Log().Add(control ? "SetMapControl" : "SetMapControl(null)");
    }
    void OnOverlayDraw(IDrawingContext*) override { Log().Add("OnOverlayDraw"); }
    // The address of the whole object. A pointer to one of its bases may have another value, so
    // compare keys with this result and not with an interface pointer.
    const void* GetServerListenerKey() const override { return this; }

    bool enabled = true;
};

// Does not keep the link, so it holds no reference that would delay the core's release; the log
// shows whether one was set or taken away.
class FakeSearch final : public IAddressSearch, public Logged {
public:
    explicit FakeSearch(CallLog& log) : Logged(log, "AddressSearch") {}
    void SetCoreLink(quor::IntfPtr<IRariDidCoreLink> link) override { Log().Add(link ? "SetCoreLink" : "SetCoreLink(null)"); }
    void CancelSearch(bool wait) override { Log().Add(Flag("CancelSearch", wait)); }
};

// Every command fails and both volume getters answer 0. None of the calls is logged, so the
// destruction is the player's only entry.
class FakePlayer final : public IAudioPlayer, public Logged {
public:
    explicit FakePlayer(CallLog& log) : Logged(log, "AudioPlayer") {}
    bool Open(const std::wstring&, const std::wstring&) override { return false; }
    bool PlayPhrases(const std::wstring&) override { return false; }
    bool PlayArchiveFile(const std::wstring&, const std::wstring&) override { return false; }
    bool PlayFile(const std::wstring&) override { return false; }
    bool Stop() override { return false; }
    bool Close() override { return false; }
    bool SetVolumeMode(int) override { return false; }
    int GetVolumeMode() override { return 0; }
    bool SetVolume(int) override { return false; }
    int GetVolume() override { return 0; }
};

// All picture calls fail or answer null. ClearAdvice and the destruction are the events it logs.
class FakeSchematic final : public ISchematicViewDrawer, public Logged {
public:
    explicit FakeSchematic(CallLog& log) : Logged(log, "SchematicViewDrawer") {}
    bool CreateMainPicture(const PictureSize&) override { return false; }
    bool CreateSecondaryPicture(const PictureSize&) override { return false; }
    bool ResizeMainPicture(const PictureSize&) override { return false; }
    bool ResizeSecondaryPicture(const PictureSize&) override { return false; }
    IBitmapContextFPtr LockMainPicture() override { return nullptr; }
    IBitmapContextFPtr LockSecondaryPicture() override { return nullptr; }
    void UnlockMainPicture() override {}
    void UnlockSecondaryPicture() override {}
    void SetStyles(const SchematicStyle&, const SchematicStyle&) override {}
    bool Redraw() override { return false; }
    void ClearAdvice(bool drop) override { Log().Add(Flag("ClearAdvice", drop)); }
    PictureListeners& GetPictureListeners() override { return listeners; }

    // A real listener list, so what the core connects to it can be examined while the drawer
    // exists.
    PictureListeners listeners;
};

// Opening succeeds although there is never a picture, so the core can go through opening and
// closing while GetPicture answers null.
class FakeJunction final : public IJunctionViewDrawer, public Logged {
public:
    explicit FakeJunction(CallLog& log) : Logged(log, "JunctionViewDrawer") {}
    bool SetPictureSize(int32_t, int32_t) override { return false; }
    IBitmapContextFPtr GetPicture() override { return nullptr; }
    bool SetLayout(const JunctionLayout&) override { return false; }
    // `force` goes into the log, so "Junction.Open(1)" and "Junction.Open(0)" can be told apart.
    bool Open(bool force) override {
        Log().Add(Flag("Junction.Open", force));
        return true;
    }
    void Close() override { Log().Add("Junction.Close"); }
    PictureListeners& GetPictureListeners() override { return listeners; }

    PictureListeners listeners;
};

// The creators of the fakes above; each keeps a pointer to the object it made last, and a
// creator named in `failing` answers null.
struct FakeComponents {
    // Binds the log that every fake made through Creators() will share.
    explicit FakeComponents(CallLog& log) : log(log) {}
    CoreCreators Creators();

    CallLog& log;
    // Names as the creators pass them to MakeFake: "Server", "App", "GPSManager", "TMCManager",
    // "Routing", "MapControl", "AddressSearch", "AudioPlayer", "LogFacility" and "POIWarner". They
    // must match exactly; any other text has no effect.
    std::vector<std::string> failing;
    // Handed to the server at its creation, so set it before the core makes one.
    bool openResult = true;
    // Read each time the core asks, so a change takes effect at the next question.
    unsigned deviceType = 0;
    // Keeps the server beyond the core's Close, to look at its lists.
    bool keepServer = false;
    // Filled only if keepServer was set when the server was made. The reference also holds back
    // the "~Server" entry until it is released.
    quor::RefCntPtr<Onboard::IOnboardServer> keptServer;
    quor::RefCntPtr<IAddressDatabase> addressDatabase;
    // These pointers own nothing and are not reset when the object dies. Use one only while the
    // core, or keptServer for the server, still holds the object; each is null until its creator
    // first succeeds.
    FakeServer* server = nullptr;
    FakeGps* gps = nullptr;
    FakeTmc* tmc = nullptr;
    FakeRouting* routing = nullptr;
    FakeMapControl* mapControl = nullptr;
    FakeApp* app = nullptr;
    FakeLogbook* logbook = nullptr;
    FakeWarner* warner = nullptr;
    FakeSearch* search = nullptr;
    // Goes up with each call of the creator, which makes real receivers that write nothing to the
    // log.
    int gpsTmcReceiversMade = 0;
};

}  // namespace navcoretest
