#pragma once
// Forward declarations of matched route end points.

struct LinkPosition;
class ILocationPart;
class MatchedLocation;
class IServerObject;
class IRouteIterator;
