// The map view settings of the map control manager: what the settings files say about the
// schematic pictures, the zoom steps and limits, the auto zoom, the position arrow, street
// names and POIs, the last visible area and the map during a phone call. They run on the
// GUI thread or the map-opening thread without the manager's lock: the settings store and
// the map view lock themselves.
#include <algorithm>
#include <cwchar>

#include "app/shell/map/CMapControlManager.h"
#include "app/shell/map/CTargetFlagOverlay.h"
#include "app/shell/map/ResolutionSteps.h"
#include "foundation/settings/ParseHexColour.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/xml/XmlAccess.h"
#include "search/autozoom/ZoomStepTable.h"

namespace {

constexpr int kUserData = SettingsStore::kUserData;
constexpr int kUser = SettingsStore::kUserSettings;
constexpr int kApplication = SettingsStore::kApplicationSettings;

// Both prefixes end in a slash because ReadParams appends the bare parameter name to them.
constexpr const wchar_t* kPrimaryParams = L"/Settings/Map/Schematic/PrimaryParams/";
constexpr const wchar_t* kSecondaryParams = L"/Settings/Map/Schematic/SecondaryParams/";
constexpr const wchar_t* kStepsKey = L"/Settings/Map/Resolution/Steps";
// The ID counts from 0, so a step count of 3 reads the keys with ID 0, 1 and 2.
constexpr const wchar_t* kStepKeyFormat = L"/Settings/Map/Resolution/SetRes@ID='%i'";
constexpr const wchar_t* kMaxRes3DKey = L"/Settings/Map/MaxRes3D";
constexpr const wchar_t* kCenterTypeKey = L"/Settings/Map/MapCenter/CenterType";
constexpr const wchar_t* kMinResolutionKey = L"/Settings/Map/Resolution/Min";
constexpr const wchar_t* kMaxResolutionKey = L"/Settings/Map/Resolution/Max";
constexpr const wchar_t* kLastVisibleAreaKey = L"/Settings/LastVisibleArea";
// One format serves both directions. When writing, %f takes a double, hence the casts in
// SaveLastVisibleArea; when reading, it takes a pointer to float, which the GeoRect fields supply.
// Changing it would make areas already stored unreadable.
constexpr const wchar_t* kLastVisibleAreaFormat = L"%f|%f|%f|%f";
constexpr const wchar_t* kZoomFactorKey = L"/Settings/AutoZoom/ZoomFactor";
// The three numbers are the zoom factor, the map width and the map height, in that order.
constexpr const wchar_t* kSpeedSettingFormat =
    L"/Settings/AutoZoom/Settings@ID='%i'/Screen@Res='%ix%i'/SpeedSetting";
// The order x 2D, y 2D, x 3D, y 3D must match the field pointers in ApplyPositionArrowOffsets,
// which pairs the two arrays by index.
constexpr const wchar_t* kOffsetFormats[4] = {
    L"/Settings/PositionArrow/Offset/Screen@Res='%ix%i'/Os2D/x",
    L"/Settings/PositionArrow/Offset/Screen@Res='%ix%i'/Os2D/y",
    L"/Settings/PositionArrow/Offset/Screen@Res='%ix%i'/Os3D/x",
    L"/Settings/PositionArrow/Offset/Screen@Res='%ix%i'/Os3D/y",
};
constexpr const wchar_t* kShowPOIKey = L"/Settings/POI/ShowPOI";
constexpr const wchar_t* kStreetNames2DKey = L"/Settings/Display/StreetNames2D";
constexpr const wchar_t* kStreetNames3DKey = L"/Settings/Display/StreetNames3D";
constexpr const wchar_t* kAutoZoom2DKey = L"/Settings/AutoZoom/AutoZoom2D";
constexpr const wchar_t* kAutoZoom3DKey = L"/Settings/AutoZoom/AutoZoom3D";
constexpr const wchar_t* kStandardViewKey = L"/Settings/Display/StandardView";
constexpr const wchar_t* kInCallAutoZoomKey = L"/Settings/InCallSettings/AutoZoom";
constexpr const wchar_t* kInCallNavModeKey = L"/Settings/InCallSettings/NavMode";
constexpr const wchar_t* kInCallStreetNames3DKey = L"/Settings/InCallSettings/StreetNames3D";
constexpr const wchar_t* kInCallStreetNames2DKey = L"/Settings/InCallSettings/StreetNames2D";
constexpr const wchar_t* kInCallShowPOIsKey = L"/Settings/InCallSettings/ShowPOIs";
constexpr const wchar_t* kInCallSpeedSettingKey = L"/Settings/InCallSettings/AutoZoomCfg/SpeedSetting";
// The screen whose auto-zoom table serves sizes without their own.
constexpr int32_t kFallbackScreenWidth = 320;
constexpr int32_t kFallbackScreenHeight = 240;
// Counted in wide characters, including the terminating null.
constexpr size_t kKeyLength = 256;
// The step count comes from the settings file: a count beyond any zoom table is cut here,
// rather than read key by key for billions of steps.
constexpr int32_t kMaxResolutionSteps = 1000;
constexpr int32_t kStartupMapWidth = 480;
constexpr int32_t kStartupMapHeight = 272;

// Reads through the store while there is one; every getter keeps the given value when the
// key is missing.
class SettingsReader {
public:
    // The store is fetched once and held by a counted pointer, so one reader works on the same
    // store for its whole life.
    SettingsReader() : store_(SettingsStore::GetInstance()) {}
    bool IsThere() const { return static_cast<bool>(store_); }
    // False means that there is no store or the key could not be read; callers that set a default
    // beforehand can therefore ignore the result.
    bool Int(int document, const std::wstring& key, int32_t& value) {
        return store_ && store_->GetInt(document, key, value);
    }
    bool Float(int document, const std::wstring& key, float& value) {
        return store_ && store_->GetFloat(document, key, value);
    }
    // Unlike the other getters this returns the setting itself, not whether it was found. The
    // fallback is put back after a failed read, so the result never depends on what the store left
    // in the variable.
    bool Bool(int document, const std::wstring& key, bool fallback) {
        bool value = fallback;
        if (!store_ || !store_->GetBool(document, key, value)) value = fallback;
        return value;
    }
    bool String(int document, const std::wstring& key, std::wstring& value) {
        return store_ && store_->GetString(document, key, value);
    }
    // A list that cannot be read is empty.
    XmlStringList List(int document, const std::wstring& key) {
        XmlStringList values;
        if (!store_ || !store_->GetStringList(document, key, values)) values.clear();
        return values;
    }
    bool SetString(int document, const std::wstring& key, const std::wstring& value) {
        return store_ && store_->SetString(document, key, value);
    }

private:
    CountedPtr<SettingsStore> store_;
};

// swprintf returns a negative number when the text does not fit, so an overlong key becomes an
// empty string rather than a truncated one that might name another setting. The arguments go
// through a C variadic call: their types must match the format exactly, int for %i and double for
// %f.
template <class... Args>
std::wstring Format(const wchar_t* format, Args... args) {
    wchar_t buffer[kKeyLength];
    const int written = std::swprintf(buffer, kKeyLength, format, args...);
    return written < 0 ? std::wstring() : std::wstring(buffer);
}

// Overwrites only the fields that the settings supply, so the caller must fill the style with its
// defaults first. Each table pairs a key name with the field it fills; a new parameter needs just
// one more entry.
void ReadParams(SettingsReader& settings, const wchar_t* prefix, SchematicStyle& params) {
    const std::wstring base(prefix);
    const std::pair<const wchar_t*, int32_t*> ints[] = {
        {L"ArrowSize", &params.arrowSize},   {L"Radius", &params.radius},     {L"RARadius", &params.raRadius},
        {L"RouteWidth", &params.routeWidth}, {L"AllWidth", &params.allWidth}, {L"ForWidth", &params.forWidth},
        {L"LineBorderWidth", &params.lineBorderWidth},
    };
    for (const auto& [name, field] : ints) static_cast<void>(settings.Int(kApplication, base + name, *field));
    const std::pair<const wchar_t*, uint32_t*> colours[] = {
        {L"BackgroundColor", &params.backgroundColor}, {L"LineBorderColor", &params.lineBorderColor},
        {L"RouteColor", &params.routeColor},           {L"AllColor", &params.allColor},
        {L"ForColor", &params.forColor},
    };
    // Colours are stored as hex text. A field changes only when the text is both found and parsed,
    // so a malformed colour leaves the default in place. The cast to unsigned keeps the bit
    // pattern of the parsed value.
    for (const auto& [name, field] : colours) {
        std::wstring text;
        int32_t colour = 0;
        if (settings.String(kApplication, base + name, text) && ParseHexColour(text, colour)) {
            *field = static_cast<uint32_t>(colour);
        }
    }
}

void DropSchematicPictures(SchematicStyle& params) {
    params.approachPicture = nullptr;
    params.reachPicture = nullptr;
}

}  // namespace

