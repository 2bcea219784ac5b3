#pragma once
// Makes the Bluetooth manager the program's Bluetooth access and fills the shell's phone
// slots; main calls it once at start-up.
void RegisterPhone();
// Empties them again (at exit, and between tests).
void UnregisterPhone();
