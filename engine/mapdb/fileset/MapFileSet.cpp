/*
 * Opens the data files that belong to one map and answers lookups by key from them. Open finds the
 * map folder, chooses between the mounted archive and plain files, opens the required tables, then
 * the optional ones, and finally closes optional files whose version does not match. The file mask
 * travels through these steps and ends up telling the caller which optional data can be used. The
 * lookups turn an integer into a four-byte key, find the record and decode it with bounds checks.
 * Close releases the tables and also runs from the destructor.
 */
#include "engine/mapdb/fileset/MapFileSet.h"

#include <cwchar>
#include <string_view>

#include "engine/mapdb/fileset/FileMask.h"
#include "engine/mapdb/housenumbers/FsrHouseNumbers.h"
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"
#include "engine/mapdb/mapinfo/MapInfoFile.h"
#include "engine/mapdb/mapinfo/MapInfoRecord.h"
#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"
#include "foundation/records/LaneConnectivityRecord.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/util/ByteReader.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr int kFileSetSeverityWarning = 1;
constexpr int kFileSetSeverityError = 2;

constexpr uint16_t kCookieCountryLayout[] = {4, 3, 3};
constexpr uint16_t kEntryPointLayout[] = {4, 6, 6};
constexpr uint16_t kNameFileLayout[] = {3, 3, 11};
constexpr uint16_t kHouseNumberLayout[] = {4, 3, 3, 3, 5, 5, 0, 0};

// Tried in this order; the first kind whose archive can be mounted is the only one considered.
constexpr const wchar_t* kJunctionViewKinds[] = {L"JunctionView", L"Scenarix"};
constexpr int kJunctionViewVersion = 2;

// Postal-code records: the key, then 16-byte slots.
constexpr size_t kPostalSlotsOffset = 4;
constexpr size_t kPostalSlotSize = 16;
// Junction-view records: key, values A to C, flag D, then four slots of 136 bytes.
constexpr size_t kViewSlotsOffset = 20;
constexpr size_t kViewSlotSize = 136;
constexpr size_t kViewSlotCount = 4;
constexpr size_t kViewNameSize = 16;
// The view value fills the last four bytes of a slot, 132 + 4 = 136. The bytes between the name,
// which ends at 20, and this offset are not read.
constexpr size_t kViewValueOffset = 132;
// Lane records: from-id, to-id, five 32-bit values, then the connection text.
constexpr size_t kLaneTextOffset = 28;

// The key as the record files store it, lowest byte first on any host: 0x00012345 becomes 45 23 01
// 00. Negative values keep their two's complement bits.
struct KeyBytes {
    uint8_t bytes[4];
    explicit KeyBytes(int32_t value) {
        const auto v = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(v >> (8 * i));
    }
};

// A text that fills its field has no terminating zero, so the length is bounded by size: a 16-byte
// field may yield all 16 characters.
std::string FieldText(const uint8_t* field, size_t size) {
    const auto* text = reinterpret_cast<const char*>(field);
    size_t length = 0;
    while (length < size && text[length] != '\0') ++length;
    return std::string(text, length);
}

bool OpenFsx(FsxFile& file, const std::wstring& path, bool archive) {
    return archive ? file.Open(path.c_str()) : file.OpenFile(path.c_str());
}

// The element count comes from the array type, so it cannot disagree with the layout passed.
template <size_t N>
bool OpenFsr(FsrFile& file, const std::wstring& path, bool archive, const uint16_t (&layout)[N]) {
    return file.OpenWithFieldTypes(path.c_str(), archive, layout, N);
}

// Clears as well as sets, because the caller's mask may arrive with the bit already on from an
// earlier state.
void SetBit(uint32_t& mask, uint32_t bit, bool on) { mask = on ? (mask | bit) : (mask & ~bit); }

}  // namespace