// Starts from the defaults on every call, so a key removed since the last read falls back to its
// default instead of keeping the older value. The styles reach the core later, when
// SetSchematicRect creates the secondary schematic.
void CMapControlManager::ReadSchematicParams() {
    primaryParams_ = SchematicStyle::PrimaryDefaults();
    secondaryParams_ = SchematicStyle::SecondaryDefaults();
    SettingsReader settings;
    ReadParams(settings, kPrimaryParams, primaryParams_);
    ReadParams(settings, kSecondaryParams, secondaryParams_);
    DropSchematicPictures(primaryParams_);
    DropSchematicPictures(secondaryParams_);
}

// Rebuilds the zoom steps so that the vector holds exactly resolutionStepCount_ entries. With a
// count of 3, step 0 set to 1.5, step 1 missing and step 2 set to 4, the result is 1.5, 1.5, 4.
void CMapControlManager::ReadResolutionSteps() {
    SettingsReader settings;
    // The reader leaves the value alone when the key is missing, so without this reset an old
    // count would survive a reload and the loop would fill the list with repeated steps.
    resolutionStepCount_ = 0;
    resolutionSteps_.clear();
    static_cast<void>(settings.Int(kApplication, kStepsKey, resolutionStepCount_));
    // A negative count becomes 0, which skips the loop and leaves the list empty; the step methods
    // then return -1.
    resolutionStepCount_ = std::clamp(resolutionStepCount_, 0, kMaxResolutionSteps);
    // Declared outside the loop to carry the last value over; a missing step 0 therefore yields 0.
    float step = 0.0f;
    for (int32_t i = 0; i < resolutionStepCount_; ++i) {
        // A missing step repeats the one before it.
        static_cast<void>(settings.Float(kApplication, Format(kStepKeyFormat, i), step));
        resolutionSteps_.push_back(static_cast<double>(step));
    }
}

