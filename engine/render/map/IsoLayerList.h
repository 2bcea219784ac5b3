#pragma once
// The iso layers of a map in level-file order, each with the resolution from which on it
// serves; a frame paints the last one whose resolution lies below the drawing resolution.
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/Forward.h"
#include "foundation/geo/ScreenRect.h"

class ICanvas;
class IProjection;
class IsoLayer;

class IsoLayerList {
public:
    explicit IsoLayerList(const FileCachePtr& cache);
    ~IsoLayerList();
    IsoLayerList(const IsoLayerList&) = delete;
    IsoLayerList& operator=(const IsoLayerList&) = delete;

    [[nodiscard]] bool Add(const std::wstring& file, float resolution, bool fromArchive);
    // The 1-based position of the painted layer; 0 when none fits.
    int Draw(ICanvas& canvas, const ScreenRect& view, float resolution, const IProjection& projection, bool night);
    void Erase();
    size_t Count() const { return entries_.size(); }
    const IsoLayer& Layer(size_t i) const { return *entries_[i].layer; }

private:
    struct Entry {
        float resolution = 0.0f;
        std::unique_ptr<IsoLayer> layer;
    };
    std::vector<Entry> entries_;
    FileCachePtr cache_;
};
