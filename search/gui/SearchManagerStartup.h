#pragma once
// Fills the shell's search-manager slots: at start-up, once the core is open, the manager
// gets its link to the core facade and follows the map functionality's map changes; at
// shut-down it leaves both and is released.
void RegisterSearchManagerStartup();
void UnregisterSearchManagerStartup();
