/*
 * Opens a map that is spread over several files and answers queries on it. Open() takes the map
 * file from a level file and hands it to OpenMapFile(), which opens the name file, the element
 * store and the file set in that order and undoes everything on failure. The store then supplies
 * shapes and type records, and the file set supplies the tables looked up by element or area id.
 * An active overlay wraps the results of rectangle queries. Open(), Close() and SetOverlay() hold
 * lock_ exclusively, and the queries that lock hold it shared; the listener lists have a separate
 * lock.
 */
#include "engine/mapdb/database/MapDatabase.h"

#include <algorithm>
#include <cstring>
#include <atomic>
#include <cwchar>
#include <cwctype>
#include <new>

#include "engine/mapdb/areas/AreaDatabase.h"
#include "engine/mapdb/areas/AreaRecord.h"
#include "engine/mapdb/areas/AreaTree.h"
#include "engine/mapdb/database/CursorElementIterator.h"
#include "engine/mapdb/database/CursorShapeIterator.h"
#include "engine/mapdb/database/ElementCursor.h"
#include "engine/mapdb/database/MapElement.h"
#include "engine/mapdb/database/OwnedMapShape.h"
#include "engine/mapdb/database/SignpostEntry.h"
#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/elements/ElementShape.h"
#include "engine/mapdb/fileset/FileMask.h"
#include "engine/mapdb/fileset/MapFileSet.h"
#include "engine/mapdb/fileset/JunctionViewEntry.h"
#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"
#include "engine/mapdb/levels/LevelProfile.h"
#include "engine/mapdb/names/NameFile.h"
#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapOverlay.h"
#include "engine/mapdb/overlay/IShapeIterator.h"
#include "engine/mapdb/records/FsrCursor.h"
#include "engine/mapdb/records/FsrFile.h"
#include "engine/mapdb/records/FsrIterator.h"
#include "engine/mapdb/records/FsxCursor.h"
#include "engine/mapdb/records/FsxFile.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/records/LaneConnectivityRecord.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/threads/CritSecLock.h"
#include "foundation/util/ByteReader.h"
#include "platform/text/TextConvert.h"
#include "platform/threads/Sync.h"

namespace {

constexpr int kDatabaseSeverityWarning = 1;
constexpr int kDatabaseSeverityError = 2;
constexpr int kMountFailedLine = 114;
constexpr int kNoLevelLine = 134;
constexpr int kNoSignpostsLine = 890;
constexpr int kNoLaneConnectivityLine = 951;
constexpr int kNoTimeZonesLine = 977;
constexpr int kNoJunctionViewsLine = 966;
constexpr int kStateAreaType = 8;
constexpr uint32_t kSignpostShortText = 10;

// One value for the whole process: each database that opens its store overwrites it. It is atomic
// because the two accessors take no lock.
std::atomic<int32_t> g_coordinateMode{0};

using SharedGuard = SharedLockScope;

// Waits for the lock without a time limit and frees it on every way out of the scope, such as the
// early return in Open() after a failed mount.
class ExclusiveGuard {
public:
    explicit ExclusiveGuard(ReadWriteLock& lock) : lock_(lock) { lock_.LockExclusive(platform::kInfinite); }
    ~ExclusiveGuard() { lock_.UnlockExclusive(); }
    ExclusiveGuard(const ExclusiveGuard&) = delete;
    ExclusiveGuard& operator=(const ExclusiveGuard&) = delete;

private:
    ReadWriteLock& lock_;
};

// The extension is the text behind the last dot, in lower case, so "City.MAP" matches. A dot in a
// folder name does no harm: "a.map\city" gives "map\city", which equals neither extension.
bool IsArchiveExtension(const std::wstring& path) {
    const size_t dot = path.rfind(L'.');
    if (dot == std::wstring::npos) return false;
    std::wstring ext = path.substr(dot + 1);
    for (wchar_t& c : ext) c = static_cast<wchar_t>(std::towlower(c));
    return ext == L"map" || ext == L"ovm";
}

// An 8-bit text of the record from offset, ending at its terminator, after maxLength
// bytes or at the record's end.
std::wstring RecordText(const uint8_t* record, uint32_t size, uint32_t offset, uint32_t maxLength) {
    std::wstring out;
    for (uint32_t i = offset; i < size && out.size() < maxLength && record[i] != 0; ++i) {
        out.push_back(platform::Cp1252ToWideChar(record[i]));
    }
    return out;
}

// The id as a lookup key of four bytes, lowest first: 258 gives 02 01 00 00.
struct IdKey {
    uint8_t bytes[4];
    explicit IdKey(int32_t value) {
        const auto v = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(v >> (8 * i));
    }
};

}  // namespace

