#include "app/dialogs/settings/SettingsStoreHost.h"

#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "app/dialogs/settings/CMapSettingsPage.h"
#include "app/dialogs/settings/CPoiSettingsPage.h"
#include "app/dialogs/settings/CRoutingSettingsPage.h"
#include "app/dialogs/settings/CTmcSettingsPage.h"
#include "app/formatters/device/CUpdateDayNightModeCmd.h"
#include "app/formatters/map/CEditionObjectFactory.h"
#include "app/formatters/status/CoreComponents.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/components/FunctionListenerDelegate.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUICommandHandler.h"
#include "libs/hwabstraction/Backlight.h"
#include "libs/hwabstraction/DeviceInfo.h"
#include "libs/hwabstraction/DeviceSound.h"
#include "navcore/core/RariDidCoreImpl.h"

namespace {

constexpr int kMapChoicePage = 1;
constexpr int kMainSettingsPage = 2;
constexpr int kRoutingOptionsPage = 3;
constexpr int kPoiDisplayPage = 4;
constexpr int kTrafficMessagePage = 5;

using MessageChanges = const TmcMessageChangeList*;

}  // namespace

IAppFunctionality* SettingsStoreHost::Parts::SpeechOutput() {
    if (!RariDidCoreImpl::HasInstance()) return nullptr;
    const RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
    return core && core->IsOpen() ? core->GetAppObject() : nullptr;
}

quor::IntfPtr<ITMCManager> SettingsStoreHost::Parts::TmcManager() { return CurrentTmcManager(); }

void SettingsStoreHost::Parts::SetLanguage(int language) {
    if (const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) controller->SetLanguage(language);
}

bool SettingsStoreHost::Parts::GetProcessorInfo(ProcessorRecord& record) {
    _PROCESSOR_INFO info{};
    const bool known = hwzorvat::GetProcessorInfo(&info);
    static_assert(sizeof(info.bytes) == std::tuple_size_v<ProcessorRecord>);
    std::memcpy(record.data(), info.bytes, record.size());
    return known;
}

void SettingsStoreHost::Parts::SetVolume(unsigned volume) { static_cast<void>(hwzorvat::SetVolume(volume)); }

void SettingsStoreHost::Parts::Mute(bool mute) { static_cast<void>(hwzorvat::Mute(mute)); }

void SettingsStoreHost::Parts::SetBrightness(unsigned level, unsigned maximum) {
    static_cast<void>(hwzorvat::SetBrightness(level, maximum));
}

unsigned SettingsStoreHost::Parts::GetDeviceType() { return hwzorvat::GetDeviceType(); }

SettingsStoreHost::SettingsStoreHost(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {
    SetPageCreator(kMapChoicePage, [] { return CountedPtr<CSettingsPage>(new CMapSettingsPage()); });
    SetPageCreator(kRoutingOptionsPage, [] { return CountedPtr<CSettingsPage>(new CRoutingSettingsPage()); });
    SetPageCreator(kPoiDisplayPage, [] { return CountedPtr<CSettingsPage>(new CPoiSettingsPage()); });
    SetPageCreator(kTrafficMessagePage, [] { return CountedPtr<CSettingsPage>(new CTmcSettingsPage()); });
    // The edition builds its own main settings page.
    SetPageCreator(kMainSettingsPage, [] {
        const CountedPtr<CEditionObjectFactory> factory = CEditionObjectFactory::GetInstance();
        return CountedPtr<CSettingsPage>(factory ? factory->CreateMainSettingsModel() : nullptr);
    });
}

SettingsStoreHost::~SettingsStoreHost() = default;

void SettingsStoreHost::QueueCommand(CGUICommand* command, bool runOnce) {
    if (command == nullptr) return;
    if (runOnce) {
        CGeneralHelper::GetInstance().ExecuteOnce(command);
    } else if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) {
        handler->AddCommand(command);
    }
}

CGUICommand* SettingsStoreHost::MakeDayNightCommand() { return new CUpdateDayNightModeCmd(); }

void SettingsStoreHost::SelectLanguage(int language) {
    try {
        parts_->SetLanguage(language);
    } catch (const CGUIException&) {
        // Logged where it was thrown; the previous texts stay.
    }
}

void SettingsStoreHost::SetSpeechVolume(int volume) {
    if (IAppFunctionality* speech = parts_->SpeechOutput()) speech->SetVolume(volume);
}

void SettingsStoreHost::SetSpeechMute(bool mute) {
    if (IAppFunctionality* speech = parts_->SpeechOutput()) speech->SetMute(mute ? 1 : 0);
}

bool SettingsStoreHost::GetProcessorInfo(ProcessorRecord& record) { return parts_->GetProcessorInfo(record); }

void SettingsStoreHost::SetVolume(unsigned volume) { parts_->SetVolume(volume); }

void SettingsStoreHost::Mute(bool mute) { parts_->Mute(mute); }

void SettingsStoreHost::SetBrightness(unsigned level, unsigned maximum) { parts_->SetBrightness(level, maximum); }

unsigned SettingsStoreHost::GetDeviceType() { return parts_->GetDeviceType(); }

void SettingsStoreHost::ControlTuner(int mode, int argument, int value) {
    if (const quor::IntfPtr<ITMCManager> manager = parts_->TmcManager()) {
        static_cast<void>(manager->ControlTuner(mode, argument, value));
    }
}

int SettingsStoreHost::GetCurrentStationValue() {
    const quor::IntfPtr<ITMCManager> manager = parts_->TmcManager();
    if (!manager) return 0;
    int32_t frequency = 0;
    int32_t quality = 0;
    std::wstring name;
    int32_t piCode = 0;
    manager->GetTunerInfo(frequency, quality, name, piCode);
    return frequency;
}

bool SettingsStoreHost::AddTrafficListener(const void* owner, std::function<void()> notify) {
    const quor::IntfPtr<ITMCManager> manager = parts_->TmcManager();
    if (!manager || !notify) return false;
    if (!manager->MessageListeners().Add(
            MakeListenerDelegate<MessageChanges>(owner, [notify](MessageChanges) { notify(); }))) {
        return false;
    }
    std::lock_guard<std::mutex> guard(trafficMutex_);
    trafficManager_ = manager;
    return true;
}

void SettingsStoreHost::RemoveTrafficListeners(const void* owner) {
    quor::IntfPtr<ITMCManager> manager;
    {
        std::lock_guard<std::mutex> guard(trafficMutex_);
        manager = std::move(trafficManager_);
    }
    if (manager) manager->MessageListeners().Remove(ListenerTargetKey<MessageChanges>(owner));
}
