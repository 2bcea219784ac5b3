#pragma once
// The slots of the start-up and navigation start commands: the demo idle time (start-up),
// the disclaimer's OK (factory 125), the destination options (80), the Home (100) and Navigate (124) buttons and the map's home symbol.
void RegisterStartCommands();
void UnregisterStartCommands();
