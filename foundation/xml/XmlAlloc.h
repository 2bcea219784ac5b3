#pragma once
// Tree objects are allocated without throwing: a failed allocation is an XML error
// (code 3) or a null clone, never an exception through engine code.
#include <memory>
#include <new>
#include <utility>

template <class T, class... Args>
std::unique_ptr<T> XmlNew(Args&&... args) {
    return std::unique_ptr<T>(new (std::nothrow) T(std::forward<Args>(args)...));
}
