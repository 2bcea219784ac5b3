#pragma once
// What the program's start fills in before the host runs the device entry: the slots and
// hooks that the lower libraries left for the upper ones, and the archive image reader.

void RegisterUpperLibraries();
