/*
 * Registers itself with the trace for exactly its own lifetime, so a test can count the errors
 * reported within a scope.
 */
#pragma once
// Collects the "ERROR: " lines of the trace log while it lives.
#include <cstring>
#include <string>
#include <vector>

#include "foundation/errors/CGUIObserver.h"
#include "foundation/errors/CGUITrace.h"

namespace logbooktest {

class ErrorLines : public CGUIObserver {
public:
    ErrorLines() { CGUITrace::GetInstance().AddObserver(this); }
    ~ErrorLines() override { CGUITrace::GetInstance().RemoveObserver(this); }
    // The trace knows this object by its address; a copy would never be registered, yet its
    // destructor would try to unregister.
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;
    void OnNotification(const char* text) override {
        if (text != nullptr && std::strncmp(text, "ERROR: ", 7) == 0) lines.emplace_back(text);
    }
    std::vector<std::string> lines;
};

}  // namespace logbooktest
