/*
 * Names the outcome codes, zero for success, and offers one helper that passes a code with the
 * caller's severity and two empty texts to the error record.
 */
#pragma once
// Error codes the render map records under the map-rendering component.
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"

constexpr int kRenderMapOk = 0;
constexpr int kRenderMapNoCache = 2;
constexpr int kRenderMapNotOpen = 3;
constexpr int kRenderMapNoLevel = 6;
constexpr int kRenderMapIsoLayer = 11;
constexpr int kRenderMapNoLabelClass = 13;
constexpr int kRenderMapMissingElement = 14;

inline void RecordRenderMapError(int code, int severity) {
    SetThreadErrorInfo(errc::kMapRendering, code, severity, L"", L"", -1);
}
