#pragma once
// The onboard server's configuration. It finds its configuration file through the
// registry (unless the data sets name one), reads the interface language from it, settles
// on a map database location (a folder holding "kwa", "db" and "maps", or one map archive),
// remembers that choice in the file, lists the selectable databases and derives the data
// paths from the location. It has no lock of its own: the onboard server uses it.
#include <functional>
#include <string>
#include <vector>

#include "engine/mapdb/advice/NavServerConfig.h"
#include "engine/mapdb/functionality/Forward.h"
#include "engine/routing/server/IDatasets.h"
#include "navcore/config/NavServerDatabase.h"

class NavServerConfigImpl final : public NavServerConfig {
public:
    // Appends the map archives found below the folder; false when it found none.
    using MapEnumerator = std::function<bool(const wchar_t* folder, std::vector<std::wstring>& list)>;

    static constexpr wchar_t kRegistryKey[] = L"Software\\Apps\\NavigationServer";
    static constexpr wchar_t kRegistryValue[] = L"Configuration file";
    static constexpr wchar_t kDefaultConfigFile[] = L"\\Windows\\Kovex.ini";
    // Error code (component errc::kNavServerConfig) when the chosen location could not be
    // written to the configuration file; the location is in force all the same.
    static constexpr int kLocationNotSaved = 1;

    // Data sets that are MapDataSets with paths report the configuration file, the
    // default folder and the save choice; any others report nothing.
    explicit NavServerConfigImpl(const IDatasetsPtr& datasets, MapEnumerator enumerate = nullptr);

    // Looked up on first use: the registry value, else kDefaultConfigFile.
    std::wstring GetConfigFile();
    bool HasDatabase() override { return !databaseLocation_.empty(); }
    bool IsCurrentDatabase(const std::wstring& location) const { return location == databaseLocation_; }
    void SetDatabaseLocation(const wchar_t* location) override;
    // Switches to a listed location when a change listener accepts it; false otherwise,
    // with the previous location kept.
    bool SelectDatabase(const std::wstring& location);
    // The map archives of the default folder in enumeration order, then the current
    // location when it is none of them. Built on first use and again on refresh; null
    // when memory runs out.
    NavServerDatabaseListPtr GetDatabaseEntries(bool refresh);
    std::vector<std::wstring> GetDatabaseList(bool refresh) override;
    std::wstring GetKwaFile() override;
    std::wstring GetLevelFile() override;
    std::wstring GetTmcDirectory() override;
    std::wstring GetProgramTmcDirectory() override;
    // The rule archive: "ConfigFilesDir" of the file, else the program folder's
    // "ConfigFiles\Ziduvav.SFS"; with foot its "_FOOT" variant, else with fse its "_FSE"
    // one. Each is worked out once.
    std::wstring GetConfigFilesPath(bool fse, bool foot);
    std::wstring GetZiduvavArchivePath(bool fse, bool foot) override { return GetConfigFilesPath(fse, foot); }
    int GetLanguage() override { return language_; }

    const std::wstring& GetDatabaseLocation() const { return databaseLocation_; }
    const std::wstring& GetDefaultDirectory() const { return defaultDirectory_; }
    bool IsLocationArchive() const { return locationIsArchive_; }

    // The running program's folder with its trailing backslash.
    static std::wstring GetProgramDirectory();

private:
    void DetermineLocation();
    void RememberLocation();
    void HandLocationToDataSets();
    bool DataSetsWantLocationSaved() const;
    NavServerDatabaseListPtr BuildDatabaseList();
    std::vector<std::wstring> EnumerateArchives();
    // The location without one trailing separator, then the subfolder.
    std::wstring BelowLocation(const wchar_t* subfolder) const;

    IDatasetsPtr dataSets_;
    MapDataPaths* dataPaths_ = nullptr;  // belongs to dataSets_
    MapEnumerator enumerate_;
    std::wstring databaseLocation_;
    std::wstring defaultDirectory_;
    std::wstring configFile_;
    std::wstring configFilesPath_;
    std::wstring configFilesPathFse_;
    std::wstring configFilesPathFoot_;
    int language_ = 2;
    bool locationIsArchive_ = false;
    NavServerDatabaseListPtr databaseList_;
    std::wstring programDirectory_;
};

// Makes NavServerConfigImpl the onboard server's configuration; called once at start-up.
void RegisterNavServerConfig();
