#pragma once
// The pick lists of ambiguous house numbers and crossings, handed to the search selection
// commands through their hooks.
void RegisterChoiceLists();
void UnregisterChoiceLists();
