#pragma once
// Fills and clears the shell's slots for the status bar's and footers' formatters and for
// the update commands that bind the map screen's fillers to their services' events.
void RegisterStatusFormatters();
void UnregisterStatusFormatters();
