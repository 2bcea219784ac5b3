/*
 * Draws the vehicle's arrow and the row of lane pictures under it, from picture lists read from
 * the settings. Draw turns the engine's state into a course and an angle offset for OnPosition,
 * which stores them and then paints. Redraw repeats the arrow from that stored position, possibly
 * on another thread, so the position is copied under a mutex. LoadPictures has to run first, as an
 * empty list leaves nothing to draw.
 */
#include "app/shell/map/CPositionArrowOverlay.h"

#include <cmath>

#include "engine/render/canvas/IDrawingContext.h"
#include "engine/routing/display/LaneInfo.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/xml/XmlAccess.h"

namespace {

constexpr const wchar_t* kPic3DKey = L"/Settings/PositionArrow/Pictures/Pic3D";
constexpr const wchar_t* kPic2DKey = L"/Settings/PositionArrow/Pictures/Pic2D";
constexpr const wchar_t* kLanePicKey = L"/Settings/LaneInfo/Pic";
constexpr int32_t kFullCircle = 360;
// Picture k covers the angles from 15k - 8 to 15k + 6.
constexpr int32_t kArrowRounding = 8;
constexpr int32_t kHundredths = 100;

void PositionArrowOverlayReadEntries(SettingsStore& store, const wchar_t* key, std::vector<MapPictureEntry>& out) {
    XmlStringList names;
    if (!store.GetStringList(SettingsStore::kApplicationSettings, key, names)) return;
    for (std::wstring& name : names) {
        // The entry stays in the list even if its picture fails to load, because the pictures are
        // chosen by their place in the list.
        out.emplace_back(std::move(name));
        static_cast<void>(out.back().Load());
    }
}

}  // namespace

CPositionArrowOverlay::CPositionArrowOverlay(LaneSource* lanes) : laneSource_(lanes) {}

CPositionArrowOverlay::~CPositionArrowOverlay() = default;

int32_t CPositionArrowOverlay::ArrowIndex(int32_t course, int32_t angleOffset, int32_t count) {
    // A negative offset may turn the sum negative: bring it into 0..359 before it indexes.
    const int32_t angle = ((course + angleOffset) % kFullCircle + kFullCircle) % kFullCircle;
    int32_t index = (angle + kArrowRounding) / kDegreesPerArrow;
    // Angles 352 to 359 reach 24 and belong to picture 0. Course 350 with offset 5 gives 355, then
    // 363 / 15 = 24, so 0. Course 90 with offset -100 gives 350, then 358 / 15 = 23.
    if (index == kArrowSteps) index = 0;
    return index < count ? index : -1;
}

void CPositionArrowOverlay::LoadPictures() {
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return;
    std::wstring name;
    if (store->GetString(SettingsStore::kApplicationSettings, kPic3DKey, name)) arrow3D_ = MapPictureEntry(name);
    PositionArrowOverlayReadEntries(*store, kPic2DKey, arrows_);
    PositionArrowOverlayReadEntries(*store, kLanePicKey, lanes_);
}

bool CPositionArrowOverlay::Draw(IDrawingContext* target, const IVehicleSymbolState& state) {
    if (target == nullptr || state.GetPosition() == nullptr) return false;
    const int16_t* heading = state.GetHeading();
    // A map turned with the driving direction turns the arrow with it, as the engine's own
    // symbol does; otherwise the arrow points across the road ahead.
    const float* rotation = state.GetRotation();
    // fmod brings the value within a full turn before the cast, which drops the fraction: 725.5
    // becomes 5. NaN and infinity count as no rotation.
    const int32_t offset = rotation != nullptr && std::isfinite(*rotation)
                               ? static_cast<int32_t>(std::fmod(*rotation, static_cast<float>(kFullCircle)))
                               : 0;
    return OnPosition(*target, *state.GetPosition(), heading != nullptr ? *heading : int16_t{0}, offset);
}

bool CPositionArrowOverlay::OnPosition(ICanvas& canvas, GeoPoint point, int16_t course, int32_t angleOffset) {
    const Position position{point, course, angleOffset};
    {
        // Stored before the enabled test, so a disabled overlay still knows the latest place for
        // Redraw. The lock is released before drawing starts.
        std::lock_guard<std::mutex> guard(lastMutex_);
        last_ = position;
    }
    if (!enabled_) return true;
    const MapPictureEntry* arrow = DrawArrow(canvas, position);
    // Lanes need a drawn arrow, since its height sets their distance in 2-D.
    return arrow != nullptr && DrawLanes(canvas, position, *arrow);
}