MapDatabase::MapDatabase(const FileCachePtr& cache)
    : fileCache_(cache),
      names_(std::make_unique<NameFile>(cache)),
      fileSet_(std::make_unique<MapFileSet>(cache)) {
    ResetMapInfo();
}

MapDatabase::~MapDatabase() {
    CloseMap();
    // CloseMap() still works on both objects, so they can go only after it.
    fileSet_.reset();
    names_.reset();
}

// Runs at construction and after each release, so that no text or number of an earlier map shows
// through.
void MapDatabase::ResetMapInfo() {
    mapInfo_.name.clear();
    mapInfo_.mapId.clear();
    mapInfo_.produced.clear();
    mapInfo_.coordinateSystem = -1;
    mapInfo_.byteOrder = -1;
}

int32_t MapDatabase::GetCoordinateMode() { return g_coordinateMode.load(std::memory_order_relaxed); }

void MapDatabase::SetCoordinateMode(int32_t mode) { g_coordinateMode.store(mode, std::memory_order_relaxed); }

const IErrorInfo* MapDatabase::GetErrorInfo() { return GetThreadErrorInfo(); }

bool MapDatabase::Open(const wchar_t* levelFilePath, int profileKind) {
    // A null path leaves the open map alone. Any other path closes it, even when the new map then
    // fails to open.
    if (levelFilePath == nullptr) return false;
    bool result = false;
    {
        ExclusiveGuard guard(lock_);
        // Close first: closing later would unmount the archive mounted here.
        CloseMap();
        const std::wstring path = levelFilePath;
        if (IsArchiveExtension(path) && SFS_IsArchive(levelFilePath)) {
            archiveMount_ = GetSharedArchiveMount();
            if (archiveMount_ == nullptr || !archiveMount_->Mount(levelFilePath)) {
                ReportMapError(kMountFailed, kDatabaseSeverityError, L"", L"", kMountFailedLine);
                return false;
            }
        } else {
            archiveMount_ = nullptr;
        }
        LevelProfile profile(levelFilePath, profileKind, archiveMount_);
        // Only the first level of the profile is opened, as NextLevel() is called once.
        if (!profile.NextLevel()) {
            ReportMapError(kNoLevel, kDatabaseSeverityError, L"", L"", kNoLevelLine);
        } else {
            result = OpenMapFile(profile.MapFile().c_str(), profile.RidCache(), profile.DatCache(), false,
                                 levelFilePath);
        }
    }
    // Listeners hear of success only. A failed open may have closed the previous map, but closed_
    // is not notified of that.
    if (result) Notify(opened_);
    return result;
}