MapFileSet::MapFileSet(const FileCachePtr& cache)
    : cache_(cache), countries_(cache), federalStates_(cache), postalCodes_(cache), entryPoints_(cache),
      houseNumbers_(cache), signpostsFirst_(cache), signpostsSecond_(cache), adas_(cache), cookieCountries_(cache),
      poiDescriptions_(cache), areas_(cache), elementTypes_(cache), laneConnectivity_(cache),
      junctionViewMount_(std::make_unique<SfsArchiveMount>()), junctionViews_(cache), timeZones_(cache) {}

MapFileSet::~MapFileSet() { Close(); }

bool MapFileSet::CheckImportVersions(const wchar_t* mapPath, const wchar_t* databaseVersion,
                                     const wchar_t* secondMajor, const wchar_t* expectedProject) {
    return MapInfoFile::CheckImportVersions(mapPath, databaseVersion, secondMajor, expectedProject);
}

void MapFileSet::ReadMapInfo(MapInfoRecord& out, const std::wstring& mapInfoPath) {
    MapInfoFile::ReadMapInfo(out, mapInfoPath);
}

// Returns the path to open for junction views and records in junctionViewsFromFolder_ whether it
// lies in a separately mounted archive. Such an archive is sought beside the original map file:
// for a file Europe.map, that is JunctionView\Europe.jct and then Scenarix\Europe.jct in the same
// folder. Without an original path, or without a matching archive, the file in the map folder is
// used.
std::wstring MapFileSet::LocateJunctionViews(const std::wstring& mapFolder, const wchar_t* originalPath) {
    junctionViewsFromFolder_ = false;
    const std::wstring inMapFolder = mapFolder + L"\\JunctionView.fsr";
    if (originalPath == nullptr) return inMapFolder;
    const std::wstring original = originalPath;
    const std::wstring folder = MapInfoFile::FolderOf(original);
    const size_t separator = original.find_last_of(L"\\/");
    std::wstring base = separator == std::wstring::npos ? original : original.substr(separator + 1);
    // A name without a dot stays whole, since rfind then returns npos and substr takes everything.
    base = base.substr(0, base.rfind(L'.'));
    for (const wchar_t* kind : kJunctionViewKinds) {
        const std::wstring archive = folder + L"\\" + kind + L"\\" + base + L".jct";
        if (!junctionViewMount_->Mount(archive.c_str())) continue;
        const std::wstring kindFolder = mapFolder + L"\\" + kind;
        const std::wstring jvInfo = kindFolder + L"\\jvInfo.txt";
        const std::wstring mapId = MapInfoFile::GetString(mapFolder + L"\\" + MapInfoFile::kFileName, L"General", L"MapId");
        // The archive must carry the same map id as the open map and the supported version;
        // otherwise pictures and keys of another map could be combined with this one.
        if (mapId == MapInfoFile::GetString(jvInfo, L"General", L"MapId") &&
            MapInfoFile::GetInt(jvInfo, L"FileVersions", L"JunctionViewVersion", 0) == kJunctionViewVersion) {
            junctionViewsFromFolder_ = true;
            return kindFolder + L"\\JunctionView.fsr";
        }
        // A mounted archive that does not match ends the search too, so the second kind is not
        // tried. The archive stays mounted until Close.
        break;
    }
    return inMapFolder;
}

