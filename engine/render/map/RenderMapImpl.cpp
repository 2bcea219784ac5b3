/*
 * Opens a map into levels of detail, iso layers, sky paths and a draw list, and answers level,
 * style and nearest-element queries from them. Open and Close take the lock exclusively, run their
 * Locked halves under it and tell the listeners after releasing it. OpenLocked closes what was
 * open, reads the level profile, adds the levels, then the iso layers, and last links the draw
 * list to the levels. Because of that link, teardown clears the draw list before the levels.
 */
#include "engine/render/map/RenderMapImpl.h"

#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/levels/LevelProfile.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "engine/render/map/MapLevel.h"
#include "engine/render/map/MapLevelList.h"
#include "engine/render/map/NearestElementQuery.h"
#include "engine/render/map/RenderMapErrors.h"
#include "engine/render/style/MapStyleSheet.h"
#include "foundation/files/MapFileNames.h"
#include "foundation/gfx/IBitmapContext.h"
#include "foundation/profile/Profile.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "platform/files/File.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr const wchar_t* kLevelPrefix = L"Level_";
constexpr const wchar_t* kStyleSetSection = L"LevelConfiguration";

// Success is recorded too, so a code left by earlier work does not pass for the outcome of this
// construction.
void RecordCacheOutcome(const FileCachePtr& cache) {
    if (cache) {
        RecordRenderMapError(kRenderMapOk, 0);
    } else {
        RecordRenderMapError(kRenderMapNoCache, 2);
    }
}

bool EndsWithIni(const std::wstring& name) {
    constexpr size_t kLength = 4;
    // The length test comes first: for a three-letter name the unsigned subtraction would wrap and
    // substr would throw. Case is ignored, so "Set.INI" passes.
    return name.size() >= kLength && platform::EqualsNoCase(name.substr(name.size() - kLength), L".ini");
}

}  // namespace

RenderMapImpl::RenderMapImpl(uint32_t cacheKilobytes) : RenderMapImpl(FileCache::Create(cacheKilobytes)) {}

// A null cache does not stop construction. It is recorded as kRenderMapNoCache with severity 2,
// which the caller can read through GetErrorInfo.
RenderMapImpl::RenderMapImpl(const FileCachePtr& cache)
    : levels_(std::make_unique<MapLevelList>(cache)), isoLayers_(cache) {
    RecordCacheOutcome(cache);
}

RenderMapImpl::~RenderMapImpl() {
    // Close takes and releases the lock itself and tells the listeners, so they hear of it while
    // the level list still exists.
    Close();
    drawList_.Clear();
    levels_.reset();
    if (archive_) (void)archive_->UnmountAll();
}

const IErrorInfo* RenderMapImpl::GetErrorInfo() const { return GetThreadErrorInfo(); }

size_t RenderMapImpl::LevelCount() const { return levels_->Count(); }

bool RenderMapImpl::Open(const wchar_t* path, int profile) {
    bool opened = false;
    {
        ExclusiveLockScope guard(lock_);
        if (path == nullptr) return false;
        // Asking again for a path already loaded with more than one level answers true without
        // reloading. It returns before NotifyOpened, so listeners hear nothing.
        if (levels_->Count() > 1 && platform::EqualsNoCase(path, levels_->levelFilePath)) return true;
        opened = OpenLocked(path, profile);
    }
    // Only a new opening is told; the listeners run outside the lock.
    if (opened) NotifyOpened(nullptr);
    return opened;
}