// Takes no lock itself; Open() calls it with lock_ held exclusively. Whatever fails after the path
// test, the database ends up fully closed.
bool MapDatabase::OpenMapFile(const wchar_t* mapPath, int ridCache, int datCache, bool skipChecks,
                              const wchar_t* originalPath) {
    // When called from Open() the store is closed already, so this returns at once and leaves the
    // archive just mounted in place.
    CloseMap();
    archiveMount_ = GetSharedArchiveMount();
    if (mapPath == nullptr) return false;
    basePath_ = mapPath;
    const size_t dot = basePath_.rfind(L'.');
    const size_t slash = basePath_.rfind(L'\\');
    // The ending is cut only when the last dot lies behind the last backslash: "D:\v1.2\eu.dat"
    // becomes "D:\v1.2\eu", while "D:\v1.2\eu" stays whole.
    if (dot != std::wstring::npos && (slash == std::wstring::npos || slash < dot)) basePath_.resize(dot);

    bool opened = false;
    if (skipChecks || MapFileSet::CheckImportVersions(mapPath, kVersion, L"5", L"")) {
        // The store is tried only once the names are open. Cache sizes below 1 count as 1; without
        // that, -1 would become 4294967295 in the cast.
        if (names_->Open(basePath_) &&
            elementStore_.Open(basePath_, static_cast<uint32_t>(std::max(ridCache, 1)),
                               static_cast<uint32_t>(std::max(datCache, 1)))) {
            const uint32_t kind = elementStore_.GetMapKind();
            hasAreaDatabase_ = kind == 2;
            bool fileSetOpen = true;
            // For any other kind, unless checks are skipped, the file set stays unopened and
            // fileSetOpen stays true, so the store alone decides.
            if (kind == 2 || kind == 3 || skipChecks) {
                fileSetOpen = fileSet_->Open(basePath_, fileMask_, mapInfo_, kind == 3, skipChecks, originalPath);
            }
            g_coordinateMode.store(static_cast<int32_t>(elementStore_.GetCoordinateMode()), std::memory_order_relaxed);
            storeWord_ = static_cast<int32_t>(elementStore_.GetStoreWord());
            bounds_ = elementStore_.GetBounds();
            // With skipChecks a file set that failed to open is tolerated, but the store must be
            // open in either case.
            opened = elementStore_.IsOpen() && (skipChecks || fileSetOpen);
        }
    }
    if (!opened) {
        // Nothing half-open stays behind; the error record of the failure is kept.
        const IErrorInfo* info = GetThreadErrorInfo();
        // Cloned because the calls in ReleaseMap() may replace the thread's error record that info
        // points to.
        std::unique_ptr<IErrorInfo> kept = info != nullptr ? info->Clone() : nullptr;
        // CloseMap() would not do here: it returns early while the store is closed, and the names
        // opened before it would stay open.
        ReleaseMap();
        if (kept != nullptr) {
            SetThreadErrorInfo(kept->GetComponent(), kept->GetCode(), kept->GetSeverity(), kept->GetDescription(),
                               kept->GetDetail(), kept->GetLine());
        }
    }
    return opened;
}

// An open store is the sign of an open map. Without one nothing is released, and an archive that
// is mounted stays mounted.
void MapDatabase::CloseMap() {
    if (!elementStore_.IsOpen()) return;
    ReleaseMap();
}

void MapDatabase::ReleaseMap() {
    names_->Close();
    fileSet_->Close();
    elementStore_.Close();
    // The archive goes last, after the files that may have been opened from inside it are closed.
    if (archiveMount_ != nullptr) static_cast<void>(archiveMount_->UnmountAll());
    ResetMapInfo();
}

bool MapDatabase::IsOpen() {
    SharedGuard guard(lock_);
    return elementStore_.IsOpen();
}

void MapDatabase::Close() {
    {
        ExclusiveGuard guard(lock_);
        CloseMap();
    }
    // Sent on every call, even when no map was open, and only after the exclusive lock has been
    // left.
    Notify(closed_);
}

GeoRect MapDatabase::GetBoundsUnlocked() const {
    // bounds_ keeps its value after a close, so the open test is what stops an old map's rectangle
    // from being handed out.
    return elementStore_.IsOpen() ? bounds_.ToGeoRect() : GeoRect{};
}

GeoRect MapDatabase::GetBounds() {
    SharedGuard guard(lock_);
    return GetBoundsUnlocked();
}

FileCachePtr MapDatabase::GetFileCache() {
    SharedGuard guard(lock_);
    return fileCache_;
}

// Meant for a map that is not open: its information file is read without opening the map. While a
// map is open, or for a null path, the stored record is returned and mapPath plays no part.
MapInfoRecord MapDatabase::GetMapInfo(const wchar_t* mapPath) {
    if (mapPath == nullptr || IsOpen()) return mapInfo_;
    if (archiveMount_ != nullptr) static_cast<void>(archiveMount_->UnmountAll());
    archiveMount_ = GetSharedArchiveMount();
    // A failed mount does not end the search: the information file is looked for all the same.
    if (archiveMount_ != nullptr) static_cast<void>(archiveMount_->Mount(mapPath));
    std::wstring path = mapPath;
    const size_t dot = path.rfind(L'.');
    if (dot != std::wstring::npos) path.resize(dot);
    // "C:\maps\eu.map" leads to "C:\maps\MapInfo.txt".
    const size_t slash = path.rfind(L'\\');
    // Without a folder the information file is looked for in the current one.
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
    MapInfoRecord record;
    MapFileSet::ReadMapInfo(record, folder + L"MapInfo.txt");
    return record;
}

