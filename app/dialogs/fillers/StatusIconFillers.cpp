#include "app/dialogs/fillers/StatusIconFillers.h"

#include <iterator>
#include <utility>

#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/dialogs/settings/CDeviceCompassFormatter.h"
#include "app/formatters/status/StatusBarFormatters.h"
#include "app/shell/CFormatter.h"
#include "app/shell/controller/CStatusGPSFormatter.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIImage.h"
#include "libs/hwabstraction/DeviceInfo.h"

namespace {

using Kind = CStatusImageFiller::Kind;
constexpr int32_t kKeep = CStatusImageFiller::kKeepImage;
constexpr int32_t kUnknown = CStatusImageFiller::kUnknownState;

template <class Record, int32_t Record::*Field>
bool ReadField(CFormatter& formatter, int32_t& state) {
    Record record;
    if (!formatter.GetData(record)) return false;
    state = record.*Field;
    return true;
}

// The icon's image; an icon of another class fails.
CGUIImage& ImageOf(CGUIObject& icon) {
    auto* image = dynamic_cast<CGUIImage*>(&icon);
    if (image == nullptr) fillers::Fail("The status icon " + CGUIString(icon.GetID()) + " is not an image.\n");
    return *image;
}

// The container's stacking, when it is a repositioning composite.
void RestackContainer(CGUICompositeObject& parent) {
    if (auto* container = dynamic_cast<CNavRepositionCompositeObject*>(&parent)) container->RepositionElements();
}

int32_t BatteryDialogImage(int32_t state) {
    switch (state) {
        case 0: return 291;
        case 1: return kKeep;
        case 2: return 294;
        case 3: return 292;
        case 4: return 290;
        case 5: return 291;
        default: return kUnknown;
    }
}

int32_t BatteryMapImage(int32_t state) {
    switch (state) {
        case 0: return 270;
        case 1: return kKeep;
        case 2: return 273;
        case 3: return 271;
        case 4: return 269;
        case 5: return 270;
        default: return kUnknown;
    }
}

// Without a position sensor the better fix shows as the dialog's plain fix, and as the
// map's no-fix.
int32_t GpsDialogImage(int32_t state) {
    switch (state) {
        case 0:
        case 1: return 301;
        case 2: return 300;
        case 4: return HasPosSensor() ? 302 : 300;
        default: return kUnknown;
    }
}

int32_t GpsMapImage(int32_t state) {
    switch (state) {
        case 0:
        case 1: return 280;
        case 2: return 279;
        case 4: return HasPosSensor() ? 281 : 280;
        default: return kUnknown;
    }
}

int32_t TmcDialogImage(int32_t state) {
    switch (state) {
        case 0: return 311;
        case 1: return 312;
        case 2: return 308;
        case 3: return 310;
        case 4: return 309;
        default: return kUnknown;
    }
}

int32_t TmcMapImage(int32_t state) {
    switch (state) {
        case 0: return 288;
        case 1: return 289;
        case 2: return 285;
        case 3: return 287;
        case 4: return 286;
        default: return kUnknown;
    }
}

constexpr int32_t kBatteryHidden = 6;
constexpr int32_t kGpsHidden = 3;
constexpr int32_t kTmcHidden = 5;

const Kind kBatteryDialog{
    {"CStatusBatteryFillerCmd::Do: The parent pointer is NULL.\n",
     "An Exception is caught in CStatusBatteryFillerCmd::Do: Something bad happened.\n"},
    nullptr, kBatteryHidden, &ReadField<BatteryState, &BatteryState::iconState>, &BatteryDialogImage};
const Kind kBatteryMap{
    {"CStatusBatteryFillerMapCmd::Do(), the parent point is NULL\n",
     "An Exception is caught in CStatusBatteryFillerMapCmd::Do: Something bad happened.\n"},
    nullptr, kBatteryHidden, &ReadField<BatteryState, &BatteryState::iconState>, &BatteryMapImage};
const Kind kGpsDialog{{"CStatusGPSFillerCmd::Do: The parent pointer is NULL.\n",
                       "CStatusGPSFillerCmd::Do: Caught an exception. Something bad happened.\n"},
                      "CStatusGPSFillerCmd::Do: Unknown GPS status.\n", kGpsHidden,
                      &ReadField<StatusGPSRecord, &StatusGPSRecord::state>, &GpsDialogImage};
const Kind kGpsMap{{"CStatusGPSFillerMapCmd::Do(), the parent point is NULL\n",
                    "CStatusGPSFillerMapCmd::Do: Caught an exception. Something bad happened.\n"},
                   "CStatusGPSFillerMapCmd::Do(): Unknown GPS status.\n", kGpsHidden,
                   &ReadField<StatusGPSRecord, &StatusGPSRecord::state>, &GpsMapImage};
const Kind kTmcDialog{{"CStatusTMCFillerCmd::Do: The parent pointer is NULL.\n",
                       "An Exception is caught in CStatusTMCFillerCmd::Do: Something bad happened.\n"},
                      "CStatusTMCFillerCmd::Do: Unknown TMC status.\n", kTmcHidden,
                      &ReadField<TmcState, &TmcState::iconState>, &TmcDialogImage};
const Kind kTmcMap{{"CStatusTMCFillerMapCmd::Do(), the parent point is NULL\n",
                    "An Exception is caught in CStatusTMCFillerMapCmd::Do: Something bad happened.\n"},
                   "CStatusTMCFillerMapCmd::Do: Unknown TMC status.\n", kTmcHidden,
                   &ReadField<TmcState, &TmcState::iconState>, &TmcMapImage};

constexpr CStatusIconFiller::Texts kLogbookTexts{
    "CStatusLogbookFillerCmd::Do: The parent pointer is NULL.\n",
    "An Exception is caught in CStatusLogbookFillerCmd::Do: Something bad happened.\n"};
constexpr CStatusIconFiller::Texts kDirectionTexts{
    "CStatusDirectionFillerCmd::Do: The parent pointer is NULL.\n",
    "CStatusDirectionFillerCmd::Do: An exception was caught. Something bad happened.\n"};

constexpr int32_t kLogbookRecording = 0;
constexpr int32_t kLogbookIdle = 1;
// The compass pictures of the directions 0 to 7.
constexpr int32_t kCompassImages[] = {231, 236, 235, 234, 233, 232, 238, 237};

}  // namespace

