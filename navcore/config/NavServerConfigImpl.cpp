/*
 * Settles the map location once during construction and answers the path queries from it
 * afterwards. The constructor takes the configuration file from the data sets when they name one;
 * otherwise GetConfigFile asks the registry on its first call, which DetermineLocation makes. The
 * location and the archive flag belong together, because the path getters choose by the flag
 * between the location itself and something below it. SetDatabaseLocation switches
 * unconditionally, while SelectDatabase takes only a listed location and asks the change listeners
 * first. The database list is cached, and its entries call back into this object.
 */
#include "navcore/config/NavServerConfigImpl.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <new>
#include <optional>

#include "engine/mapdb/functionality/MapDataPaths.h"
#include "engine/routing/server/ServerFactories.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/files/MapDataFolders.h"
#include "foundation/files/MapFileNames.h"
#include "foundation/paths/PathHelpers.h"
#include "foundation/profile/Profile.h"
#include "navcore/config/MapDataSets.h"
#include "platform/process/ProgramPath.h"
#include "platform/registry/Registry.h"
#include "platform/text/TextConvert.h"
#include "platform/time/Clock.h"

namespace {

constexpr wchar_t kProperties[] = L"Properties";
constexpr wchar_t kLanguageKey[] = L"Language";
constexpr wchar_t kLastUsedKey[] = L"Last used database directory";
constexpr wchar_t kConfigFilesKey[] = L"ConfigFilesDir";
constexpr wchar_t kKovexSection[] = L"Kovex";
constexpr wchar_t kDefaultDirectoryKey[] = L"DB";
constexpr wchar_t kDefaultRuleArchive[] = L"ConfigFiles\\Ziduvav.SFS";
constexpr wchar_t kFootSuffix[] = L"_FOOT";
constexpr wchar_t kFseSuffix[] = L"_FSE";
// The suffixes go before the archive's extension (".SFS").
constexpr size_t kExtensionChars = 4;
// Default language when the data sets named the configuration file; the next constant applies when
// the file came from the registry or the built-in path.
constexpr int32_t kLanguageWithDataSetsFile = 2;
constexpr int32_t kLanguageWithRegistryFile = 0;
constexpr int kEnumerationAttempts = 4;
constexpr uint32_t kEnumerationRetryMs = 1000;
constexpr int kNotSavedSeverity = 1;

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// "ConfigFiles\Ziduvav.SFS" has 23 characters, so "_FOOT" goes in at position 19 and gives
// "ConfigFiles\Ziduvav_FOOT.SFS". A path of fewer than four characters gets the suffix in front.
std::wstring WithSuffixBeforeExtension(const std::wstring& path, const wchar_t* suffix) {
    std::wstring result = path;
    result.insert(result.size() >= kExtensionChars ? result.size() - kExtensionChars : 0, suffix);
    return result;
}

// The language number of the file; a value that holds no number counts as missing.
int32_t ReadLanguage(const std::wstring& file, int32_t defaultValue) {
    std::wstring text;
    ProfileGetString(text, kProperties, kLanguageKey, file, L"");
    wchar_t* end = nullptr;
    (void)std::wcstoll(text.c_str(), &end, 0);
    // wcstoll leaves end at the start of the text when it can convert nothing. An empty or wordy
    // value therefore takes the default, while "0" or "12abc" counts as a number and goes on to
    // ProfileGetInt.
    if (end == text.c_str()) return defaultValue;
    return ProfileGetInt(kProperties, kLanguageKey, file, defaultValue);
}

MapDataPaths* DataPathsOf(const IDatasetsPtr& datasets) {
    // The cast gives null for a null pointer as well as for data sets of another type, so both end
    // up without paths.
    auto* sets = dynamic_cast<MapDataSets*>(datasets.Get());
    return sets != nullptr ? sets->GetMapDataPaths() : nullptr;
}

std::unique_ptr<NavServerConfig> CreateRegisteredConfig(const IDatasetsPtr& datasets) {
    return std::unique_ptr<NavServerConfig>(new (std::nothrow) NavServerConfigImpl(datasets));
}

}  // namespace

NavServerConfigImpl::NavServerConfigImpl(const IDatasetsPtr& datasets, MapEnumerator enumerate)
    : dataSets_(datasets),
      dataPaths_(DataPathsOf(datasets)),
      enumerate_(enumerate ? std::move(enumerate) : MapEnumerator(&FindMapFiles)),
      programDirectory_(GetProgramDirectory()) {
    const std::wstring reported = dataPaths_ != nullptr ? ToWideString(dataPaths_->GetIniFile()) : std::wstring();
    if (!reported.empty()) {
        // Filling configFile_ here keeps GetConfigFile away from the registry. When it stays
        // empty, DetermineLocation causes the lookup, which sets language_ too, so the language is
        // known after construction either way.
        configFile_ = reported;
        language_ = ReadLanguage(configFile_, kLanguageWithDataSetsFile);
    }
    locationIsArchive_ = false;
    DetermineLocation();
}

