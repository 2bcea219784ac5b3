// The settings store's application services: device settings, the current settings page,
// the update-command lists and the flags the GUI and the traffic manager exchange.
#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

#include "foundation/components/BluetoothAccess.h"
#include "foundation/files/LoadTextFile.h"
#include "foundation/settings/CSettingsPage.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/settings/SettingsStoreHost.h"
#include "platform/drivers/BacklightDriver.h"
#include "platform/drivers/StreamDriver.h"

namespace {

constexpr wchar_t kVolumeKey[] = L"/Settings/Sound/Volume";
constexpr wchar_t kLanguageKey[] = L"/Settings/Language";
constexpr wchar_t kBrightnessDayKey[] = L"/Settings/Display/BrightnessDay";
constexpr wchar_t kBrightnessNightKey[] = L"/Settings/Display/BrightnessNight";
constexpr wchar_t kBrightnessModeKey[] = L"/Settings/Display/Brightness";
constexpr wchar_t kStationScanKey[] = L"/Settings/TMC/RadioStationScan";
constexpr wchar_t kDisclaimerKey[] = L"/Settings/DisclaimerInfoFile/";

constexpr int32_t kDefaultDayLevel = 7;
constexpr int32_t kDefaultNightLevel = 0;
constexpr int32_t kBrightnessDay = 0;
constexpr int32_t kBrightnessNight = 1;
constexpr int32_t kDefaultBrightnessMode = 2;  // automatic
// Levels are stored in tenths of the full backlight.
constexpr unsigned kLevelToPercent = 10;
constexpr unsigned kBrightnessMaximum = 100;
// The device type whose backlight follows day and night through the GUI's own command.
constexpr unsigned kDayNightDeviceType = 3;
// The processor record says whether the backlight settings apply to this device.
constexpr size_t kBacklightWordOffset = 576;
constexpr uint16_t kBacklightAdjustable = 2;

constexpr int kMainSettingsPage = 2;
constexpr int kTrafficPage = 5;

constexpr int kScanSearch = 0;
constexpr int kScanStayOnStation = 1;
constexpr int kScanStop = 2;
constexpr int kTunerSearch = 81;
constexpr int kTunerStation = 80;
constexpr int kTunerStop = 0;
constexpr int kTunerRequest = 1;
constexpr int kNoStation = -1;

// Written by the GUI thread and read by the traffic manager's thread (and back).
std::atomic<bool> g_refreshRequested{false};
std::atomic<bool> g_volumeZero{false};
std::atomic<bool> g_mute{false};
std::atomic<bool> g_languageApplied{false};
std::atomic<bool> g_searchDialog{false};

std::mutex g_hostMutex;
std::shared_ptr<SettingsStore::Host> g_host;

void SendToBacklight(platform::StreamDriverHandle& driver, uint32_t code, int32_t value) {
    const uint32_t input = static_cast<uint32_t>(value);
    // The driver's answer changes nothing here.
    (void)driver.IoControl(code, &input, sizeof(input), nullptr, 0);
}

}  // namespace

// What the traffic manager's delegate holds: the store may go while a notification runs.
class SettingsStore::TrafficRelay {
public:
    explicit TrafficRelay(SettingsStore* store) : store_(store) {}
    void Notify() {
        std::lock_guard<std::mutex> guard(mutex_);
        if (store_ != nullptr) store_->QueueTrafficUpdateCommands();
    }
    void Detach() {
        std::lock_guard<std::mutex> guard(mutex_);
        store_ = nullptr;
    }

private:
    std::mutex mutex_;
    SettingsStore* store_;
};

void SettingsStore::SetHost(std::shared_ptr<Host> host) {
    std::lock_guard<std::mutex> guard(g_hostMutex);
    g_host = std::move(host);
}

std::shared_ptr<SettingsStore::Host> SettingsStore::GetHost() {
    std::lock_guard<std::mutex> guard(g_hostMutex);
    return g_host;
}

void SettingsStore::RequestPageRefresh() { g_refreshRequested.store(true); }
bool SettingsStore::TakePageRefresh() { return g_refreshRequested.exchange(false); }
void SettingsStore::SetVolumeZeroFlag(bool zero) { g_volumeZero.store(zero); }
bool SettingsStore::IsVolumeZeroFlag() { return g_volumeZero.load(); }
void SettingsStore::SetMuteFlag(bool mute) { g_mute.store(mute); }
bool SettingsStore::IsMuteFlag() { return g_mute.load(); }
void SettingsStore::SetLanguageAppliedFlag(bool applied) { g_languageApplied.store(applied); }
bool SettingsStore::IsLanguageAppliedFlag() { return g_languageApplied.load(); }
void SettingsStore::SetSearchDialogFlag(bool set) { g_searchDialog.store(set); }
bool SettingsStore::GetSearchDialogFlag() { return g_searchDialog.load(); }

