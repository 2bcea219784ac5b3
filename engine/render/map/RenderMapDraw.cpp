// The element drawing pass of the render map and the filter's extra drawing during it.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/database/MapShapeView.h"
#include "engine/mapdb/database/OwnedMapShape.h"
#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/elements/ElementShape.h"
#include "engine/mapdb/overlay/IMapShape.h"
#include "engine/render/map/DrawFilter.h"
#include "engine/render/map/IMapLayer.h"
#include "engine/render/map/MapElementRoutines.h"
#include "engine/render/map/MapLevel.h"
#include "engine/render/map/MapLevelList.h"
#include "engine/render/map/RenderMapErrors.h"
#include "engine/render/map/RenderMapImpl.h"
#include "engine/render/map/ScreenGeoRect.h"
#include "engine/render/style/MapStyleSheet.h"
#include "engine/render/style/StyleFile.h"
#include "engine/render/view/IProjection.h"

namespace {

// Grown on every side so that wide lines and icons at the edge are still drawn.
constexpr int32_t kAreaMargin = 8;
// Below the horizon row the tilted view has room for the sky's fade.
constexpr int32_t kHorizonGap = 20;
// Codes up to this are label classes of their own.
constexpr uint32_t kMaxOwnLabelClass = 85;
constexpr float kArrowResolution = 4.0f;
constexpr uint8_t kSkyClass = 10;
constexpr uint8_t kLastPlainClass = 6;

// The area in screen pixels whose ground the draw list is queried for. With a view from row 0 to
// 480 and a horizon at row 100, the top moves from -8 to 120 and the bottom goes back to 480. A
// negative horizon only stops the top from rising above row 0. The bottom is kept at least one row
// under the top, so the area is never empty in height.
ScreenRect DrawnArea(const ScreenRect& view, const IProjection& projection) {
    ScreenRect area{view.left - kAreaMargin, view.top - kAreaMargin, view.right + kAreaMargin,
                    view.bottom + kAreaMargin};
    const int32_t horizon = projection.GetHorizonRow();
    if (horizon != 0) {
        if (horizon > 0 && area.top < horizon + kHorizonGap) area.top = horizon + kHorizonGap;
        if (horizon < 0 && area.top < 0) area.top = 0;
        area.bottom = std::max(view.bottom, area.top + 1);
    }
    return area;
}

// The key a filter sees for a class: draw class in the low bits, shape class from bit 16 up. Draw
// class 10 with shape class 1 gives 0x0001000A.
uint32_t ClassKey(uint8_t drawClass, int shapeClass) {
    return drawClass | (static_cast<uint32_t>(shapeClass) << 16);
}

}  // namespace

// Chooses the drawing routine by the letter in byte 11 of the record. The answer 1 asks for a
// second pass: DrawClasses then keeps a copy of the shape and sends it here again with pass 1.
// Elements with the top attribute bit set, without a record or with another letter give 0 and draw
// nothing.
int RenderMapImpl::DispatchElement(const IMapShape& element, IMapLayer& target, uint32_t pass, uint32_t labelClass) {
    if ((element.GetAttributeWord() & 0x80000000u) != 0) return 0;
    const uint8_t* record = element.GetAttributes();
    if (record == nullptr) return 0;
    switch (record[11]) {
        case 'l':
        case 'm':
        case 'n':
        case 'o':
            return DrawLineElement(element, target, pass, labelClass) ? 1 : 0;
        case 'p':
            return DrawPolylineElement(element, target, pass, labelClass) ? 1 : 0;
        case 't':
            return DrawPointElement(element, target) ? 1 : 0;
        case 'y':
            return DrawAreaElement(element, target) ? 1 : 0;
        default:
            return 0;
    }
}

// The label class to draw a road with, or 0 for no label. A code of 85 is its own class; 0 and 86
// upwards record an error and give 0. A valid class still has to be shown by the style at this
// resolution.
uint32_t RenderMapImpl::LabelClass(const ElementType& type, uint32_t code, float resolution, IMapLayer& target) {
    if (!IsMajorRoadClass(type.typeCode)) return 0;
    // Our databases carry no class lookup: codes above the own classes have none.
    const uint32_t labelClass = code <= kMaxOwnLabelClass ? code : 0;
    if (labelClass == 0) {
        RecordRenderMapError(kRenderMapNoLabelClass, 1);
        return 0;
    }
    MapStyleSheet* sheet = target.GetStyleSheet();
    return sheet != nullptr && sheet->IsLineLabelShown(type.typeCode, resolution, static_cast<uint16_t>(labelClass))
               ? labelClass
               : 0;
}

