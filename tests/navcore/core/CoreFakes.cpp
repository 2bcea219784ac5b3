/*
 * Makes the fakes that the core receives instead of its real components, and links them where a
 * test needs it. Creators() returns a set of lambdas, most of which go through MakeFake: it
 * answers null for a name in `failing`, and otherwise makes a fake on the shared log and leaves a
 * raw pointer to it in FakeComponents. The lambdas hold the address of that FakeComponents, so it
 * must outlive every use of the creators. Their settings are read when a creator runs, not when
 * the set is built.
 */
#include "tests/navcore/core/CoreFakes.h"

#include <algorithm>

#include "engine/mapdb/database/IRetrievalEngine.h"
#include "engine/tmc/device/GpsTmcReceiver.h"
#include "engine/tmc/device/RdsTmcReceiver.h"

namespace navcoretest {

// rfind with position 0 tests the beginning of the call only, so "OpenMap" also finds
// "OpenMap(null)". Without a match both iterators are the end and the result is empty.
std::vector<std::string> CallLog::From(const std::string& from) const {
    auto first = std::find_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(from, 0) == 0; });
    return {first, calls.end()};
}

namespace {

// Finds nothing: each search answers a default-constructed list pointer and leaves its output
// arguments as they were. A search request is not kept either, so GetSearchRequest stays null.
class StubIndex final : public IAddressIndex {
public:
    void SetSearchRequest(const SearchRequestInfo&) override {}
    const SearchRequestInfo* GetSearchRequest() const override { return nullptr; }
    AddressResultListPtr FindStreets(const std::wstring&, ByteBitSet*) override { return {}; }
    AddressResultListPtr FindCrossingStreets(const uint32_t*, const std::wstring&, ByteBitSet*) override { return {}; }
    AddressResultListPtr FindHouseNumbers(const uint32_t*, const std::wstring&, ByteBitSet*) override { return {}; }
    AddressResultListPtr FindCitiesWithHouseNumber(const uint32_t*, const uint32_t*, const std::wstring&, uint32_t*,
                                                   ByteBitSet*) override {
        return {};
    }
    AddressResultListPtr FindCitiesOfCrossing(const uint32_t*, const uint32_t*, const std::wstring&, uint32_t*,
                                              ByteBitSet*) override {
        return {};
    }
    AddressResultListPtr FindCitiesOfStreet(const uint32_t*, const std::wstring&, uint32_t*, ByteBitSet*) override {
        return {};
    }
    AddressResultListPtr FindCities(const std::wstring&, ByteBitSet*) override { return {}; }
};

// Reports an open map even after CloseMap, but has no database to give, so callers get an empty
// pointer from GetMapDatabase.
class StubEngine final : public RetrievalEngine::IRetrievalEngine {
public:
    bool OpenMap(const wchar_t*, int32_t) override { return true; }
    bool IsMapOpen() override { return true; }
    void CloseMap() override {}
    MapDatabasePtr GetMapDatabase() override { return {}; }
};

// `name` is compared whole with the entries of `failing`; the name in the log is the fake's own
// and may differ. On failure `last` keeps its former value, so callers must test the returned
// pointer before using it.
template <class Fake, class Base>
quor::RefCntPtr<Base> MakeFake(FakeComponents& fakes, const char* name, Fake*& last) {
    if (std::find(fakes.failing.begin(), fakes.failing.end(), name) != fakes.failing.end()) return nullptr;
    auto* made = new Fake(fakes.log);
    last = made;
    return quor::RefCntPtr<Base>(made);
}

}  // namespace

std::unique_ptr<IAddressIndex> CountingAddressDatabase::CreateAddressIndex() {
    ++indexesMade;
    return std::make_unique<StubIndex>();
}

// Counted although the answer is null, so viewsMade tells how often a view was asked for.
std::unique_ptr<IAddressView> CountingAddressDatabase::CreateAddressView() {
    ++viewsMade;
    return nullptr;
}

// The log shows whether a directory was given, not which one.
bool FakeServer::OpenMap(const wchar_t* directory) {
    Log().Add(directory == nullptr ? "OpenMap(null)" : "OpenMap");
    return openResult;
}

// Each call makes a new engine, so two results are not the same object.
RetrievalEnginePtr FakeServer::GetRetrievalEngine() {
    return quor::MakeIntfPtr<RetrievalEngine::IRetrievalEngine>(
        quor::RefCntPtr<RetrievalEngine::IRetrievalEngine>(new StubEngine));
}

void FakeMapControl::OnRouteAvailable(bool available) {
    Log().Add(Flag("MapControl.OnRouteAvailable", available));
    // The hook is taken out of the member before it runs. A nested OnRouteAvailable therefore
    // finds none and cannot repeat it, and the hook's own calls come after this one in the log.
    if (duringRouteAvailable) std::exchange(duringRouteAvailable, nullptr)();
}