bool RenderMapImpl::OpenLocked(const wchar_t* path, int profile) {
    // The caller holds the exclusive lock, so this must be CloseLocked and not Close, which would
    // take it again. The previous map is gone even when the new opening fails.
    CloseLocked();
    const std::wstring mapPath = path;
    // For map and overview map names the archive has to be mounted before the profile reader gets
    // it; other paths go on with a null mount.
    if (IsMapFileName(mapPath, true) || IsOverviewMapFileName(mapPath, true)) {
        archive_ = GetSharedArchiveMount();
        if (!archive_ || !archive_->Mount(path)) return false;
    } else {
        archive_ = nullptr;
    }
    LevelProfile reader(path, profile, archive_, kLevelPrefix);
    levels_->levelFilePath = reader.LevelFile();
    daySkyPath_ = reader.DayBitmap();
    nightSkyPath_ = reader.NightBitmap();
    while (reader.NextLevel()) {
        // One level that cannot be added fails the whole opening, and the levels added before it
        // are dropped with it.
        if (!levels_->AddLevel(reader.MapFile(), reader.DayStyle(), reader.NightStyle(),
                               static_cast<float>(reader.Resolution()), reader.RidCache(), reader.DatCache(),
                               mapPath)) {
            levels_->Clear();
            RecordRenderMapError(kRenderMapNoLevel, 2);
            return false;
        }
    }
    // Level 0 supplies the elements for FindNearestElement, so an opening without its database
    // does not count as one.
    if (!levels_->Level(0).Database() || !levels_->Level(0).Database()->IsOpen()) {
        RecordRenderMapError(kRenderMapNoLevel, 2);
        return false;
    }
    const std::wstring& isoArchive = reader.ArchivePath();
    // From here on a failure only sets this flag: the map opens anyway and the flag picks code and
    // severity at the end.
    bool isoFailed = false;
    if (!isoArchive.empty()) {
        if (!archive_) archive_ = GetSharedArchiveMount();
        if (!archive_ || !archive_->Mount(isoArchive.c_str())) isoFailed = true;
    }
    std::wstring isoFile;
    int isoResolution = 0;
    for (int n = 0; reader.IsoLevel(n, isoFile, isoResolution); ++n) {
        // A layer counts as archived when the profile names an iso archive or when no such file is
        // on disk. With no archive named and the file present, it is read from disk.
        const bool fromArchive = !isoArchive.empty() || !platform::FileExists(isoFile);
        if (!isoLayers_.Add(isoFile, static_cast<float>(isoResolution), fromArchive)) isoFailed = true;
    }
    drawList_.SetLevels(levels_.get());
    // A failed iso layer stays the record of the opening: it succeeded without it.
    RecordRenderMapError(isoFailed ? kRenderMapIsoLayer : kRenderMapOk, isoFailed ? 1 : 0);
    return true;
}

bool RenderMapImpl::IsOpen() {
    SharedLockScope guard(lock_);
    return levels_->IsOpen();
}

void RenderMapImpl::Close() {
    {
        ExclusiveLockScope guard(lock_);
        CloseLocked();
    }
    // Sent outside the lock, and also when no map was open.
    NotifyClosed(nullptr);
}

void RenderMapImpl::CloseLocked() {
    // Resetting skyIsDay_ to -1, which matches neither 0 nor 1, makes the next GetSkyBitmap load
    // again instead of returning a bitmap of the closed map.
    skyBitmap_ = nullptr;
    skyIsDay_ = -1;
    isoLayers_.Erase();
    // The gathered results go before their store closes.
    drawList_.Clear();
    levels_->Clear();
    landmarks_.Clear();
}

bool RenderMapImpl::LoadLandmarks(const wchar_t* mapPath) {
    ExclusiveLockScope guard(lock_);
    if (!levels_->IsOpen() || mapPath == nullptr) return false;
    // The information record has no landmark flag of its own here: every map may have some.
    return landmarks_.Load(mapPath) > 0;
}

bool RenderMapImpl::HasLandmarks() {
    SharedLockScope guard(lock_);
    return !landmarks_.IsEmpty();
}

void RenderMapImpl::ClearLandmarks() {
    ExclusiveLockScope guard(lock_);
    landmarks_.Clear();
}

MapDatabasePtr RenderMapImpl::GetLevelDatabase(float resolution, float* levelResolution) {
    SharedLockScope guard(lock_);
    if (levels_->Count() == 0) return nullptr;
    MapLevel& level = levels_->FindLevel(resolution);
    // The level found may have another resolution than the one asked for, so its own is handed
    // back when the caller wants it.
    if (levelResolution != nullptr) *levelResolution = level.Resolution();
    return level.Database();
}

const wchar_t* RenderMapImpl::GetLevelStylePath(float resolution, bool night) {
    SharedLockScope guard(lock_);
    if (!levels_->IsOpen()) return nullptr;
    const MapLevel& level = levels_->FindLevel(resolution);
    return night ? level.NightStylePath().c_str() : level.DayStylePath().c_str();
}

bool RenderMapImpl::SetNightMode(float resolution, bool night) {
    // Exclusive: the sheet is replaced while drawing threads might read it.
    ExclusiveLockScope guard(lock_);
    if (!levels_->IsOpen()) return false;
    // The level for this resolution is switched first; if that fails, the list's own night setting
    // stays as it was.
    if (!levels_->FindLevel(resolution).SetNight(night)) return false;
    levels_->SetNight(night);
    return true;
}

bool RenderMapImpl::ApplyStyleSet(const wchar_t* archivePath) {
    ExclusiveLockScope guard(lock_);
    if (archivePath == nullptr) return RestoreStyles();
    return ApplyStyleSetLocked(archivePath);
}

bool RenderMapImpl::RestoreStyles() {
    // An empty remembered path means no style set is applied, so there is nothing to undo.
    if (levels_->styleArchivePath.empty()) return true;
    bool result = true;
    for (size_t i = 0; i < levels_->Count() && result; ++i) result = levels_->Level(i).SetStylePaths(nullptr, nullptr);
    levels_->styleArchivePath.clear();
    return result;
}

