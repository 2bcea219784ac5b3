#pragma once
// The slots of the general commands: the message box (factory 51 and the shell's request),
// the popup load and destroy commands (34, 35 and their forms in code), and the requesters'
// destructor and reporting commands.
void RegisterGeneralCommands();
void UnregisterGeneralCommands();
