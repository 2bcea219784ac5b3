#pragma once
// Forward declarations of the route simulation output.

class RouteNmeaWriter;
