#pragma once
// The demo user's stored targets, made with the program's core on the tree's demo map: the
// favourites and recent destinations as the controller's storages, the demonstration route
// as the route storage keeps it, and the settings values that hold target texts (the home
// target, the demo destination) with the demo drive's log name.
#include <string>
#include <vector>

#include "tools/demodata/DemoProfiles.h"
#include "tools/demodata/DemoSource.h"

namespace demodata {

class DemoCore;

// The files below the user settings folder, relative to it.
inline constexpr const char* kFavoritesFile = "Favorites.storage";
inline constexpr const char* kRecentFile = "Recent.storage";
inline constexpr const char* kDemoRouteFile = "Routes/Demo-Tour.rte";
inline constexpr const char* kDriveLogFile = "Drive1.nmea";
// keys.txt's value of a key that the demo step fills in.
inline constexpr const char* kMadeByDemoStep = "{demo}";

// The demo map's settings paths of its log name and its destination, as the program's demo
// reads them.
std::string DemoLogSettingPath();
std::string DemoDestinationSettingPath();
// The folder of the demo logs below the user settings folder, as the program looks there.
std::string DemoLogFolder();

// The settings values of the demo: "/Settings/HomeTarget" and the demo map's
// "GPSLogFile" and "Destination".
std::vector<SettingsKey> DemoSettingsValues(DemoCore& core, const std::string& file, const DemoSource& source);

// The demo step: the storages and the route into the tree's user settings folder below
// `root`, the settings values into `values` (document TAB path TAB value per line). Throws
// SourceError naming the source line that fails; nothing is written then.
void InstallDemoTargets(const std::string& source, const std::string& root, const std::string& values);

// The values file written by InstallDemoTargets.
std::vector<SettingsKey> ReadDemoValues(const std::string& file);

}  // namespace demodata
