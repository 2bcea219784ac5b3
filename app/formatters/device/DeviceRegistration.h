#pragma once
// Fills the shell's slots for the device commands and the key listener, and empties them.
void RegisterDeviceCommands();
void UnregisterDeviceCommands();
