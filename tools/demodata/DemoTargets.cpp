/*
 * Builds the demo user's targets with a DemoCore, has the core save them as storage and route
 * files, and copies those files into the tree. InstallDemoTargets first makes everything and holds
 * it in memory, then writes the tree's files, and writes the settings values last. The values go
 * through a tab-separated text file that ReadDemoValues takes apart again. Places are turned into
 * targets by the core's MakeTarget, which gets the source file's name for its errors.
 */
#include "tools/demodata/DemoTargets.h"

#include <filesystem>
#include <sstream>

#include "app/dialogs/commands/DemoFiles.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/ITargetStorage.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "platform/text/TextConvert.h"
#include "tools/demodata/DemoCore.h"
#include "tools/demodata/SourceText.h"

namespace demodata {

using platform::Utf8ToWide;
using platform::WideToUtf8;

namespace {

namespace fs = std::filesystem;

constexpr const char* kUserSettingsDocument = "UserSettings.default";
constexpr const char* kApplicationDocument = "ApplicationSettings.xml";
constexpr const char* kHomeTargetPath = "/Settings/HomeTarget";
// Joined both to the core's device root, where the files are made, and to the tree's root, where
// they are put.
constexpr const char* kTreeUserSettings = "Qelmo/Settings";
// Must match the file name in kDemoRouteFile, since InstallDemoTargets reads the route back under
// that name after saving it.
constexpr const wchar_t* kTourName = L"Demo-Tour";

// A target without text would leave an empty settings value, so it is refused here with the line
// of its place.
std::string TextOf(const std::string& file, const DemoPlace& place, const ITargetPtr& target) {
    std::wstring text;
    if (target->ToString(&text) == nullptr || text.empty()) throw SourceError(file, place.line, "the target has no text form");
    return WideToUtf8(text);
}

// A storage of the core in its user settings folder, filled in the source's order.
void SaveStorage(DemoCore& core, const std::string& file, const std::vector<DemoPlace>& places, const char* name) {
    const std::wstring path = std::wstring(DemoCore::kUserSettings) + L"\\" + Utf8ToWide(name);
    const ITargetStoragePtr storage = core.Core().CreateTargetStorage(path.c_str(), nullptr);
    if (!storage) throw SourceError(file, 0, std::string("no target storage for ") + name);
    for (const DemoPlace& place : places) {
        // Duplicates are refused rather than merged, so a place given twice in the source stops
        // the step at its second line.
        if (!storage->Insert(core.MakeTarget(file, place, ITarget::kPlace), ITargetStorage::kAppend,
                             ITargetStorage::kRefuseDuplicate)) {
            throw SourceError(file, place.line, std::string("the place is in ") + name + " already");
        }
    }
    // The insertions above work on the storage object; InstallDemoTargets reads the file itself,
    // so the save must have succeeded before that.
    if (!storage->Save(true)) throw SourceError(file, 0, std::string(name) + " is not saved");
}

// The demonstration route: the home placeholder (kind 1, on the home address until the
// program puts its home target there), the current position (kind 2), then the tour's stops.
void SaveTour(DemoCore& core, const std::string& file, const DemoSource& source) {
    const IRouteManagerPtr plan = core.Core().CreateRouteManager();
    if (!plan) throw SourceError(file, 0, "no route plan");
    const ITargetPtr here = core.Core().CreateTarget();
    if (!here || !here->SetKind(ITarget::kCurrentPosition, nullptr)) throw SourceError(file, 0, "no position target");
    // The order is fixed: the read-back expects a named place first, the current position second
    // and plain places after them. With two tour stops the route holds four targets.
    bool inserted = plan->Insert(core.MakeTarget(file, source.home, ITarget::kNamedPlace), IRouteManager::kAppend);
    inserted = inserted && plan->Insert(here, IRouteManager::kAppend);
    for (const DemoPlace& stop : source.tour) {
        // Once an insertion has failed, no further target is made or inserted, and the test below
        // reports the failure for the whole route.
        inserted = inserted && plan->Insert(core.MakeTarget(file, stop, ITarget::kPlace), IRouteManager::kAppend);
    }
    const std::wstring folder = std::wstring(DemoCore::kUserSettings) + L"\\Routes";
    const IRouteStoragePtr routes = core.Core().CreateRouteStorage(folder.c_str());
    if (!inserted || !routes || !routes->SaveRoute(plan, kTourName, true)) {
        throw SourceError(file, 0, "the demonstration route is not saved");
    }
}

// Both settings paths are derived from this key, so the log name and the destination belong to the
// same map.
std::wstring MapKey() {
    std::wstring key;
    if (!DemoMapKey(DemoCore::kMapPath, key)) throw SourceError(WideToUtf8(DemoCore::kMapPath), 0, "the map has no demo key");
    return key;
}

}  // namespace

std::string DemoLogSettingPath() {
    std::wstring path;
    // The path is built by the same function for writing and for the read-back, which compares key
    // paths with this result to tell the log name from the target texts.
    if (!DemoLogKey(MapKey(), path)) throw SourceError(WideToUtf8(DemoCore::kMapPath), 0, "the demo key is too long");
    return WideToUtf8(path);
}

std::string DemoDestinationSettingPath() {
    std::wstring path;
    if (!DemoDestinationKey(MapKey(), path)) throw SourceError(WideToUtf8(DemoCore::kMapPath), 0, "the demo key is too long");
    return WideToUtf8(path);
}

std::string DemoLogFolder() { return WideToUtf8(kDemoLogFolder); }

std::vector<SettingsKey> DemoSettingsValues(DemoCore& core, const std::string& file, const DemoSource& source) {
    const ITargetPtr home = core.MakeTarget(file, source.home, ITarget::kPlace);
    const ITargetPtr destination = core.MakeTarget(file, source.destination, ITarget::kPlace);
    // The home and the destination are stored as target texts, the log as a bare file name; the
    // read-back puts the folder from DemoLogFolder in front of it.
    return {{kUserSettingsDocument, kHomeTargetPath, TextOf(file, source.home, home)},
            {kApplicationDocument, DemoLogSettingPath(), kDriveLogFile},
            {kApplicationDocument, DemoDestinationSettingPath(), TextOf(file, source.destination, destination)}};
}

void InstallDemoTargets(const std::string& source, const std::string& root, const std::string& values) {
    const DemoSource demo = ReadDemoSource(source);
    std::vector<std::pair<std::string, std::string>> files;  // relative to the user settings, bytes
    std::vector<SettingsKey> settings;
    {
        // The core lives only in this block. What is needed from it is copied into the two lists
        // above, so the writes further down don't depend on it.
        DemoCore core(root);
        settings = DemoSettingsValues(core, source, demo);
        SaveStorage(core, source, demo.favourites, kFavoritesFile);
        SaveStorage(core, source, demo.recent, kRecentFile);
        SaveTour(core, source, demo);
        const fs::path made = fs::path(core.DeviceRoot()) / kTreeUserSettings;
        for (const char* name : {kFavoritesFile, kRecentFile, kDemoRouteFile}) {
            // The name is kept relative, with the "Routes/" part of the tour, so that it can be
            // joined to the tree's folder below.
            files.emplace_back(name, ReadBytes((made / name).string()));
        }
    }
    // Only when every file was made: the tree gets them, then the values that refer to them.
    for (const auto& [name, bytes] : files) WriteAtomically((fs::path(root) / kTreeUserSettings / name).string(), bytes);
    std::string text;
    // One line per key, for example document, tab, "/Settings/HomeTarget", tab, target text. The
    // reader refuses a line whose value is empty.
    for (const SettingsKey& key : settings) text += key.document + "\t" + key.path + "\t" + key.value + "\n";
    WriteAtomically(values, text);
}

std::vector<SettingsKey> ReadDemoValues(const std::string& file) {
    std::vector<SettingsKey> keys;
    const std::vector<std::string> lines = SplitLines(file, ReadUtf8Source(file), false);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Only the first two tabs separate, so a value may contain tabs itself. In
        // "D<TAB>/P<TAB>v" they are at 1 and 4: the path is the 2 characters from 2, the value
        // starts at 5.
        const size_t tab1 = lines[i].find('\t');
        const size_t tab2 = tab1 == std::string::npos ? tab1 : lines[i].find('\t', tab1 + 1);
        // This also refuses a blank line: without a first tab there is no second one. Comments
        // have no special meaning in this file.
        if (tab2 == std::string::npos || tab2 + 1 >= lines[i].size()) {
            throw SourceError(file, i + 1, "expected \"document<TAB>path<TAB>value\"");
        }
        keys.push_back({lines[i].substr(0, tab1), lines[i].substr(tab1 + 1, tab2 - tab1 - 1), lines[i].substr(tab2 + 1)});
    }
    return keys;
}

}  // namespace demodata
