/*
 * Holds vertices in a growing array and keeps their transformed copies apart, so the originals
 * survive. Transform must run before ProjectVertex, which reads those copies and fails for an
 * index beyond them.
 */
#include "platform/kit/KitVertexBuffer.h"

#include <new>

#include "platform/kit/KitCamera.h"

namespace kit {

KitVertexBuffer::KitVertexBuffer(int dimensions, size_t capacity)
    : dimensions_(dimensions == 3 ? 3 : 2), vertices_(capacity) {}

// Capacity doubles until it fits: from 8, a count of 20 gives 32. If memory runs out, the old
// count stays. Shrinking also cuts the committed count, but growing never raises it.
bool KitVertexBuffer::SetCount(size_t count) {
    if (count > vertices_.size()) {
        try {
            size_t capacity = vertices_.size() ? vertices_.size() : kInitialCapacity;
            while (capacity < count) capacity *= 2;
            vertices_.resize(capacity);
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    count_ = count;
    if (committed_ > count_) committed_ = count_;
    return true;
}

void KitVertexBuffer::Transform(const KitMatrix& m, const KitVector& t) {
    transformed_.resize(count_);
    for (size_t i = 0; i < count_; ++i) {
        const KitVertex& v = vertices_[i];
        const KitVector c = KitMath::Add(KitMath::Apply(m, KitVector{v.x, v.y, dimensions_ == 3 ? v.z : 0}), t);
        transformed_[i] = KitVertex{c[0], c[1], c[2]};
    }
}

bool KitVertexBuffer::ProjectVertex(size_t index, const KitCamera& camera, int32_t& x, int32_t& y) const {
    if (index >= transformed_.size()) return false;
    const KitVertex& v = transformed_[index];
    return camera.Project(v.x, v.y, v.z, x, y);
}

}  // namespace kit