// With identityOnly, only the POI descriptions are opened, and info, name markers and version
// checks are left out. Otherwise areas, element types, postal codes and the country table are
// required unless tolerateMissing is set. A false result leaves the files opened so far open until
// Close or the destructor runs.
bool MapFileSet::Open(const std::wstring& basePath, uint32_t& fileMask, MapInfoRecord& info, bool identityOnly,
                      bool tolerateMissing, const wchar_t* originalPath) {
    archiveMount_ = GetSharedArchiveMount();
    const std::wstring mapFolder = MapInfoFile::FolderOf(basePath);
    const std::wstring mapInfoPath = mapFolder + L"\\" + MapInfoFile::kFileName;
    // Must precede OpenOptionalFiles, which uses both the path and the flag that this call sets.
    junctionViewPath_ = LocateJunctionViews(mapFolder, originalPath);
    const bool archive = archiveMount_ && archiveMount_->IsMounted(L"");

    if (!identityOnly) {
        if (!areas_.Open(mapFolder, archive, fileMask, tolerateMissing)) return false;
        if (!elementTypes_.Open(mapFolder, archive, tolerateMissing)) return false;
    }
    if (OpenFsx(poiDescriptions_, mapFolder + L"\\POIDescription.fsx", archive)) fileMask |= filemask::kPoiDescriptions;
    if (identityOnly) return true;

    const std::wstring postalPath = mapFolder + L"\\Cookie2Plz.fsr";
    const bool postalOpen = archive ? postalCodes_.OpenFromArchive(postalPath.c_str())
                                    : postalCodes_.OpenFromFile(postalPath.c_str());
    if (!postalOpen && !tolerateMissing) {
        ReportMapError(kNoPostalCodes, kFileSetSeverityError, L"", L"", __LINE__);
        return false;
    }
    if (!OpenFsr(cookieCountries_, mapFolder + L"\\Cookie2Country.fsr", archive, kCookieCountryLayout) &&
        !tolerateMissing) {
        ReportMapError(kNoCookieCountries, kFileSetSeverityError, L"", L"", __LINE__);
        return false;
    }
    OpenOptionalFiles(mapFolder, archive, fileMask);

    // The markers are set without an object, so they are not part of this file set: opening
    // another map replaces them.
    NameMarkers::Set(MapInfoFile::GetInt(mapInfoPath, L"SEPARATOR", L"RouteNameFlag", 47, archive),
                     MapInfoFile::GetInt(mapInfoPath, L"SEPARATOR", L"AlternateNameFlag", 92, archive),
                     MapInfoFile::GetInt(mapInfoPath, L"SEPARATOR", L"BaseNameFlag", 126, archive),
                     MapInfoFile::GetInt(mapInfoPath, L"SEPARATOR", L"EndFlag", 124, archive));
    // Runs after the opens because it examines only open files and takes back mask bits that were
    // set for them.
    CheckFileVersions(mapInfoPath, fileMask);
    ReadMapInfo(info, mapInfoPath);
    // The result is kept in a flag of its own; failing sign tables neither change the file mask
    // nor fail the open.
    adasSignsAvailable_ = signTables_.Open((mapFolder + L"\\adas").c_str());
    return true;
}

// Nothing here fails the open. Each file that cannot be opened just has its mask bit cleared, so a
// caller learns of it from the mask alone.
void MapFileSet::OpenOptionalFiles(const std::wstring& mapFolder, bool archive, uint32_t& fileMask) {
    const std::wstring dir = mapFolder + L"\\";
    SetBit(fileMask, filemask::kEntryPoints, OpenFsr(entryPoints_, dir + L"EntryPoints.fsr", archive, kEntryPointLayout));
    const bool fsrNumbers = OpenFsr(houseNumbers_, dir + L"HouseNumbers.fsr", archive, kHouseNumberLayout);
    const bool dcrNumbers = dcr_.Open(mapFolder, archive);
    // Both sources are opened and share one bit; either is enough. GetHouseNumbers later decides
    // which of them answers.
    SetBit(fileMask, filemask::kHouseNumbers, fsrNumbers || dcrNumbers);

    const int segments = MapInfoFile::GetInt(dir + MapInfoFile::kFileName, L"DB", L"SignpostNumSegm", 0, archive);
    // Chooses which of the two signpost files is opened, though both use the same file name: a
    // segment count of 0 means the first layout, any other value, such as 4, the second.
    firstLayout_ = segments == 0;
    SetBit(fileMask, filemask::kSignposts,
           OpenFsx(firstLayout_ ? signpostsFirst_ : signpostsSecond_, dir + L"SignpostInfo.fsx", archive));
    SetBit(fileMask, filemask::kAdas, OpenFsx(adas_, dir + L"ADAS.fsx", archive));
    SetBit(fileMask, filemask::kLaneConnectivity, OpenFsx(laneConnectivity_, dir + L"LaneConnectivity.fsx", archive));
    // A junction-view folder is served by its mounted ".jct" archive, also beside a plain map.
    bool views = junctionViews_.OpenFromFile(junctionViewPath_.c_str());
    if (!views && (archive || junctionViewsFromFolder_)) views = junctionViews_.OpenFromArchive(junctionViewPath_.c_str());
    SetBit(fileMask, filemask::kJunctionViews, views);
    SetBit(fileMask, filemask::kTimeZones, OpenFsx(timeZones_, dir + L"TimeZone.fsx", archive));
    SetBit(fileMask, filemask::kCountries, OpenFsr(countries_, dir + L"Countries.fsr", archive, kNameFileLayout));
    SetBit(fileMask, filemask::kFederalStates,
           OpenFsr(federalStates_, dir + L"FederalStates.fsr", archive, kNameFileLayout));
}

