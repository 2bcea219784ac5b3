#pragma once
// The landmarks of the open map, read from "Landmarks.ini" beside the map or inside its
// archive: models built and released as they come into and leave the tilted view, and
// drawn (or their icons) while the view is at most as coarse as the file's threshold.
#include <cstddef>
#include <list>
#include <string>

#include "engine/render/landmarks/Landmark.h"
#include "foundation/sfs/SfsArchiveMount.h"

class IDrawingContext;

class LandmarkList {
public:
    static constexpr float kDefaultThreshold = 40.0f;
    // However many sections a file claims.
    static constexpr int32_t kMaxLandmarks = 1000;

    LandmarkList() = default;
    ~LandmarkList();
    LandmarkList(const LandmarkList&) = delete;
    LandmarkList& operator=(const LandmarkList&) = delete;

    // Replaces the list with the landmarks of the map at mapPath; their number (0 on
    // failure).
    size_t Load(const std::wstring& mapPath);
    void Clear();
    bool IsEmpty() const { return landmarks_.empty(); }
    size_t Count() const { return landmarks_.size(); }
    float VisibilityThreshold() const { return visibilityThreshold_; }
    const std::list<LandmarkPtr>& Landmarks() const { return landmarks_; }

    // Builds the models of the landmarks in view and releases the others; 3-D views only.
    bool Draw3D(IDrawingContext* view);
    // Draws the landmarks in view: models where built in a 3-D view, else icons.
    bool DrawIcons(IDrawingContext* view);

private:
    bool Drawable(IDrawingContext* view) const;

    std::list<LandmarkPtr> landmarks_;
    SfsArchiveMount mount_;
    float visibilityThreshold_ = kDefaultThreshold;
};
