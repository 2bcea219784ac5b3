/*
 * Queues the closing of the disclaimer popup with the map coverage check as its follow-up, then
 * decides between two offers. The map age reminder travels inside the coverage check, while the
 * offer to resume navigation is queued as a command of its own. That second offer is reached only
 * when no reminder was created, the stored destination yields a valid target, and a position
 * passes: the current fix or else the last stored one. The reminder's show flag is cleared in the
 * settings as soon as the reminder is created.
 */
#include "app/dialogs/commands/CZorvatDisclaimerOKBtnCommand.h"

#include <charconv>
#include <cmath>
#include <string>

#include "app/controls/base/ControlStream.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/commands/MapCoverageCommands.h"
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/controller/MapBounds.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/settings/SettingsStore.h"
#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/CNavTimeSpan.h"
#include "libs/hwabstraction/NavClock.h"

namespace mc = mapcommands;

namespace {

// True once the stored date is more than the reminder's age in the past; an unreadable
// date never reminds.
bool MapIsOld(SettingsStore& store) {
    std::wstring text;
    if (!store.GetString(SettingsStore::kUserSettings, CNavAppController::kMapUpdateDateKey, text) || text.empty()) {
        return false;
    }
    CNavTime stored;
    CNavTime now;
    // A stored date in the future counts as not old, which also keeps the difference below
    // positive.
    if (!stored.deserialize(text.c_str()) || !GetGMTNavTime(now) || !(now > stored)) return false;
    // The comparison is strict: a map dated exactly 456 days ago is not old yet, one second more
    // makes it old.
    return now - stored > CNavTimeSpan(CZorvatDisclaimerOKBtnCommand::kReminderDays, 0, 0, 0);
}

bool CurrentFixPasses(CNavAppController& controller) {
    quor::IntfPtr<IGPSPosition> position;
    if (!controller.GetCurrentPosition(position) || !position) return false;
    if (position.Get()->GetFixKind() != IGPSPosition::kFix) return false;
    const GPSPositionData* data = position.Get()->GetData();
    // Only the exact pair 0, 0 counts as no position; a fix on the equator with a longitude of 9.5
    // passes.
    return data != nullptr && !(data->longitude == 0.0f && data->latitude == 0.0f);
}

// Unlike the current fix, the stored position must also lie inside the map's bounds.
bool LastPositionPasses(CNavAppController& controller, SettingsStore& store) {
    std::wstring text;
    if (!store.GetString(SettingsStore::kUserData, CZorvatDisclaimerOKBtnCommand::kLastGpsPositionKey, text)) {
        return false;
    }
    float longitude = 0.0f, latitude = 0.0f;
    if (!ParseLongitudeLatitude(text, longitude, latitude)) return false;
    return IsInsideMapBounds(controller.Core().GetMapBounds(), longitude, latitude);
}

bool ParseNumber(const std::string& text, float& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // Parsing must end at the last character, so "1.5x" fails. The finite check is needed because
    // from_chars also accepts "inf" and "nan".
    return error == std::errc() && at == end && std::isfinite(value);
}

}  // namespace

// "8.5|49.25" gives longitude 8.5 and latitude 49.25. The outputs are written only once both
// halves have parsed, so a failure leaves the caller's values alone.
bool ParseLongitudeLatitude(const std::wstring& text, float& longitude, float& latitude) {
    std::string narrow;
    narrow.reserve(text.size());
    for (wchar_t c : text) {
        if (c > 0x7f) return false;
        narrow.push_back(static_cast<char>(c));
    }
    const size_t bar = narrow.find('|');
    if (bar == std::string::npos) return false;
    float x = 0.0f, y = 0.0f;
    // The split is at the first bar, so "1|2|3" leaves "2|3" as the second half, which fails.
    if (!ParseNumber(narrow.substr(0, bar), x) || !ParseNumber(narrow.substr(bar + 1), y)) return false;
    longitude = x;
    latitude = y;
    return true;
}

void CZorvatDisclaimerOKBtnCommand::ReadFromStream() {
    ReadControlVersion("CZorvatDisclaimerOKBtnCommand::ReadFromStream");
}

void CZorvatDisclaimerOKBtnCommand::Do() {
    try {
        Run();
    } catch (...) {
        mc::LogError("CZorvatDisclaimerOKBtnCommand::Do: Caught an exception. Something bad happened.\n");
    }
}

void CZorvatDisclaimerOKBtnCommand::Run() {
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    CGUICommand* reminder = nullptr;
    if (store && MapIsOld(*store)) {
        bool show = true;
        // A flag that cannot be read counts as set, so the first reminder needs no stored value.
        if (!store->GetBool(SettingsStore::kUserSettings, CNavAppController::kMapUpdateShowKey, show)) show = true;
        if (show) {
            reminder = new CNavLoadPopupCmd(kReminderPopup, kReminderParent, 0, false, nullptr);
            static_cast<void>(store->SetInt(SettingsStore::kUserSettings, CNavAppController::kMapUpdateShowKey, 0));
            static_cast<void>(store->Save());
        }
    }
    // The check gets a null follow-up when there is no reminder.
    auto* check = new CNavMapCoverageCheckCmd(reminder);
    mc::Queue(new CNavCloseAnimatePopupCommand(kDisclaimerPopup, 0, 0, check));
    if (reminder != nullptr || !store) return;

    std::wstring destination;
    if (!store->GetString(SettingsStore::kUserData, kLastDestinationKey, destination)) return;
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (!controller) return;
    ITargetPtr target = controller->Core().CreateTarget();
    if (!target || !target->FromString(destination) || !target->IsValid()) return;
    if (!CurrentFixPasses(*controller) && !LastPositionPasses(*controller, *store)) return;
    // The target is set before the offer is queued; the result is ignored, so the offer is queued
    // either way.
    static_cast<void>(controller->SetLastTarget(target));
    mc::Queue(upper::zorvatHandleConfirmationOptionsCmdFor.Create(kOfferOption, 0, kOfferObject));
}
