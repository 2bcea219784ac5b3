/*
 * Runs the start-up sequence over an IStartupCore that a settable factory or the default adapter
 * supplies for the length of one Do. Do hands the core to ApplySettings, then issues the idle-time
 * command and removes itself. ApplySettings opens the core first, connects the engine's listeners
 * next and only then looks for a map; helpers carry groups of stored settings to the engine and
 * the hardware. Later steps read the map state that OpenFirstMap leaves on the controller.
 */
#include "app/shell/CApplyStartupSettingsCmd.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/shell/CGeneralHelper.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/IStartupCore.h"
#include "app/shell/StartupArchiveCheck.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/routing/QueuedCommands.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/guidance/speech/CAutoVolumeTable.h"
#include "engine/routing/position/GpsModeConfig.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUIResourceManager.h"
#include "libs/hwabstraction/Backlight.h"
#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/DeviceInfo.h"
#include "libs/hwabstraction/DeviceSound.h"
#include "libs/hwabstraction/PowerManagement.h"
#include "platform/drivers/StreamDriver.h"

namespace {

// The images of the first dialogs, in the order they are preloaded.
constexpr int32_t kPreloadedImages[] = {
    83, 519, 521, 520, 218, 216, 217, 416, 418, 417, 458, 460, 459, 433, 435, 434, 195, 193, 194, 451, 453, 452, 192,
    190, 191, 92, 91, 93, 82, 326, 104, 102, 103, 319, 321, 320, 222, 220, 221, 316, 318, 317, 427, 429, 428, 464,
    465, 201, 199, 200, 454, 455, 198, 196, 197, 486, 488, 487, 225, 223, 224, 523, 525, 524, 413, 415, 414, 503, 505,
    504, 189, 188, 325, 268, 115, 116, 114, 117, 388, 391, 385, 686, 687, 405, 406, 113, 110, 111, 112, 267, 231, 97,
    98, 96, 95, 327, 329, 328, 471, 473, 472, 437, 439, 438, 440, 442, 441, 345, 347, 346, 243, 506, 507, 673, 483,
    485, 484, 501, 351, 420, 422, 421, 313, 315, 314, 502, 105, 254, 411, 409, 567, 338, 353, 350, 357, 443, 251, 247,
    252, 263, 262, 552, 551, 253, 336, 106, 107, 526, 108, 403, 412, 352, 349, 373, 174, 172, 173, 177, 175, 176, 180,
    178, 179, 264, 266, 265,};

constexpr const wchar_t* kStartupLanguageKey = L"/Settings/Language";
constexpr const wchar_t* kTimeFormatKey = L"/Settings/TimeFormat";
constexpr const wchar_t* kBrightnessDayKey = L"/Settings/Display/BrightnessDay";
constexpr const wchar_t* kBrightnessNightKey = L"/Settings/Display/BrightnessNight";
constexpr const wchar_t* kBrightnessKey = L"/Settings/Display/Brightness";
constexpr const wchar_t* kSpeedDependentKey = L"/Settings/Sound/SpeedDependent";
// The %i takes the value stored under kSpeedDependentKey, so that setting is both the on switch
// and the ID of the table.
constexpr const wchar_t* kVolumeTableKey = L"/Settings/Sound/SpeedDependent@ID='%i'";
constexpr const wchar_t* kStartupVolumeKey = L"/Settings/Sound/Volume";
constexpr const wchar_t* kStartupMuteKey = L"/Settings/Sound/Mute";
constexpr const wchar_t* kStartupDistanceUnitKey = L"/Settings/DistanceUnit";
constexpr const wchar_t* kStartupDelayedVoiceKey = L"/Settings/Sound/DelayedVoice";
constexpr const wchar_t* kGpsTypeKey = L"/Settings/GPS/Type";
constexpr const wchar_t* kGpsPortKey = L"/Settings/GPS/GPSPort";
constexpr const wchar_t* kGpsBaudrateKey = L"/Settings/GPS/Baudrate";
constexpr const wchar_t* kTmcPortKey = L"/Settings/GPS/TMCPort";
constexpr const wchar_t* kDriverPrefixKey = L"/Settings/GPS/DRVPrefix";
constexpr const wchar_t* kCurrentMapKey = L"/Settings/Map/CurrentMap";
constexpr const wchar_t* kGpsSimulationKey = L"/Settings/GPS/AutoStartSimulation";
constexpr const wchar_t* kTmcSimulationKey = L"/Settings/TMC/AutoStartSimulation";
constexpr const wchar_t* kMenuAnimationKey = L"/Settings/MenueAnmiation";
constexpr const wchar_t* kRadioStationScanKey = L"/Settings/TMC/RadioStationScan";

constexpr const wchar_t* kStartupUsPoiCategoryFile = L"poi_US.cat";
constexpr const wchar_t* kLandmarkFile = L"Landmarks.sfs";
constexpr size_t kVolumeTableKeyLength = 256;
// Upper bound for the start volume while speed-dependent volume is on: a stored 100 becomes 60, a
// stored 45 stays 45.
constexpr int32_t kSpeedDependentVolumeLimit = 60;

constexpr const wchar_t* kStartupBacklightDriver = L"PWM1:";
constexpr uint32_t kBacklightMode = 0x8002;
constexpr uint32_t kBacklightDayLevel = 0x8003;
constexpr uint32_t kBacklightNightLevel = 0x8004;
constexpr uint32_t kFixedBrightness = 0;
constexpr uint32_t kAutomaticBrightness = 1;
constexpr unsigned kBrightnessFade = 100;
// Devices of this type keep their own automatic brightness.
constexpr unsigned kOwnAutomaticBrightnessDevice = 3;

// A function-local static, built on first use, so SetCoreFactory and Do share one object. It
// starts empty, which makes Do take the default adapter.
CApplyStartupSettingsCmd::CoreFactory& StartupCoreFactory() {
    static CApplyStartupSettingsCmd::CoreFactory factory;
    return factory;
}

// The user settings' reader with the table's defaults.
class StartupSettings {
public:
    // The store may be null; the readers below then report the value as absent, so callers need no
    // check of their own.
    explicit StartupSettings(CountedPtr<SettingsStore> store) : store_(std::move(store)) {}

