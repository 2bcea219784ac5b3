/*
 * Moves the cursor through the entries, with the end position as the one invalid state.
 */
#include "engine/routing/component/RouteAdviceList.h"

#include "engine/routing/component/IAdvice.h"

bool RouteAdviceList::Next() {
    if (cursor_ != entries_.end()) ++cursor_;
    return IsValid();
}

const RouteAdviceEntry& RouteAdviceList::Current() const {
    static const RouteAdviceEntry kEmpty;
    return IsValid() ? *cursor_ : kEmpty;
}

bool RouteAdviceList::Previous() {
    // In an empty list begin and end coincide, so the cursor stays invalid instead of stepping
    // before the list.
    if (cursor_ == entries_.begin()) {
        cursor_ = entries_.end();
    } else {
        --cursor_;
    }
    return IsValid();
}

bool RouteAdviceList::First() {
    cursor_ = entries_.begin();
    return IsValid();
}
