#pragma once
// The shell's slots of the requesters: the call popup of the dialog files (device factory 79)
// and the list box that the pick lists ask for.
void RegisterRequesters();
void UnregisterRequesters();
