#pragma once
// An X server of the test's own: Xvfb started with -displayfd, so it picks a free display
// number and tells it; ended by its pid when the object goes.
#include <sys/types.h>

#include <string>

namespace testsupport {

class Xvfb {
public:
    // True when an Xvfb binary is installed; tests without one skip.
    static bool Available();

    // Empty Name() when the server did not come up within its bound.
    Xvfb();
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    // ":N", the value for DISPLAY or XOpenDisplay.
    const std::string& Name() const { return name_; }

private:
    pid_t pid_ = 0;
    std::string name_;
};

}  // namespace testsupport
