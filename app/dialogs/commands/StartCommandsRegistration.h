#pragma once
// The slots of the start-up and navigation start commands: the demo idle time (start-up),
// the Home (factory 100) and Navigate (124) buttons and the map's home symbol.
void RegisterStartCommands();
void UnregisterStartCommands();
