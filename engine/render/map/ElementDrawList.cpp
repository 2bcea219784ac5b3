/*
 * Collects the indices of the elements a frame will draw and later turns each index into a shape.
 * Update picks the level for the resolution, queries its store for the rectangle and files what
 * passes the visibility and box tests by class; Deliver looks an index up in the result set of
 * that same query. Indices and result set belong together, so an index kept across a new gathering
 * is stale.
 */
#include "engine/render/map/ElementDrawList.h"

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/names/NameFile.h"
#include "engine/render/map/MapLevel.h"
#include "engine/render/map/MapLevelList.h"
#include "engine/render/map/RenderMapErrors.h"
#include "engine/render/style/VisibilityTable.h"
#include "engine/render/view/IProjection.h"

namespace {

constexpr size_t kClassRoom = 1000;

}  // namespace

ElementDrawList::ElementDrawList() = default;

ElementDrawList::~ElementDrawList() = default;

// The returned source refers to the database's names file without owning the database, so the
// caller has to keep the database as long as the source.
IMapDataAccessPtr NameSourceOf(const MapDatabasePtr& database) {
    return database && database->IsOpen() ? IMapDataAccessPtr(new NameFileAccess(database->GetNames()))
                                          : IMapDataAccessPtr();
}

// The result set and the name source both refer into the database, so the database reference goes
// last. The level list stays set, and the next Update gathers anew.
void ElementDrawList::Clear() {
    results_.reset();
    classes_.clear();
    total_ = 0;
    gathered_ = false;
    access_ = nullptr;
    database_ = nullptr;
}

void ElementDrawList::Update(const Query& query) {
    if (levels_ == nullptr) return;
    MapLevel& level = levels_->FindLevel(query.resolution);
    if (database_.Get() != level.Database().Get()) {
        // The result set is bound to the old store and has to go before the reference that may
        // keep that store alive is replaced.
        results_.reset();
        database_ = level.Database();
        access_ = NameSourceOf(database_);
        // A new level always gathers: the old indices belong to the old store.
        gathered_ = false;
    }
    if (gathered_ && query.rect == lastRect_) return;
    lastRect_ = query.rect;
    gathered_ = true;
    // A class's list keeps its storage from frame to frame; the draw skips empty ones.
    for (auto& entry : classes_) entry.second.clear();
    total_ = 0;
    if (!database_ || !database_->IsOpen() || query.visibility == nullptr) {
        results_.reset();
        return;
    }
    ElementStore& store = database_->GetElementStore();
    if (!results_ || &results_->Store() != &store) results_ = std::make_unique<ElementResultSet>(store);
    if (!store.QueryRect(query.rect, *results_)) {
        results_.reset();
        return;
    }
    const int count = results_->GetCount();
    for (int i = 0; i < count; ++i) {
        const uint8_t* record = results_->GetElementType(i);
        if (record == nullptr) {
            RecordRenderMapError(kRenderMapMissingElement, 1);
            continue;
        }
        const ElementType type = ElementType::FromBytes(record);
        // The limit must lie strictly above the resolution: a limit of 50 passes at 49 and is
        // dropped at 50.
        if (!(query.visibility->Entry(type.typeCode).displayLimit > query.resolution)) continue;
        GeoRectMicro box;
        if (!results_->GetKeptElementBox(i, type, box)) {
            RecordRenderMapError(kRenderMapMissingElement, 1);
            continue;
        }
        if (!BoxesMeet(box, query.rect)) continue;
        std::vector<int32_t>& indices = classes_[type.reserved];
        // Only a list that never held anything reserves; a cleared one still has its room.
        if (indices.capacity() == 0) indices.reserve(kClassRoom);
        indices.push_back(i);
    }
    for (const auto& entry : classes_) total_ += entry.second.size();
}

const ElementShape* ElementDrawList::Deliver(int32_t index, const IProjection& projection) {
    if (!results_) return nullptr;
    const ElementShape* shape = results_->GetElement(index);
    if (shape == nullptr) return nullptr;
    // Shape class 0 skips the test below, which is meant for lines and areas; a box that is a
    // single point would always fail it.
    if (shape->GetElementType().GetShapeClass() == 0) return shape;
    const GeoRectMicro& box = shape->GetRect();
    ScreenPoint a, b;
    (void)projection.ProjectSegment(GeoPointMicro{box.x0, box.y0}, GeoPointMicro{box.x1, box.y1}, a, b, false);
    return a == b ? nullptr : shape;
}