CStatusIconFiller::CStatusIconFiller(int32_t targetId, std::unique_ptr<CFormatter> formatter, const Texts& texts,
                                     std::optional<int32_t> initialLastShown)
    : CBaseFillerCmd(targetId, std::move(formatter)), texts_(texts), lastShown_(initialLastShown) {}

void CStatusIconFiller::Do() {
    // The base looks the icon up again on the next run.
    fillers::RunLogged(texts_.caught, [this] { Fill(); });
}

bool CStatusIconFiller::Begin(CGUIObject*& icon, CGUICompositeObject*& parent) {
    CBaseFillerCmd::Do();
    icon = GetTarget();
    if (icon == nullptr || GetFormatter() == nullptr) return false;
    parent = icon->GetParent();
    if (parent == nullptr) fillers::Fail(texts_.parentMissing);
    return true;
}

bool CStatusIconFiller::TakeNewState(int32_t state) {
    if (!lastShown_) return true;
    if (*lastShown_ == state) return false;
    lastShown_ = state;
    return true;
}

void CStatusIconFiller::Restack(CGUICompositeObject& parent) { RestackContainer(parent); }

void CStatusIconFiller::ShowInContainer(CGUIObject& icon, CGUICompositeObject& parent) {
    icon.SetInvisible(false);
    parent.InvalidateArea();
    Restack(parent);
}

void CStatusIconFiller::HideInContainer(CGUIObject& icon, CGUICompositeObject& parent) {
    icon.SetInvisible(true);
    parent.InvalidateArea();
    Restack(parent);
}

CStatusImageFiller::CStatusImageFiller(int32_t targetId, std::unique_ptr<CFormatter> formatter, const Kind& kind,
                                       std::optional<int32_t> initialLastShown)
    : CStatusIconFiller(targetId, std::move(formatter), kind.texts, initialLastShown), kind_(kind) {}

