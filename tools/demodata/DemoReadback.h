#pragma once
// The read-back of what the demo steps made: the GPS logs through the replay's parser, and
// the stored targets, the demonstration route and the demo settings' targets through the
// program's core on the tree's map. Each throws SourceError naming the file that fails.
#include <cstddef>
#include <string>
#include <vector>

#include "tools/demodata/DemoProfiles.h"

namespace demodata {

// One fix with a position for every one of the log's `sentences` GGA sentences.
void ReplayGpsLog(const std::string& hostPath, const std::string& devicePath, size_t sentences);

// `stored`: the device paths of the tree's ".storage" and ".rte" files; `values`: the made
// settings keys with the values the tree holds.
void ReadDemoTargets(const std::string& root, const std::vector<std::string>& stored, const std::vector<SettingsKey>& values);

}  // namespace demodata
