#pragma once
// The geographic rectangle a screen area shows: the projection's ScreenToGeo on a grid of
// half the area's size (hundredths of a pixel), bounded. An area with right < left gives
// its first point alone.
#include "foundation/geo/GeoRectMicro.h"
#include "foundation/geo/ScreenRect.h"

class IProjection;

GeoRectMicro SampleGeoRect(const IProjection& projection, const ScreenRect& area);
