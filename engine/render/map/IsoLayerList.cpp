/*
 * Keeps opened layers in the order they were added and paints at most one per call. The search
 * runs from the back, so of several layers below the drawing resolution the one added last wins.
 */
#include "engine/render/map/IsoLayerList.h"

#include "engine/render/map/IsoLayer.h"

IsoLayerList::IsoLayerList(const FileCachePtr& cache) : cache_(cache) {}

IsoLayerList::~IsoLayerList() = default;

bool IsoLayerList::Add(const std::wstring& file, float resolution, bool fromArchive) {
    auto layer = std::make_unique<IsoLayer>(cache_);
    // A layer that fails to open is dropped and the list stays unchanged.
    if (!layer->Open(file, fromArchive)) return false;
    entries_.push_back(Entry{resolution, std::move(layer)});
    return true;
}

int IsoLayerList::Draw(ICanvas& canvas, const ScreenRect& view, float resolution, const IProjection& projection,
                       bool night) {
    for (size_t i = entries_.size(); i-- > 0;) {
        // Strictly below: with layers at 10 and 50, drawing at 50 takes the first.
        if (!(entries_[i].resolution < resolution)) continue;
        entries_[i].layer->Paint(canvas, view, projection, night);
        return static_cast<int>(i + 1);
    }
    return 0;
}

void IsoLayerList::Erase() { entries_.clear(); }
