#pragma once
// Files of the source tree (demo data sources) for tests that check what is shipped.
#include <string>

namespace testsupport {

// The path of `relative` (e.g. "data/device/phone.ini") in the source tree that holds the
// running test program's build folder, found by walking up from the program and from the
// working folder; empty when not found.
std::string SourceFile(const std::string& relative);

}  // namespace testsupport
