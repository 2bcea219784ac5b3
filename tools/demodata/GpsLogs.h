#pragma once
// The GPS logs of the demo tree, which the start-up's GPS replay plays: NMEA sentences
// (GGA + VTG) with CR LF line ends, since the replay's parser ends a sentence only there.
#include <cstddef>
#include <string>

namespace demodata {

// The target's file name picks the log. "Park.nmea": the receiver standing still at the
// first town's centre (its market square) of the region description, 120 fixes at 1 Hz.
// "Drive1.nmea": the demo drive of the demo source on the map of the tree below `root`, with
// the routing choices of the settings documents in `settings`.
void InstallGpsLog(const std::string& source, const std::string& target, const std::string& root = {},
                   const std::string& settings = {});

// A log read back: every line a framed sentence with its checksum and CR LF; the number of
// GGA sentences (fixes) it holds. Throws SourceError naming the line.
size_t CheckGpsLog(const std::string& hostPath, const std::string& name);

}  // namespace demodata
