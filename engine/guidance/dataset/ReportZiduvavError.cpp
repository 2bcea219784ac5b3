/*
 * Adds the guidance component to a failure and stores it as the calling thread's error
 * information.
 */
#include "engine/guidance/dataset/ReportZiduvavError.h"

#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"

void ReportZiduvavError(int code, int severity, const wchar_t* text, const wchar_t* detail, int line) {
    SetThreadErrorInfo(errc::kGuidance, code, severity, text, detail, line);
}
