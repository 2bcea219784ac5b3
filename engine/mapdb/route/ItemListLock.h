#pragma once
// The lock of one route's item list. Iterators over a route complete its items in place
// from several threads; a copied or moved list is a new route and gets a lock of its own.
#include "foundation/threads/RecursiveLock.h"

class ItemListLock {
public:
    ItemListLock() = default;
    ItemListLock(const ItemListLock&) {}
    ItemListLock& operator=(const ItemListLock&) { return *this; }

    RecursiveLock& Get() const { return lock_; }

private:
    mutable RecursiveLock lock_;
};
