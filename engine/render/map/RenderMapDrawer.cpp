/*
 * Joins one render map and one map database behind the drawer interface. The drawer and its engine
 * share the render map, and opening or closing goes through the engine so that both halves change
 * together. Drawing and lookups go straight to the render map once integer arguments have been
 * checked and converted; a visitor is wrapped as a filter for the length of one Draw call.
 */
#include "engine/render/map/RenderMapDrawer.h"

#include <memory>
#include <new>
#include <utility>

#include "engine/mapdb/database/IRetrievalEngine.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/render/map/DrawFilter.h"
#include "engine/render/map/IMapLayer.h"
#include "foundation/geo/GeoPointMicro.h"

namespace {

// A drawer's visitor seen as the render map's filter: it is shown every element and the
// end of every class and of the pass.
class VisitorFilter final : public DrawFilter {
public:
    VisitorFilter(MapDrawer::IDrawTarget* target, MapDrawer::IDrawVisitor& visitor)
        : target_(target), visitor_(visitor) {}

    uint32_t OnBeginDraw(IMapLayer&, DrawFilter*) override { return kWantEndDraw; }
    uint32_t OnBeginClass(IMapLayer&, uint32_t, uint32_t*) override { return kWantEndClass | kAskElement; }
    uint32_t OnElement(IMapLayer&, const IMapElementPtr& element) override {
        // Only the lowest bit of the visitor's answer counts: 1 or 3 skips the element, 0 or 2
        // draws it.
        return (visitor_.OnElement(target_, element) & 1) != 0 ? kSkipElement : 0;
    }
    void OnEndClass(IMapLayer&, uint32_t classKey) override {
        (void)visitor_.OnEndClass(target_, static_cast<int32_t>(classKey));
    }
    void OnEndDraw(IMapLayer&) override { (void)visitor_.OnEndDraw(target_); }
    bool IsCancelled() override { return visitor_.IsCancelled(); }

private:
    MapDrawer::IDrawTarget* target_;
    MapDrawer::IDrawVisitor& visitor_;
};

// The drawer's retrieval engine: its database and the render map, opened and closed together.
class DrawerEngine final : public RetrievalEngine::IRetrievalEngine {
public:
    DrawerEngine(std::shared_ptr<RenderMapImpl> map, MapDatabasePtr database)
        : map_(std::move(map)), database_(std::move(database)) {}

    bool OpenMap(const wchar_t* mapPath, int32_t value) override {
        // The render map opens first; if it fails, the database is not touched.
        if (!map_->Open(mapPath, value)) return false;
        if (database_->Open(mapPath, value)) return true;
        // The map cannot be served half: without the database nothing is routed or found.
        map_->Close();
        return false;
    }
    bool IsMapOpen() override { return database_->IsOpen() && map_->IsOpen(); }
    // The render map first: its files would keep the archive the database unmounts in use.
    void CloseMap() override {
        map_->Close();
        database_->Close();
    }
    MapDatabasePtr GetMapDatabase() override { return database_; }

private:
    std::shared_ptr<RenderMapImpl> map_;
    MapDatabasePtr database_;
};

// Gives an empty pointer when the map is missing or an allocation fails; CreateRenderMapDrawer
// then gives up the drawer.
RetrievalEnginePtr MakeEngine(const std::shared_ptr<RenderMapImpl>& map, const FileCachePtr& cache) {
    MapDatabasePtr database(new (std::nothrow) MapDatabase(cache));
    if (!map || !database) return RetrievalEnginePtr();
    const quor::RefCntPtr<DrawerEngine> engine(new (std::nothrow) DrawerEngine(map, database));
    if (!engine) return RetrievalEnginePtr();
    return quor::MakeIntfPtr<RetrievalEngine::IRetrievalEngine>(engine);
}

}  // namespace

// The engine is built from map_, so map_ has to stay declared before engine_ in the class.
RenderMapDrawer::RenderMapDrawer(const FileCachePtr& cache)
    : map_(std::make_shared<RenderMapImpl>(cache)), engine_(MakeEngine(map_, cache)) {}

// Closes explicitly because the engine may still be held elsewhere; its holder then finds a closed
// map, not one left open.
RenderMapDrawer::~RenderMapDrawer() { Close(); }

bool RenderMapDrawer::Open(const wchar_t* path, int32_t mode) { return engine_ && engine_->OpenMap(path, mode); }

bool RenderMapDrawer::IsOpen() { return engine_ && engine_->IsMapOpen(); }

void RenderMapDrawer::Close() {
    if (engine_) {
        engine_->CloseMap();
    } else {
        // Without an engine the render map has to be closed directly.
        map_->Close();
    }
}

bool RenderMapDrawer::Draw(MapDrawer::IDrawTarget* target, int32_t resolution, MapDrawer::IDrawVisitor* visitor) {
    // A null target and a target that is no map layer both come out as null here and are refused.
    auto* layer = dynamic_cast<IMapLayer*>(target);
    if (layer == nullptr) return false;
    if (visitor == nullptr) return map_->Draw(*layer, static_cast<float>(resolution), nullptr);
    VisitorFilter filter(target, *visitor);
    return map_->Draw(*layer, static_cast<float>(resolution), &filter);
}

IMapElementPtr RenderMapDrawer::FindNearestElement(const GeoRect& rect, int32_t resolution, int32_t maxType) {
    // Cast to unsigned, -1 would become 4294967295 and let every type through.
    if (maxType < 0) return nullptr;
    return map_->FindNearestElement(rect, static_cast<float>(resolution), static_cast<uint32_t>(maxType));
}

MapDatabase* RenderMapDrawer::GetLevelDatabase(int32_t resolution, int32_t* levelResolution) {
    float found = 0.0f;
    const MapDatabasePtr database = map_->GetLevelDatabase(static_cast<float>(resolution), &found);
    // The fraction is cut off, so a level of 2.5 is reported as 2.
    if (levelResolution != nullptr) *levelResolution = static_cast<int32_t>(found);
    // The level keeps its database until the map closes.
    return database.Get();
}

bool RenderMapDrawer::DrawShape(const std::vector<GeoPoint>& points, int32_t typeCode) {
    // The cast below keeps only 16 bits: 70000 would turn into type 4464, so codes out of range
    // are refused first.
    if (typeCode < 0 || typeCode > UINT16_MAX) return false;
    std::vector<GeoPointMicro> micro;
    micro.reserve(points.size());
    for (const GeoPoint& point : points) micro.push_back(GeoPointMicro::FromGeoPoint(point));
    return map_->DrawShape(micro, static_cast<uint16_t>(typeCode));
}

bool RenderMapDrawer::DrawElements(const int32_t* ids, int32_t count, int32_t width, uint32_t colour) {
    // A negative width would become a huge unsigned one.
    if (width < 0) return false;
    return map_->DrawElements(ids, count, static_cast<uint32_t>(width), colour);
}

MapDrawer::IMapDrawerPtr CreateRenderMapDrawer(const FileCachePtr& cache) {
    auto* drawer = new (std::nothrow) RenderMapDrawer(cache);
    // A drawer without an engine could not serve the database, so it is deleted and the caller
    // gets null, as when the drawer itself cannot be allocated.
    if (drawer != nullptr && !drawer->GetRetrievalEngine()) {
        delete drawer;
        return nullptr;
    }
    return MapDrawer::IMapDrawerPtr(drawer);
}

void RegisterRenderMapDrawer() { MapDrawer::SetMapDrawerFactory(&CreateRenderMapDrawer); }
