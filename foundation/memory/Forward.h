#pragma once
// Forward declarations of the memory manager's types.

struct AllocatorStatistics;
struct CacheStatistics;
struct HeapCheckResult;
struct HeapRegion;
class ChunkAllocator;
class HeapChecker;
class MemoryManager;
class SharedStock;
class SystemHeap;
class ThreadCache;