    int32_t Int(int document, const wchar_t* key, int32_t fallback) const {
        int32_t value = fallback;
        if (!store_ || !store_->GetInt(document, key, value)) return fallback;
        return value;
    }
    // For settings where an absent value must be told from a stored 0; false means that nothing
    // was read.
    bool Has(int document, const wchar_t* key, int32_t& value) const {
        return store_ && store_->GetInt(document, key, value);
    }
    bool Bool(int document, const wchar_t* key) const {
        bool value = false;
        return store_ && store_->GetBool(document, key, value) && value;
    }
    bool String(int document, const wchar_t* key, std::wstring& value) const {
        return store_ && store_->GetString(document, key, value);
    }
    SettingsStore* Store() const { return store_.Get(); }

private:
    CountedPtr<SettingsStore> store_;
};

void PreloadImages() {
    CGUIResourceManager* resources = CGUIResourceManager::GetInstance();
    if (resources == nullptr) return;
    for (int32_t id : kPreloadedImages) resources->RequestImageResource(id);
}

// Day and night levels go to the driver in every mode. Mode 0 then fixes the day level and mode 1
// the night level: with a stored mode 0 and the default day level 7 that is SetBrightness(70,
// 100). Any other mode, the default 2 included, asks the driver for automatic control, except on
// the device type that has its own. If the driver cannot be opened, SetBrightness is not called
// either.
void ApplyBrightness(const StartupSettings& settings) {
    const int32_t day = settings.Int(SettingsStore::kUserSettings, kBrightnessDayKey, 7);
    const int32_t night = settings.Int(SettingsStore::kUserSettings, kBrightnessNightKey, 0);
    const int32_t mode = settings.Int(SettingsStore::kUserSettings, kBrightnessKey, 2);
    std::unique_ptr<platform::StreamDriverHandle> backlight = platform::StreamDriverHandle::Open(kStartupBacklightDriver);
    if (!backlight) return;
    // A control the driver refuses changes nothing; the others still go.
    auto send = [&backlight](uint32_t code, int32_t value) {
        static_cast<void>(backlight->IoControl(code, &value, sizeof value, nullptr, 0));
    };
    send(kBacklightDayLevel, day);
    send(kBacklightNightLevel, night);
    if (mode == 0 || mode == 1) {
        send(kBacklightMode, kFixedBrightness);
        static_cast<void>(SetBrightness(static_cast<unsigned>((mode == 0 ? day : night) * 10), kBrightnessFade));
    } else if (GetDeviceType() != kOwnAutomaticBrightnessDevice) {
        send(kBacklightMode, kAutomaticBrightness);
    }
}

// Volume and mute each go both to the core and to the device functions, so a change to one call
// needs the same change to the other. The speed-dependent part comes first because it may lower
// the volume that both receive.
void ApplySound(IStartupCore& core, const StartupSettings& settings) {
    const int32_t speedDependent = settings.Int(SettingsStore::kUserSettings, kSpeedDependentKey, 0);
    int32_t volume = settings.Int(SettingsStore::kUserSettings, kStartupVolumeKey, 100);
    if (speedDependent != 0) {
        core.SetSpeedDependentVolume(true);
        wchar_t key[kVolumeTableKeyLength];
        // A stored 2 gives the key /Settings/Sound/SpeedDependent@ID='2', looked up in the
        // application settings, not the user's. The result of the read is ignored, so a missing
        // entry still leads to SetSteps and SetVolumeTable.
        std::swprintf(key, kVolumeTableKeyLength, kVolumeTableKey, speedDependent);
        std::wstring text;
        static_cast<void>(settings.String(SettingsStore::kApplicationSettings, key, text));
        CAutoVolumeTable table;
        table.SetSteps(text);
        core.SetVolumeTable(table);
        if (volume > kSpeedDependentVolumeLimit) volume = kSpeedDependentVolumeLimit;
    } else {
        core.SetSpeedDependentVolume(false);
    }
    core.SetVolume(volume);
    // The device call takes an unsigned value: a stored -5 is sent as 0 instead of wrapping to a
    // huge number.
    static_cast<void>(SetVolume(static_cast<unsigned>(volume < 0 ? 0 : volume)));
    core.ApplySpeedVolume(0);
    const bool mute = settings.Bool(SettingsStore::kUserSettings, kStartupMuteKey);
    core.SetMute(mute);
    static_cast<void>(Mute(mute));
}

// Type, port and baud rate are needed together: if one is absent, the engine's GPS configuration
// is left as it is. TMC port and driver prefix are optional and, when absent, keep what
// GpsModeConfig starts with.
void ApplyGpsPort(IStartupCore& core, const StartupSettings& settings) {
    int32_t type = 0;
    int32_t port = 0;
    int32_t baudRate = 0;
    if (!settings.Has(SettingsStore::kUserSettings, kGpsTypeKey, type) ||
        !settings.Has(SettingsStore::kUserSettings, kGpsPortKey, port) ||
        !settings.Has(SettingsStore::kUserSettings, kGpsBaudrateKey, baudRate)) {
        return;
    }
    GpsModeConfig config;
    config.mode = type;
    config.gpsPort = static_cast<uint16_t>(port);
    config.baudRate = static_cast<uint16_t>(baudRate);
    int32_t tmcPort = 0;
    if (settings.Has(SettingsStore::kUserSettings, kTmcPortKey, tmcPort)) {
        config.tmcPort = static_cast<uint16_t>(tmcPort);
    }
    std::wstring prefix;
    if (settings.String(SettingsStore::kUserSettings, kDriverPrefixKey, prefix)) config.SetPortPrefix(prefix.c_str());
    core.SetGpsConfiguration(config);
}

// True when the map set was opened here (its archive was checked before it was read).
bool OpenFirstMap(IStartupCore& core, CNavAppController& controller, CMapControlManager* manager) {
    bool usable = false;
    // -1 means that no candidates were looked up because a map was already loaded; 0 means that
    // the lookup found none. The count goes to the controller and also decides the return value.
    int32_t candidates = -1;
    if (core.IsMapLoaded()) {
        if (manager != nullptr) manager->OnMapOpened();
        controller.LoadNavigationData();
        usable = true;
    } else {
        const std::vector<std::wstring> maps = core.GetMapCandidates();
        candidates = static_cast<int32_t>(maps.size());
        // Only the first candidate is tried. With two found and the first failing to open, the
        // controller gets usable as false, a count of 2 and the first one's name as the unusable
        // map.
        if (!maps.empty()) {
            try {
                usable = core.OpenMapSet(maps.front());
            } catch (const std::exception&) {
                // A map set that cannot be read is as unusable as one that does not open.
                usable = false;
            } catch (const CGUIException&) {
                usable = false;
            }
            if (!usable) controller.SetUnusableMapName(maps.front());
        }
    }
    controller.SetMapUsable(usable);
    controller.SetMapCandidateCount(candidates);
    return candidates > 0;
}

// An empty current path leaves the stored one untouched. Otherwise the path is stored even when
// the map is not usable; only the landmark file depends on that.
void ApplyMapFiles(IStartupCore& core, const StartupSettings& settings, bool usable) {
    const std::wstring current = core.GetCurrentMapPath();
    if (current.empty()) return;
    if (usable) {
        const size_t slash = current.rfind(L'\\');
        // The backslash is kept so that the file name can be appended: \Maps\EU\a.map gives
        // \Maps\EU\Landmarks.sfs. A path without a backslash gives the bare file name.
        const std::wstring folder = slash == std::wstring::npos ? std::wstring() : current.substr(0, slash + 1);
        core.SetLandmarkFile(folder + kLandmarkFile);
    }
    if (SettingsStore* store = settings.Store()) {
        static_cast<void>(store->SetString(SettingsStore::kUserSettings, kCurrentMapKey, current));
    }
}

void StartSimulations(IStartupCore& core, const StartupSettings& settings) {
    // Put before the stored file name with no separator added, so one of the two has to bring it.
    const std::wstring base = settings.Store() != nullptr ? settings.Store()->GetBasePath() : std::wstring();
    std::wstring file;
    if (settings.String(SettingsStore::kUserSettings, kGpsSimulationKey, file) && !file.empty()) {
        core.StartGpsReplay(base + file);
    }
    file.clear();
    if (settings.String(SettingsStore::kUserSettings, kTmcSimulationKey, file) && !file.empty()) {
        core.StartTmcReplay(base + file);
    }
}

// The tuner status is fetched before the switch because modes 1 and 2 send its station or
// frequency back. A missing setting counts as 0; a value other than 0, 1 or 2 sends the tuner
// nothing.
void ApplyRadioStationScan(IStartupCore& core, const StartupSettings& settings) {
    const int32_t scan = settings.Int(SettingsStore::kUserSettings, kRadioStationScanKey, 0);
    int32_t station = 0;
    int32_t frequency = 0;
    core.GetTunerStatus(station, frequency);
    switch (scan) {
        case 0:
            core.ControlTuner(81, 1, -1);
            break;
        case 1:
            core.ControlTuner(80, 1, station);
            break;
        case 2:
            core.ControlTuner(1, 0, frequency);
            break;
        default:
            break;
    }
}

}  // namespace

