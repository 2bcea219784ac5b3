#pragma once
// The renderer's map drawer: the navigation core's drawer over one render map, which the
// map control also draws through, with the retrieval engine the onboard server and its
// services read. The engine's database is opened beside the render map's levels on the same
// map, and stays the same object for the drawer's whole life, as the services hold it from
// their creation on. The engine opens and closes the render map with its database: the
// server closing its map closes the one map.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/overlay/IMapDrawer.h"
#include "engine/render/map/IRenderMap.h"
#include "engine/render/map/RenderMapImpl.h"

class RenderMapDrawer final : public MapDrawer::IMapDrawer, public IRenderMap {
public:
    explicit RenderMapDrawer(const FileCachePtr& cache);
    ~RenderMapDrawer() override;
    RenderMapDrawer(const RenderMapDrawer&) = delete;
    RenderMapDrawer& operator=(const RenderMapDrawer&) = delete;

    // Shared by both interfaces.
    const wchar_t* GetVersion() const override { return map_->GetVersion(); }
    const IErrorInfo* GetErrorInfo() const override { return map_->GetErrorInfo(); }
    // Opens the render map and the engine's database; a failure of either leaves both closed.
    [[nodiscard]] bool Open(const wchar_t* path, int32_t mode) override;
    bool IsOpen() override;
    void Close() override;
    [[nodiscard]] bool LoadLandmarks(const wchar_t* mapPath) override { return map_->LoadLandmarks(mapPath); }
    bool HasLandmarks() override { return map_->HasLandmarks(); }
    void ClearLandmarks() override { map_->ClearLandmarks(); }
    [[nodiscard]] bool ApplyStyleSet(const wchar_t* archivePath) override { return map_->ApplyStyleSet(archivePath); }

    // The map drawer.
    // The target must be a map layer; the visitor sees the elements and the ends of classes
    // and of the pass, and may skip elements or cancel.
    [[nodiscard]] bool Draw(MapDrawer::IDrawTarget* target, int32_t resolution,
                            MapDrawer::IDrawVisitor* visitor) override;
    IMapElementPtr FindNearestElement(const GeoRect& rect, int32_t resolution, int32_t maxType) override;
    MapDatabase* GetLevelDatabase(int32_t resolution, int32_t* levelResolution) override;
    const wchar_t* GetLevelStylePath(int32_t resolution, bool night) override {
        return map_->GetLevelStylePath(static_cast<float>(resolution), night);
    }
    [[nodiscard]] bool SetNightMode(int32_t resolution, bool night) override {
        return map_->SetNightMode(static_cast<float>(resolution), night);
    }
    [[nodiscard]] bool DrawShape(const std::vector<GeoPoint>& points, int32_t typeCode) override;
    [[nodiscard]] bool DrawElements(const int32_t* ids, int32_t count, int32_t width, uint32_t colour) override;
    RetrievalEnginePtr GetRetrievalEngine() override { return engine_; }

    // The render map.
    bool Draw(IMapLayer& target, float resolution, DrawFilter* filter) override {
        return map_->Draw(target, resolution, filter);
    }
    IMapElementPtr FindNearestElement(const GeoRect& rect, float resolution, uint32_t maxType) override {
        return map_->FindNearestElement(rect, resolution, maxType);
    }
    MapDatabasePtr GetLevelDatabase(float resolution, float* levelResolution) override {
        return map_->GetLevelDatabase(resolution, levelResolution);
    }
    const wchar_t* GetLevelStylePath(float resolution, bool night) override {
        return map_->GetLevelStylePath(resolution, night);
    }
    [[nodiscard]] bool SetNightMode(float resolution, bool night) override { return map_->SetNightMode(resolution, night); }
    bool DrawShape(const std::vector<GeoPointMicro>& points, uint16_t typeCode) override {
        return map_->DrawShape(points, typeCode);
    }
    bool DrawElements(const int32_t* ids, int count, uint32_t width, uint32_t colour) override {
        return map_->DrawElements(ids, count, width, colour);
    }

private:
    // Shared with the engine, which may outlive the drawer in the server's hands.
    std::shared_ptr<RenderMapImpl> map_;
    RetrievalEnginePtr engine_;
};

// A drawer over the cache (the map drawer factory's form); null when memory is short.
MapDrawer::IMapDrawerPtr CreateRenderMapDrawer(const FileCachePtr& cache);
// Installs CreateRenderMapDrawer as the map drawer factory, for the drawers standing in front.
void RegisterRenderMapDrawer();
