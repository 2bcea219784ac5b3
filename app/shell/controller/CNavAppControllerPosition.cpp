// The position listener: runs on the GPS manager's thread for every position, under the
// controller lock for its whole run.
#include <new>
#include <string>

#include "app/shell/CGeneralHelper.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CBorderCrossingCmd.h"
#include "app/shell/controller/CBorderInfoFillerCmd.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/MapBounds.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"
#include "engine/routing/position/PositionStreetInfo.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUICommandHandler.h"
#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/CNavTimeZone.h"
#include "libs/hwabstraction/NavClock.h"
#include "platform/text/Utf8Decoding.h"

namespace {

constexpr int kGpsStateLost = 3;
constexpr int kGpsYearBase = 2000;
constexpr size_t kSerialisedTimeLength = 128;

int32_t CountryCode(IGPSPosition& position) {
    const PositionStreetInfo* street = position.GetStreetInfo();
    return street ? street->value : 0;
}

// Receivers report junk dates before their first almanac: such a fix leaves the clock.
bool IsPlausibleUtc(const int16_t (&block)[6]) {
    const int16_t month = block[1], day = block[2], hour = block[3], minute = block[4], second = block[5];
    return block[0] >= 0 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 && hour < 24 &&
           minute >= 0 && minute < 60 && second >= 0 && second < 61;
}

// The zone of the position as a rule; false when the position has none.
bool ZoneOf(IGPSPosition& position, std::wstring& rule) {
    TimeZoneInfoPtr info;
    if (!position.GetTimeZone(info) || info.IsNull()) return false;
    rule.clear();
    for (const char* c = info.GetName(); *c != '\0'; ++c) {
        rule.push_back(platform::Cp1252Char(static_cast<uint8_t>(*c)));
    }
    return true;
}

// The device's zone and the local time that UTC gives in it; the host clock is never touched.
void SetDeviceClock(const std::wstring& rule, const CNavTime& utc) {
    const CNavTimeZone zone(rule);
    const CNavTime local = utc + zone;
    static_cast<void>(SetTimezone(zone));
    static_cast<void>(SetLocalNavTime(local));
}

bool ReadFlashSetting() {
    bool flash = false;
    CountedPtr<SettingsStore> settings = SettingsStore::GetInstance();
    if (settings) {
        static_cast<void>(
            settings->GetBool(SettingsStore::kUserSettings, CNavAppController::kPoiWarnerFlashKey, flash));
    }
    return flash;
}

}  // namespace

void CNavAppController::OnPositionUpdate(const quor::IntfPtr<IGPSPosition>& position) {
    bool flashRead = false;
    {
        RecursiveLockGuard guard(controllerLock_);
        QueueListLocked(kEventPosition);
        if (!position) return;
        IGPSPosition& fix = *position.Get();
        const int kind = fix.GetFixKind();
        const int16_t fixValue = fix.GetFixQuality();
        if (kind != lastGpsState_ || fixValue != lastFixValue_) {
            lastGpsState_ = kind;
            lastFixValue_ = fixValue;
            QueueListLocked(kEventGpsReception);
        }
        if (kind != IGPSPosition::kFix) return;
        const GPSPositionData* data = fix.GetData();
        if (data == nullptr) return;

        if (IsInsideMapBounds(core_->GetMapBounds(), data->longitude, data->latitude)) {
            lastGpsLongitude_ = data->longitude;
            lastGpsLatitude_ = data->latitude;
        }
        if (!core_->IsSimulationRunning() || developerMode_) flashRead |= SyncClockLocked(fix, *data);
        CheckMapStyleLocked();
        flashRead |= CheckBorderLocked(fix);
        {
            RecursiveLockGuard positionGuard(positionLock_);
            currentPosition_ = position;
        }
    }
    // The warner's flash, as the POI warner settings hand it over.
    if (flashRead) core_->EnablePoiWarnings(poiWarnerFlash_);
}

