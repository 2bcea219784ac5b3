#pragma once
// The painter's order of a landmark model: a BSP tree over its polygons, built once per
// model, walked back to front from the camera at every frame. Building, walking and
// deleting use work lists of their own, so a deep tree costs no stack.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/landmarks/LandmarkPrimitive.h"

enum class SplitClass : int { Back = -1, Coplanar = 0, Front = 1, Spanning = 2 };

struct SplitResult {
    SplitClass side = SplitClass::Coplanar;
    // Only for Spanning.
    std::unique_ptr<LandmarkPrimitive> front;
    std::unique_ptr<LandmarkPrimitive> back;
};

// A piece holds at most this many vertices; a split that would need more is not made.
constexpr size_t kMaxPieceVertices = 64;

// Classifies r against the plane; for Spanning makes both pieces. A spanning polygon whose
// piece would outgrow kMaxPieceVertices is reported Front, whole.
SplitResult SplitPolygon(const LandmarkPrimitive& r, const FixPlane& plane);

class BspNode {
public:
    explicit BspNode(std::unique_ptr<LandmarkPrimitive> p);
    ~BspNode();
    BspNode(const BspNode&) = delete;
    BspNode& operator=(const BspNode&) = delete;

    const FixPlane& Plane() const { return plane_; }
    const PrimitiveList& Coplanar() const { return coplanar_; }
    const BspNode* Back() const { return back_.get(); }
    const BspNode* Front() const { return front_.get(); }

    // Distributes the list over this node's plane and builds the subtrees.
    void Insert(PrimitiveList& list);
    // The coplanar lists, farther side first as seen from the viewpoint.
    void Walk(const FixVec3& viewpoint, const std::function<void(const PrimitiveList&)>& visit) const;
    void Draw(LandmarkRenderContext& context) const;

private:
    friend struct BspTree;
    FixPlane plane_;
    PrimitiveList coplanar_;
    std::unique_ptr<BspNode> back_;
    std::unique_ptr<BspNode> front_;
};

struct BspTree {
    std::unique_ptr<BspNode> root;

    static void Build(std::unique_ptr<BspNode>& holder, PrimitiveList& list);
    static void Draw(const std::unique_ptr<BspNode>& holder, LandmarkRenderContext& context);
    static void Delete(std::unique_ptr<BspNode>& holder);
};