std::wstring MapDatabase::GetTypeName(int typeCode) {
    SharedGuard guard(lock_);
    std::wstring name;
    fileSet_->ElementTypes().GetTypeName(name, typeCode);
    return name;
}

std::vector<AreaId> MapDatabase::GetAreasOfType(AreaId id, int type) {
    SharedGuard guard(lock_);
    // Without an area database the list is not empty but holds one kNoArea, so callers must test
    // the id as well as the size, as GetStateNumber() does.
    if (!hasAreaDatabase_) return {kNoArea};
    return fileSet_->Areas().GetAreasOfType(id, type);
}

std::wstring MapDatabase::GetAreaName(AreaId id) {
    SharedGuard guard(lock_);
    return fileSet_->Areas().GetAreaName(fileSet_.get(), id);
}

const AreaDatabase& MapDatabase::GetAreaDatabase() const { return fileSet_->Areas(); }

GeoRect MapDatabase::GetAreaRect(AreaId id) { return fileSet_->Areas().GetAreaRect(id).ToGeoRect(); }

int MapDatabase::GetRelatedAreas(AreaId id, std::vector<AreaId>& out) {
    if (!IsValidAreaId(id)) return 0;
    SharedGuard guard(lock_);
    // The result is a flag, 1 or 0, and not the number of areas in out.
    return fileSet_->Areas().GetRelatedAreas(id, out) ? 1 : 0;
}

int MapDatabase::GetAreaType(AreaId id) {
    if (!IsValidAreaId(id)) return -1;
    SharedGuard guard(lock_);
    return fileSet_->Areas().GetAreaType(id);
}

// Finds the state that the area belongs to and reads the number from its record in the area tree.
// 0 stands for a missing state, an unreadable record and a name that is no number.
uint16_t MapDatabase::GetStateNumber(AreaId id) {
    std::vector<AreaId> states = GetAreasOfType(id, kStateAreaType);
    if (states.empty() || !IsValidAreaId(states.front())) return 0;
    // The state's own record name is its number (not the display name of the states file).
    AreaRecord record;
    if (!fileSet_->Areas().GetETree().IsOpen() ||
        !fileSet_->Areas().GetETree().ReadRecord(AreaPosition(states.front()), record)) {
        return 0;
    }
    std::wstring name;
    for (const char c : record.name) name.push_back(platform::Cp1252ToWideChar(static_cast<uint8_t>(c)));
    // Base 10 is fixed, so "007" and "7" both give 7. The cast keeps the low 16 bits.
    return static_cast<uint16_t>(std::wcstol(name.c_str(), nullptr, 10));
}

// An overlay that is set but not active leaves the rectangle queries to the store alone.
bool MapDatabase::OverlayActive() const { return overlay_ != nullptr && overlay_->IsActive(); }

IShapeIteratorPtr MapDatabase::GetShapes(const GeoRect& rect, int32_t codeFrom, int32_t codeTo) {
    SharedGuard guard(lock_);
    IShapeIteratorPtr own;
    if (elementStore_.IsOpen()) {
        // The query and the cursor get the same converted rectangle, so the cursor's box test
        // cannot differ from the query through rounding.
        const GeoRectMicro micro = rect.ToMicroDegrees();
        // A range with nothing in it, such as 0 to 0, means no filter at all, not an empty result.
        if (codeFrom >= codeTo) {
            own = IShapeIteratorPtr(new (std::nothrow) RectShapeIterator(
                RectCursor(ElementResultSetPtr(elementStore_.QueryRect(micro).release()), micro)));
        } else if (codeFrom != -1 && (codeFrom & IMapOverlay::kOverlayTypeCodeBit) != 0) {
            // Codes with the overlay bit are not looked for in the store: a walk that is at its
            // end from the start serves as the base. The test for -1 comes first because -1 has
            // every bit set and would otherwise land here; a range from -1 to 5 is filtered like
            // any other.
            own = IShapeIteratorPtr(new (std::nothrow) RectShapeIterator(RectCursor()));
        } else {
            own = IShapeIteratorPtr(new (std::nothrow) CodeRangeShapeIterator(CodeRangeCursor(
                ElementResultSetPtr(elementStore_.QueryRect(micro).release()), micro, codeFrom, codeTo)));
        }
    }
    // own is null when no map is open, so the overlay has to accept a null base and callers
    // without an overlay a null result.
    if (OverlayActive()) return overlay_->WrapShapes(own, rect, codeFrom, codeTo);
    return own;
}

