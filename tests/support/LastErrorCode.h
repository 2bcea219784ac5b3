#pragma once
// What many tests check after a failed call: the code the calling thread's error record holds.
#include "foundation/errors/ErrorInfo.h"

namespace testsupport {

// The code of the calling thread's error record, 0 when there is none.
inline int LastErrorCode() {
    const IErrorInfo* info = GetThreadErrorInfo();
    return info != nullptr ? info->GetCode() : 0;
}

}  // namespace testsupport
