/*
 * The shorter checks supply default wording and pass on to the fullest one, which logs and throws.
 */
#include "gui/framework/ClassVersion.h"

#include "foundation/errors/CGUITrace.h"

namespace {
constexpr int32_t kCurrentClassVersion = 1;
}

void CheckClassVersion(const char* where, int32_t version) {
    // Tested here as well, so that an accepted version builds no message string.
    if (version <= kCurrentClassVersion) return;
    const CGUIString text = CGUIString(where) + ": Incompatible class version! Current version is ";
    CheckClassVersionWithText(text.GetUtf8(), version);
}

void CheckClassVersionWithText(const char* textBeforeCurrent, int32_t version) {
    CheckClassVersionWithTexts(textBeforeCurrent, ", read version is ", ".\n", version);
}

void CheckClassVersionWithTexts(const char* textBeforeCurrent, const char* textBeforeRead, const char* closing,
                                int32_t version) {
    if (version <= kCurrentClassVersion) return;
    // For where "A" and version 2 the message reads "A: Incompatible class version! Current
    // version is 1, read version is 2."
    throw CGUITrace::GetInstance().LogError("ERROR: ", CGUIString(textBeforeCurrent) +
                                                           CGUIString(kCurrentClassVersion) + textBeforeRead +
                                                           CGUIString(version) + closing);
}