// Chooses between the same three cases as GetShapes(), but the iterators get this database to pass
// on to the elements they make. The shared lock ends with this call, so the caller walks the
// result without it.
IElementIteratorPtr MapDatabase::GetElements(const GeoRect& rect, int32_t codeFrom, int32_t codeTo) {
    SharedGuard guard(lock_);
    IElementIteratorPtr own;
    if (elementStore_.IsOpen()) {
        const GeoRectMicro micro = rect.ToMicroDegrees();
        if (codeFrom >= codeTo) {
            own = IElementIteratorPtr(new (std::nothrow) RectElementIterator(
                this, RectCursor(ElementResultSetPtr(elementStore_.QueryRect(micro).release()), micro)));
        } else if (codeFrom != -1 && (codeFrom & IMapOverlay::kOverlayTypeCodeBit) != 0) {
            own = IElementIteratorPtr(new (std::nothrow) RectElementIterator(this, RectCursor()));
        } else {
            own = IElementIteratorPtr(new (std::nothrow) CodeRangeElementIterator(
                this, CodeRangeCursor(ElementResultSetPtr(elementStore_.QueryRect(micro).release()), micro,
                                      codeFrom, codeTo)));
        }
    }
    if (OverlayActive()) return overlay_->WrapElements(own, rect, codeFrom, codeTo);
    return own;
}

bool MapDatabase::GetJunctionViews(int32_t elementId, std::vector<JunctionViewEntry>& out) {
    // A part switched off in the mask is reported as an error, so that it can be told from an
    // element without junction views.
    if ((fileMask_ & filemask::kJunctionViews) == 0) {
        ReportMapError(kNoJunctionViews, kDatabaseSeverityWarning, L"", L"", kNoJunctionViewsLine);
        return false;
    }
    return fileSet_->GetJunctionViews(elementId, out);
}

IMapElementPtr MapDatabase::GetElement(int32_t elementId) {
    SharedGuard guard(lock_);
    // Ownership is asked of the overlay whether or not it is active, and an id it owns is not
    // looked up in the store.
    if (overlay_ != nullptr && overlay_->OwnsElement(elementId)) return overlay_->GetElement(elementId);
    return GetElementUnlocked(elementId);
}

// Takes no lock; GetElement() calls it with the shared lock held. The ids 0 and -1 are turned away
// before the store is asked.
IMapElementPtr MapDatabase::GetElementUnlocked(int32_t elementId) {
    if (elementId == 0 || elementId == -1 || !elementStore_.IsOpen()) return nullptr;
    ElementShape shape;
    elementStore_.GetElementShape(elementId, shape);
    // An id the store does not know gives no element.
    if (shape.GetRecord() == nullptr) return nullptr;
    return IMapElementPtr(new (std::nothrow) MapElement(this, shape));
}

// Unlike GetElement(), an unknown id or a closed map still gives an object, built around a shape
// without a record. Null means only that memory was short.
IMapShapePtr MapDatabase::GetShape(int32_t elementId) {
    ElementShape shape;
    if (elementStore_.IsOpen()) elementStore_.GetElementShape(elementId, shape);
    return IMapShapePtr(new (std::nothrow) OwnedMapShape(shape));
}

