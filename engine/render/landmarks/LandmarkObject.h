#pragma once
// A built landmark model: its polygons in a BSP tree, its textures, and the state they are
// drawn with.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/landmarks/BspTree.h"
#include "engine/render/landmarks/Forward.h"
#include "engine/render/landmarks/LandmarkRenderContext.h"
#include "engine/render/landmarks/TextureTable.h"
#include "platform/gfx/PixelFormat.h"

class LandmarkObject {
public:
    LandmarkObject();
    ~LandmarkObject();
    LandmarkObject(const LandmarkObject&) = delete;
    LandmarkObject& operator=(const LandmarkObject&) = delete;

    // Fills a fresh object from the model file: mode 0 with textures (in `format`), mode 1
    // without. False without polygons, and when a texture name or the path has no folder
    // (the tree stays, drawn without textures).
    [[nodiscard]] bool Build(const std::wstring& path, gfx::PixelFormat format, int32_t factor, int32_t mode);
    // R turns model into camera axes, t places the model's origin in camera space.
    void Draw(kit::KitTarget* target, kit::KitTarget* target2, const FixMat3& rotation, const FixVec3& translation,
              int32_t mode);

    bool HasTree() const { return tree_.root != nullptr; }
    const BspNode* Root() const { return tree_.root.get(); }
    const TextureTable* Textures() const { return textures_.get(); }
    const LandmarkRenderContext& Context() const { return context_; }

private:
    bool LoadTextures(const std::wstring& path, const LmkFileData& data, gfx::PixelFormat format);

    BspTree tree_;
    std::unique_ptr<TextureTable> textures_;
    LandmarkRenderContext context_;
    FixMat3 baseOrientation_;
};
