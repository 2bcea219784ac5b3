#pragma once
// The slots that the shell's factories and states call for this folder's switch and list
// search commands, and the switch tables' rows; filled by the dialogs' registration.
void RegisterNavigationCommands();
void UnregisterNavigationCommands();
