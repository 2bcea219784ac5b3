#pragma once
// One landmark of the map: its icon for every view, and its 3-D model, built for the
// current scale while it is in view of the tilted map.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/geo/GeoPointMicro.h"
#include "foundation/gfx/Forward.h"
#include "foundation/pointers/RefCntPtr.h"

class IDrawingContext;
class LandmarkObject;

class Landmark {
public:
    // fromArchive: the landmark list came from an archive, so its files may lie in one too.
    explicit Landmark(bool fromArchive);
    ~Landmark();
    Landmark(const Landmark&) = delete;
    Landmark& operator=(const Landmark&) = delete;

    GeoPointMicro position{0, 0};
    std::wstring objectFile;
    std::wstring iconFile;
    std::wstring country;
    std::wstring city;
    std::wstring originalName;

    // Once, after the record is filled in. False without an icon.
    [[nodiscard]] bool LoadIcon();
    // Builds the model for the context's scale unless one is built for it already.
    [[nodiscard]] bool LoadObject(IDrawingContext& context, int32_t mode);
    // True when there was a model.
    bool UnloadObject();
    // The model in a 3-D view, else the icon.
    void Draw(IDrawingContext& context, int32_t mode);

    const IBitmapContextFPtr& Icon() const { return icon_; }
    const LandmarkObject* Object() const { return object_.Get(); }
    float BuildScale() const { return buildScale_; }
    bool FromArchive() const { return fromArchive_; }

private:
    void DrawObject(IDrawingContext& context, int32_t mode);

    quor::RefCntPtr<LandmarkObject> object_;
    float buildScale_ = 1.0f;
    IBitmapContextFPtr icon_;
    bool fromArchive_;
};

using LandmarkPtr = quor::RefCntPtr<Landmark>;
