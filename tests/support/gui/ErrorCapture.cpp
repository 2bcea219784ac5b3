/*
 * Registers with the trace singleton for exactly as long as it lives and collects the error text
 * it is notified of.
 */
#include "tests/support/gui/ErrorCapture.h"

#include <cstring>

#include "foundation/errors/CGUITrace.h"

namespace testsupport {

namespace {
constexpr char kErrorPrefix[] = "ERROR: ";
}  // namespace

ErrorCapture::ErrorCapture() { CGUITrace::GetInstance().AddObserver(this); }

ErrorCapture::~ErrorCapture() { CGUITrace::GetInstance().RemoveObserver(this); }

void ErrorCapture::OnNotification(const char* text) {
    if (text == nullptr) return;
    // sizeof counts the terminating NUL, so 8 - 1 = 7 characters are compared and then skipped.
    const size_t prefixLength = sizeof kErrorPrefix - 1;
    if (std::strncmp(text, kErrorPrefix, prefixLength) == 0) errors_.emplace_back(text + prefixLength);
}

}  // namespace testsupport
