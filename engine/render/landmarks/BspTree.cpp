/*
 * Sorts a landmark's polygons into a binary tree of planes and visits them from back to front for
 * a given viewpoint. Building takes a polygon's plane as the node's plane and distributes the
 * remaining polygons to its two sides, cutting those that cross it. Drawing then needs only the
 * side of the viewpoint at each node, so one tree serves all viewpoints. Building, walking and
 * destroying use their own stacks instead of recursion, because the tree may be very deep.
 */
#include "engine/render/landmarks/BspTree.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/render/landmarks/LandmarkRenderContext.h"

namespace {

// Fixed buffers: classifying allocates nothing.
struct Piece {
    std::array<FixVec3, kMaxPieceVertices> vertices;
    std::array<TexCoord, kMaxPieceVertices> uv;
    size_t count = 0;
    bool overflow = false;

    // A vertex too many only sets the flag; SplitPolygon then gives up the cut rather than use a
    // piece with missing corners.
    void Append(const FixVec3& v, const TexCoord& t) {
        if (count >= kMaxPieceVertices) {
            overflow = true;
            return;
        }
        vertices[count] = v;
        uv[count] = t;
        ++count;
    }
};

// The factor t counts in units of gfx::kFixedOne: from 100 to 200, half of it gives 150. The
// difference is taken in 64 bits and saturated, since it may not fit in 32.
int32_t Lerp(int32_t a, int32_t b, int32_t t) {
    return kit::KitMath::Saturate(int64_t{a} + gfx::Mul16(kit::KitMath::Saturate(int64_t{b} - a), t));
}

// Coplanar is the neutral start. Front and back together make Spanning, which then stays whatever
// follows.
SplitClass Join(SplitClass current, SplitClass side) {
    if (current == SplitClass::Coplanar) return side;
    return current == side ? current : SplitClass::Spanning;
}

// Where the edge prev -> cur meets the plane.
void Crossing(const FixPlane& plane, const FixVec3& prev, int32_t sPrev, const TexCoord& prevUv, const FixVec3& cur,
              const TexCoord& curUv, FixVec3& point, TexCoord& uv) {
    // The denominator is the change in distance along the edge: from -3 to 1 it is 4, so the
    // crossing lies at 3/4. If rounding makes it 0, the crossing falls on prev.
    const int32_t denominator = FixDot(plane.normal, FixVec3Sub(cur, prev));
    // -sPrev in 64 bits: the distance may be the most negative value.
    const int32_t t = denominator != 0 ? static_cast<int32_t>(static_cast<uint32_t>(
                                             (-static_cast<int64_t>(sPrev) * gfx::kFixedOne) / denominator))
                                       : 0;
    for (size_t i = 0; i < 3; ++i) point[i] = Lerp(prev[i], cur[i], t);
    uv = TexCoord{Lerp(prevUv.u, curUv.u, t), Lerp(prevUv.v, curUv.v, t)};
}

std::unique_ptr<LandmarkPrimitive> MakePiece(const LandmarkPrimitive& r, const Piece& piece) {
    return std::make_unique<LandmarkPrimitive>(r.Index(), r.Material(), piece.vertices.data(), piece.uv.data(),
                                               piece.count);
}

}  // namespace

// Walks the outline once and fills both pieces together. The pieces are returned only for
// Spanning; for the other classes the caller goes on using the polygon itself.
SplitResult SplitPolygon(const LandmarkPrimitive& r, const FixPlane& plane) {
    SplitResult result;
    const std::vector<FixVec3>& v = r.Vertices();
    const size_t n = v.size();
    if (n == 0) return result;
    const bool hasUv = !r.TexCoords().empty();
    auto uvOf = [&](size_t i) { return hasUv ? r.TexCoords()[i] : TexCoord{}; };
    Piece front, back;
    SplitClass cls = SplitClass::Coplanar;
    // Starting from the last vertex makes the closing edge the first one examined.
    size_t prev = n - 1;
    int32_t sPrev = PlaneDistance(plane, v[prev]);
    for (size_t i = 0; i < n; ++i) {
        const int32_t s = PlaneDistance(plane, v[i]);
        // Entering one side from the other adds the crossing to both pieces.
        auto cross = [&] {
            FixVec3 p;
            TexCoord t;
            Crossing(plane, v[prev], sPrev, uvOf(prev), v[i], uvOf(i), p, t);
            front.Append(p, t);
            back.Append(p, t);
        };
        // With distances 5, -5 and -5, all beyond the margin, a triangle gives a front piece of 3
        // vertices and a back piece of 4, both containing the two crossings.
        if (s > kPlaneMargin) {
            cls = Join(cls, SplitClass::Front);
            if (sPrev < -kPlaneMargin) cross();
            front.Append(v[i], uvOf(i));
        } else if (s < -kPlaneMargin) {
            cls = Join(cls, SplitClass::Back);
            if (sPrev > kPlaneMargin) cross();
            back.Append(v[i], uvOf(i));
        } else {
            // A vertex within the margin belongs to both pieces but does not change the class, so
            // a polygon that merely touches the plane is not cut. It also serves as the crossing,
            // which is why none is added next to it.
            front.Append(v[i], uvOf(i));
            back.Append(v[i], uvOf(i));
        }
        prev = i;
        sPrev = s;
    }
    if (cls == SplitClass::Spanning) {
        // Pieces past the buffers' size are not made; the polygon stays whole in front.
        if (front.overflow || back.overflow) {
            result.side = SplitClass::Front;
            return result;
        }
        result.front = MakePiece(r, front);
        result.back = MakePiece(r, back);
    }
    result.side = cls;
    return result;
}

