/*
 * Keeps the name, block size and observer that both file variants share, and passes their load and
 * release reports to the current observer.
 */
#include "engine/mapdb/cache/CachedFile.h"

#include <new>

#include "engine/mapdb/cache/CachedFileObserver.h"

CachedFile::CachedFile(BlockCache& cache, const std::wstring& name, uint32_t blockSize)
    : cache_(cache), name_(name), blockSize_(blockSize), observer_(new (std::nothrow) CachedFileObserver) {}

CachedFile::~CachedFile() = default;

void CachedFile::SetObserver(const CachedFileObserverPtr& observer) {
    RecursiveLockGuard guard(observerLock_);
    observer_ = observer;
}

CachedFileObserverPtr CachedFile::CurrentObserver() {
    RecursiveLockGuard guard(observerLock_);
    return observer_;
}

void CachedFile::NotifyLoad(uint8_t* data, uint32_t blockIndex) {
    // The pointer is copied under the lock but called after its release, so a slow callback does
    // not hold up SetObserver. It is null if the constructor's allocation failed.
    CachedFileObserverPtr observer = CurrentObserver();
    if (observer) observer->OnLoad(data, *this, blockIndex);
}

void CachedFile::NotifyRelease(uint8_t* data, uint32_t blockIndex) {
    CachedFileObserverPtr observer = CurrentObserver();
    if (observer) observer->OnRelease(data, *this, blockIndex);
}
