#pragma once
// A location a route starts at, passes or leads to. Route results only hold counted
// references to them; the queries come with the route calculation's locations.
class ILocationPart {
public:
    virtual ~ILocationPart() = default;
};
