#pragma once
// The map information file ("MapInfo.txt") beside a map's data files: identity, import
// tool versions, file format versions and name markers. Absent keys read as empty texts
// or their defaults, so a missing file reads as a file without keys.
#include <string>

struct MapInfoRecord;

class MapInfoFile {
public:
    static constexpr const wchar_t* kFileName = L"MapInfo.txt";
    static constexpr const wchar_t* kDatabaseVersion = L"6.3.8";
    static constexpr const wchar_t* kSecondMajor = L"5";
    static constexpr const wchar_t* kExpectedProject = L"";

    // Error codes of component 11 recorded by the import check.
    static constexpr int kImportVersionRefused = 23;
    static constexpr int kForeignProject = 28;

    // The folder part of a path: everything before its last '\' or '/' (empty without one).
    static std::wstring FolderOf(const std::wstring& path);
    // The folder of the map path, a backslash and "MapInfo.txt".
    static std::wstring PathBeside(const std::wstring& mapPath);
    // The text before the first '.', or the whole text.
    static std::wstring MajorPart(const std::wstring& version);
    static int CoordinateSystemCode(const std::wstring& text);
    static int ByteOrderCode(const std::wstring& text);

    // The import check: refuses maps built by import tools of another generation (error 23)
    // or for another customer project (error 28), both with severity 2.
    [[nodiscard]] static bool CheckImportVersions(const wchar_t* mapPath, const wchar_t* databaseVersion,
                                                  const wchar_t* secondMajor, const wchar_t* expectedProject);
    // Replaces out by the identity read (direct mode) from the file.
    static void ReadMapInfo(MapInfoRecord& out, const std::wstring& mapInfoPath);

    static std::wstring GetString(const std::wstring& file, const wchar_t* section, const wchar_t* key,
                                  bool direct = true);
    static int GetInt(const std::wstring& file, const wchar_t* section, const wchar_t* key, int defaultValue,
                      bool direct = true);
};
