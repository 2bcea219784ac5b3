#include "gui/framework/ClassVersion.h"

#include "foundation/errors/CGUITrace.h"

namespace {
constexpr int32_t kCurrentClassVersion = 1;
}

void CheckClassVersion(const char* where, int32_t version) {
    if (version <= kCurrentClassVersion) return;
    throw CGUITrace::GetInstance().LogError(
        "ERROR: ", CGUIString(where) + ": Incompatible class version! Current version is " +
                       CGUIString(kCurrentClassVersion) + ", read version is " + CGUIString(version) + ".\n");
}