void SettingsStore::ApplyDeviceSettings(bool applyLanguage) {
    MarkSettingsChanged();
    const std::shared_ptr<Host> host = GetHost();

    Host::ProcessorRecord record{};
    if (host != nullptr) (void)host->GetProcessorInfo(record);
    const uint16_t backlight =
        static_cast<uint16_t>(record[kBacklightWordOffset] | (record[kBacklightWordOffset + 1] << 8));
    if (backlight == kBacklightAdjustable) ApplyBrightness();

    const CountedPtr<CSettingsPage> page = GetSettingsPage();
    if (!page) return;
    const int type = page->GetPageType();
    if (type == kMainSettingsPage) {
        if (applyLanguage) ApplyLanguage(0, true);
        int32_t volume = 0;
        GetInt(kUserSettings, kVolumeKey, volume);
        const bool mute = IsMuteFlag();
        const CountedPtr<BluetoothAccess> bluetooth = GetBluetoothAccess();
        // A call keeps the loudspeaker at the call's volume.
        const bool callActive = bluetooth && bluetooth->IsCallActive();
        if (host != nullptr) {
            host->SetSpeechVolume(volume);
            if (!callActive) host->SetVolume(static_cast<unsigned>(volume));
            host->SetSpeechMute(mute);
            host->Mute(mute);
        }
    } else if (type == kTrafficPage) {
        ApplyTrafficScanMode();
    }
}

void SettingsStore::ApplyLanguage(int language, bool usePending) {
    int target = language;
    bool change = true;
    if (usePending) {
        target = GetPendingLanguage();
        int32_t stored = 0;
        GetInt(kUserSettingsLanguage, kLanguageKey, stored);
        change = stored != target;
    }
    if (change) {
        SetInt(kUserSettingsLanguage, kLanguageKey, target);
        if (const std::shared_ptr<Host> host = GetHost()) host->SelectLanguage(target);
    }
    SetLanguageAppliedFlag(true);
}

void SettingsStore::SetPendingLanguage(int language) {
    RecursiveLockGuard guard(lock_);
    pendingLanguage_ = language;
}

int SettingsStore::GetPendingLanguage() {
    RecursiveLockGuard guard(lock_);
    return pendingLanguage_;
}

void SettingsStore::ApplyBrightness() {
    const std::unique_ptr<platform::StreamDriverHandle> driver =
        platform::StreamDriverHandle::Open(platform::kBacklightDriverName);
    if (driver == nullptr) return;

    int32_t day = kDefaultDayLevel;
    GetInt(kUserSettings, kBrightnessDayKey, day);
    SendToBacklight(*driver, platform::kBacklightSetDayLevel, day);
    int32_t night = kDefaultNightLevel;
    GetInt(kUserSettings, kBrightnessNightKey, night);
    SendToBacklight(*driver, platform::kBacklightSetNightLevel, night);

    int32_t mode = kDefaultBrightnessMode;
    GetInt(kUserSettings, kBrightnessModeKey, mode);
    const std::shared_ptr<Host> host = GetHost();
    if (mode == kBrightnessDay || mode == kBrightnessNight) {
        SendToBacklight(*driver, platform::kBacklightSetMode, 0);
        const int32_t level = mode == kBrightnessDay ? day : night;
        if (host != nullptr) host->SetBrightness(static_cast<unsigned>(level) * kLevelToPercent, kBrightnessMaximum);
    } else if (host != nullptr && host->GetDeviceType() == kDayNightDeviceType) {
        if (CGUICommand* command = host->MakeDayNightCommand()) host->QueueCommand(command, true);
    } else {
        SendToBacklight(*driver, platform::kBacklightSetMode, 1);
    }
}

void SettingsStore::ApplyTrafficScanMode() {
    int32_t scan = -1;
    // Without a stored scan mode the tuner is left as it is.
    if (!GetInt(kUserSettings, kStationScanKey, scan)) return;
    const std::shared_ptr<Host> host = GetHost();
    if (host == nullptr) return;
    switch (scan) {
        case kScanSearch:
            host->ControlTuner(kTunerSearch, kTunerRequest, kNoStation);
            break;
        case kScanStayOnStation:
            host->ControlTuner(kTunerStation, kTunerRequest, host->GetCurrentStationValue());
            break;
        case kScanStop:
            host->ControlTuner(kTunerStop, kTunerRequest, kNoStation);
            break;
        default:
            break;
    }
}

void SettingsStore::SelectTrafficStation(int mode) {
    if (const std::shared_ptr<Host> host = GetHost()) host->ControlTuner(mode, kTunerRequest, kNoStation);
}