ElementType MapDatabase::ReadElementType(int32_t elementId) {
    uint8_t record[ElementType::kSize] = {};
    if (elementStore_.IsOpen() && elementStore_.ReadElementType(elementId, record)) {
        return ElementType::FromBytes(record);
    }
    ElementType none;
    // Marks a type that could not be read: all flag bits are set, which callers can test for, as
    // no error is returned.
    none.flags = 0xFFFFFFFFu;
    none.nameRef = 0;
    return none;
}

// Reads the type record itself. A caller that has the type at hand uses the other overload and
// saves that read.
AreaId MapDatabase::GetElementAreaId(int32_t elementId) {
    if (!hasAreaDatabase_) return kNoArea;
    return GetElementAreaId(elementId, ReadElementType(elementId));
}

AreaId MapDatabase::GetElementAreaId(int32_t elementId, const ElementType& type) {
    if (!hasAreaDatabase_) return kNoArea;
    return fileSet_->Areas().GetCookieArea(elementId, type.flags);
}

bool MapDatabase::GetElementPostalCode(int32_t elementId, const ElementType& type, std::wstring& out) {
    if (!hasAreaDatabase_) return false;
    return fileSet_->GetPostalCode(elementId, type.flags, out);
}

int MapDatabase::GetMaxCookieIndex() { return fileSet_->Areas().GetMaxCookieIndex(); }

bool MapDatabase::GetEntryPoints(int32_t elementId, std::vector<std::pair<int32_t, int32_t>>& out) {
    return fileSet_->GetEntryPoints(elementId, out);
}

bool MapDatabase::GetHouseNumbers(int32_t elementId, HouseNumberRecord& out, uint32_t maxSpan) {
    return fileSet_->GetHouseNumbers(elementId, out, maxSpan);
}

bool MapDatabase::GetSignposts(int32_t elementId, std::list<SignpostEntry>& out) {
    // Emptied before the mask test, so out holds nothing old on any path that returns false.
    out.clear();
    if ((fileMask_ & filemask::kSignposts) == 0) {
        ReportMapError(kNoSignposts, kDatabaseSeverityWarning, L"", L"", kNoSignpostsLine);
        return false;
    }
    const bool first = fileSet_->UsesFirstSignpostLayout();
    // The two layouts come from separate files. The second has one more 4-byte value behind toId,
    // which moves its texts back by 4 bytes.
    const FsxFile& file = first ? fileSet_->FirstLayoutSignposts() : fileSet_->SecondLayoutSignposts();
    if (!file.IsOpen()) return false;
    const IdKey key(elementId);
    // Offsets of value B, text 1, text 2 and the long text in the two layouts.
    const uint32_t shift = first ? 0 : 4;
    // Each record the cursor reaches from the key makes one entry, so an element can have several
    // signposts.
    for (FsxCursor cursor = file.Find(key.bytes, sizeof key.bytes, false); cursor.IsValid(); cursor.Next()) {
        const uint8_t* record = cursor.Data();
        const uint32_t size = cursor.Length();
        ByteReader reader(record, size);
        SignpostEntry entry;
        // A record too short for its fixed values is passed over, and the walk goes on with the
        // next one.
        if (!reader.Seek(4) || !reader.ReadI32LE(entry.toId)) continue;
        if (!first && !reader.ReadI32LE(entry.auxValue)) continue;
        // In the first layout the two short texts fill bytes 8 to 17 and 18 to 27 and the long one
        // starts at 28; in the second they start at 12, 22 and 32. The lower of field end and
        // record size keeps a text of full length, which has no terminator, out of the next field
        // and a short record from being overrun.
        entry.shortText = RecordText(record, std::min(size, 18 + shift), 8 + shift, kSignpostShortText);
        entry.extraText = RecordText(record, std::min(size, 28 + shift), 18 + shift, kSignpostShortText);
        entry.text = RecordText(record, size, 28 + shift, size);
        out.push_back(std::move(entry));
    }
    return !out.empty();
}

bool MapDatabase::GetLaneConnectivity(int32_t elementId, std::vector<LaneConnectivityRecordPtr>& out) {
    if ((fileMask_ & filemask::kLaneConnectivity) == 0) {
        ReportMapError(kNoLaneConnectivity, kDatabaseSeverityWarning, L"", L"", kNoLaneConnectivityLine);
        return false;
    }
    // Cleared only behind the mask test: when the part is switched off, out keeps what it held,
    // unlike in GetSignposts().
    out.clear();
    return fileSet_->GetLaneConnectivity(elementId, out);
}

