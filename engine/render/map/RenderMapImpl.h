#pragma once
// One opened map as the renderer sees it: levels of detail with their databases and
// styles, the iso background layers, the sky bitmaps and the landmarks. Guarded by a
// reader/writer lock: exclusive for opening, closing, landmark and style changes, shared
// for drawing and queries.
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/database/OwnedMapShape.h"
#include "engine/mapdb/overlay/MapDataComponentBase.h"
#include "engine/render/map/ElementDrawList.h"
#include "engine/render/map/IRenderMap.h"
#include "engine/render/map/IsoLayerList.h"
#include "engine/render/map/LandmarkList.h"
#include "foundation/gfx/Forward.h"
#include "foundation/threads/ReadWriteLock.h"

class MapLevel;
class MapLevelList;
class SfsArchiveMount;
class IMapShape;

class RenderMapImpl final : public MapDataComponentBase, public IRenderMap {
public:
    static constexpr const wchar_t* kVersion = L"6.1.2";

    explicit RenderMapImpl(uint32_t cacheKilobytes);
    explicit RenderMapImpl(const FileCachePtr& cache);
    ~RenderMapImpl() override;

    const wchar_t* GetVersion() const override { return kVersion; }
    const IErrorInfo* GetErrorInfo() const override;
    bool Open(const wchar_t* path, int profile) override;
    bool IsOpen() override;
    void Close() override;
    bool LoadLandmarks(const wchar_t* mapPath) override;
    bool HasLandmarks() override;
    void ClearLandmarks() override;
    bool Draw(IMapLayer& target, float resolution, DrawFilter* filter) override;
    IMapElementPtr FindNearestElement(const GeoRect& rect, float resolution, uint32_t maxType) override;
    MapDatabasePtr GetLevelDatabase(float resolution, float* levelResolution) override;
    const wchar_t* GetLevelStylePath(float resolution, bool night) override;
    bool SetNightMode(float resolution, bool night) override;
    bool ApplyStyleSet(const wchar_t* archivePath) override;
    bool DrawShape(const std::vector<GeoPointMicro>& points, uint16_t typeCode) override;
    bool DrawElements(const int32_t* ids, int count, uint32_t width, uint32_t colour) override;

    IBitmapContextFPtr GetSkyBitmap(bool day);
    size_t LevelCount() const;
    const IsoLayerList& IsoLayers() const { return isoLayers_; }

private:
    bool OpenLocked(const wchar_t* path, int profile);
    void CloseLocked();
    bool ApplyStyleSetLocked(const std::wstring& archivePath);
    bool RestoreStyles();
    // The pass between OnBeginDraw and OnEndDraw; false when cancelled.
    bool DrawClasses(IMapLayer& target, MapLevel& level, float resolution, DrawFilter& filter,
                     uint32_t beginAnswer);
    // 0 drawn, 1 asks for the second pass.
    static int DispatchElement(const IMapShape& element, IMapLayer& target, uint32_t pass, uint32_t labelClass);
    uint32_t LabelClass(const ElementType& type, uint32_t code, float resolution, IMapLayer& target);

    std::unique_ptr<MapLevelList> levels_;
    LandmarkList landmarks_;
    IMapLayer* lastTarget_ = nullptr;
    ElementDrawList drawList_;
    // Shapes drawn again in a class's second pass, their storage kept from frame to frame.
    std::vector<std::unique_ptr<OwnedMapShape>> againShapes_;
    quor::RefCntPtr<SfsArchiveMount> archive_;
    IsoLayerList isoLayers_;
    IBitmapContextFPtr skyBitmap_;
    int skyIsDay_ = -1;
    std::wstring daySkyPath_;
    std::wstring nightSkyPath_;
    ReadWriteLock lock_;
};
