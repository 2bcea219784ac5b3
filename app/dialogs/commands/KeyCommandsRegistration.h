#pragma once
// The slots of the key and small GUI commands: the keyboard, controller and phone keys
// (factories 9, 55, 81), the volume bar (56), the country list (30), quit (52), the task bar
// (10), the selector description, the traffic message toggle, the checkable lists' buttons
// and the map mode check before a route calculation.
void RegisterKeyCommands();
void UnregisterKeyCommands();