// Loads what the manager keeps in its own members and then sets the startup rectangle. The order
// matters: SetMapRect can create the view, hand over the position overlay and register the target
// flag overlay, so their pictures are loaded before that.
void CMapControlManager::LoadMapSettings() {
    ReadSchematicParams();
    if (targetFlagOverlay_ != nullptr) targetFlagOverlay_->LoadPictures();
    if (positionOverlay_ != nullptr) positionOverlay_->LoadPictures();
    ReadResolutionSteps();
    SettingsReader settings;
    // The 3D limit is not reset first, so a missing key keeps the value already held, whereas the
    // centre type below goes back to 0.
    static_cast<void>(settings.Float(kApplication, kMaxRes3DKey, maxResolution3D_));
    mapCenterType_ = 0;
    static_cast<void>(settings.Int(kApplication, kCenterTypeKey, mapCenterType_));
    // Without a core this only stores the rectangle; with one it also creates the view or resizes
    // an existing one. If the rectangle is already 480 by 272 at the origin, nothing happens.
    static_cast<void>(SetMapRect(0, 0, kStartupMapWidth, kStartupMapHeight));
}

// Brings the view and the POIs in line with a newly opened map. The view part is skipped until
// SetMapRect has created the view, but the POI overmaps are loaded either way.
void CMapControlManager::OnMapOpened() {
    if (core_ == nullptr) return;
    if (mapViewCreated_) {
        // The limits go in before the area is shown, the same order that SetMapRect uses for a new
        // view.
        ApplyResolutionLimits();
        RestoreLastVisibleArea();
        // A step down and up again draws the new map at once at the stored step.
        static_cast<void>(StepResolutionDown());
        core_->Redraw(true);
        static_cast<void>(StepResolutionUp());
    }
    // The overmaps are loaded before the visibility and warner settings are applied to them.
    // SaveLastVisibleArea is the counterpart that unloads them.
    core_->LoadPoiOvermaps();
    ApplyPOIVisibility();
    core_->ApplyPOIWarnerSettings();
}

// Writes the area as four numbers, for example 1.500000|2.000000|3.000000|4.000000 for x0, y0, x1,
// y1. It also unloads the POI overmaps, so it belongs to the end of a map's use; OnMapOpened loads
// them again.
void CMapControlManager::SaveLastVisibleArea() {
    if (core_ == nullptr) return;
    const GeoRect area = core_->GetVisibleGeoArea();
    SettingsReader settings;
    static_cast<void>(settings.SetString(
        kUserData, kLastVisibleAreaKey,
        Format(kLastVisibleAreaFormat, static_cast<double>(area.x0), static_cast<double>(area.y0),
               static_cast<double>(area.x1), static_cast<double>(area.y1))));
    core_->UnloadPoiOvermaps();
}

