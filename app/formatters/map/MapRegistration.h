#pragma once
// Fills and clears the shell's slots for the map screen's commands, states and formatters
// and for the edition object factory.
void RegisterMapFormatters();
void UnregisterMapFormatters();
