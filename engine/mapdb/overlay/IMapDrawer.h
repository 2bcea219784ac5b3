#pragma once
// The renderer's map drawer, in the order its operations are called through: the object
// the navigation core hands to the onboard server, which opens maps through it and takes
// their map database from it. Declared here so that wrappers below the renderer can stand
// in front of it; the renderer registers its creator with SetMapDrawerFactory.
#include <cstdint>
#include <vector>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/database/IRetrievalEngine.h"
#include "engine/mapdb/overlay/Forward.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/pointers/RefCntPtr.h"

class IErrorInfo;
class MapDatabase;

namespace MapDrawer {

// What a drawing target keeps of drawn maps; emptied when the maps drawn change.
class IDrawCache {
public:
    virtual ~IDrawCache() = default;
    virtual void Empty() = 0;
};
using IDrawCachePtr = quor::RefCntPtr<IDrawCache>;

// Where a drawing pass goes; also the source whose items a visitor sees.
class IDrawTarget {
public:
    virtual ~IDrawTarget() = default;
    virtual IDrawCachePtr GetCache() = 0;
    // Starts the source over so that another map can be drawn into it.
    virtual void Reset(int32_t how) = 0;
};

// Receives the items of a drawing pass.
class IDrawVisitor {
public:
    // Item code that ends a map's traversal.
    static constexpr int32_t kEndOfMap = 255;

    virtual ~IDrawVisitor() = default;
    // The mask of calls the visitor wants (4: OnItem).
    virtual uint32_t Begin(int32_t value) = 0;
    virtual int32_t OnItem(IDrawTarget* source, int32_t code, int32_t value) = 0;
    virtual int32_t OnCode(int32_t value, int32_t code) = 0;
    // An element of a class that asked for its elements; bit 1 skips it.
    virtual int32_t OnElement(IDrawTarget* source, const IMapElementPtr& element) = 0;
    // The end of a class and of the pass. Both hand out the visitor that goes on; callers
    // that have nothing to go on with ignore it.
    virtual IDrawVisitor* OnEndClass(IDrawTarget* source, int32_t code) = 0;
    virtual IDrawVisitor* OnEndDraw(IDrawTarget* source) = 0;
    // Asked after each drawn element: true stops the pass.
    virtual bool IsCancelled() = 0;
};

class IMapDrawer {
public:
    virtual ~IMapDrawer() = default;
    virtual const wchar_t* GetVersion() const = 0;
    virtual const IErrorInfo* GetErrorInfo() const = 0;
    [[nodiscard]] virtual bool Open(const wchar_t* path, int32_t mode) = 0;
    virtual bool IsOpen() = 0;
    virtual void Close() = 0;
    [[nodiscard]] virtual bool LoadLandmarks(const wchar_t* mapPath) = 0;
    virtual bool HasLandmarks() = 0;
    virtual void ClearLandmarks() = 0;
    [[nodiscard]] virtual bool Draw(IDrawTarget* target, int32_t resolution, IDrawVisitor* visitor) = 0;
    virtual IMapElementPtr FindNearestElement(const GeoRect& rect, int32_t resolution, int32_t maxType) = 0;
    // The map database of the level for the resolution; null while closed.
    virtual MapDatabase* GetLevelDatabase(int32_t resolution, int32_t* levelResolution) = 0;
    virtual const wchar_t* GetLevelStylePath(int32_t resolution, bool night) = 0;
    [[nodiscard]] virtual bool SetNightMode(int32_t resolution, bool night) = 0;
    [[nodiscard]] virtual bool ApplyStyleSet(const wchar_t* archivePath) = 0;
    [[nodiscard]] virtual bool DrawShape(const std::vector<GeoPoint>& points, int32_t typeCode) = 0;
    [[nodiscard]] virtual bool DrawElements(const int32_t* ids, int32_t count, int32_t width, uint32_t colour) = 0;
    // The engine that opens the drawer's maps, for the onboard server; empty when the
    // drawer has none.
    virtual RetrievalEnginePtr GetRetrievalEngine() { return RetrievalEnginePtr(); }
};
using IMapDrawerPtr = quor::RefCntPtr<IMapDrawer>;

using MapDrawerFactory = IMapDrawerPtr (*)(const FileCachePtr& cache);

// Installs the creator of map drawers (null removes it).
void SetMapDrawerFactory(MapDrawerFactory factory);
// A new drawer over the cache; null without a registered creator.
IMapDrawerPtr CreateMapDrawer(const FileCachePtr& cache);

}  // namespace MapDrawer