void RegisterStartupSettingsCommand() {
    // A command already in the slot is kept, and a second call changes nothing.
    if (upper::editionStartupCommand.IsFilled()) return;
    upper::editionStartupCommand.Fill([]() -> CGUICommand* { return new CApplyStartupSettingsCmd(); });
}

void CApplyStartupSettingsCmd::SetCoreFactory(CoreFactory factory) { StartupCoreFactory() = std::move(factory); }

void CApplyStartupSettingsCmd::Do() {
    const CoreFactory& factory = StartupCoreFactory();
    std::unique_ptr<IStartupCore> core = factory ? factory() : MakeRariDidStartupCore();
    // A factory may give null; the settings are then skipped, but the idle-time command and the
    // removal still follow.
    if (core) ApplySettings(*core);
    if (CGUICommand* idle = upper::setDemoIdleTimeCmd.Create()) CGeneralHelper::GetInstance().ExecuteOnce(idle);
    RemoveFromCommandHandler(this);
}

void CApplyStartupSettingsCmd::ApplySettings(IStartupCore& core) {
    PreloadImages();
    StartupSettings settings(SettingsStore::GetInstance());
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    // Without a controller only the images have been requested; Do still carries on with its last
    // two steps.
    if (!controller) return;
    controller->ConnectDeviceListeners();
    StartResetIdleTimer();

    const int32_t language = settings.Int(SettingsStore::kUserSettingsLanguage, kStartupLanguageKey, 2);
    // A failed language choice must not end the start-up, so the exception stops here; the same
    // number still goes to SetEngineLanguage below.
    try {
        controller->SelectLanguage(language);
    } catch (const CGUIException&) {
        // Logged by the controller; the texts loaded before stay.
    }
    core.SubscribeCardRemoval(*controller);
    // The result is ignored: the steps below run whether or not the core reports success.
    static_cast<void>(core.Open());

    CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
    controller->SetEngineLanguage(language);
    if (core.GetMapKind() == 1) {
        const std::wstring file = core.GetApplicationFolder() + kStartupUsPoiCategoryFile;
        core.SetPoiCategoryFile(file.c_str());
    } else {
        core.SetPoiCategoryFile(nullptr);
    }
    if (manager) manager->RegisterEngineListeners();
    controller->AddAllListeners();
    core.SubscribeSettingsToTraffic();
    // Placed after Open, because the link is built over the core, and before OpenFirstMap, so that
    // the search manager already follows map changes when this run opens a map.
    if (upper::searchManagerConnect.IsFilled()) upper::searchManagerConnect.Call();

    CNavTime::set24Hours(settings.Int(SettingsStore::kUserSettings, kTimeFormatKey, 1) != 0);
    ApplyBrightness(settings);
    QueueCommand(upper::updateDayNightModeCmd.Create());
    ApplySound(core, settings);
    core.SetDistanceUnit(settings.Int(SettingsStore::kUserSettingsLanguage, kStartupDistanceUnitKey, 0));
    controller->SetDelayedVoice(settings.Bool(SettingsStore::kUserSettings, kStartupDelayedVoiceKey));
    ApplyGpsPort(core, settings);

    const bool mapChecked = OpenFirstMap(core, *controller, manager.Get());
    // A cut or missing archive is named now, not at the first read that fails.
    static_cast<void>(CheckStartupArchives(core, *controller, mapChecked));
    // The flag is read back from the controller and not kept in a local: OpenFirstMap stored it
    // there, and CheckStartupArchives has been given the same controller in between.
    ApplyMapFiles(core, settings, controller->IsMapUsable());
    StartSimulations(core, settings);
    const bool menuAnimation = settings.Bool(SettingsStore::kUserSettings, kMenuAnimationKey);
    QueueCommand(upper::setMenuAnimationPropertyCmd.Create(menuAnimation));
    ApplyRadioStationScan(core, settings);
    if (manager) manager->LoadMapSettings();
}
