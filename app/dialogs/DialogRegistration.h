#pragma once
// Fills the shell's creator slots of the classes this library builds (fillers, dialog
// navigation commands, settings pages); main calls it once at start-up, before the first
// dialog is read.
void RegisterDialogs();
// Empties those slots again (at exit, and between tests).
void UnregisterDialogs();