// Shows the stored area if it fits the open map, otherwise the whole map. The view is left alone
// when nothing is stored, the text is malformed or the extent of the map is not available.
void CMapControlManager::RestoreLastVisibleArea() {
    if (core_ == nullptr) return;
    SettingsReader settings;
    std::wstring text;
    if (!settings.String(kUserData, kLastVisibleAreaKey, text)) return;
    GeoRect area;
    // swscanf returns the number of fields it converted. A cut-off text such as 1.5|2.0 gives 2,
    // and the half-filled area is dropped.
    if (std::swscanf(text.c_str(), kLastVisibleAreaFormat, &area.x0, &area.y0, &area.x1, &area.y1) != 4) return;
    GeoRect extent;
    if (!core_->GetMapExtent(extent)) return;
    // The area may have been saved with another map open, so it must lie wholly inside this one
    // and have neither zero width nor zero height. If the map spans 0 to 10 in x and the area 8 to
    // 12, then 12 exceeds 10 and the whole map is shown.
    const bool usable = area.x1 - area.x0 != 0.0f && area.y1 - area.y0 != 0.0f && area.x0 >= extent.x0 &&
                        area.x1 <= extent.x1 && area.y0 >= extent.y0 && area.y1 <= extent.y1;
    core_->ShowArea(usable ? area : extent);
}

// Street names are shown when the user has no setting for them.
void CMapControlManager::ApplyStreetNames2D() {
    if (core_ == nullptr) return;
    SettingsReader settings;
    core_->SetStreetNamesVisible(settings.Bool(kUser, kStreetNames2DKey, true));
}

// Sets both limits or neither. A missing key leaves its value at 0, which fails the test: a
// minimum of 0.5 without a maximum changes nothing, nor do two equal limits.
void CMapControlManager::ApplyResolutionLimits() {
    if (core_ == nullptr) return;
    SettingsReader settings;
    float minimum = 0.0f;
    float maximum = 0.0f;
    static_cast<void>(settings.Float(kApplication, kMinResolutionKey, minimum));
    static_cast<void>(settings.Float(kApplication, kMaxResolutionKey, maximum));
    if (minimum > 0.0f && maximum > minimum) {
        core_->SetResolutionLimits(static_cast<double>(minimum), static_cast<double>(maximum));
    }
}

// Expects a core, which both callers check first. An empty list returns false and leaves the
// view's current table in force, so callers can tell whether a table was applied.
bool CMapControlManager::ApplyAutoZoomTexts(const std::vector<std::wstring>& texts) {
    if (texts.empty()) return false;
    ZoomStepTable table;
    table.Parse(texts);
    // The view takes the whole table; its last entry serves as the default there.
    core_->SetAutoZoomTable(table);
    return true;
}

// Looks for the speed table in two places: first under the real map size, then under the fallback
// size with the same zoom factor. If both are empty, or the user has no zoom factor, the view
// keeps the table it has.
void CMapControlManager::ApplyAutoZoomSettings() {
    if (core_ == nullptr) return;
    SettingsReader settings;
    int32_t factor = 0;
    if (!settings.Int(kUser, kZoomFactorKey, factor)) return;
    // A stored factor of 0 selects the tables with ID 1.
    if (factor == 0) factor = 1;
    // Factor 2 on an 800 by 480 map gives the key
    // /Settings/AutoZoom/Settings@ID='2'/Screen@Res='800x480'/SpeedSetting.
    XmlStringList texts = settings.List(kApplication, Format(kSpeedSettingFormat, factor, MapWidth(), MapHeight()));
    if (texts.empty()) {
        texts = settings.List(kApplication,
                              Format(kSpeedSettingFormat, factor, kFallbackScreenWidth, kFallbackScreenHeight));
    }
    static_cast<void>(ApplyAutoZoomTexts(texts));
}

