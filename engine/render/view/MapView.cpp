/*
 * Drives one projection for a map display and tells listeners what changed. Pixels are scaled to
 * the projection's hundredths on the way in and rounded on the way out. A setter changes the
 * projection first and then notifies, projection listeners before the rest, with values read from
 * the projection at that moment. Scrolling and fitting measure the map through the screen or area
 * corners and notify once the centre and scale are final. Switching the tilt on or off swaps the
 * projection through SetProjection.
 */
#include "engine/render/view/MapView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/view/LinearProjection.h"
#include "engine/render/view/TiltedProjection.h"
#include "engine/render/view/ScreenRounding.h"

namespace {

// The view's listeners are called under its owner's lock already.
struct NoLock {
    void Lock() {}
    void Unlock() {}
};

constexpr double kScrollUnits = 32767.0;
// Below this many pixels no point can lie strictly inside the screen, and fitting an area
// would never end.
constexpr int32_t kFitMinimumPixels = 3;
constexpr int kRefinementTrials = 50;

// How the corners of an area lie on the screen.
enum AreaFit { kOnBorder = 0, kOutside = 1, kInside = 2 };

void Configure(PerspectiveProjection& projection, const PerspectiveSettings& settings) {
    (void)projection.SetTilt(settings.tilt);  // an angle out of range leaves the tilt
    // The settings hold pixels, the projection hundredths: a distance of 200 is passed on as
    // 20000.
    if (settings.viewDistance >= 0) projection.SetViewDistance(SaturatingMultiply(settings.viewDistance, 100));
    projection.SetDetailBandCount(settings.detailBands);
    if (settings.cutOffset >= 0) projection.SetCutOffset(SaturatingMultiply(settings.cutOffset, 100));
}

// One axis of the scroll info; 0 for a world without extent along it.
uint32_t ScrollWord(int64_t position, int64_t extent, int64_t worldExtent) {
    if (worldExtent == 0) return 0;
    // The whole world spans 32767 units: in a world 360000000 wide, a position 90000000 from its
    // start gives 8191.75, truncated to 8191.
    return ViewScrollInfo::Pack(TruncToInt32(position * kScrollUnits / worldExtent),
                                TruncToInt32(extent * kScrollUnits / worldExtent));
}

// value + by, kept inside [low, high] (only inside int32 when the bounds are inverted).
int32_t Shifted(int32_t value, int64_t by, int32_t low, int32_t high) {
    const int64_t moved = static_cast<int64_t>(value) + by;
    // std::clamp is undefined when low exceeds high, so inverted bounds must leave before it.
    if (low > high) return ClampToInt32(moved);
    return static_cast<int32_t>(std::clamp<int64_t>(moved, low, high));
}

}  // namespace

MapView::MapView(const GeoRectMicro& worldBounds) : worldBounds_(worldBounds) {
    SetProjection(std::make_unique<LinearProjection>(worldBounds));
}

MapView::~MapView() = default;

ScreenPoint MapView::GeoToScreen(GeoPointMicro point) const {
    const ScreenPoint hundredths = projection_->GeoToScreen(point);
    return ScreenPoint{RoundHundredths(hundredths.x), RoundHundredths(hundredths.y)};
}

GeoPointMicro MapView::ScreenToGeo(ScreenPoint pixel) const {
    return projection_->ScreenToGeo(ScreenPoint{SaturatingMultiply(pixel.x, 100), SaturatingMultiply(pixel.y, 100)});
}

GeoRectMicro MapView::GetWorldBounds() const { return projection_->GetWorldBounds(); }

void MapView::SetScale(double metresPerPixel) {
    (void)projection_->SetScale(metresPerPixel);
    NotifyProjection();
    NotifyChange();
    NotifyScale();
    NotifyScroll();
}

double MapView::GetScale() const { return projection_->GetScale(); }

void MapView::SetCenter(GeoPointMicro center) {
    projection_->SetCenter(center);
    NotifyProjection();
    NotifyChange();
    NotifyScroll();
    NotifyCenter();
}

GeoPointMicro MapView::GetCenter() const { return projection_->GetCenter(); }

void MapView::SetRotation(double degrees) {
    projection_->SetRotation(degrees);
    NotifyProjection();
    NotifyChange();
    NotifyScroll();
    NotifyRotation();
}

double MapView::GetRotation() const { return projection_->GetRotation(); }

