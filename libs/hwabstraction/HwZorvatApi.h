#pragma once
// HW_ZORVAT is built with hidden visibility: only what carries HW_ZORVAT_API is exported.
#if defined(HW_ZORVAT_BUILD)
#define HW_ZORVAT_API __attribute__((visibility("default")))
#else
#define HW_ZORVAT_API
#endif