std::wstring NavServerConfigImpl::GetConfigFile() {
    if (configFile_.empty()) {
        // Opening the key makes it when it is missing; a key that cannot be made simply
        // holds no value.
        (void)platform::RegistryCreateKey(kRegistryKey);
        const std::optional<std::wstring> named = platform::RegistryGetString(kRegistryKey, kRegistryValue);
        // A missing value and an empty one both lead to the default file. The result is never
        // empty, so the registry is asked only once per object.
        configFile_ = named && !named->empty() ? *named : std::wstring(kDefaultConfigFile);
        language_ = ReadLanguage(configFile_, kLanguageWithRegistryFile);
    }
    return configFile_;
}

void NavServerConfigImpl::DetermineLocation() {
    if (!databaseLocation_.empty()) return;
    std::wstring lastUsed;
    ProfileGetString(lastUsed, kProperties, kLastUsedKey, GetConfigFile(), L"");
    // Worked out even when a remembered location wins, because EnumerateArchives searches this
    // folder for the database list.
    if (dataPaths_ != nullptr) defaultDirectory_ = ToWideString(dataPaths_->GetMapPath());
    if (defaultDirectory_.empty()) {
        ProfileGetString(defaultDirectory_, kKovexSection, kDefaultDirectoryKey, GetConfigFile(), L"");
    }
    databaseLocation_ = lastUsed.empty() ? defaultDirectory_ : lastUsed;
    // An empty location would test the device's root folder.
    if (databaseLocation_.empty()) return;
    if (HasMapDataFolders(databaseLocation_)) {
        RememberLocation();
        HandLocationToDataSets();
        return;
    }
    if (IsMapFileName(databaseLocation_, true)) {
        // A folder is remembered without asking the data sets, an archive only when they want it
        // saved.
        if (DataSetsWantLocationSaved()) RememberLocation();
        HandLocationToDataSets();
        locationIsArchive_ = true;
        return;
    }
    // Neither a data folder nor an archive: the location ends up empty and HasDatabase answers
    // false. A remembered location that fails here is not replaced by the default folder.
    databaseLocation_.clear();
}

void NavServerConfigImpl::RememberLocation() {
    const std::wstring file = GetConfigFile();
    if (!ProfileSetString(kProperties, kLastUsedKey, databaseLocation_, file)) {
        SetThreadErrorInfo(errc::kNavServerConfig, kLocationNotSaved, kNotSavedSeverity,
                           L"The database location could not be saved.", file.c_str(), __LINE__);
    }
}

void NavServerConfigImpl::HandLocationToDataSets() {
    // The data sets keep what they can use of it; there is nothing to answer.
    if (dataPaths_ != nullptr) (void)dataPaths_->SetMapPath(databaseLocation_.c_str());
}

bool NavServerConfigImpl::DataSetsWantLocationSaved() const {
    return dataPaths_ != nullptr && dataPaths_->GetWriteBack();
}

void NavServerConfigImpl::SetDatabaseLocation(const wchar_t* location) {
    // Taken as given, without a test for map data and without asking the change listeners.
    databaseLocation_ = ToWideString(location);
    if (DataSetsWantLocationSaved()) RememberLocation();
    HandLocationToDataSets();
    // Cleared as well: a folder set after an archive must not keep the archive's paths.
    locationIsArchive_ = IsMapFileName(databaseLocation_, true);
}

bool NavServerConfigImpl::SelectDatabase(const std::wstring& location) {
    // The current location counts as no switch, so selecting it again answers false.
    if (location == databaseLocation_) return false;
    const NavServerDatabaseListPtr list = GetDatabaseEntries(false);
    if (!list) return false;
    const auto entry = std::find_if(list->begin(), list->end(),
                                    [&](const NavServerDatabase& e) { return e.GetPath() == location; });
    if (entry == list->end()) return false;
    const std::wstring previousLocation = databaseLocation_;
    const bool previousIsArchive = locationIsArchive_;
    // Set before the listeners run, so one that queries this object already sees the candidate. A
    // refusal puts back both the location and the flag.
    databaseLocation_ = entry->GetPath();
    locationIsArchive_ = IsMapFileName(databaseLocation_, true);
    // Starts as a refusal: unless the notification sets it to true, the old location returns.
    bool accepted = false;
    GetChangeListeners().Notify(&accepted);
    if (!accepted) {
        databaseLocation_ = previousLocation;
        locationIsArchive_ = previousIsArchive;
        return false;
    }
    // Saving and handing over wait for the acceptance, so a refused location reaches neither the
    // configuration file nor the data sets.
    if (DataSetsWantLocationSaved()) RememberLocation();
    HandLocationToDataSets();
    return true;
}

