#pragma once
// The slots of the map screen's commands: the map mode change and the mode switch on
// entering the map dialog, the map control click command (factory 28 and in code) and the
// map popups' close command (factory 13).
void RegisterMapCommands();
void UnregisterMapCommands();
