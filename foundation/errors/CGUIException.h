#pragma once
// The GUI side's exception: thrown after the message went to the trace log.
#include "foundation/strings/CGUIString.h"

class CGUIException {
public:
    CGUIException() = default;
    CGUIException(const CGUIException& other) = default;
    CGUIException& operator=(const CGUIException& other) = default;
    virtual ~CGUIException();

    void SetReason(const CGUIString& reason) { reason_ = reason; }
    const CGUIString& GetReason() const { return reason_; }

private:
    CGUIString reason_;
};
