#pragma once
// The slots of the settings commands: the store setting command (factory 112 and its form
// in code), the settings options (61), the settings control's click command (39 and in
// code), the menu animation switch, the traffic status popup (117), the four selection
// dialog switches and the settings page commit.
void RegisterSettingsCommands();
void UnregisterSettingsCommands();
