#pragma once
// Fills the shell's creator slots of the formatter library's classes that lower code
// creates; main calls it once at start-up. The classes of this folder so far are all made
// by code above the shell, so there is nothing to fill yet.
void RegisterFormatters();
// Empties those slots again (at exit, and between tests).
void UnregisterFormatters();
