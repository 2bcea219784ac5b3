#pragma once
// One iso background layer: nested filled polygons in tiles of a data file, read page by
// page through the map's file cache, with day and night colour tables ("Colors.ini"
// beside the file may replace them).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mapdb/Forward.h"
#include "foundation/geo/GeoPointMicro.h"
#include "foundation/geo/GeoRectMicro.h"
#include "foundation/geo/ScreenRect.h"

class BlockCachedFile;
class ICanvas;
class IProjection;

class IsoLayer {
public:
    static constexpr uint32_t kMagic = 0x22112000;
    static constexpr uint32_t kPageSize = 8192;
    static constexpr uint32_t kUnitSize = 8;
    static constexpr uint32_t kHeaderWords = kPageSize / 4;
    // Deeper node trees are refused rather than followed.
    static constexpr uint32_t kMaxDepth = 64;

    explicit IsoLayer(const FileCachePtr& cache);
    ~IsoLayer();
    IsoLayer(const IsoLayer&) = delete;
    IsoLayer& operator=(const IsoLayer&) = delete;

    // False for a file that cannot be read or whose header does not hold together.
    [[nodiscard]] bool Open(const std::wstring& file, bool fromArchive);
    void Paint(ICanvas& canvas, const ScreenRect& view, const IProjection& projection, bool night);

    const std::vector<uint32_t>& DayColours() const { return dayColours_; }
    const std::vector<uint32_t>& NightColours() const { return nightColours_; }

private:
    bool ReadHeader();
    void ReadColourFile(const std::wstring& file);
    // Reads one 8-byte unit; false past the end of the file. `page` is kept while the next
    // units stay on it.
    bool ReadUnit(uint32_t unit, uint8_t out[kUnitSize], FsrPagePtr& page);
    // False ends the tile (bad data or an abort request).
    bool DrawNode(ICanvas& canvas, uint32_t& unit, uint32_t depth);
    void Release();

    FileCachePtr cache_;
    CachedFilePtr file_;
    BlockCachedFile* blocks_ = nullptr;
    uint64_t size_ = 0;
    GeoRectMicro bounds_;
    int32_t tileWidth_ = 0;
    int32_t tileHeight_ = 0;
    std::vector<uint32_t> dayColours_;
    std::vector<uint32_t> nightColours_;
    std::vector<GeoPointMicro> points_;
    std::vector<uint32_t> tiles_;
    const std::vector<uint32_t>* active_ = &dayColours_;
};

// Whether the user asked to stop a long painting: every tenth call peeks the thread's
// queue for a tap or a navigation key.
bool IsDrawAbortRequested();
