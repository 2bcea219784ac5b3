#pragma once
// Fills the search-creation hooks of the destination dialogs with this library's searches,
// and empties them again.

void RegisterDialogSearches();
void UnregisterDialogSearches();
