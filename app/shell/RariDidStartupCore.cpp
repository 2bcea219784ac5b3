// The start-up settings command's engine calls over the process's core facade.
#include "app/shell/IStartupCore.h"
#include "app/shell/StartupArchiveCheck.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/guidance/speech/CAutoVolumeTable.h"
#include "engine/mapdb/functionality/MapDataPaths.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/render/control/MapViewSettings.h"
#include "engine/render/mapcontrol/MapControlImpl.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/position/GpsModeConfig.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/components/FunctionListenerDelegate.h"
#include "foundation/settings/SettingsStore.h"
#include "navcore/core/RariDidCoreImpl.h"

namespace {

// Start-up opens the map it found without asking anyone, as the map core does.
class AllowingSelect final : public MapFunctionality::SelectHandler {
public:
    bool Allow(const wchar_t*, int) override { return true; }
};

// Nothing is kept between calls: each engine part is fetched afresh from the core singleton. When
// the core or the part is missing, setters do nothing and getters give 0, false or an empty value,
// so callers need no check of their own before a call.
class RariDidStartupCore final : public IStartupCore {
public:
    // A core that is already open counts as success and is not opened a second time.
    bool Open() override {
        RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
        return core && (core->IsOpen() || core->Open());
    }
    void SubscribeCardRemoval(CNavAppController& controller) override {
        MapFunctionality* maps = Maps();
        if (maps == nullptr) return;
        // The lambda and the delegate are given this raw pointer, and nothing here removes the
        // listener, so the controller has to live as long as the registration.
        CNavAppController* target = &controller;
        static_cast<void>(maps->GetReadErrorListeners().Add(MakeListenerDelegate<uint32_t>(
            target, [target](uint32_t code) { target->OnCardRemoved(static_cast<int>(code)); })));
    }
    void SubscribeSettingsToTraffic() override {
        if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
            static_cast<void>(store->RegisterTrafficListener());
        }
    }

    // 0 is also the answer without map functionality, so it cannot be told from a real mode 0.
    int GetMapKind() override {
        MapFunctionality* maps = Maps();
        return maps != nullptr ? maps->GetCoordinateMode() : 0;
    }
    bool IsMapLoaded() override {
        MapFunctionality* maps = Maps();
        return maps != nullptr && maps->IsMapOpen(nullptr);
    }
    std::wstring GetCurrentMapPath() override {
        std::wstring path;
        if (MapFunctionality* maps = Maps()) maps->GetCurrentMap(path);
        return path;
    }
    std::vector<std::wstring> GetMapCandidates() override {
        std::vector<std::wstring> candidates;
        // The call's result is dropped, so the caller has just the list itself to judge by.
        if (MapFunctionality* maps = Maps()) static_cast<void>(maps->GetMapList(candidates));
        return candidates;
    }
    // Does nothing when no map is open, so CheckStartupArchives can call it without asking first.
    void CloseMapSet() override {
        MapFunctionality* maps = Maps();
        if (maps != nullptr && maps->IsMapOpen(nullptr)) maps->CloseMap();
    }
    // Checks the archive first and leaves an already open map alone when that fails. SelectMap
    // answers 0 for success, which becomes true here.
    bool OpenMapSet(const std::wstring& path) override {
        // Read, a cut archive would end the program as a removed card does.
        if (!StartupMapArchivePasses(path)) return false;
        MapFunctionality* maps = Maps();
        AllowingSelect allowing;
        return maps != nullptr && maps->SelectMap(path.c_str(), &allowing) == 0;
    }

    std::wstring GetApplicationFolder() override {
        quor::IntfPtr<IAppFunctionality> app = App();
        return app ? app->GetProgramDirectory() : std::wstring();
    }
    void SetPoiCategoryFile(const wchar_t* path) override {
        if (quor::IntfPtr<IAppFunctionality> app = App()) static_cast<void>(app->LoadPoiCategories(path));
    }
    // The engine takes a number for the switch: true goes in as 1, false as 0.
    void SetSpeedDependentVolume(bool on) override {
        if (quor::IntfPtr<IAppFunctionality> app = App()) app->SetAutoVolume(on ? 1 : 0);
    }
    void SetVolumeTable(const CAutoVolumeTable& table) override {
        if (quor::IntfPtr<IAppFunctionality> app = App()) app->SetAutoVolumeTable(table);
    }
    void SetVolume(int percent) override {
        if (quor::IntfPtr<IAppFunctionality> app = App()) app->SetVolume(percent);
    }
    // The player's volume mode 0: the speed-dependent step is taken at the next phrase.
    void ApplySpeedVolume(int speed) override {
        if (quor::IntfPtr<IAppFunctionality> app = App()) static_cast<void>(app->SetVolumeMode(speed));
    }
    void SetMute(bool on) override {
        if (quor::IntfPtr<IAppFunctionality> app = App()) app->SetMute(on ? 1 : 0);
    }
    void SetDistanceUnit(int unit) override {
        if (quor::IntfPtr<IAppFunctionality> app = App()) app->SetImperialUnits(unit);
    }