bool RenderMapImpl::Draw(IMapLayer& target, float resolution, DrawFilter* filter) {
    // Stands in for a missing filter so that the pass needs no null checks; OnBeginDraw still gets
    // the caller's own pointer.
    DrawFilter defaultFilter;
    DrawFilter& f = filter != nullptr ? *filter : defaultFilter;
    SharedLockScope guard(lock_);
    if (!levels_->IsOpen()) return false;
    // Set only while a pass runs: DrawShape and DrawElements draw on this target and refuse when
    // it is null. Each return from here on has to clear it, or a later call would draw on a target
    // that may be gone.
    lastTarget_ = &target;
    // Asking for the style first also switches the level to the list's mode, so the level's
    // IsNight below agrees with the sheet. The shared pointer holds the sheet through the pass, as
    // the target is given only a raw pointer.
    const std::shared_ptr<MapStyleSheet> style = levels_->GetStyle(resolution);
    if (target.GetStyleSheet() != style.get()) target.SetStyleSheet(style.get());
    if (levels_->Count() == 0 || !style) {
        lastTarget_ = nullptr;
        return false;
    }
    MapLevel& level = levels_->FindLevel(resolution);
    const IProjection* projection = target.GetProjection();
    const ScreenRect* view = target.GetViewRect();
    target.SetDayMode(!level.IsNight());
    // The iso layers come before the background is cleared, because a non-zero answer from them
    // turns the pending background off.
    if (projection != nullptr && view != nullptr && target.GetDrawingContext() != nullptr &&
        isoLayers_.Draw(*target.GetDrawingContext(), *view, resolution, *projection, level.IsNight()) != 0)
        target.SetBackgroundPending(false);
    target.ClearBackground();
    GeoRectMicro geo;
    if (projection != nullptr && view != nullptr) geo = SampleGeoRect(*projection, DrawnArea(*view, *projection));
    const MapDatabasePtr& db = level.Database();
    // The draw list's source of the last frame serves while the level stays.
    if (db && db->IsOpen() && drawList_.Database().Get() == db.Get() && drawList_.DataAccess())
        target.SetNameSource(drawList_.DataAccess());
    else
        target.SetNameSource(NameSourceOf(db));
    const uint32_t begin = f.OnBeginDraw(target, filter);
    // A filter that wants nothing drawn ends the pass as a success, without elements, sky, labels
    // or OnEndDraw.
    if ((begin & DrawFilter::kDrawNothing) != 0) {
        lastTarget_ = nullptr;
        return true;
    }
    // Our databases have no element-class flag, so arrows follow the style alone.
    style->SetArrowsEnabled(false);
    const VisibilityTable& visibility = style->GetVisibilityTable();
    // The limit must be strictly above the resolution: at a limit of 500 and a resolution of 500
    // no type can be visible, so the query is spared. This also covers a missing projection, for
    // which no rectangle was worked out.
    if (!(visibility.maxDisplayLimit > resolution) || projection == nullptr) {
        drawList_.Clear();
    } else {
        drawList_.SetLevels(levels_.get());
        drawList_.Update(ElementDrawList::Query{geo, projection, &visibility, resolution});
    }
    // Update may have moved the list to another level's database, so the name source set before it
    // is renewed.
    target.SetNameSource(drawList_.DataAccess());
    // False here means the filter cancelled: icons, labels, landmarks and OnEndDraw are all left
    // out.
    if (!DrawClasses(target, level, resolution, f, begin)) {
        lastTarget_ = nullptr;
        return false;
    }
    // Icons put off while the classes were drawn go on after the last class, so that no line or
    // area covers them.
    style->DrawDeferredIcons(target);
    target.SetSkyPanorama(GetSkyBitmap(!level.IsNight()));
    target.DrawSky();
    if ((begin & DrawFilter::kAnnounceClasses) != 0) (void)f.OnBeginClass(target, DrawFilter::kEndKey, nullptr);
    target.FlushLabels();
    (void)landmarks_.Draw3D(target.GetDrawingContext());
    (void)landmarks_.DrawIcons(target.GetDrawingContext());
    if ((begin & DrawFilter::kWantEndDraw) != 0) f.OnEndDraw(target);
    lastTarget_ = nullptr;
    return true;
}

