#pragma once
// Composite controls that take their parts from the stream by position check each part's
// class once the stream is read: a wrong or missing part fails the load instead of being
// used blindly.
#include <cstdint>

#include "gui/framework/CGUICompositeObject.h"

// Logs "ERROR: <where>: Child <index> is not a <what>.\n" and throws CGUIException.
[[noreturn]] void ThrowWrongChild(const char* where, int32_t index, const char* what);

template <typename T>
T* TakeChildAs(CGUICompositeObject& owner, int32_t index, const char* where, const char* what) {
    T* child = dynamic_cast<T*>(owner.GetChild(index));
    if (!child) ThrowWrongChild(where, index, what);
    return child;
}