std::optional<CPositionArrowOverlay::Position> CPositionArrowOverlay::LastPosition() {
    std::lock_guard<std::mutex> guard(lastMutex_);
    return last_;
}

// Draws no lanes and doesn't look at the enabled flag.
bool CPositionArrowOverlay::Redraw(ICanvas& canvas) {
    const std::optional<Position> last = LastPosition();
    return last.has_value() && DrawArrow(canvas, *last) != nullptr;
}

// The 3-D view has one picture, whatever the course. A returned entry means that the picture was
// loaded; the result of placing it is ignored.
MapPictureEntry* CPositionArrowOverlay::DrawArrow(ICanvas& canvas, const Position& position) {
    MapPictureEntry* arrow = nullptr;
    if (canvas.Is3D()) {
        arrow = &arrow3D_;
    } else {
        const int32_t index =
            ArrowIndex(position.course, position.angleOffset, static_cast<int32_t>(arrows_.size()));
        if (index < 0) return nullptr;
        arrow = &arrows_[static_cast<size_t>(index)];
    }
    if (!arrow->Load()) return nullptr;
    static_cast<void>(DrawPictureAt(canvas, position.point, *arrow->picture));
    return arrow;
}

bool CPositionArrowOverlay::DrawLanes(ICanvas& canvas, const Position& position, const MapPictureEntry& arrow) {
    // Hidden or absent lane info counts as success; missing pictures count as failure.
    if (laneSource_ == nullptr || !laneSource_->IsLaneInfoVisible()) return true;
    LaneInfo info;
    if (!laneSource_->GetLaneInfo(info)) return true;
    if (lanes_.size() < 3 || !lanes_[0].Load() || !lanes_[1].Load() || !lanes_[2].Load()) return false;
    // Signed, so that end pictures narrower than the first lane place left, not far off.
    const int32_t w0 = lanes_[0].Width();
    const int32_t w1 = lanes_[1].Width();
    const int32_t w2 = lanes_[2].Width();
    const int32_t h0 = lanes_[0].Height();
    const auto n = static_cast<int32_t>(info.lanes.size());

    ViewPoint at;
    static_cast<void>(canvas.ProjectPoint(position.point, at, 0));
    // In 2-D the gap is a quarter of the arrow's height: 40 pixels give 1000 hundredths.
    const int32_t offset = canvas.Is3D() ? kLaneOffset3D : arrow.Height() * kHundredths / 4;
    at.y += offset + (h0 / 2) * kHundredths;
    // Moves to the row's left edge, then half an end picture back in. With ends 10 wide and three
    // lanes of 20, x goes 40 pixels left, then 5 right: -35. The step after the first end leads to
    // -20, the middle of the first lane.
    at.x -= (w2 * n / 2 + (w1 - w0) / 2 + w0) * kHundredths;
    at.x += (w0 / 2) * kHundredths;
    static_cast<void>(DrawPicture(canvas, at, *lanes_[0].picture));

    at.x += (w2 / 2 + w0 / 2) * kHundredths;
    // Runs backwards while x grows, so the last lane in the list is drawn leftmost.
    for (auto lane = info.lanes.rbegin(); lane != info.lanes.rend(); ++lane) {
        if (lane->kind < 0 || lane->kind >= kLaneTypes) return false;
        // Kind 3 uses picture 5, or 14 when recommended; the highest index is 19.
        const auto index =
            static_cast<size_t>(lane->kind + (lane->recommended != 0 ? kFirstRecommendedPicture : kFirstLanePicture));
        // Stopping here leaves the lanes already drawn on the canvas.
        if (index >= lanes_.size() || !lanes_[index].Load()) return false;
        static_cast<void>(DrawPicture(canvas, at, *lanes_[index].picture));
        at.x += lanes_[index].Width() * kHundredths;
    }
    // The loop ends one lane too far for the end picture: in the example x is 40, and 5 - 10
    // brings it to 35, the mirror of the left end.
    at.x += (w1 / 2 - w2 / 2) * kHundredths;
    static_cast<void>(DrawPicture(canvas, at, *lanes_[1].picture));
    return true;
}
