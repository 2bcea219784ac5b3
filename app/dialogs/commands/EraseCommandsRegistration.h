#pragma once
// The slots of the erase and stored-list commands: the erase questions' open and confirm
// commands (factories 15, 119, 122, 97), the address book's option and erase popups (37,
// 12), and the switches to the load-route (81) and delete-routes (79) dialogs.
void RegisterEraseCommands();
void UnregisterEraseCommands();