void MapView::SetScreenSize(int32_t width, int32_t height) {
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
    projection_->SetScreenSize(screenWidth_, screenHeight_);
    NotifyProjection();
    NotifyChange();
    NotifyScroll();
}

void MapView::GetScreenSize(int32_t& width, int32_t& height) const {
    width = screenWidth_;
    height = screenHeight_;
}

void MapView::SetProjection(std::unique_ptr<IProjection> projection) {
    if (projection == nullptr) return;
    // Parameter and member would both own the same object here; letting the parameter destroy it
    // would leave projection_ dangling.
    if (projection.get() == projection_.get()) {
        (void)projection.release();  // already ours
        return;
    }
    std::unique_ptr<IProjection> old = std::move(projection_);
    projection_ = std::move(projection);
    if (old != nullptr) {
        (void)projection_->SetScale(old->GetScale());
        projection_->SetCenter(old->GetCenter());
        projection_->SetScreenSize(screenWidth_, screenHeight_);
        // Must be current before NotifyScroll, whose position and extent are measured against
        // these bounds.
        worldBounds_ = projection_->GetWorldBounds();
    } else {
        (void)projection_->SetScale(1.0);
        projection_->SetCenter(GeoPointMicro{});
        projection_->SetScreenSize(1, 1);
    }
    // Gone before the listeners run: a pointer kept from an earlier notification is already
    // invalid when a listener hears of the new projection.
    old.reset();
    NotifyProjection();
    NotifyChange();
    NotifyScroll();
}

// Builds the box around the map points of four screen corners, then clamps each side on its own: a
// view from 200 to 300 beside a world from 0 to 100 gives x0 = 200 and x1 = 100, an inverted
// rectangle.
GeoRectMicro MapView::GetVisibleArea() const {
    const int32_t top = SaturatingMultiply(std::max(projection_->GetHorizonRow(), 0), 100);
    const int32_t width = SaturatingMultiply(screenWidth_, 100);
    const int32_t height = SaturatingMultiply(screenHeight_, 100);
    const std::array<ScreenPoint, 4> corners{{{0, top}, {0, height}, {width, top}, {width, height}}};
    GeoRectMicro box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const ScreenPoint& corner : corners) {
        const GeoPointMicro p = projection_->ScreenToGeo(corner);
        box.x0 = std::min(box.x0, p.x);
        box.y0 = std::min(box.y0, p.y);
        box.x1 = std::max(box.x1, p.x);
        box.y1 = std::max(box.y1, p.y);
    }
    return GeoRectMicro{std::max(box.x0, worldBounds_.x0), std::max(box.y0, worldBounds_.y0),
                        std::min(box.x1, worldBounds_.x1), std::min(box.y1, worldBounds_.y1)};
}

// The vertical position counts from the north edge down. In a world from -90000000 to 90000000, a
// view whose top is at 45000000 lies a quarter of the way down: 8191.
ViewScrollInfo MapView::GetScrollInfo() const {
    const GeoRectMicro v = GetVisibleArea();
    const GeoRectMicro& w = worldBounds_;
    auto span = [](int32_t from, int32_t to) { return static_cast<int64_t>(to) - from; };
    return ViewScrollInfo{ScrollWord(span(w.x0, v.x0), span(v.x0, v.x1), span(w.x0, w.x1)),
                          ScrollWord(span(v.y1, w.y1), span(v.y0, v.y1), span(w.y0, w.y1))};
}

// Splits the screen direction into shares along the map axes: 50 percent at 45 degrees gives 35
// for x and 35 for y, truncated from 35.36. The y move measures the screen after the x move, and
// the listeners are told once, even when nothing moved.
void MapView::ScrollHorizontal(int32_t percent, int32_t direction) {
    const double r = GetRotation() * kViewDegToRad;
    MoveCenterX(TruncToInt32(percent * std::cos(r)), direction);
    MoveCenterY(TruncToInt32(percent * std::sin(r)), direction);
    NotifyProjection();
    NotifyChange();
    NotifyCenter();
    NotifyScroll();
}

// Perpendicular to the horizontal scroll, hence the swapped sine and cosine and the reversed x
// direction. At 90 degrees, 10 percent upward becomes 10 percent along x with direction -1, and
// nothing along y.
void MapView::ScrollVertical(int32_t percent, int32_t direction) {
    const double r = GetRotation() * kViewDegToRad;
    MoveCenterX(TruncToInt32(percent * std::sin(r)), -direction);
    MoveCenterY(TruncToInt32(percent * std::cos(r)), direction);
    NotifyProjection();
    NotifyChange();
    NotifyCenter();
    NotifyScroll();
}

