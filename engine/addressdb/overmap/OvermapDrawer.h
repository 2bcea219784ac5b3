#pragma once
// The map drawer that lays up to 16 overmaps over the main map. It stands in front of the
// renderer's drawer, forwards most operations to it and merges the overmaps into element
// lookups, iterators and type-code sets; the main map database reaches it as its overlay.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/addressdb/Forward.h"
#include "engine/addressdb/overmap/OvermapRegistry.h"
#include "engine/mapdb/functionality/MapAddressDatabase.h"
#include "engine/mapdb/overlay/IMapDrawer.h"
#include "engine/mapdb/overlay/IMapOverlay.h"
#include "engine/mapdb/overlay/MapDataComponentBase.h"

class OvermapDrawer;
using OvermapDrawerPtr = quor::RefCntPtr<OvermapDrawer>;

class OvermapDrawer : public MapDrawer::IMapDrawer,
                      public MapDataComponentBase,
                      public IMapOverlay,
                      public MapAddressDatabase {
public:
    static constexpr const wchar_t* kVersion = L"6.3.1";

    // Null when no inner drawer can be made over the cache.
    static OvermapDrawerPtr Create(const FileCachePtr& cache);
    // In front of the given drawer, counted as a map drawer; null for a null one.
    static MapDrawer::IMapDrawerPtr CreateOver(MapDrawer::IMapDrawerPtr inner);
    ~OvermapDrawer() override;
    OvermapDrawer(const OvermapDrawer&) = delete;
    OvermapDrawer& operator=(const OvermapDrawer&) = delete;

    // The map drawer.
    const wchar_t* GetVersion() const override { return kVersion; }
    const IErrorInfo* GetErrorInfo() const override;
    [[nodiscard]] bool Open(const wchar_t* path, int32_t mode) override;
    bool IsOpen() override { return inner_->IsOpen(); }
    void Close() override;
    [[nodiscard]] bool LoadLandmarks(const wchar_t* mapPath) override { return inner_->LoadLandmarks(mapPath); }
    bool HasLandmarks() override { return inner_->HasLandmarks(); }
    void ClearLandmarks() override { inner_->ClearLandmarks(); }
    [[nodiscard]] bool Draw(MapDrawer::IDrawTarget* target, int32_t resolution,
                            MapDrawer::IDrawVisitor* visitor) override;
    IMapElementPtr FindNearestElement(const GeoRect& rect, int32_t resolution, int32_t maxType) override;
    MapDatabase* GetLevelDatabase(int32_t resolution, int32_t* levelResolution) override {
        return inner_->GetLevelDatabase(resolution, levelResolution);
    }
    const wchar_t* GetLevelStylePath(int32_t resolution, bool night) override {
        return inner_->GetLevelStylePath(resolution, night);
    }
    [[nodiscard]] bool SetNightMode(int32_t resolution, bool night) override;
    [[nodiscard]] bool ApplyStyleSet(const wchar_t* archivePath) override {
        return inner_->ApplyStyleSet(archivePath);
    }
    [[nodiscard]] bool DrawShape(const std::vector<GeoPoint>& points, int32_t typeCode) override {
        return inner_->DrawShape(points, typeCode);
    }
    [[nodiscard]] bool DrawElements(const int32_t* ids, int32_t count, int32_t width, uint32_t colour) override;
    RetrievalEnginePtr GetRetrievalEngine() override { return inner_->GetRetrievalEngine(); }

    // Managing the overmaps.
    // The overmap's index (also when registered already), or -1.
    int AddOvermap(const wchar_t* path) override;
    bool RemoveOvermap(int index);
    bool RemoveOvermapByPath(const wchar_t* path);
    void RemoveAllOvermaps() override;
    const wchar_t* GetInnerVersion() const { return inner_->GetVersion(); }
    // The drawer this one stands in front of.
    MapDrawer::IMapDrawer* GetInner() const { return inner_.Get(); }

    // Merging overmap results.
    bool HasOvermaps() const { return !registry_.IsEmpty(); }
    static bool IsOvermapId(int32_t id);
    IMapElementPtr WrapElement(const IMapElementPtr& element, int index);
    IMapElementPtr GetElement(int32_t id) override;
    IElementIteratorPtr MergeElementCursors(const IElementIteratorPtr& cursor, const GeoRect& rect, int32_t code,
                                            int32_t codeTo);
    IShapeIteratorPtr MergeIdCursors(const IShapeIteratorPtr& cursor, const GeoRect& rect, int32_t code,
                                     int32_t codeTo);
    IMapElementPtr GetOvermapElementById(int32_t id);
    IMapElementPtr GetOvermapElement(int32_t id);
    // The overmap element as a street; null as for GetOvermapElementById.
    StreetPtr GetOvermapStreet(int32_t id);
    bool CollectOvermapCodes(IntKeyMap& set, AreaId area);
    bool CollectOvermapKeys(IntKeyMap& set, const GeoRect& rect);
    bool CollectOvermapCodesInRect(IntKeyMap& set, const GeoRect& rect, const wchar_t* postalCode);

    // Main-map lookups at the element found at a point.
    int32_t GetMainAreaAt(const GeoPoint& p);
    bool GetMainPostalCodeAt(const GeoPoint& p, std::wstring& out);
    std::vector<int32_t> GetMainList(int32_t area, int level);
    // The element's country code and its area's state number; 0 without an element.
    uint16_t GetMainValueAt(const GeoPoint& p);
    uint16_t GetMainAreaValueAt(const GeoPoint& p);

    // The overlay seen by the map database.
    bool IsActive() const override { return HasOvermaps(); }
    bool OwnsElement(int32_t elementId) const override { return IsOvermapId(elementId); }
    IElementIteratorPtr WrapElements(const IElementIteratorPtr& base, const GeoRect& rect, int32_t codeFrom,
                                     int32_t codeTo) override {
        return MergeElementCursors(base, rect, codeFrom, codeTo);
    }
    IShapeIteratorPtr WrapShapes(const IShapeIteratorPtr& base, const GeoRect& rect, int32_t codeFrom,
                                 int32_t codeTo) override {
        return MergeIdCursors(base, rect, codeFrom, codeTo);
    }
    void AddTypeCodes(IntKeyMap& set, AreaId area) override { static_cast<void>(CollectOvermapCodes(set, area)); }
    void AddTypeCodesInRect(IntKeyMap& set, const GeoRect& rect) override {
        static_cast<void>(CollectOvermapKeys(set, rect));
    }
    void AddTypeCodesByPostalCode(IntKeyMap& set, const GeoRect& rect, const wchar_t* postalCode) override {
        static_cast<void>(CollectOvermapCodesInRect(set, rect, postalCode));
    }

    // The address database side used by the map functionality.
    bool IsMapOpen() override { return IsOpen(); }
    void CloseMap() override { Close(); }
    void RemoveOvermap(const wchar_t* path) override { static_cast<void>(RemoveOvermapByPath(path)); }

    MapDatabase* GetMainEngine() const { return main_; }
    OvermapRegistry& GetRegistry() { return registry_; }

private:
    explicit OvermapDrawer(MapDrawer::IMapDrawerPtr inner);
    void EmptyTargetCache();
    // The main map's element at p; 0 when there is none or no map is open.
    int MainElementAt(const GeoPoint& p);
    // Adds the tagged type codes of the overmap's elements in rect that accept takes;
    // typedOnly leaves out elements without a searchable type.
    template <class Accept>
    void CollectQualifying(MapDatabase& db, const GeoRect& rect, int index, bool typedOnly, IntKeyMap& set,
                           Accept accept);

    OvermapRegistry registry_;
    MapDrawer::IMapDrawerPtr inner_;
    MapDatabase* main_ = nullptr;
    MapDrawer::IDrawCachePtr targetCache_;
    int32_t mode_ = 0;
};
