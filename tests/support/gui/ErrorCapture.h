#pragma once
// Listens to the trace log while it lives and keeps every "ERROR: " line, without the
// prefix, in the order logged.
#include <string>
#include <vector>

#include "foundation/errors/CGUIObserver.h"

namespace testsupport {

class ErrorCapture : public CGUIObserver {
public:
    ErrorCapture();
    ~ErrorCapture() override;
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    void OnNotification(const char* text) override;

    const std::vector<std::string>& Errors() const { return errors_; }
    // The last error, or "" when none was logged.
    std::string Last() const { return errors_.empty() ? std::string() : errors_.back(); }
    void Clear() { errors_.clear(); }

private:
    std::vector<std::string> errors_;
};

}  // namespace testsupport
