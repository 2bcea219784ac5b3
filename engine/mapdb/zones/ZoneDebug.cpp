/*
 * Formats a message into a 512-byte buffer, cutting it at 511 characters, and widens it byte by
 * byte for the platform's debug output.
 */
#include "engine/mapdb/zones/ZoneDebug.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/debug/DebugOutput.h"

void ZoneDebugPrintf(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::wstring wide;
    for (const char* p = text; *p; ++p) wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*p)));
    platform::OutputDebugString(wide);
}
