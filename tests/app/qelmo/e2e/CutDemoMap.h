#pragma once
// A test map for routes that cannot be calculated: the demo region without the roads between
// its towns (the main road with its roundabout, the motorway with its slip roads and
// connectors, the road to the village), so that every town is a part of its own and no route
// leads from one town to another. Compiled as the demo tree's map is, under the same map id,
// so that it stands in for the map of a copy of a demo tree, park log and addresses included.
#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

// The packed map archive; empty, with the reason in `error`, when it did not compile.
std::vector<uint8_t> CompileCutDemoMap(std::string& error);

}  // namespace e2e
