#pragma once
// Drives animations without threads: objects register with an interval in milliseconds,
// and each main-loop pass calls DoAnimate on those whose interval ran out, with the number
// of intervals really passed (16.16) so animations keep their speed on a slow loop.
#include <cstdint>

#include "foundation/lists/CGUIObjectList.h"

class CGUIObject;

class CGUITimer {
public:
    static CGUITimer* CreateInstance();
    static CGUITimer* GetInstance();
    static void DeleteInstance();

    CGUITimer(const CGUITimer&) = delete;
    CGUITimer& operator=(const CGUITimer&) = delete;
    virtual ~CGUITimer();

    // Milliseconds of the GUI clock; wraps after 2^32 ms.
    virtual uint64_t GetTime();
    // Served first among the registrations; an entry of the same object still waiting
    // exactly the interval is not added again.
    void AddAnimationCallback(CGUIObject* object, uint32_t intervalMs);
    // Only the entry nearest the front.
    void RemoveAnimationCallback(CGUIObject* object);
    void Process();
    int32_t GetCallbackCount() const { return callbacks_.GetCount(); }

protected:
    CGUITimer();

private:
    struct Entry {
        uint64_t remaining;
        uint64_t interval;
        CGUIObject* object;
    };

    CGUIObjectList<Entry> callbacks_;
    uint64_t lastTime_ = 0;
};
