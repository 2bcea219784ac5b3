#pragma once
// Fills the shell's search-manager slots: at start-up, once the core is open, the manager
// gets its link to the core facade and follows the map functionality's map changes; the
// dialog states reach its selection, search scope and target-list source; at shut-down it
// leaves the core and is released.
void RegisterSearchManagerStartup();
void UnregisterSearchManagerStartup();
