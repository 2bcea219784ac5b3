#pragma once
// One convex polygon of a landmark model with its plane, and the stack of primitives that
// carries them between the nodes of the BSP tree while it is built.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/landmarks/FixGeometry.h"

struct LandmarkRenderContext;

struct TexCoord {
    int32_t u = 0;
    int32_t v = 0;
};

// Newell's normal made unit length; (1, 0, 0) for a degenerate polygon.
FixVec3 ComputeNewellNormal(const FixVec3* vertices, size_t count);

class LandmarkPrimitive {
public:
    // texCoords may be null; otherwise it holds `count` pairs. count >= 1.
    LandmarkPrimitive(uint16_t index, uint16_t material, const FixVec3* vertices, const TexCoord* texCoords,
                      size_t count);

    uint16_t Index() const { return index_; }
    uint16_t Material() const { return material_; }
    const FixPlane& Plane() const { return plane_; }
    size_t VertexCount() const { return vertices_.size(); }
    const std::vector<FixVec3>& Vertices() const { return vertices_; }
    // Empty when the source had none.
    const std::vector<TexCoord>& TexCoords() const { return texCoords_; }

    void Draw(LandmarkRenderContext& context) const;

private:
    void DrawFlat(LandmarkRenderContext& context) const;
    void DrawTextured(LandmarkRenderContext& context) const;

    uint16_t index_;
    uint16_t material_;
    FixPlane plane_;
    std::vector<FixVec3> vertices_;
    std::vector<TexCoord> texCoords_;
};

// A stack: Push puts the primitive in front, Pop takes it from there.
class PrimitiveList {
public:
    void Push(std::unique_ptr<LandmarkPrimitive> primitive) { items_.push_back(std::move(primitive)); }
    // Null for an empty list.
    std::unique_ptr<LandmarkPrimitive> Pop();
    bool IsEmpty() const { return items_.empty(); }
    size_t Count() const { return items_.size(); }
    // Head to tail.
    void DrawAll(LandmarkRenderContext& context) const;
    template <class Visit>
    void ForEach(Visit visit) const {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) visit(**it);
    }

private:
    std::vector<std::unique_ptr<LandmarkPrimitive>> items_;  // the head is the back
};