bool MapDatabase::GetTimeZoneInfo(int32_t id, TimeZoneInfoPtr& out) {
    if ((fileMask_ & filemask::kTimeZones) == 0) {
        ReportMapError(kNoTimeZones, kDatabaseSeverityWarning, L"", L"", kNoTimeZonesLine);
        return false;
    }
    return fileSet_->GetTimeZone(id, out);
}

// A record's code covers the ids up to and including its key. With keys 100 and 200, id 100 is an
// exact hit, id 150 has 100 as its floor and steps on to 200, and id 50 has no floor and takes the
// first record. Id 250 lies above the last key and gives 0.
uint16_t MapDatabase::GetCountryCode(int32_t elementId) {
    const FsrFile& file = fileSet_->CookieCountries();
    if (!file.IsOpen()) return 0;
    const IdKey key(elementId);
    const auto codeOf = [](const uint8_t* record, uint32_t size) -> uint16_t {
        ByteReader reader(record, size);
        uint16_t code = 0;
        // The code follows the 4-byte key; a record too short to hold it counts as 0.
        return reader.Seek(4) && reader.ReadU16LE(code) ? code : 0;
    };
    const FsrCursor exact = file.Find(key.bytes, sizeof key.bytes, false);
    if (exact.IsValid()) return codeOf(exact.Record(), exact.RecordSize());
    // Another key: the first record above the key (the file's first one when the key lies
    // below all of them).
    FsrIterator next = file.FindFloor(key.bytes, sizeof key.bytes, false);
    if (next.IsValid()) {
        next.Next();
        return next.IsValid() ? codeOf(next.Record(), next.RecordSize()) : 0;
    }
    // No floor: the key lies below the first record, or above the last.
    next = file.GetRecordAt(0);
    if (!next.IsValid()) return 0;
    ByteReader reader(next.Record(), next.RecordSize());
    uint32_t firstKey = 0;
    // The first key tells the two cases apart: only an id below it may use this record. The
    // comparison is unsigned, so id -1 counts as 4294967295 and not as the lowest id.
    if (!reader.ReadU32LE(firstKey) || firstKey <= static_cast<uint32_t>(elementId)) return 0;
    return codeOf(next.Record(), next.RecordSize());
}

// Goes from the element to its area and from there to the state; a gap at any step gives 0.
uint16_t MapDatabase::GetElementStateNumber(int32_t elementId) {
    const AreaId area = GetElementAreaId(elementId);
    if (!IsValidAreaId(area)) return 0;
    return GetStateNumber(area);
}

void MapDatabase::SetOverlay(IMapOverlay* overlay) {
    // Exclusive, so that a query holding the shared lock sees one and the same overlay from start
    // to end. Null takes the overlay away.
    ExclusiveGuard guard(lock_);
    overlay_ = overlay;
}

bool MapDatabase::AddOpenedListener(std::unique_ptr<Listener> listener) {
    // The lists have their own lock, so adding or removing a listener does not wait for queries or
    // a running open.
    RecursiveLockGuard guard(listenersLock_);
    return opened_.Add(std::move(listener));
}

bool MapDatabase::AddClosedListener(std::unique_ptr<Listener> listener) {
    RecursiveLockGuard guard(listenersLock_);
    return closed_.Add(std::move(listener));
}

void MapDatabase::RemoveOpenedListener(const Listener& listener) {
    RecursiveLockGuard guard(listenersLock_);
    opened_.Remove(listener);
}

void MapDatabase::RemoveClosedListener(const Listener& listener) {
    RecursiveLockGuard guard(listenersLock_);
    closed_.Remove(listener);
}

// Must be called without lock_ held, because a listener may call back into methods that take it;
// Open() and Close() both leave their locked block first. The lock on the lists is passed along to
// the list that makes the calls.
void MapDatabase::Notify(Listeners& list) {
    CritSecLock lock(&listenersLock_);
    list.Notify(this, lock);
}
