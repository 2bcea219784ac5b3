#pragma once
// The lock object an owner hands to code that must lock on its behalf (the listener
// lists): Lock and Unlock over the owner's RecursiveLock.
#include <cstdint>

class RecursiveLock;

class CritSecLock {
public:
    explicit CritSecLock(RecursiveLock* lock) : lock_(lock) {}
    virtual ~CritSecLock();
    CritSecLock(const CritSecLock&) = delete;
    CritSecLock& operator=(const CritSecLock&) = delete;

    // Returns the lock's depth after entering.
    virtual int32_t Lock();
    virtual void Unlock();

private:
    RecursiveLock* lock_;
    bool locked_ = false;
};
