#pragma once
// The small objects through which the moving map follows the vehicle. Each looks at one
// draw request and changes the engine's view; Apply answers whether it changed anything
// (the position watch: whether a redraw is due).
#include <cstdint>

#include "engine/render/engine/Forward.h"
#include "foundation/geo/GeoPoint.h"

class DrawRequest;

class ViewController {
public:
    explicit ViewController(MapDrawingEngine& engine) : engine_(engine) {}
    virtual ~ViewController() = default;
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    virtual bool Apply(const DrawRequest& request) = 0;
    // True for the kinds that exist in a flat and a tilted variant.
    virtual bool RenewOnModeChange() const = 0;

protected:
    MapDrawingEngine& engine_;
};

class NorthUpController final : public ViewController {
public:
    using ViewController::ViewController;
    bool Apply(const DrawRequest& request) override;
    bool RenewOnModeChange() const override { return true; }
};

class HeadingUpController final : public ViewController {
public:
    using ViewController::ViewController;
    bool Apply(const DrawRequest& request) override;
    bool RenewOnModeChange() const override { return false; }

private:
    int16_t minimumSpeed_ = 1;
};

class FlatAutoZoomController final : public ViewController {
public:
    using ViewController::ViewController;
    bool Apply(const DrawRequest& request) override;
    bool RenewOnModeChange() const override { return true; }
};

class PerspectiveAutoZoomController final : public ViewController {
public:
    using ViewController::ViewController;
    bool Apply(const DrawRequest& request) override;
    bool RenewOnModeChange() const override { return true; }
};

// Keeps the vehicle at the screen place of the view settings' marker offset.
class FollowController : public ViewController {
public:
    FollowController(MapDrawingEngine& engine, bool tilted) : ViewController(engine), tilted_(tilted) {}
    bool Apply(const DrawRequest& request) override;
    bool RenewOnModeChange() const override { return true; }

private:
    bool tilted_;
};

class FlatFollowController final : public FollowController {
public:
    explicit FlatFollowController(MapDrawingEngine& engine) : FollowController(engine, false) {}
};

class PerspectiveFollowController final : public FollowController {
public:
    explicit PerspectiveFollowController(MapDrawingEngine& engine) : FollowController(engine, true) {}
};

class PositionWatchController final : public ViewController {
public:
    using ViewController::ViewController;
    bool Apply(const DrawRequest& request) override;
    bool RenewOnModeChange() const override { return false; }

private:
    GeoPoint lastPosition_;
    int16_t lastHeading_ = -1;
};

// Kinds: 0 north up, 1 heading up, 2 automatic zoom, 3 follow, 4 position watch; tilted
// picks the variant of 2 and 3. Empty for another kind.
ViewControllerPtr MakeViewController(MapDrawingEngine& engine, int kind, bool tilted);