void CStatusImageFiller::Fill() {
    CGUIObject* icon = nullptr;
    CGUICompositeObject* parent = nullptr;
    if (!Begin(icon, parent)) return;
    int32_t state = 0;
    if (!kind_.readState(*GetFormatter(), state) || !TakeNewState(state)) return;
    if (icon->IsInvisible() && state != kind_.hidingState) ShowInContainer(*icon, *parent);
    if (state == kind_.hidingState) {
        HideInContainer(*icon, *parent);
    } else if (const int32_t image = kind_.imageOf(state); image > 0) {
        ImageOf(*icon).SetImage(image, false);
    } else if (image == kUnknownState && kind_.unknownState != nullptr) {
        // Logged once: the cache holds the unknown state until another comes.
        fillers::LogCaught(kind_.unknownState);
    }
    parent->InvalidateArea();
}

CStatusBatteryFillerCmd::CStatusBatteryFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CStatusImageFiller(targetId, std::move(formatter), kBatteryDialog, kInitialState) {}

CStatusBatteryFillerMapCmd::CStatusBatteryFillerMapCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CStatusImageFiller(targetId, std::move(formatter), kBatteryMap, std::nullopt) {}

CStatusGPSFillerCmd::CStatusGPSFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CStatusImageFiller(targetId, std::move(formatter), kGpsDialog, kInitialState) {}

CStatusGPSFillerMapCmd::CStatusGPSFillerMapCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CStatusImageFiller(targetId, std::move(formatter), kGpsMap, std::nullopt) {}

CStatusTMCFillerCmd::CStatusTMCFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CStatusImageFiller(targetId, std::move(formatter), kTmcDialog, kInitialState) {}

CStatusTMCFillerMapCmd::CStatusTMCFillerMapCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CStatusImageFiller(targetId, std::move(formatter), kTmcMap, std::nullopt) {}

CStatusLogbookFillerCmd::CStatusLogbookFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CStatusIconFiller(targetId, std::move(formatter), kLogbookTexts, kInitialState) {}

void CStatusLogbookFillerCmd::Fill() {
    CGUIObject* icon = nullptr;
    CGUICompositeObject* parent = nullptr;
    if (!Begin(icon, parent)) return;
    int32_t state = 0;
    if (!ReadField<LogbookState, &LogbookState::notRecording>(*GetFormatter(), state) || !TakeNewState(state)) return;
    if (state == kLogbookRecording) icon->SetInvisible(false);
    if (state == kLogbookIdle) icon->SetInvisible(true);
    parent->InvalidateArea();
    Restack(*parent);
    parent->InvalidateArea();
}

CStatusDirectionFillerCmd::CStatusDirectionFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CStatusIconFiller(targetId, std::move(formatter), kDirectionTexts, kInitialState) {}

void CStatusDirectionFillerCmd::Fill() {
    CGUIObject* icon = nullptr;
    CGUICompositeObject* parent = nullptr;
    if (!Begin(icon, parent)) return;
    DeviceCompassData record;
    if (!GetFormatter()->GetData(record)) return;
    // Before the comparison: the last direction stays for when the compass comes back.
    if (!record.shown) {
        icon->SetInvisible(true);
        return;
    }
    // A compass hidden by its setting comes back even in the direction it had: the cache
    // alone would keep it hidden until the heading changed.
    const bool hidden = icon->IsInvisible();
    if (!TakeNewState(record.direction) && !hidden) return;
    if (hidden) {
        icon->SetInvisible(false);
        icon->InvalidateArea();
        parent->BringObjectToFront(icon);
    }
    if (record.direction >= 0 && record.direction < static_cast<int32_t>(std::size(kCompassImages))) {
        ImageOf(*icon).SetImage(kCompassImages[record.direction], false);
    }
    icon->InvalidateArea();
}

CStatusMuteFillerMapCmd::CStatusMuteFillerMapCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(targetId, std::move(formatter)) {}

void CStatusMuteFillerMapCmd::Do() {
    CBaseFillerCmd::Do();
    CGUIObject* icon = GetTarget();
    if (icon == nullptr || GetFormatter() == nullptr) return;
    VolumeState record;
    if (!GetFormatter()->GetData(record)) return;
    icon->SetInvisible(!record.muted);
    CGUICompositeObject* parent = icon->GetParent();
    if (parent == nullptr) return;
    parent->InvalidateArea();
    RestackContainer(*parent);
    parent->InvalidateArea();
}