    void SetGpsConfiguration(const GpsModeConfig& config) override {
        if (quor::IntfPtr<IGPSManager> gps = Gps()) gps->SetGpsConfiguration(config);
    }
    void StartGpsReplay(const std::wstring& file) override {
        if (quor::IntfPtr<IGPSManager> gps = Gps()) static_cast<void>(gps->StartReplay(file));
    }
    void StartTmcReplay(const std::wstring& file) override {
        if (quor::IntfPtr<ITMCManager> tmc = Tmc()) static_cast<void>(tmc->StartReplay(file));
    }
    void GetTunerStatus(int32_t& stationId, int32_t& frequency) override {
        // Zeroed before the manager is asked for, so that the caller reads 0 and 0 when there is
        // none.
        stationId = 0;
        frequency = 0;
        quor::IntfPtr<ITMCManager> tmc = Tmc();
        if (!tmc) return;
        int32_t quality = 0;
        std::wstring name;
        // The argument order differs from this method's: frequency goes first and stationId last.
        // Both are int32_t, so the compiler would accept them swapped.
        tmc->GetTunerInfo(frequency, quality, name, stationId);
    }
    void ControlTuner(int32_t command, int32_t flag, int32_t value) override {
        if (quor::IntfPtr<ITMCManager> tmc = Tmc()) static_cast<void>(tmc->ControlTuner(command, flag, value));
    }

    void SetLandmarkFile(const std::wstring& path) override {
        RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
        // map holds the reference that keeps the control alive while view, a bare pointer, is in
        // use. Casting from an empty map gives null, which the check below covers.
        quor::IntfPtr<IMapControl> map = core ? core->GetMapControl(false) : nullptr;
        auto* view = dynamic_cast<MapControlImpl*>(map.Get());
        if (view == nullptr) return;
        // The whole record is read, one field changed and the record set again, so the other view
        // settings stay as they were.
        MapViewSettings settings = view->GetViewSettingsRecord();
        settings.landmarkFile = path;
        view->SetViewSettings(settings);
    }

    // An empty path has no .map ending, so CheckStartupArchives then leaves the map unchecked.
    std::wstring GetConfiguredMapFile() override {
        MapFunctionality* maps = Maps();
        return maps != nullptr ? std::wstring(maps->DataPaths().GetMapFile()) : std::wstring();
    }
    // An empty folder makes the voice check return at once without a failure.
    std::wstring GetVoiceFolder() override {
        MapFunctionality* maps = Maps();
        return maps != nullptr ? std::wstring(maps->DataPaths().GetKnownSoundsPath()) : std::wstring();
    }

private:
    // The local reference to the core ends on return, so the bare pointer holds only while
    // something else keeps the core alive.
    static MapFunctionality* Maps() {
        RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
        return core ? core->GetMapFunctionality() : nullptr;
    }
    static quor::IntfPtr<IAppFunctionality> App() {
        RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
        return core ? core->GetAppFunctionality() : nullptr;
    }
    // Made here when nothing asked for it yet: the start-up's port setting and replay are
    // its first users, and a replay asked of no manager would never start.
    static quor::IntfPtr<IGPSManager> Gps() {
        RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
        return core ? core->GetGPSManager(true) : nullptr;
    }
    // Passes false where Gps passes true, so a manager is not made here; callers get an empty
    // pointer until one exists.
    static quor::IntfPtr<ITMCManager> Tmc() {
        RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
        return core ? core->GetTMCManager(false) : nullptr;
    }
};

}  // namespace

std::unique_ptr<IStartupCore> MakeRariDidStartupCore() { return std::make_unique<RariDidStartupCore>(); }
