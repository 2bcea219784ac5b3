/*
 * Turns the state of the power, traffic, logbook, Bluetooth, clock and volume services into the
 * icon numbers and texts of the status bar. Each GetData casts the record to its own kind first
 * and refuses a record that does not fit. It then reads the service and writes the fields, and a
 * missing service either gives a default state or makes the call return false. The formatters keep
 * no values between calls, so a field that a branch does not write still holds what the caller put
 * there.
 */
#include "app/formatters/status/StatusBarFormatters.h"

#include <cwctype>
#include <string>

#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/status/TimeTexts.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "engine/tmc/ITMCManager.h"
#include "engine/tmc/TmcManagerTypes.h"
#include "foundation/components/BluetoothAccess.h"
#include "foundation/components/IPMPowerListener.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/NavClock.h"

namespace {

constexpr int32_t kFullPercent = 100;
// Lower bounds, both inclusive: 67 is in the upper band, 66 and 34 in the middle one, 33 in the
// lowest.
constexpr int32_t kUpperBandStart = 67;
constexpr int32_t kMiddleBandStart = 34;
// Filter mask of the messages that the icon counts.
constexpr int kTmcIconMask = 1;

// The icon of a power state other than running on battery; -1 for none.
int32_t IconOfPowerState(int32_t state) {
    // Indexed by state minus 1: state 1 gives icon 6, state 4 gives icon 0 and state 6 gives icon
    // 3. Since 0 is a valid icon, "none" has to be negative.
    static constexpr int32_t kIcons[] = {6, 4, 5, 0, 2, 3};
    if (state >= 1 && state <= 6) return kIcons[state - 1];
    return -1;
}

// Accepts null, so callers can pass the access object unchecked. A call whose audio is not on the
// device does not count.
bool CallWithAudio(BluetoothAccess* manager) {
    return manager != nullptr && manager->IsCallActive() && manager->IsAudioOnDevice();
}

}  // namespace

bool CStatusBatteryFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<BatteryState*>(&record);
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (data == nullptr || !controller) return false;
    PowerStatus status;
    controller->GetPowerStatus(status);
    if (status.percent > kFullPercent) return false;
    // Charge state 0 is running on battery, where the percentage alone picks the icon. A negative
    // percentage matches no band, so the icon stays as it was and the call still returns true.
    if (status.chargeState == 0) {
        if (status.percent >= kUpperBandStart) {
            data->iconState = 0;
        } else if (status.percent >= kMiddleBandStart) {
            data->iconState = 2;
        } else if (status.percent >= 0) {
            data->iconState = 3;
        }
        return true;
    }
    const int32_t icon = IconOfPowerState(status.chargeState);
    if (icon >= 0) {
        // For a charge state outside 1 to 6, a percentage of -1 gives icon 6; with any other
        // percentage the record keeps its icon.
        data->iconState = icon;
    } else if (status.percent == -1) {
        data->iconState = 6;
    }
    return true;
}

bool CStatusTMCFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<TmcState*>(&record);
    if (data == nullptr) return false;
    const quor::IntfPtr<ITMCManager> manager = CurrentTmcManager();
    const TmcStatus status = manager ? manager->GetStatus() : TmcStatus{};
    // The default status has no messages, so a positive count implies a manager and the pointer
    // can be used here unchecked.
    if (status.count > 0) {
        data->messageCount = status.count;
        const TmcEntryIteratorPtr listed = manager->GetMessageList(kTmcIconMask);
        // messageCount is the full count, while the icon depends on the filtered list: with 5
        // messages of which none passes the mask, the count is 5 and the icon 3.
        data->iconState = listed && listed->GetCount() > 0 ? 4 : 3;
    } else if (status.state == 1) {
        data->iconState = 1;
        data->messageCount = 0;
    } else if (status.state == 2) {
        data->iconState = 2;
        data->messageCount = status.count;
    } else {
        data->iconState = 5;
        data->messageCount = 0;
    }
    return true;
}

bool CStatusLogbookFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<LogbookState*>(&record);
    if (data == nullptr) return false;
    data->notRecording = IsLogbookRecording() ? 0 : 1;
    return true;
}

bool CStatusBluetoothFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<BluetoothState*>(&record);
    if (data == nullptr) return false;
    const CountedPtr<BluetoothAccess> manager = GetBluetoothAccess();
    // The order of the tests sets the priority: Bluetooth being off hides everything else, and a
    // call with audio on the device hides the preference and connection icons.
    if (!IsBluetoothRunning() || !manager) {
        data->iconState = 0;
    } else if (CallWithAudio(manager.Get())) {
        data->iconState = 5;
    } else {
        const bool preference = manager->GetPreferenceFlag();
        const bool connected = manager->IsConnected();
        // With the preference flag, connected gives 1 and not connected 2; without it, 3 and 4.
        data->iconState = preference ? (connected ? 1 : 2) : (connected ? 3 : 4);
    }
    return true;
}

bool CStatusBluetoothDeviceFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<PhoneState*>(&record);
    if (data == nullptr) return false;
    const CountedPtr<BluetoothAccess> manager = GetBluetoothAccess();
    data->connected = manager && manager->IsLinkUp();
    const std::wstring name = manager ? manager->GetDeviceName() : std::wstring();
    // Before a language is loaded the no-name text is empty, as every other text.
    data->deviceName = !name.empty() ? WStringToGUIString(name) : LocalisedGuiText(kNoNameTextId);
    return true;
}

bool CTimeFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<ClockState*>(&record);
    if (data == nullptr) return false;
    CNavTime now;
    // If the local time cannot be read, an empty time is formatted instead of a partly filled one.
    if (!GetLocalNavTime(now)) now = CNavTime();
    const bool twelveHours = ReadTimeFormat(true) == 0;
    data->timeText = WStringToGUIString(FormatNavTime(now, L"%H:%M"));
    // Stays empty unless the setting is 0, which also clears a marker left in a reused record.
    std::wstring marker;
    if (twelveHours) {
        marker = FormatNavTime(now, L"%p");
        for (wchar_t& c : marker) c = static_cast<wchar_t>(std::towupper(c));
    }
    data->amPmText = WStringToGUIString(marker);
    return true;
}

bool CVolumeFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<VolumeState*>(&record);
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (data == nullptr || !controller) return false;
    // The core's volume is narrowed to the 16 bits of the record's field.
    data->volume = static_cast<int16_t>(controller->Core().GetVolume());
    data->muted = controller->Core().IsMuted();
    return true;
}

bool CMapPhoneButtonFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<MapPhoneButtonState*>(&record);
    if (data == nullptr) return false;
    const CountedPtr<BluetoothAccess> manager = GetBluetoothAccess();
    // The conditional applies to the whole "and" expression: 0 needs Bluetooth running and a call
    // with audio on the device, and everything else, a missing access object included, gives 1.
    data->state = IsBluetoothRunning() && CallWithAudio(manager.Get()) ? 0 : 1;
    return true;
}