// The plane is read in the initialiser, before the primitive is moved away; p must not be null.
BspNode::BspNode(std::unique_ptr<LandmarkPrimitive> p) : plane_(p->Plane()) { coplanar_.Push(std::move(p)); }

BspNode::~BspNode() {
    // Iteratively: a degenerate model makes a chain as long as it has polygons.
    std::vector<std::unique_ptr<BspNode>> pending;
    if (back_) pending.push_back(std::move(back_));
    if (front_) pending.push_back(std::move(front_));
    while (!pending.empty()) {
        std::unique_ptr<BspNode> node = std::move(pending.back());
        pending.pop_back();
        // The children are taken out before the node dies, so its own destructor finds none and
        // does not recurse.
        if (node->back_) pending.push_back(std::move(node->back_));
        if (node->front_) pending.push_back(std::move(node->front_));
    }
}

namespace {

struct BuildJob {
    // Points to a child pointer inside a node. Nodes do not move while building, so it stays valid
    // as the tree grows.
    std::unique_ptr<BspNode>* holder;
    PrimitiveList list;
};

}  // namespace

// Empties the list. Each pass sorts one list against one node and queues what falls on either side
// as jobs for the children.
void BspNode::Insert(PrimitiveList& list) {
    std::vector<BuildJob> jobs;
    BspNode* node = this;
    PrimitiveList* current = &list;
    // Holds the primitives of the job in hand, because the job itself ends with its pass of the
    // loop.
    PrimitiveList work;
    for (;;) {
        PrimitiveList backList, frontList;
        while (std::unique_ptr<LandmarkPrimitive> r = current->Pop()) {
            SplitResult split = SplitPolygon(*r, node->plane_);
            switch (split.side) {
                case SplitClass::Coplanar: node->coplanar_.Push(std::move(r)); break;
                case SplitClass::Back: backList.Push(std::move(r)); break;
                case SplitClass::Front: frontList.Push(std::move(r)); break;
                case SplitClass::Spanning:
                    backList.Push(std::move(split.back));
                    frontList.Push(std::move(split.front));
                    break;
            }
        }
        // Only lists with something in them are queued, so the Pop that makes a child node gets a
        // primitive.
        if (!backList.IsEmpty()) jobs.push_back(BuildJob{&node->back_, std::move(backList)});
        if (!frontList.IsEmpty()) jobs.push_back(BuildJob{&node->front_, std::move(frontList)});
        if (jobs.empty()) return;
        // Each job's subtree is empty: its first primitive becomes the node.
        BuildJob job = std::move(jobs.back());
        jobs.pop_back();
        // A child left by an earlier Insert is kept, and the list is sorted into it.
        if (!*job.holder) *job.holder = std::make_unique<BspNode>(job.list.Pop());
        node = job.holder->get();
        work = std::move(job.list);
        current = &work;
    }
}

void BspNode::Draw(LandmarkRenderContext& context) const {
    Walk(context.viewpoint, [&](const PrimitiveList& list) { list.DrawAll(context); });
}

// At each node the side away from the viewpoint comes first, then the node's own polygons, then
// the near side, so nearer polygons are drawn over farther ones.
void BspNode::Walk(const FixVec3& viewpoint, const std::function<void(const PrimitiveList&)>& visit) const {
    // Each entry is a node to open, or (with its node) a coplanar list to draw.
    struct Step {
        const BspNode* node;
        bool drawList;
    };
    std::vector<Step> steps{{this, false}};
    while (!steps.empty()) {
        const Step step = steps.back();
        steps.pop_back();
        if (step.drawList) {
            visit(step.node->coplanar_);
            continue;
        }
        // A viewpoint exactly on the plane counts as in front.
        const bool inFront = PlaneDistance(step.node->plane_, viewpoint) >= 0;
        const BspNode* first = inFront ? step.node->back_.get() : step.node->front_.get();
        const BspNode* last = inFront ? step.node->front_.get() : step.node->back_.get();
        // Pushed in reverse, since the step pushed last is taken first.
        if (last) steps.push_back({last, false});
        steps.push_back({step.node, true});
        if (first) steps.push_back({first, false});
    }
}

// Adds to an existing tree or starts one with the list's first primitive. The list is empty
// afterwards.
void BspTree::Build(std::unique_ptr<BspNode>& holder, PrimitiveList& list) {
    if (list.IsEmpty()) return;
    if (!holder) holder = std::make_unique<BspNode>(list.Pop());
    holder->Insert(list);
}

void BspTree::Draw(const std::unique_ptr<BspNode>& holder, LandmarkRenderContext& context) {
    if (holder) holder->Draw(context);
}

void BspTree::Delete(std::unique_ptr<BspNode>& holder) { holder.reset(); }