void MapFileSet::CheckFileVersions(const std::wstring& mapInfoPath, uint32_t& fileMask) {
    // Skips files that are not open, so an absent optional file causes no warning here. On a
    // mismatch the file is closed and its bit cleared together, which keeps the mask in step with
    // what the lookups can reach.
    auto check = [&](bool open, const wchar_t* key, int required, int error, uint32_t bit, auto close) {
        if (!open || MapInfoFile::GetInt(mapInfoPath, L"FileVersions", key, 0) == required) return;
        close();
        fileMask &= ~bit;
        ReportMapError(error, kFileSetSeverityWarning, L"", L"", __LINE__);
    };
    check(poiDescriptions_.IsOpen(), L"PoiInfoVersion", 1, 35, filemask::kPoiDescriptions,
          [&] { poiDescriptions_.Close(); });
    check(entryPoints_.IsOpen(), L"EntryPointsVersion", 0, 32, filemask::kEntryPoints,
          [&] { static_cast<void>(entryPoints_.Close()); });
    if (houseNumbers_.IsOpen()) {
        check(true, L"FsrHousenumberVersion", 0, 33, filemask::kHouseNumbers,
              [&] { static_cast<void>(houseNumbers_.Close()); });
    } else {
        check(dcr_.IsOpen(), L"DcrHousenumberVersion", 0, 33, filemask::kHouseNumbers, [&] { dcr_.Close(); });
    }
    // Only the second signpost layout has a version to compare; a file of the first layout stays
    // as opened.
    check(signpostsSecond_.IsOpen(), L"SignPostVersion", 1, 34, filemask::kSignposts,
          [&] { signpostsSecond_.Close(); });
    check(adas_.IsOpen(), L"AdasVersion", 0, 40, filemask::kAdas, [&] { adas_.Close(); });
    check(laneConnectivity_.IsOpen(), L"LaneInfoVersion", 0, 36, filemask::kLaneConnectivity,
          [&] { laneConnectivity_.Close(); });
    // Views from a separate archive are left out because LocateJunctionViews has already compared
    // their version, using the archive's own jvInfo.txt rather than the map's file.
    check(junctionViews_.IsOpen() && !junctionViewsFromFolder_, L"JunctionViewVersion", kJunctionViewVersion, 42,
          filemask::kJunctionViews, [&] { static_cast<void>(junctionViews_.Close()); });
    check(timeZones_.IsOpen(), L"TimezoneInfoVersion", 0, 37, filemask::kTimeZones, [&] { timeZones_.Close(); });
    check(countries_.IsOpen(), L"CountriesVersion", 0, 38, filemask::kCountries,
          [&] { static_cast<void>(countries_.Close()); });
    check(federalStates_.IsOpen(), L"FederalStatesVersion", 0, 39, filemask::kFederalStates,
          [&] { static_cast<void>(federalStates_.Close()); });
}

// The destructor calls this as well, so it can run a second time or without a preceding Open, and
// the members must accept being closed then.
void MapFileSet::Close() {
    static_cast<void>(postalCodes_.Close());
    static_cast<void>(entryPoints_.Close());
    static_cast<void>(houseNumbers_.Close());
    static_cast<void>(cookieCountries_.Close());
    signpostsFirst_.Close();
    signpostsSecond_.Close();
    adas_.Close();
    laneConnectivity_.Close();
    static_cast<void>(junctionViews_.Close());
    // Unmounted only after the junction-view file is closed, since that file may be reading from
    // this archive.
    static_cast<void>(junctionViewMount_->UnmountAll());
    timeZones_.Close();
    dcr_.Close();
    areas_.Close();
    elementTypes_.Close();
    static_cast<void>(countries_.Close());
    static_cast<void>(federalStates_.Close());
    poiDescriptions_.Close();
}

