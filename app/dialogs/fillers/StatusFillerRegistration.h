#pragma once
// The map screen's status bar fillers (battery, GPS, TMC, compass, mute, clock, volume) in
// the shell's filler slots.
void RegisterStatusFillers();
void UnregisterStatusFillers();