void MapView::MoveCenterX(int32_t share, int32_t direction) { MoveCenter(true, share, direction); }

void MapView::MoveCenterY(int32_t share, int32_t direction) { MoveCenter(false, share, direction); }

// Takes the extent as the spread of the four corners' coordinates on the chosen axis: a spread of
// 2000000 and a share of 10 move the centre by 200000.
void MapView::MoveCenter(bool alongX, int32_t share, int32_t direction) {
    if (share == 0 || direction == 0) return;
    const int32_t width = SaturatingMultiply(screenWidth_, 100);
    const int32_t height = SaturatingMultiply(screenHeight_, 100);
    const std::array<ScreenPoint, 4> corners{{{0, 0}, {width, 0}, {0, height}, {width, height}}};
    int32_t least = INT32_MAX;
    int32_t greatest = INT32_MIN;
    for (const ScreenPoint& corner : corners) {
        const GeoPointMicro p = projection_->ScreenToGeo(corner);
        const int32_t value = alongX ? p.x : p.y;
        least = std::min(least, value);
        greatest = std::max(greatest, value);
    }
    const int32_t low = alongX ? worldBounds_.x0 : worldBounds_.y0;
    const int32_t high = alongX ? worldBounds_.x1 : worldBounds_.y1;
    // A screen that already reaches the edge in this direction stays put. Otherwise only the
    // centre is clamped, so a step can still carry the screen past the edge.
    if (direction < 0 && least <= low) return;
    if (direction > 0 && greatest >= high) return;
    // Tilted steeply, the top corners lie beyond the horizon and their map points mean
    // nothing: the distance is bounded by keeping the centre inside the world.
    const int64_t distance = (static_cast<int64_t>(greatest) - least) * share / 100;
    GeoPointMicro center = projection_->GetCenter();
    int32_t& moved = alongX ? center.x : center.y;
    moved = Shifted(moved, direction < 1 ? -distance : distance, low, high);
    projection_->SetCenter(center);
}

// Places the centre once, at the scale found on entry, then searches for the scale; a larger one
// shows more map. Trial scales are not announced.
void MapView::ShowArea(const GeoRectMicro& area) {
    // Without a usable screen no corner can ever be strictly inside.
    if (screenWidth_ < kFitMinimumPixels || screenHeight_ < kFitMinimumPixels) return;
    PlaceAreaCenter(area);

    // Grow until the area fits; the doubling follows every test. A scale that no longer
    // grows (infinite, or rejected) ends the loop too.
    for (;;) {
        // Tested before doubling, so leaving with kInside means the scale in force is twice one
        // that fits: if 4 fits, 8 is set and the first trial below is 4 again.
        const int fit = FitClass(area);
        const double before = projection_->GetScale();
        (void)projection_->SetScale(before * 2.0);
        if (fit == kInside || projection_->GetScale() == before) break;
    }

    // Halve toward the scale at which a corner lies on the border.
    double fitting = projection_->GetScale();
    double trial = fitting * 0.5;
    for (int i = 0; i < kRefinementTrials && trial > 0; ++i) {
        (void)projection_->SetScale(trial);
        const int fit = FitClass(area);
        if (fit == kInside) {
            fitting = trial;
            trial *= 0.5;
        } else if (fit == kOutside) {
            // Too small: go halfway back to the last scale taken as fitting. With 4 fitting and 2
            // outside, the next trial is 3.
            trial = (trial + fitting) * 0.5;
        } else {
            break;
        }
    }

    NotifyProjection();
    NotifyChange();
    NotifyScale();
    NotifyScroll();
    NotifyCenter();
}

