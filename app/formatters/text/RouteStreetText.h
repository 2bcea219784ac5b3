#pragma once
// The street that follows on a route: walking on from the item the vehicle is matched to
// (from the start when it is on none of them), the first name of the first item whose map
// element is named otherwise than the street the vehicle is on.
#include <cstdint>
#include <string>

class IServerObject;
class RouteResult;

std::wstring RouteStreetText(const RouteResult& route, int32_t matchedSegmentId, IServerObject& map);