// The offsets are stored per map size, which is why SetMapRect calls this after each resize as
// well as after creating the view.
void CMapControlManager::ApplyPositionArrowOffsets() {
    if (core_ == nullptr || !mapViewCreated_) return;
    // Starts from the offsets the view uses now, so a missing key keeps its present value and the
    // four can be written back together.
    PositionArrowOffsets offsets = core_->GetPositionArrowOffsets();
    float* fields[4] = {&offsets.x2D, &offsets.y2D, &offsets.x3D, &offsets.y3D};
    SettingsReader settings;
    for (size_t i = 0; i < 4; ++i) {
        static_cast<void>(settings.Float(kApplication, Format(kOffsetFormats[i], MapWidth(), MapHeight()), *fields[i]));
    }
    core_->SetPositionArrowOffsets(offsets);
}

// An empty or unreadable category list hides the POIs; otherwise the texts are parsed into
// categories and those are shown.
void CMapControlManager::ApplyPOIVisibility() {
    if (core_ == nullptr) return;
    SettingsReader settings;
    const XmlStringList texts = settings.List(kUser, kShowPOIKey);
    if (texts.empty()) {
        core_->SetPOIVisibility(false, nullptr);
        return;
    }
    const std::vector<GeoResultPtr> categories = core_->ParseCategories(texts);
    // The category list is local, so the pointer passed here is valid only during the call.
    core_->SetPOIVisibility(true, &categories);
}

// The index must lie within resolutionSteps_, which is accessed without a check;
// StepResolutionDown and StepResolutionUp make sure of that. The index is stored even without a
// core. lastResolution_ is not updated here, so the next UpdateResolutionStepIndex may look the
// step up again.
int32_t CMapControlManager::SetResolutionStep(int32_t index) {
    resolutionStepIndex_ = index;
    if (core_ != nullptr) {
        core_->SetResolution(resolutionSteps_[static_cast<size_t>(index)]);
        core_->NotifyMapScaleChanged();
    }
    return index;
}

// Returns the index in force afterwards, or -1 when there are no steps. At the first step it
// returns the index unchanged and notifies nobody: from index 2, repeated calls give 1, 0, 0.
int32_t CMapControlManager::StepResolutionDown() {
    if (resolutionSteps_.empty()) return -1;
    if (resolutionStepIndex_ <= 0) return resolutionStepIndex_;
    return SetResolutionStep(resolutionStepIndex_ - 1);
}

// Mirror of StepResolutionDown: with three steps, a call at index 2 returns 2 and sends nothing to
// the core.
int32_t CMapControlManager::StepResolutionUp() {
    const auto count = static_cast<int32_t>(resolutionSteps_.size());
    if (count == 0) return -1;
    if (resolutionStepIndex_ >= count - 1) return resolutionStepIndex_;
    return SetResolutionStep(resolutionStepIndex_ + 1);
}

// Brings the step index back in line after the resolution was changed by something other than the
// step methods.
void CMapControlManager::UpdateResolutionStepIndex() {
    if (resolutionSteps_.empty() || core_ == nullptr) return;
    const double resolution = core_->GetResolution();
    // The exact comparison is intended as a change test: while the core reports the same value,
    // neither the lookup nor the notification is repeated.
    if (resolution == lastResolution_) return;
    lastResolution_ = resolution;
    resolutionStepIndex_ = ResolutionStepIndex(resolutionSteps_, resolution);
    // Sent after the index is updated, so whoever reacts to it finds the new step.
    core_->NotifyMapScaleChanged();
}

// Returns true when it set the resolution. Take a limit of 10 and a resolution of 25 in 3D with a
// known position: with 3D auto zoom off the resolution becomes 10, with it on the resolution stays
// 25. The step index is left to UpdateResolutionStepIndex.
bool CMapControlManager::LimitResolutionIn3D() {
    if (core_ == nullptr || !mapViewCreated_) return false;
    SettingsReader settings;
    const bool in3D = core_->Is3DView();
    const double resolution = core_->GetResolution();
    const bool autoZoom3D = settings.Bool(kUser, kAutoZoom3DKey, false);
    if (!in3D) return false;
    const GeoPoint last = core_->GetLastGpsPosition();
    // A last position of exactly 0, 0 counts as no position.
    const bool noPosition = last.x == 0.0f && last.y == 0.0f;
    // Without a position the limit is set whatever the current resolution, even a smaller one, and
    // regardless of auto zoom.
    if (noPosition || (resolution > static_cast<double>(maxResolution3D_) && !autoZoom3D)) {
        core_->SetResolution(static_cast<double>(maxResolution3D_));
        return true;
    }
    return false;
}

