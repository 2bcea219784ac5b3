#pragma once
// Fills the slots through which lower code makes the formatter library's classes; main
// calls it once at start-up. The GPS manager's position objects are made here, so that
// they can tell the street, the target and the time zone at the position.
void RegisterFormatters();
// Empties those slots again (at exit, and between tests).
void UnregisterFormatters();
