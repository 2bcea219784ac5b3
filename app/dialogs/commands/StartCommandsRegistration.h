#pragma once
// The slots of the start-up and navigation start commands: the demo idle time (start-up),
// the disclaimer's OK (factory 125), the destination options (80), the Home (100) and Navigate (124) buttons,
// the map's home symbol and demo mode (114, and the controls' demo manager).
void RegisterStartCommands();
void UnregisterStartCommands();
