#include "gui/framework/controls/ChildRole.h"

#include "foundation/errors/CGUITrace.h"

void ThrowWrongChild(const char* where, int32_t index, const char* what) {
    throw CGUITrace::GetInstance().LogError(
        "ERROR: ", CGUIString(where) + ": Child " + CGUIString(index) + " is not a " + CGUIString(what) + ".\n");
}
