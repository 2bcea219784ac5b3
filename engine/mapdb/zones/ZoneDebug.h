#pragma once
// printf-style lines of the zone readers to the debug output.

void ZoneDebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