bool SettingsStore::SelectSettingsPage(int type) {
    CountedPtr<CSettingsPage> old;
    {
        RecursiveLockGuard guard(lock_);
        if (IsSettingsChanged()) {
            ClearSettingsChanged();
        } else if (page_ && page_->GetPageType() == type) {
            return false;
        }
        old = std::move(page_);
    }
    // The old page goes before the new one reads the settings.
    old = nullptr;
    const std::shared_ptr<Host> host = GetHost();
    CountedPtr<CSettingsPage> created = host != nullptr ? host->CreateSettingsPage(type) : CountedPtr<CSettingsPage>();
    RecursiveLockGuard guard(lock_);
    page_ = std::move(created);
    return true;
}

bool SettingsStore::UpdateSettingsPage(SettingsRowList& rows) {
    if (!IsSettingsChanged()) return false;
    const CountedPtr<CSettingsPage> current = GetSettingsPage();
    if (!current) return false;
    SelectSettingsPage(current->GetPageType());
    if (const CountedPtr<CSettingsPage> fresh = GetSettingsPage()) (void)fresh->BuildRows(rows);
    return true;
}

CountedPtr<CSettingsPage> SettingsStore::GetSettingsPage() {
    RecursiveLockGuard guard(lock_);
    return page_;
}

bool SettingsStore::AddUpdateCommand(int list, CGUICommand* command) {
    if (command == nullptr || (list != 1 && list != 2)) return false;
    RecursiveLockGuard guard(lock_);
    updateLists_[static_cast<size_t>(list)].push_back(command);
    if (list == 2) {
        if (const std::shared_ptr<Host> host = GetHost()) host->QueueCommand(command, false);
    }
    return true;
}

bool SettingsStore::RemoveUpdateCommand(CGUICommand* command) {
    RecursiveLockGuard guard(lock_);
    for (size_t list = 1; list < kUpdateListCount; ++list) {
        std::vector<CGUICommand*>& commands = updateLists_[list];
        const auto found = std::find(commands.begin(), commands.end(), command);
        if (found != commands.end()) {
            commands.erase(found);
            return true;
        }
    }
    return false;
}

void SettingsStore::QueueList(int list) {
    const std::shared_ptr<Host> host = GetHost();
    RecursiveLockGuard guard(lock_);
    if (host == nullptr) return;
    for (CGUICommand* command : updateLists_[static_cast<size_t>(list)]) host->QueueCommand(command, false);
}

void SettingsStore::QueueUpdateCommands() { QueueList(1); }

void SettingsStore::QueueTrafficUpdateCommands() { QueueList(2); }

bool SettingsStore::RegisterTrafficListener() {
    const std::shared_ptr<Host> host = GetHost();
    if (host == nullptr) return false;
    std::shared_ptr<TrafficRelay> relay;
    {
        RecursiveLockGuard guard(lock_);
        if (trafficRelay_ == nullptr) trafficRelay_ = std::make_shared<TrafficRelay>(this);
        relay = trafficRelay_;
    }
    if (!host->AddTrafficListener(this, [relay] { relay->Notify(); })) return false;
    RecursiveLockGuard guard(lock_);
    trafficRegistered_ = true;
    return true;
}

void SettingsStore::UnregisterTrafficListener(const void* owner) {
    if (owner == this) {
        RecursiveLockGuard guard(lock_);
        trafficRegistered_ = false;
    }
    if (const std::shared_ptr<Host> host = GetHost()) host->RemoveTrafficListeners(owner);
}

void SettingsStore::DropTrafficListener() {
    std::shared_ptr<TrafficRelay> relay;
    bool registered = false;
    {
        RecursiveLockGuard guard(lock_);
        relay = trafficRelay_;
        registered = trafficRegistered_;
    }
    // First cut the relay, so that a notification already running no longer reaches us.
    if (relay != nullptr) relay->Detach();
    if (registered) {
        if (const std::shared_ptr<Host> host = GetHost()) host->RemoveTrafficListeners(this);
    }
}

CGUIString SettingsStore::GetDisclaimerText() {
    std::wstring path;
    if (!GetString(kApplicationSettings, kDisclaimerKey, path) || path.empty()) return CGUIString();
    if (path.front() == L'.') path = GetBasePath() + path.substr(1);
    return WStringToGUIString(LoadTextFile(path, false));
}

bool SettingsStore::GetCachedInt(int document, std::wstring_view path, int32_t& value) {
    RecursiveLockGuard guard(lock_);
    if (cachedInt_ != kNoCachedInt) {
        value = cachedInt_;
        return true;
    }
    const bool found = GetInt(document, path, value);
    // Also what the caller passed in when the read failed.
    cachedInt_ = value;
    return found;
}

void SettingsStore::ResetCachedInt() {
    RecursiveLockGuard guard(lock_);
    cachedInt_ = kNoCachedInt;
}
