// The global allocation operators over the memory manager. Only the program and its
// libraries link this file (CMake option QELMO_CUSTOM_ALLOCATOR); sanitizer builds keep the
// C library's allocator so that every allocation stays visible to them.
//
// A failed allocation has shown its box by the time MemAlloc answers null. The throwing
// forms then throw std::bad_alloc, so that no standard container ever constructs into
// null; code that tests for null uses the nothrow forms.
#include <cstddef>
#include <new>

#include "foundation/memory/MemAlloc.h"

namespace {

void* AllocateOrThrow(std::size_t size) {
    void* mem = MemAlloc(size);
    if (mem == nullptr) throw std::bad_alloc();
    return mem;
}

}  // namespace

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return MemAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return MemAlloc(size); }

void operator delete(void* mem) noexcept { MemFree(mem); }
void operator delete[](void* mem) noexcept { MemFree(mem); }
void operator delete(void* mem, std::size_t) noexcept { MemFree(mem); }
void operator delete[](void* mem, std::size_t) noexcept { MemFree(mem); }
void operator delete(void* mem, const std::nothrow_t&) noexcept { MemFree(mem); }
void operator delete[](void* mem, const std::nothrow_t&) noexcept { MemFree(mem); }
