#pragma once
// Forward declarations of the map draw options.
struct MapDrawOptions;
struct MapDrawResources;
