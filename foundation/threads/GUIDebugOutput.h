#pragma once
// Debug output of the graphics kit's 8-bit texts.

// Widens each byte to one character and writes at most 255 of them to the debug output.
void GUIDebugOutput(const char* text);
