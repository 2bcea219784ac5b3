#pragma once
// Forward declarations of the geometry types, for headers that only pass them around.

struct GeoPoint;
struct GeoPointMicro;
struct GeoRect;
struct GeoRectMicro;
struct ScreenPoint;
struct ScreenRect;