// Uses the record that FindFloor yields without comparing its key to the one asked for. An empty
// slot still counts as found and gives true with an empty text.
bool MapFileSet::GetPostalCode(int32_t key, uint32_t flags, std::wstring& out) const {
    out.clear();
    if (!postalCodes_.IsOpen()) return false;
    const KeyBytes bytes(key);
    FsrIterator record = postalCodes_.FindFloor(bytes.bytes, sizeof bytes.bytes, false);
    if (!record.IsValid()) return false;
    // Bits 8 to 13 select one of 64 slots. Flags 0x0300 give slot 3, which starts at 4 + 3 * 16 =
    // 52, so the record must have at least 68 bytes.
    const size_t slot = (flags >> 8) & 0x3F;
    ByteReader reader(record.Record(), record.RecordSize());
    // Slots are taken from the data: one outside the record has no code.
    const uint8_t* text = reader.Seek(kPostalSlotsOffset + slot * kPostalSlotSize) ? reader.Take(kPostalSlotSize) : nullptr;
    if (text == nullptr) return false;
    out = platform::Cp1252ToWide(FieldText(text, kPostalSlotSize));
    return true;
}

// Appends without clearing, so the result says whether out holds anything at all, including pairs
// from before the call.
bool MapFileSet::GetEntryPoints(int32_t key, std::vector<std::pair<int32_t, int32_t>>& out) const {
    if (!entryPoints_.IsOpen()) {
        ReportMapError(kNoEntryPoints, kFileSetSeverityWarning, L"", L"", __LINE__);
        return !out.empty();
    }
    const KeyBytes bytes(key);
    for (FsrCursor cursor = entryPoints_.Find(bytes.bytes, sizeof bytes.bytes, false); cursor.IsValid();
         cursor.Next()) {
        ByteReader reader(cursor.Record(), cursor.RecordSize());
        int32_t first = 0;
        int32_t second = 0;
        // Skips the key and reads the pair. A record too short for it ends the walk, and the pairs
        // already added stay.
        if (!reader.Skip(4) || !reader.ReadI32LE(first) || !reader.ReadI32LE(second)) break;
        out.emplace_back(first, second);
    }
    return !out.empty();
}

// True means that a record with complete common values was found; out can still be empty if none
// of its slots is used.
bool MapFileSet::GetJunctionViews(int32_t key, std::vector<JunctionViewEntry>& out) const {
    out.clear();
    if (!junctionViews_.IsOpen()) return false;
    const KeyBytes bytes(key);
    FsrCursor cursor = junctionViews_.Find(bytes.bytes, sizeof bytes.bytes, false);
    if (!cursor.IsValid()) return false;
    ByteReader reader(cursor.Record(), cursor.RecordSize());
    // Holds the values that apply to the whole record; each slot below starts from a copy of it.
    JunctionViewEntry common;
    uint32_t flag = 0;
    if (!reader.Skip(4) || !reader.ReadI32LE(common.valueA) || !reader.ReadI32LE(common.valueB) ||
        !reader.ReadI32LE(common.valueC) || !reader.ReadU32LE(flag)) {
        return false;
    }
    common.flagD = flag != 0;
    for (size_t i = 0; i < kViewSlotCount; ++i) {
        // A record too short for a slot ends the slots there.
        ByteReader slot = reader.Sub(kViewSlotsOffset + i * kViewSlotSize, kViewSlotSize);
        JunctionViewEntry entry = common;
        const uint8_t* name = nullptr;
        if (!slot.ReadI32LE(entry.viewNumber) || (name = slot.Take(kViewNameSize)) == nullptr ||
            !slot.Seek(kViewValueOffset) || !slot.ReadI32LE(entry.viewValue)) {
            break;
        }
        // Marks an unused slot. The loop goes on, because a used slot may follow it.
        if (entry.viewNumber == -1) continue;
        entry.pictureName = FieldText(name, kViewNameSize);
        out.push_back(std::move(entry));
    }
    return true;
}

