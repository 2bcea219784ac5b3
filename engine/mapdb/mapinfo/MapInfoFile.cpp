/*
 * Reads a map's identity and import tool versions from the text file in the map's folder, through
 * static functions that keep no state. Each value is fetched by section and key, then kept as
 * text, cut to its major version or turned into a code. CheckImportVersions takes the path of the
 * map and derives the file's path itself, whereas ReadMapInfo expects the path of the information
 * file.
 */
#include "engine/mapdb/mapinfo/MapInfoFile.h"

#include "engine/mapdb/mapinfo/MapInfoRecord.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/profile/Profile.h"

namespace {
constexpr int kMapInfoFileSeverityError = 2;
}  // namespace

std::wstring MapInfoFile::FolderOf(const std::wstring& path) {
    const size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator);
}

std::wstring MapInfoFile::PathBeside(const std::wstring& mapPath) { return FolderOf(mapPath) + L"\\" + kFileName; }

// "6.3.8" gives "6". Without a dot, find returns npos and substr takes the whole text, so "5"
// stays "5".
std::wstring MapInfoFile::MajorPart(const std::wstring& version) { return version.substr(0, version.find(L'.')); }

// The comparison is exact, case included: "na" gives -1 like any unknown text.
int MapInfoFile::CoordinateSystemCode(const std::wstring& text) {
    if (text == L"E") return 0;
    if (text == L"NA") return 1;
    if (text == L"EA") return 2;
    return -1;
}

int MapInfoFile::ByteOrderCode(const std::wstring& text) {
    if (text == L"LittleEndian") return 0;
    if (text == L"BigEndian") return 1;
    return -1;
}

std::wstring MapInfoFile::GetString(const std::wstring& file, const wchar_t* section, const wchar_t* key,
                                    bool direct) {
    std::wstring value;
    ProfileGetStringEx(value, section, key, file, L"", direct);
    return value;
}

int MapInfoFile::GetInt(const std::wstring& file, const wchar_t* section, const wchar_t* key, int defaultValue,
                        bool direct) {
    return ProfileGetIntEx(section, key, file, defaultValue, direct);
}

bool MapInfoFile::CheckImportVersions(const wchar_t* mapPath, const wchar_t* databaseVersion,
                                      const wchar_t* secondMajor, const wchar_t* expectedProject) {
    const std::wstring file = PathBeside(mapPath != nullptr ? mapPath : L"");
    const std::wstring mapImport = MajorPart(GetString(file, L"MapImport", L"Version"));
    const std::wstring postImport = MajorPart(GetString(file, L"PostImport", L"Version"));
    const std::wstring project = GetString(file, L"PostImport", L"ProjectName");
    const std::wstring poiImport = MajorPart(GetString(file, L"POIImportConsole", L"Version"));

    const std::wstring reference = MajorPart(databaseVersion != nullptr ? databaseVersion : L"");
    const std::wstring second = secondMajor != nullptr ? secondMajor : L"";
    // A map without a project name passes here whatever project is expected. The test runs ahead
    // of the version tests, so a map that would fail both reports only kForeignProject.
    if (!project.empty() && project != (expectedProject != nullptr ? expectedProject : L"")) {
        ReportMapError(kForeignProject, kMapInfoFileSeverityError, L"", L"", __LINE__);
        return false;
    }
    auto accepted = [&](const std::wstring& major) { return major == reference || major == second; };
    // The map and post import must both be accepted, or the POI import alone. With reference "6"
    // and second "5", majors "6" and "5" pass, while "6" and "4" need a POI import of "6" or "5".
    if (accepted(mapImport) && accepted(postImport)) return true;
    if (accepted(poiImport)) return true;
    ReportMapError(kImportVersionRefused, kMapInfoFileSeverityError, L"", L"", __LINE__);
    return false;
}

void MapInfoFile::ReadMapInfo(MapInfoRecord& out, const std::wstring& mapInfoPath) {
    // Filled apart and moved at the end, so no field of an earlier map survives in out.
    MapInfoRecord info;
    info.name = GetString(mapInfoPath, L"General", L"Name");
    info.mapId = GetString(mapInfoPath, L"General", L"MapId");
    info.produced = GetString(mapInfoPath, L"General", L"Produced");
    info.provider = GetString(mapInfoPath, L"DB", L"Provider");
    info.coordinateSystem = CoordinateSystemCode(GetString(mapInfoPath, L"DB", L"Coord"));
    info.byteOrder = ByteOrderCode(GetString(mapInfoPath, L"Import", L"Bytes"));
    out = std::move(info);
}
