#pragma once
// Records an error of the route calculation (and of the road-graph loader) in the calling
// thread's error record: component 13, empty description and detail, line -1.
void ReportRouteError(int code, int severity);
