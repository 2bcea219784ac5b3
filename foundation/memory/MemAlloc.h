#pragma once
// The program's one allocator: the global operators new and delete and the standard
// containers all end here. A failed allocation answers null (after a message box when the
// system refused memory); MemAlloc itself never throws, the throwing operator new does.
#include <cstddef>

void* MemAlloc(size_t bytes);
void MemFree(void* mem);  // null is ignored

// Shows the formatted text (at most 1024 characters) in a topmost box titled "EXCEPTION";
// shows nothing when the text cannot be formatted. Returns once the box is closed.
void ReportAllocationFailure(const wchar_t* format, ...);