bool CNavAppController::SyncClockLocked(IGPSPosition& position, const GPSPositionData& data) {
    if (!IsPlausibleUtc(data.timeBlock)) return false;
    const int16_t* block = data.timeBlock;
    const CNavTime utc(kGpsYearBase + block[0], block[1], block[2], block[3], block[4], block[5], 0);
    if (!utc.IsValid()) return false;
    const int64_t seconds = utc.GetTime();
    const bool resync = !clockSynced_ || seconds > lastClockSyncSeconds_ + kClockSyncSeconds;
    // The zone is looked up only when the clock may be set.
    std::wstring rule;
    const bool hasZone = (!clockSet_ || resync) && ZoneOf(position, rule);
    bool flashRead = false;
    bool setNow = false;
    if (!clockSet_) {
        if (hasZone) {
            SetDeviceClock(rule, utc);
            setNow = true;
            CountedPtr<SettingsStore> settings = SettingsStore::GetInstance();
            std::wstring date;
            if (settings && (!settings->GetString(SettingsStore::kUserSettings, kMapUpdateDateKey, date) ||
                             date.empty())) {
                wchar_t text[kSerialisedTimeLength] = {};
                if (utc.serialize(text, kSerialisedTimeLength)) {
                    static_cast<void>(settings->SetString(SettingsStore::kUserSettings, kMapUpdateDateKey, text));
                    static_cast<void>(settings->SetInt(SettingsStore::kUserSettings, kMapUpdateShowKey, 1));
                    static_cast<void>(settings->Save());
                }
            }
            clockSet_ = true;
        }
        if (CountryCode(position) != 0) {
            poiWarnerFlash_ = ReadFlashSetting();
            flashRead = true;
        }
    }
    if (resync) {
        // The first fix with a zone has just set the clock above.
        if (hasZone && !setNow) SetDeviceClock(rule, utc);
        lastClockSyncSeconds_ = seconds;
        clockSynced_ = true;
    }
    return flashRead;
}

void CNavAppController::CheckMapStyleLocked() {
    if (++positionCounter_ < kMapStyleInterval) return;
    positionCounter_ = 0;
    int32_t style = kAutomaticMapStyle;
    CountedPtr<SettingsStore> settings = SettingsStore::GetInstance();
    if (settings && !settings->GetInt(SettingsStore::kUserSettings, kMapStyleKey, style)) style = kAutomaticMapStyle;
    if (style != kAutomaticMapStyle) return;
    if (CGUICommand* command = upper::updateDayNightModeCmd.Create()) {
        CGeneralHelper::GetInstance().ExecuteOnce(command);
    }
}

bool CNavAppController::CheckBorderLocked(IGPSPosition& position) {
    const int32_t stateType = dialogstack::CurrentType();
    if (stateType != kMapStateType && stateType != kBorderInfoStateType) return false;
    if (demoRunning_) return false;
    // Only this listener replaces the current position, under the controller lock held here,
    // so reading it needs neither the position lock nor a copy.
    IGPSPosition* earlier = currentPosition_.Get();
    if (earlier == nullptr) return false;
    const int32_t newCode = CountryCode(position);
    const int32_t oldCode = lastCountryCode_;
    bool known = false;
    bool flashRead = false;
    if (oldCode != 0 && newCode != 0 && oldCode != newCode) {
        bool borderInfo = false;
        CountedPtr<SettingsStore> settings = SettingsStore::GetInstance();
        if (settings) static_cast<void>(settings->GetBool(SettingsStore::kUserSettings, kBorderInfoKey, borderInfo));
        if (borderInfo) known = static_cast<bool>(FindPositionCountry(*earlier));
        if (borderInfo && !continueQuestionOpen_ && known) {
            // The popup is looked at on the GUI thread.
            if (CGUICommand* show = new (std::nothrow) CBorderCrossingCmd(stateType)) {
                CGeneralHelper::GetInstance().ExecuteOnce(show);
            }
        }
        poiWarnerFlash_ = ReadFlashSetting();
        flashRead = true;
    }
    if (!continueQuestionOpen_ && (known || oldCode == 0)) lastCountryCode_ = newCode;
    return flashRead;
}

void CNavAppController::OnGPSEvent(int state) {
    if (state != kGpsStateLost) return;
    lastGpsLongitude_ = 0.0f;
    lastGpsLatitude_ = 0.0f;
}

bool CNavAppController::GetCurrentPosition(quor::IntfPtr<IGPSPosition>& out) {
    RecursiveLockGuard guard(positionLock_);
    out = currentPosition_;
    return static_cast<bool>(out);
}

bool CNavAppController::GetLastGpsPosition(float& longitude, float& latitude) {
    longitude = lastGpsLongitude_;
    latitude = lastGpsLatitude_;
    return lastGpsLongitude_ != 0.0f || lastGpsLatitude_ != 0.0f;
}