bool RenderMapImpl::ApplyStyleSetLocked(const std::wstring& archivePath) {
    if (archivePath == levels_->styleArchivePath) return true;
    if (!levels_->styleArchive->Mount(archivePath.c_str())) return false;
    std::vector<std::string> names;
    if (!SFS_GetFileNames(archivePath.c_str(), names)) return false;
    const std::wstring folder = LevelProfile::FolderOf(archivePath);
    std::wstring ini;
    for (const std::string& name : names) {
        // The first .ini name in the archive's listing becomes the set's configuration; an archive
        // without one is refused.
        const std::wstring wide = platform::Cp1252ToWide(name);
        if (EndsWithIni(wide)) {
            ini = folder + wide;
            break;
        }
    }
    if (ini.empty()) return false;
    // The order matters below: entries 0 and 1 go to level 0, entries 2 and 3 to the levels above
    // it. With three levels, levels 1 and 2 both get the overview styles.
    const wchar_t* keys[] = {L"BaseMap_DayStyle", L"BaseMap_NightStyle", L"Overview_DayStyle", L"Overview_NightStyle"};
    std::wstring paths[4];
    // All four names are read before a level is touched, so one missing name leaves the current
    // styles in place.
    for (int i = 0; i < 4; ++i) {
        std::wstring value;
        ProfileGetStringEx(value, kStyleSetSection, keys[i], ini, L"", true);
        // Names that would leave the archive's folder count as missing.
        if (!LevelProfile::IsSafeRelativeName(value)) return false;
        paths[i] = folder + value;
    }
    if (!levels_->Level(0).SetStylePaths(paths[0].c_str(), paths[1].c_str())) return false;
    // Level 0 alone decides whether the set counts as applied; failures on the other levels are
    // ignored.
    for (size_t i = 1; i < levels_->Count(); ++i) (void)levels_->Level(i).SetStylePaths(paths[2].c_str(), paths[3].c_str());
    // Remembered only now: a set that failed is tried again next time.
    levels_->styleArchivePath = archivePath;
    return true;
}

IBitmapContextFPtr RenderMapImpl::GetSkyBitmap(bool day) {
    if ((day ? 1 : 0) == skyIsDay_) return skyBitmap_;
    // Noted before loading, so a failed load is remembered as null and not repeated on every call.
    // It is tried again after the other sky was asked for or the map was closed.
    skyIsDay_ = day ? 1 : 0;
    skyBitmap_ = nullptr;
    const std::wstring& path = day ? daySkyPath_ : nightSkyPath_;
    if (path.empty()) return skyBitmap_;
    kit::LoadedImage image;
    if (!kit::KitImageLoader::LoadFile(platform::WideToCp1252(path), gfx::PixelFormat::RGB565, nullptr, image) ||
        !image.image)
        return skyBitmap_;
    IBitmapContextFPtr bitmap = CreateBitmapContext();
    // Once attached, the image belongs to the bitmap, and release() keeps the smart pointer from
    // deleting it a second time. If attaching fails, the smart pointer still frees it.
    if (bitmap && bitmap->AttachKitBitmap(image.image.get(), true)) {
        (void)image.image.release();
        skyBitmap_ = bitmap;
    }
    return skyBitmap_;
}

// Visibility rules come from the level matching the resolution, but the elements come from level
// 0's store. The query object holds the search rectangle and judges the candidates.
IMapElementPtr RenderMapImpl::FindNearestElement(const GeoRect& rect, float resolution, uint32_t maxType) {
    SharedLockScope guard(lock_);
    if (!levels_->IsOpen()) return nullptr;
    const std::shared_ptr<MapStyleSheet> style = levels_->FindLevel(resolution).Style();
    const MapDatabasePtr& base = levels_->Level(0).Database();
    if (!style || !base || !base->IsOpen()) return nullptr;
    NearestElementQuery query(rect.ToMicroDegrees(), resolution, style->GetVisibilityTable(), maxType);
    const std::unique_ptr<ElementResultSet> results = base->GetElementStore().QueryRect(query.Rect());
    if (!results) return nullptr;
    int32_t bestId = -1;
    for (int i = 0; i < results->GetCount(); ++i) {
        const uint8_t* record = results->GetElementType(i);
        if (record == nullptr) continue;
        const ElementType type = ElementType::FromBytes(record);
        // The type is checked before the shape is fetched, and the box test then spares Offer the
        // shapes that lie outside the rectangle.
        if (!query.Accepts(type)) continue;
        const ElementShape* shape = results->GetElement(i);
        if (shape == nullptr || !BoxesMeet(shape->GetRect(), query.Rect())) continue;
        // A true answer marks a new best candidate, so the last id taken wins; if ids 5 and 9 are
        // taken in turn, 9 is returned.
        if (query.Offer(type, shape->GetPoints(), shape->GetPointCount())) bestId = shape->GetId();
    }
    return bestId != -1 ? base->GetElement(bestId) : nullptr;
}