void FakeMapControl::SetLandmarkFile(const std::wstring& path) {
    landmarkFile = path;
    Log().Add("SetLandmarkFile");
}

// A null source is recorded too, and both vectors grow together, so listCounts[i] belongs to
// sources[i]. The stored pointers hold no reference.
void FakeLogbook::OnPositionSource(quor::IntfPtr<IGPSPosition> source) {
    Log().Add(source ? "OnPositionSource" : "OnPositionSource(null)");
    sources.push_back(source.Get());
    listCounts.push_back(watchedList ? watchedList->Count() : 0);
}

CoreCreators FakeComponents::Creators() {
    CoreCreators c;
    c.mapDrawer = [](const FileCachePtr&) { return CoreCreators::DrawerRef(); };
    c.onboardServer = [this](const quor::IntfPtr<MapDrawer::IMapDrawer>&, const IDatasetsPtr&) {
        // The local `server` hides the member of the same name, hence `this->server` for the raw
        // pointer.
        auto server = MakeFake<FakeServer, Onboard::IOnboardServer>(*this, "Server", this->server);
        if (server) {
            // Copied once, here: changing FakeComponents later does not reach a server already
            // made.
            this->server->openResult = openResult;
            this->server->addressDatabase = addressDatabase;
            if (keepServer) keptServer = server;
        }
        return server;
    };
    c.appFunctionality = [this](const CoreCreators::Link&) { return MakeFake<FakeApp, AppPart>(*this, "App", app); };
    c.gpsManager = [this](const quor::IntfPtr<GpsCoreLink>&) {
        return MakeFake<FakeGps, IGPSManager>(*this, "GPSManager", gps);
    };
    c.tmcManager = [this](const quor::IntfPtr<TmcCoreLink>&, const std::wstring&) {
        return MakeFake<FakeTmc, ITMCManager>(*this, "TMCManager", tmc);
    };
    c.routing = [this](const CoreCreators::Link&) { return MakeFake<FakeRouting, RoutingPart>(*this, "Routing", routing); };
    c.mapControl = [this](const quor::IntfPtr<IMapControlCore>&, const CoreCreators::DrawerRef&) {
        return MakeFake<FakeMapControl, MapControlPart>(*this, "MapControl", mapControl);
    };
    // This creator and the next bypass MakeFake, so `failing` has no effect on them and no pointer
    // to the drawer is kept.
    c.schematicViewDrawer = [this](const CoreCreators::Link&) -> quor::IntfPtr<ISchematicViewDrawer> {
        return quor::MakeIntfPtr<ISchematicViewDrawer>(quor::RefCntPtr<ISchematicViewDrawer>(new FakeSchematic(log)));
    };
    c.junctionViewDrawer = [this](const CoreCreators::Link&) -> quor::IntfPtr<IJunctionViewDrawer> {
        return quor::MakeIntfPtr<IJunctionViewDrawer>(quor::RefCntPtr<IJunctionViewDrawer>(new FakeJunction(log)));
    };
    // A real receiver, not a fake; its creation shows in the counter and not in the log.
    c.gpsTmcReceiver = [this] {
        ++gpsTmcReceiversMade;
        return quor::RefCntPtr<GpsTmcReceiver>(new GpsTmcReceiver);
    };
    c.rdsTmcReceiver = [] { return quor::RefCntPtr<RdsTmcReceiver>(); };
    c.deviceType = [this] { return deviceType; };
    c.addressSearch = [this] { return MakeFake<FakeSearch, IAddressSearch>(*this, "AddressSearch", search); };
    c.audioPlayer = [this](const CoreCreators::Link&) {
        // MakeFake needs a place for its pointer; this one is dropped, so the player can be
        // observed only through the log.
        FakePlayer* player = nullptr;
        return MakeFake<FakePlayer, IAudioPlayer>(*this, "AudioPlayer", player);
    };
    c.logFacility = [this](const CoreCreators::Link&) {
        auto made = MakeFake<FakeLogbook, ILogFacility>(*this, "LogFacility", logbook);
        // The list is linked only if the GPS fake was made before the logbook; otherwise
        // listCounts records zeros. It belongs to the GPS fake, which must still exist when
        // OnPositionSource is called.
        if (made && gps != nullptr) logbook->watchedList = &gps->GetPositionListeners();
        return made;
    };
    c.poiWarner = [this](const CoreCreators::Link&) { return MakeFake<FakeWarner, IPOIWarner>(*this, "POIWarner", warner); };
    return c;
}

}  // namespace navcoretest
