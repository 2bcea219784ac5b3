#pragma once
// HW_ZORVAT is built with hidden visibility: only what carries HW_ZORVAT_API is exported.
#if defined(HW_ZORVAT_BUILD)
#define HW_ZORVAT_API __attribute__((visibility("default")))
#else
#define HW_ZORVAT_API
#endif

// The library's free functions are declared and defined inside `inline namespace
// hwzorvat`: callers name them as ever (Reset(), Connect(listener)), while their linker
// names are the library's own, so a program function of the same name and signature
// neither replaces the library's nor is replaced by it.
