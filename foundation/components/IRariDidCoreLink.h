#pragma once
// What a navigation component needs of its link to the navigation core; the core's own
// link type derives from it.

class IRariDidCoreLink {
public:
    virtual ~IRariDidCoreLink() = default;
    // True while the navigation core exists and holds its onboard server.
    virtual bool IsCoreOpen() const = 0;
};