// Can only switch from 2D to 3D: a view already in 3D is left there even if the user's standard
// view is 2D.
void CMapControlManager::ApplyStandardView() {
    if (core_ == nullptr || core_->Is3DView()) return;
    SettingsReader settings;
    core_->Set3DView(settings.Bool(kUser, kStandardViewKey, false));
}

// Puts the phone-call settings in force and returns whether it counted a change. Outside a call it
// merely reapplies the user's POI setting and returns false. The in-call switches all fall back to
// false, so with no entries a call turns off auto zoom, 3D, street names and POIs.
bool CMapControlManager::ApplyInCallSettings() {
    if (core_ == nullptr) return false;
    if (!core_->IsCallActive()) {
        ApplyPOIVisibility();
        return false;
    }
    SettingsReader settings;
    bool changed = false;
    if (!settings.Bool(kApplication, kInCallAutoZoomKey, false)) {
        core_->SetAutoZoomMode(IMapManagerCore::kAutoZoomOff);
        changed = true;
    }
    // Must come before the street names, because the key chosen for them depends on whether the
    // view is still in 3D.
    if (!settings.Bool(kApplication, kInCallNavModeKey, false) && core_->Is3DView()) {
        core_->Set3DView(false);
        changed = true;
    }
    const bool names =
        settings.Bool(kApplication, core_->Is3DView() ? kInCallStreetNames3DKey : kInCallStreetNames2DKey, false);
    if (names != core_->AreStreetNamesVisible()) {
        core_->SetStreetNamesVisible(names);
        changed = true;
    }
    if (settings.Bool(kApplication, kInCallShowPOIsKey, false)) {
        ApplyPOIVisibility();
        changed = true;
    } else if (core_->ArePOIsVisible()) {
        core_->SetPOIVisibility(false, nullptr);
        changed = true;
    }
    const XmlStringList texts = settings.List(kApplication, kInCallSpeedSettingKey);
    // Without a special in-call table the normal one is applied, and that does not count as a
    // change.
    if (texts.empty()) {
        ApplyAutoZoomSettings();
    } else {
        static_cast<void>(ApplyAutoZoomTexts(texts));
        changed = true;
    }
    return changed;
}

// Undoes ApplyInCallSettings by reading the user's own settings again; nothing is remembered from
// before the call.
void CMapControlManager::RestoreNormalSettings() {
    if (core_ == nullptr) return;
    // Comes first because the 2D or 3D keys below are picked by the resulting view. If the call
    // had forced 2D, this returns to 3D when that is the user's standard view.
    ApplyStandardView();
    SettingsReader settings;
    // Without a store every read would give false and switch auto zoom and street names off, so
    // both keep their state instead.
    if (settings.IsThere()) {
        const bool in3D = core_->Is3DView();
        const bool autoZoom = settings.Bool(kUser, in3D ? kAutoZoom3DKey : kAutoZoom2DKey, false);
        const bool names = settings.Bool(kUser, in3D ? kStreetNames3DKey : kStreetNames2DKey, false);
        core_->SetAutoZoomMode(autoZoom ? IMapManagerCore::kAutoZoomOn : IMapManagerCore::kAutoZoomOff);
        core_->SetStreetNamesVisible(names);
        // The speed table needs reloading only if the call had a table of its own to replace it.
        if (!settings.List(kApplication, kInCallSpeedSettingKey).empty()) ApplyAutoZoomSettings();
    }
    ApplyPOIVisibility();
    core_->Redraw(false);
}

// Appends to the caller's list without clearing it, while the cached mapNames_ is replaced.
// Without a core the cache ends up empty and nothing is appended.
void CMapControlManager::GetMapNames(std::vector<std::wstring>& out) {
    mapNames_.clear();
    if (core_ != nullptr) core_->GetMapNames(mapNames_);
    out.insert(out.end(), mapNames_.begin(), mapNames_.end());
}

void CMapControlManager::RememberMapScale() {
    if (core_ == nullptr) return;
    rememberedResolution_ = core_->GetResolution();
    scaleRemembered_ = true;
}

// Does nothing until RememberMapScale has run. The remembered scale stays valid, so it can be
// restored more than once.
void CMapControlManager::RestoreMapScale() {
    if (core_ == nullptr || !scaleRemembered_) return;
    core_->SetResolution(rememberedResolution_);
    // Needed besides the update below, which returns before its own notification if there are no
    // steps or the resolution equals the last one seen.
    core_->NotifyMapScaleChanged();
    UpdateResolutionStepIndex();
}
