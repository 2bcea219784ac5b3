// The global allocation operators over the memory manager. Only the program and its
// libraries link this file (CMake option QELMO_CUSTOM_ALLOCATOR); sanitizer builds keep the
// C library's allocator so that every allocation stays visible to them.
//
// A failed allocation answers null instead of throwing. Everything is compiled with
// -fcheck-new, so a failed `new` constructs nothing and the callers' null tests stay.
#include <cstddef>
#include <new>

#include "foundation/memory/MemAlloc.h"

void* operator new(std::size_t size) { return MemAlloc(size); }
void* operator new[](std::size_t size) { return MemAlloc(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return MemAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return MemAlloc(size); }

void operator delete(void* mem) noexcept { MemFree(mem); }
void operator delete[](void* mem) noexcept { MemFree(mem); }
void operator delete(void* mem, std::size_t) noexcept { MemFree(mem); }
void operator delete[](void* mem, std::size_t) noexcept { MemFree(mem); }
void operator delete(void* mem, const std::nothrow_t&) noexcept { MemFree(mem); }
void operator delete[](void* mem, const std::nothrow_t&) noexcept { MemFree(mem); }
