#pragma once
// Fills the shell's creator slots of the control classes this library builds; main calls
// it once at start-up, before the first dialog is read.
void RegisterControls();
// Empties those slots again (at exit, and between tests).
void UnregisterControls();
