#pragma once
// The renderer's view of one opened map, as the map drawer forwards to it.
#include <cstdint>
#include <vector>

#include "engine/mapdb/database/Forward.h"
#include "engine/mapdb/overlay/Forward.h"
#include "foundation/geo/GeoPointMicro.h"
#include "foundation/geo/GeoRect.h"

class DrawFilter;
class IErrorInfo;
class IMapLayer;

class IRenderMap {
public:
    virtual ~IRenderMap() = default;
    virtual const wchar_t* GetVersion() const = 0;
    virtual const IErrorInfo* GetErrorInfo() const = 0;
    // path: a level file, or a ".map"/".ovm" archive that holds one; profile selects its
    // section.
    [[nodiscard]] virtual bool Open(const wchar_t* path, int profile) = 0;
    virtual bool IsOpen() = 0;
    virtual void Close() = 0;
    [[nodiscard]] virtual bool LoadLandmarks(const wchar_t* mapPath) = 0;
    virtual bool HasLandmarks() = 0;
    virtual void ClearLandmarks() = 0;
    // One frame into the target; a null filter answers 0 everywhere.
    virtual bool Draw(IMapLayer& target, float resolution, DrawFilter* filter) = 0;
    virtual IMapElementPtr FindNearestElement(const GeoRect& rect, float resolution, uint32_t maxType) = 0;
    // The database of the level serving the resolution; null without levels.
    virtual MapDatabasePtr GetLevelDatabase(float resolution, float* levelResolution) = 0;
    // Null while the map is closed; valid until the next style change.
    virtual const wchar_t* GetLevelStylePath(float resolution, bool night) = 0;
    [[nodiscard]] virtual bool SetNightMode(float resolution, bool night) = 0;
    // Null puts the level file's styles back.
    [[nodiscard]] virtual bool ApplyStyleSet(const wchar_t* archivePath) = 0;
    // Only from the filter's callbacks of a running pass.
    virtual bool DrawShape(const std::vector<GeoPointMicro>& points, uint16_t typeCode) = 0;
    virtual bool DrawElements(const int32_t* ids, int count, uint32_t width, uint32_t colour) = 0;
};
