#pragma once
// The slots of the map options and small dialog commands, the step-wise search dialogs'
// commands and the wizard commands (factory ids 33, 46, 48, 50, 62, 63, 74, 75, 90 and their
// forms in code).
void RegisterSearchCommands();
void UnregisterSearchCommands();