// Without a lane file this succeeds and adds nothing, so false is reserved for a damaged record or
// lack of memory. Records are appended, and those added before a failure stay in out.
bool MapFileSet::GetLaneConnectivity(int32_t key, std::vector<LaneConnectivityRecordPtr>& out) const {
    if (!laneConnectivity_.IsOpen()) return true;
    const KeyBytes bytes(key);
    for (FsxCursor cursor = laneConnectivity_.Find(bytes.bytes, sizeof bytes.bytes, false); cursor.IsValid();
         cursor.Next()) {
        ByteReader reader(cursor.Data(), cursor.Length());
        uint32_t values[7] = {};
        bool whole = true;
        // After the first failed read the short circuit prevents further ones, so the remaining
        // values keep their initial 0.
        for (uint32_t& value : values) whole = whole && reader.ReadU32LE(value);
        LaneConnectivityFields fields;
        fields.fromId = values[0];
        fields.toId = values[1];
        fields.span = static_cast<int16_t>(values[2]);
        fields.fromLaneCount = static_cast<int16_t>(values[3]);
        fields.toLaneCount = static_cast<int16_t>(values[4]);
        fields.fromLaneMask = static_cast<uint16_t>(values[5]);
        fields.toLaneMask = static_cast<uint16_t>(values[6]);
        std::string text;
        // The seven values take 28 bytes, so a whole record is at least that long and the
        // subtraction cannot wrap around. For a shorter record the text stays empty.
        if (whole) text = FieldText(cursor.Data() + kLaneTextOffset, cursor.Length() - kLaneTextOffset);
        LaneConnectivityRecordPtr record = LaneConnectivityRecord::Create(fields, text);
        if (!record) {
            ReportMapError(kOutOfMemory, kFileSetSeverityError, L"", L"", __LINE__);
            return false;
        }
        if (!whole || !record->IsValid()) {
            wchar_t description[64];
            // The longest text is 9 + 11 + 7 + 11 = 38 characters, which fits the 64 with room for
            // the terminator. Ids that a short record did not supply appear as 0.
            std::swprintf(description, sizeof description / sizeof description[0], L", fromId=%d, toId=%d",
                          static_cast<int>(values[0]), static_cast<int>(values[1]));
            ReportMapError(kInvalidLaneRecord, kFileSetSeverityWarning, description, L"", __LINE__);
            return false;
        }
        out.push_back(std::move(record));
    }
    return true;
}

// A missing file or a missing record gives false without a report; only a failure to take over the
// record is reported.
bool MapFileSet::GetTimeZone(int32_t areaId, TimeZoneInfoPtr& out) const {
    if (!timeZones_.IsOpen()) return false;
    const KeyBytes bytes(areaId);
    FsxCursor cursor = timeZones_.Find(bytes.bytes, sizeof bytes.bytes, false);
    if (!cursor.IsValid()) return false;
    if (!out.AssignFromRecord(cursor.Data(), cursor.Length())) {
        ReportMapError(kOutOfMemory, kFileSetSeverityError, L"", L"", __LINE__);
        return false;
    }
    return true;
}

// The first open source decides alone: if the FSR file lacks the element, the DCR source is not
// asked. With neither open, out is cleared so that the caller does not keep numbers of an earlier
// element.
bool MapFileSet::GetHouseNumbers(int32_t elementId, HouseNumberRecord& out, uint32_t maxSpan) {
    if (houseNumbers_.IsOpen()) return ReadFsrHouseNumbers(houseNumbers_, elementId, out, maxSpan);
    if (dcr_.IsOpen()) return dcr_.Lookup(elementId, out, maxSpan);
    out.Clear();
    ReportMapError(DcrHouseNumbers::kNotAvailable, kFileSetSeverityWarning, L"", L"", __LINE__);
    return false;
}
