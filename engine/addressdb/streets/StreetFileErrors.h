#pragma once
// Failure codes of the street file readers, recorded in the thread's error record under the
// address database's component with severity 2 and empty texts.
#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"

namespace streetfiles {

constexpr int kErrorNoRoom = 17;
constexpr int kErrorFileAccess = 18;
constexpr int kErrorEmptyList = 22;
constexpr int kErrorSeverity = 2;

// Records the failure and returns false, so that readers can `return Fail(code);`.
inline bool Fail(int code) {
    SetThreadErrorInfo(errc::kNameMatching, code, kErrorSeverity, L"", L"", -1);
    return false;
}

// Grows the capacity to at least `size` elements without throwing; false when memory runs out.
template <class T>
[[nodiscard]] bool Reserve(std::vector<T>& list, size_t size) {
    if (list.capacity() >= size) return true;
    try {
        list.reserve(size);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

}  // namespace streetfiles
