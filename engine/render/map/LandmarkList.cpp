#include "engine/render/map/LandmarkList.h"

#include <algorithm>
#include <vector>

#include "engine/mapdb/levels/LevelProfile.h"
#include "engine/render/canvas/IDrawingContext.h"
#include "engine/render/landmarks/LandmarkFiles.h"
#include "engine/render/view/IProjection.h"
#include "engine/render/view/ScreenRounding.h"
#include "foundation/profile/Profile.h"
#include "foundation/sfs/SfsArchive.h"
#include "platform/files/File.h"

namespace {

constexpr const wchar_t* kLandmarkFile = L"Landmarks.ini";
constexpr const wchar_t* kCountKey = L"OBJECT_COUNT";
constexpr const wchar_t* kThresholdKey = L"VISIBILITY_THRESHOLD";
constexpr int32_t kLandmarkMode = 0;
// Told apart from every value a file can hold: the key is missing.
constexpr const wchar_t* kMissing = L"\x1";

struct SectionReader {
    const std::wstring& file;
    std::wstring section;
    bool direct;

    std::wstring Text(const wchar_t* key, const wchar_t* fallback = L"") const {
        std::wstring value;
        ProfileGetStringEx(value, section, key, file, fallback, direct);
        return value;
    }
    int32_t Int(const wchar_t* key) const { return ProfileGetIntEx(section, key, file, 0, direct); }
};

// Names that would leave the map folder are refused; an empty name stays empty.
bool PlaceInFolder(const std::wstring& folder, const std::wstring& name, std::wstring& path) {
    if (name.empty()) {
        path.clear();
        return true;
    }
    if (!LevelProfile::IsSafeRelativeName(name)) return false;
    path = folder + name;
    return true;
}

// The canvas's own test finds every point of a tilted view visible: it moves a point
// beyond the view onto the view's edge first. A landmark is in view only where it is.
bool InView(IDrawingContext& view, GeoPointMicro position) {
    const IProjection* projection = view.GetProjection();
    if (projection == nullptr || !view.Is3D()) return view.IsVisible(position);
    ScreenPoint a{0, 0}, b{0, 0};
    return projection->ProjectSegment(position, position, a, b, true) &&
           projection->IsOnScreen(ScreenPoint{RoundHundredths(b.x), RoundHundredths(b.y)});
}

}  // namespace

LandmarkList::~LandmarkList() { Clear(); }

void LandmarkList::Clear() {
    landmarks_.clear();
    (void)mount_.UnmountAll();
}

size_t LandmarkList::Load(const std::wstring& mapPath) {
    Clear();
    const std::wstring folder = LandmarkFolderOf(mapPath);
    if (folder.empty()) return 0;
    const std::wstring file = folder + kLandmarkFile;
    bool direct = false;
    if (!platform::FileExists(file)) {
        // An archive someone else mounted is read as it is: unmounting it here would take
        // it away from them.
        if (!mount_.IsMounted(mapPath) && !mount_.Mount(mapPath.c_str())) {
            (void)mount_.UnmountAll();
            return 0;
        }
        std::vector<std::wstring> names;
        direct = ListArchiveFileNames(mapPath.c_str(), names);
    }
    const int32_t count = std::min(ProfileGetIntEx(kCountKey, kCountKey, file, 0, direct), kMaxLandmarks);
    if (count <= 0) return 0;
    visibilityThreshold_ =
        static_cast<float>(ProfileGetDoubleEx(kThresholdKey, kThresholdKey, file, kDefaultThreshold, direct));
    for (int32_t n = 0; n < count; ++n) {
        const SectionReader in{file, std::to_wstring(n), direct};
        LandmarkPtr landmark(new (std::nothrow) Landmark(direct));
        if (!landmark) break;
        landmark->country = in.Text(L"COUNTRY");
        landmark->city = in.Text(L"CITY");
        landmark->originalName = in.Text(L"ORIG_NAME");
        const std::wstring object = in.Text(L"OBJECT_NAME", kMissing);
        const std::wstring icon = in.Text(L"ICON_NAME", kMissing);
        // The file claims more sections than it has: it ends here.
        if (object == kMissing && icon == kMissing) break;
        if (!PlaceInFolder(folder, object == kMissing ? L"" : object, landmark->objectFile) ||
            !PlaceInFolder(folder, icon == kMissing ? L"" : icon, landmark->iconFile))
            continue;
        landmark->position = GeoPointMicro{in.Int(L"OBJECT_POS_X"), in.Int(L"OBJECT_POS_Y")};
        // A landmark without its icon stays; it draws nothing flat.
        (void)landmark->LoadIcon();
        landmarks_.push_back(landmark);
    }
    return landmarks_.size();
}

bool LandmarkList::Drawable(IDrawingContext* view) const {
    return view != nullptr && !landmarks_.empty() && !(view->GetScale() > visibilityThreshold_);
}

bool LandmarkList::Draw3D(IDrawingContext* view) {
    if (!Drawable(view) || !view->Is3D()) return false;
    bool built = false;
    for (const LandmarkPtr& landmark : landmarks_) {
        if (InView(*view, landmark->position)) {
            (void)landmark->LoadObject(*view, kLandmarkMode);
            built = true;
        } else {
            (void)landmark->UnloadObject();
        }
    }
    return built;
}

bool LandmarkList::DrawIcons(IDrawingContext* view) {
    if (!Drawable(view)) return false;
    bool drawn = false;
    for (const LandmarkPtr& landmark : landmarks_) {
        if (!InView(*view, landmark->position)) continue;
        landmark->Draw(*view, kLandmarkMode);
        drawn = true;
    }
    return drawn;
}
