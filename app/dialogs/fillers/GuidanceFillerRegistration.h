#pragma once
// Fills (and clears) the shell's creator slots of the map screen's guidance fillers.
void RegisterGuidanceFillers();
void UnregisterGuidanceFillers();
