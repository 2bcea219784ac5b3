#pragma once
// What the polygons of one model are drawn with.
#include <cstdint>
#include <memory>

#include "engine/render/landmarks/FixGeometry.h"
#include "platform/kit/KitVertexBuffer.h"

namespace kit {
class KitTarget;
}
class TextureTable;

struct LandmarkRenderContext {
    kit::KitTarget* target = nullptr;
    kit::KitTarget* target2 = nullptr;
    FixMat3 matrix = kit::KitMath::Identity();  // model to camera
    FixVec3 translation{};
    FixVec3 viewpoint{};  // the camera in model coordinates
    // Made by the first polygon drawn and reused for every other.
    std::unique_ptr<kit::KitVertexBuffer> polygon;
    const TextureTable* textures = nullptr;
    // 0 textured where the model has textures; 1 and 2 always flat.
    int32_t mode = 0;
};
