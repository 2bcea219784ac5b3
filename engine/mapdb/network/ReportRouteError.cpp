/*
 * Passes code and severity on to SetThreadErrorInfo unchanged, under the routing component.
 */
#include "engine/mapdb/network/ReportRouteError.h"

#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"

void ReportRouteError(int code, int severity) {
    SetThreadErrorInfo(errc::kRoutingNetwork, code, severity, L"", L"", -1);
}