// Draws class by class in the order of the draw list, each in two passes: all shapes first, then
// again those that asked for it. Drawing the second pass only after the whole class lets the upper
// strokes of crossing lines run over the lower strokes of their neighbours.
bool RenderMapImpl::DrawClasses(IMapLayer& target, MapLevel& level, float resolution, DrawFilter& filter,
                                uint32_t beginAnswer) {
    const bool announce = (beginAnswer & DrawFilter::kAnnounceClasses) != 0;
    const bool checkCancel = !(target.GetDrawOptions() && target.GetDrawOptions()->drawComplete);
    const bool labelPass = target.GetDrawOptions() && target.GetDrawOptions()->labelPass;
    const IProjection* projection = target.GetProjection();
    MapStyleSheet* sheet = target.GetStyleSheet();
    bool middleAnnounced = false;
    // Tells the filter once per pass that the plain classes are done: before the first class above
    // 6, or after the loop when there is none. A class whose own key equals the middle key counts
    // as this announcement.
    auto announceMiddle = [&] {
        uint32_t value = 0;
        if ((filter.OnBeginClass(target, DrawFilter::kMiddleKey, &value) & DrawFilter::kWantEndClass) != 0)
            filter.OnEndClass(target, DrawFilter::kMiddleKey);
        middleAnnounced = true;
    };
    ElementResultSet* results = drawList_.Results();
    // The shapes of the second pass, kept from frame to frame (taken out of the member, so
    // that a call within a call gets a list of its own); the first `count` are this class's.
    struct Again {
        std::vector<std::unique_ptr<OwnedMapShape>>& kept;
        std::vector<std::unique_ptr<OwnedMapShape>> shapes;
        size_t count = 0;
        explicit Again(std::vector<std::unique_ptr<OwnedMapShape>>& k) : kept(k), shapes(std::move(k)) {}
        ~Again() { kept = std::move(shapes); }
        void Add(const ElementShape& shape) {
            // Overwrites a shape left from an earlier class or frame before making a new one, so
            // the list grows only to the largest second pass met.
            if (count < shapes.size())
                shapes[count]->Assign(shape);
            else
                shapes.push_back(std::make_unique<OwnedMapShape>(shape));
            ++count;
        }
    } again(againShapes_);
    for (const auto& [drawClass, indices] : drawList_.Classes()) {
        if (indices.empty() || results == nullptr || projection == nullptr) continue;
        const uint8_t* firstRecord = results->GetElementType(indices.front());
        const int shapeClass = firstRecord != nullptr ? ElementType::FromBytes(firstRecord).GetShapeClass() : 1;
        const uint32_t key = ClassKey(drawClass, shapeClass);
        // Without announcements the answer stays 0, and the filter is then asked about no element
        // and told of no class end.
        uint32_t answer = 0;
        uint32_t wanted = 0;
        if (announce) {
            if (drawClass > kLastPlainClass && !middleAnnounced) announceMiddle();
            answer = filter.OnBeginClass(target, key, &wanted);
            if (key == DrawFilter::kMiddleKey) middleAnnounced = true;
            // A skipped class gets no OnEndClass either.
            if ((answer & DrawFilter::kSkipClass) != 0) continue;
        }
        if (drawClass == kSkyClass) {
            target.SetSkyPanorama(GetSkyBitmap(!level.IsNight()));
            target.DrawSky();
        }
        if (sheet != nullptr) sheet->ResetPenCache();
        // Only the count goes back; the shapes stay for reuse.
        again.count = 0;
        for (const int32_t index : indices) {
            const ElementShape* shape = drawList_.Deliver(index, *projection);
            if (shape == nullptr) continue;
            const ElementType type = shape->GetElementType();
            const uint32_t code = type.flags;
            if ((answer & DrawFilter::kAskElementType) != 0 &&
                (filter.OnElementType(target, type.typeCode) & DrawFilter::kSkipElement) != 0)
                continue;
            // Through wanted the filter can limit the question to elements of one code; 0 asks
            // about all. The full element is fetched from the database only when it is asked for.
            if ((answer & DrawFilter::kAskElement) != 0 && (wanted == 0 || wanted == code)) {
                const IMapElementPtr element = drawList_.Database()->GetElement(shape->GetId());
                if ((filter.OnElement(target, element) & DrawFilter::kSkipElement) != 0) continue;
            }
            const uint32_t labelClass = labelPass ? LabelClass(type, code, resolution, target) : 0;
            const MapShapeView view(shape);
            if (DispatchElement(view, target, 0, labelClass) == 1) again.Add(*shape);
            // Leaving here skips OnEndClass for the open class, while the destructor of again
            // still hands the kept shapes back.
            if (checkCancel && filter.IsCancelled()) return false;
        }
        // The polyline still pending from the first pass must be out before the second pass
        // begins, and pens cached for one pass must not serve the other.
        target.DrawPendingPolyline(0, true);
        if (sheet != nullptr) sheet->ResetPenCache();
        for (size_t i = 0; i < again.count; ++i) {
            (void)DispatchElement(*again.shapes[i], target, 1, 0);
            if (checkCancel && filter.IsCancelled()) return false;
        }
        target.DrawPendingPolyline(1, true);
        if ((answer & DrawFilter::kWantEndClass) != 0) filter.OnEndClass(target, key);
    }
    if (announce && !middleAnnounced) announceMiddle();
    return true;
}

