#pragma once
// The check every streamable GUI class makes of the class version it reads first.
#include <cstdint>

// Versions up to 1 are read (negative ones too); a greater one logs
// "<where>: Incompatible class version! ..." and throws CGUIException.
void CheckClassVersion(const char* where, int32_t version);
// The same with the whole text before the current version given by the class, for classes
// whose message is worded apart.
void CheckClassVersionWithText(const char* textBeforeCurrent, int32_t version);
// The same with the texts before and after the version read given too, for classes that
// word those apart (", read version is" without its blank, ". \n" at the end).
void CheckClassVersionWithTexts(const char* textBeforeCurrent, const char* textBeforeRead, const char* closing,
                                int32_t version);