void MapView::PlaceAreaCenter(const GeoRectMicro& area) {
    if (projection_->GetTilt() == 0) {
        projection_->SetCenter(area.Center());
        return;
    }
    // Tilted, the centre sits below the middle of the visible area; keep the area in the
    // same proportion.
    const GeoRectMicro visible = GetVisibleArea();
    const GeoPointMicro middle = visible.Center();
    const GeoPointMicro center = projection_->GetCenter();
    // 1.0 puts the centre in the middle and also covers a visible area without extent, which would
    // divide by zero. A range from 0 to 100 with middle 50 and centre 40 gives 0.8, which place
    // turns into 400 for an area from 0 to 1000.
    auto ratio = [](int32_t value, int32_t mid, int32_t low) {
        const double numerator = static_cast<double>(value) - low;
        const double denominator = static_cast<double>(mid) - low;
        return numerator == 0 || denominator == 0 ? 1.0 : numerator / denominator;
    };
    const double kx = ratio(center.x, middle.x, visible.x0);
    const double ky = ratio(center.y, middle.y, visible.y0);
    auto place = [](int32_t low, int32_t high, double k) {
        return TruncToInt32(low + ((static_cast<double>(high) - low) * k + 1.0) * 0.5);
    };
    projection_->SetCenter(GeoPointMicro{place(area.x0, area.x1, kx), place(area.y0, area.y1, ky)});
}

// Projects the area's west and east edges as segments, so that a tilted projection can shorten
// them at its cut row. An edge wholly beyond that row comes back as flat, untilted points.
int MapView::FitClass(const GeoRectMicro& area) const {
    ScreenPoint southWest, northWest, southEast, northEast;
    (void)projection_->ProjectSegment({area.x0, area.y0}, {area.x0, area.y1}, southWest, northWest, true);
    (void)projection_->ProjectSegment({area.x1, area.y0}, {area.x1, area.y1}, southEast, northEast, true);
    const int32_t top = std::max(projection_->GetHorizonRow(), 0);
    const bool tilted = projection_->GetTilt() != 0;
    // Judged on whole pixels, which gives the border some width: x from -49 to 49 hundredths
    // rounds to 0 and counts as on it, so the refinement in ShowArea can land there.
    auto classify = [&](ScreenPoint hundredths, bool columns) {
        const int32_t x = RoundHundredths(hundredths.x);
        const int32_t y = RoundHundredths(hundredths.y);
        if ((columns && (x < 0 || x > screenWidth_)) || y < top || y > screenHeight_) return kOutside;
        if ((columns && (x == 0 || x == screenWidth_)) || y == top || y == screenHeight_) return kOnBorder;
        return kInside;
    };
    // Tilted, rows low on the screen are enlarged, so the southern corners are judged by row alone
    // and may lie beyond the sides.
    const std::array<int, 4> classes{classify(northWest, true), classify(northEast, true),
                                     classify(southWest, !tilted), classify(southEast, !tilted)};
    if (std::find(classes.begin(), classes.end(), kOutside) != classes.end()) return kOutside;
    if (std::all_of(classes.begin(), classes.end(), [](int c) { return c == kInside; })) return kInside;
    return kOnBorder;
}

void MapView::SetPerspectiveSettings(const PerspectiveSettings& settings) {
    if (settings == perspective_ || (!settings.enabled && !perspective_.enabled)) return;
    const bool wasEnabled = perspective_.enabled;
    // Stored before the projection changes, because listeners run inside the calls below and may
    // ask for the settings; wasEnabled keeps the old state for the choice.
    perspective_ = settings;
    if (settings.enabled && wasEnabled) {
        if (auto* perspective = dynamic_cast<PerspectiveProjection*>(projection_.get())) {
            Configure(*perspective, settings);
        }
        NotifyProjection();
        NotifyChange();
        NotifyScroll();
    } else if (settings.enabled) {
        // Wraps a clone because SetProjection still reads scale and centre from the current
        // projection. Configuring it first means listeners never see it with default settings.
        auto perspective = std::make_unique<PerspectiveProjection>(projection_->Clone());
        Configure(*perspective, settings);
        SetProjection(std::move(perspective));
    } else {
        // The linear projection is the only flat kind there is.
        SetProjection(std::make_unique<LinearProjection>(worldBounds_));
    }
}

void MapView::NotifyProjection() {
    NoLock lock;
    projectionListeners.Notify(projection_.get(), lock);
}

void MapView::NotifyChange() { changeListeners.Raise(); }

void MapView::NotifyCenter() {
    NoLock lock;
    centerListeners.Notify(GetCenter(), lock);
}

void MapView::NotifyScale() {
    NoLock lock;
    scaleListeners.Notify(GetScale(), lock);
}

void MapView::NotifyScroll() {
    NoLock lock;
    scrollListeners.Notify(GetScrollInfo(), lock);
}

void MapView::NotifyRotation() {
    NoLock lock;
    rotationListeners.Notify(GetRotation(), lock);
}