// Draws a free shape during a running pass by giving it a made-up polyline record and sending it
// through the normal dispatch. The type code is stored low byte first: 0x1234 becomes 0x34 in byte
// 8 and 0x12 in byte 9. False means only that no pass is running.
bool RenderMapImpl::DrawShape(const std::vector<GeoPointMicro>& points, uint16_t typeCode) {
    SharedLockScope guard(lock_);
    if (lastTarget_ == nullptr) return false;
    constexpr uint8_t kShapeClass = 6;
    uint8_t record[ElementType::kSize] = {};
    record[8] = static_cast<uint8_t>(typeCode);
    record[9] = static_cast<uint8_t>(typeCode >> 8);
    record[10] = kShapeClass;
    record[11] = 'p';
    ElementShape shape;
    std::vector<GeoPointMicro> copy = points;
    shape.Adopt(record, std::move(copy), -1, GeoRectMicro{});
    const MapShapeView view(&shape);
    const int answer = DispatchElement(view, *lastTarget_, 0, 0);
    MapStyleSheet* sheet = lastTarget_->GetStyleSheet();
    if (answer == 1) {
        lastTarget_->DrawPendingPolyline(0, false);
        if (sheet != nullptr) sheet->ResetPenCache();
        lastTarget_->DrawPendingPolyline(1, true);
    } else {
        lastTarget_->DrawPendingPolyline(0, true);
    }
    if (sheet != nullptr) sheet->ResetPenCache();
    return answer == 0 || answer == 1;
}

bool RenderMapImpl::DrawElements(const int32_t* ids, int count, uint32_t width, uint32_t colour) {
    SharedLockScope guard(lock_);
    if (lastTarget_ == nullptr || ids == nullptr || count <= 0) return false;
    MapStyleSheet* sheet = lastTarget_->GetStyleSheet();
    // The ids are looked up in level 0, whichever level is being drawn.
    const MapDatabasePtr& db = levels_->Level(0).Database();
    if (sheet == nullptr || !db || !db->IsOpen()) return false;
    bool drawn = false;
    for (int i = 0; i < count; ++i) {
        const IMapShapePtr element = db->GetShape(ids[i]);
        if (!element || element->GetAttributes() == nullptr || element->GetPointCount() == 0) continue;
        const uint8_t* attributes = element->GetAttributes();
        if (attributes[11] == ElementType::kPointLetter) {
            // The call stands before the or, so that a marker already drawn does not stop the
            // later ones from being drawn.
            drawn = sheet->DrawCircleMarker(*lastTarget_, *element->GetPoint(0), static_cast<int32_t>(width), colour) ||
                    drawn;
            continue;
        }
        // The highlight moves the element to a class of its own: draw a copy under it.
        uint8_t record[ElementType::kSize];
        std::copy(attributes, attributes + ElementType::kSize, record);
        uint16_t typeCode = element->GetTypeCode();
        if (!sheet->AddHighlightStyle(typeCode, static_cast<char>(record[11]), colour,
                                      static_cast<int16_t>(width & 0xFFFF)))
            continue;
        // AddHighlightStyle may have changed the type code, so the copied record has to carry the
        // new one for dispatch to find the highlight style.
        record[8] = static_cast<uint8_t>(typeCode);
        record[9] = static_cast<uint8_t>(typeCode >> 8);
        std::vector<GeoPointMicro> points;
        for (int p = 0; p < element->GetPointCount(); ++p) points.push_back(*element->GetPoint(p));
        ElementShape copy;
        copy.Adopt(record, std::move(points), element->GetId(), *element->GetBoundingBox());
        const MapShapeView view(&copy);
        if (DispatchElement(view, *lastTarget_, 1, 0) == 0) drawn = true;
        lastTarget_->DrawPendingPolyline(1, true);
    }
    sheet->ResetPenCache();
    return drawn;
}
