#include "app/formatters/base/CaughtRun.h"

#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"

void LogCaughtInDo(const char* className) {
    static_cast<void>(CGUITrace::GetInstance().LogError(
        "ERROR: ", CGUIString("An Exception is caught in ") + className + "::Do: Something bad happened.\n"));
}
