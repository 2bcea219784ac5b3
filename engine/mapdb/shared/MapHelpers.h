#pragma once
// Routines every reader of map files shares, usable before a map database exists.
#include "foundation/pointers/RefCntPtr.h"

class SfsArchiveMount;

// Records the error in the calling thread's error record under the map database's
// component.
void ReportMapError(int code, int severity, const wchar_t* description, const wchar_t* detail, int line);

// A new wide copy of the 8-bit (Windows-1252) text [text, end), or up to its terminator
// when end is null; null for a null text or when out of memory. Free with MemFree.
wchar_t* AnsiToWideDup(const char* text, const char* end);

// The process-wide archive mount on which every map mounts its archives; made on the
// first call, released at exit.
quor::RefCntPtr<SfsArchiveMount>& GetSharedArchiveMount();