NavServerDatabaseListPtr NavServerConfigImpl::GetDatabaseEntries(bool refresh) {
    // A cached list keeps the location that was current when it was built; a later one appears
    // only after a refresh.
    if (!databaseList_ || refresh) databaseList_ = BuildDatabaseList();
    return databaseList_;
}

std::vector<std::wstring> NavServerConfigImpl::GetDatabaseList(bool refresh) {
    std::vector<std::wstring> paths;
    if (const NavServerDatabaseListPtr list = GetDatabaseEntries(refresh)) {
        for (const NavServerDatabase& entry : *list) paths.push_back(entry.GetPath());
    }
    return paths;
}

std::vector<std::wstring> NavServerConfigImpl::EnumerateArchives() {
    std::vector<std::wstring> archives;
    // No map folder configured: there is no card to wait for.
    if (defaultDirectory_.empty()) return archives;
    // Each failed try is followed by a 1000 ms sleep, so a folder without archives holds the
    // caller for about four seconds before the empty list comes back.
    for (int attempt = 0; attempt < kEnumerationAttempts; ++attempt) {
        // The enumerator appends, so what a failed try left behind must go before the next one.
        archives.clear();
        if (enumerate_(defaultDirectory_.c_str(), archives)) return archives;
        // A card that was just put in may not be readable yet.
        platform::Sleep(kEnumerationRetryMs);
    }
    archives.clear();
    return archives;
}

NavServerDatabaseListPtr NavServerConfigImpl::BuildDatabaseList() {
    // A new list each time: entries handed out earlier stay as they were.
    NavServerDatabaseListPtr list(new (std::nothrow) NavServerDatabaseList());
    // The null is stored in databaseList_, so the next call tries to build the list again.
    if (!list) return list;
    bool currentListed = false;
    for (std::wstring& archive : EnumerateArchives()) {
        // Ignoring case keeps a location that is merely spelled differently from being listed
        // twice. The comparison must come before the move below, which takes the text out of
        // archive.
        if (platform::EqualsNoCase(archive, databaseLocation_)) currentListed = true;
        list->emplace_back(std::move(archive), this);
    }
    if (!databaseLocation_.empty() && !currentListed) list->emplace_back(databaseLocation_, this);
    return list;
}

std::wstring NavServerConfigImpl::BelowLocation(const wchar_t* subfolder) const {
    std::wstring folder = databaseLocation_;
    // "\Card\" and "\kwa" give "\Card\kwa" without a doubled separator.
    if (!folder.empty() && IsSeparator(folder.back())) folder.pop_back();
    return folder + subfolder;
}

std::wstring NavServerConfigImpl::GetKwaFile() {
    // For an archive this getter and the next two all return the archive's own path, not a path
    // inside it.
    if (locationIsArchive_) return databaseLocation_;
    return FindFirstFileWithExtension(BelowLocation(L"\\kwa"), L"rd");
}

std::wstring NavServerConfigImpl::GetLevelFile() {
    if (locationIsArchive_) return databaseLocation_;
    return FindFirstFileWithExtension(BelowLocation(L"\\maps"), L"lvl");
}

std::wstring NavServerConfigImpl::GetTmcDirectory() {
    if (locationIsArchive_) return databaseLocation_;
    return BelowLocation(L"\\tmc");
}

std::wstring NavServerConfigImpl::GetProgramTmcDirectory() {
    std::wstring folder = programDirectory_;
    if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
    return folder + L"\\tmc";
}

std::wstring NavServerConfigImpl::GetProgramDirectory() {
    const std::wstring program = platform::GetProgramDevicePath();
    const size_t last = program.rfind(L'\\');
    // The backslash is kept because GetConfigFilesPath appends the rule archive directly:
    // "\Apps\Nav\run.exe" gives "\Apps\Nav\". A path without a backslash gives an empty folder.
    return last == std::wstring::npos ? std::wstring() : program.substr(0, last + 1);
}

std::wstring NavServerConfigImpl::GetConfigFilesPath(bool fse, bool foot) {
    if (configFilesPath_.empty()) {
        const std::wstring fallback = programDirectory_ + kDefaultRuleArchive;
        ProfileGetString(configFilesPath_, kProperties, kConfigFilesKey, GetConfigFile(), fallback.c_str());
    }
    // Both variants are derived from the base path, which must be filled first. With both flags
    // set foot wins; a second such call also works out the FSE path but still returns the foot
    // one.
    if (foot && configFilesPathFoot_.empty()) {
        configFilesPathFoot_ = WithSuffixBeforeExtension(configFilesPath_, kFootSuffix);
    } else if (fse && configFilesPathFse_.empty()) {
        configFilesPathFse_ = WithSuffixBeforeExtension(configFilesPath_, kFseSuffix);
    }
    if (foot) return configFilesPathFoot_;
    if (fse) return configFilesPathFse_;
    return configFilesPath_;
}

void RegisterNavServerConfig() { SetNavServerConfigFactory(&CreateRegisteredConfig); }
