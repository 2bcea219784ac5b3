#pragma once
// A kit vertex buffer: 2-D (x, y) or 3-D (x, y, z) 16.16 vertices, room for 1,024 at the
// start, growing when more are asked for.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/kit/KitMath.h"

namespace kit {

class KitCamera;

struct KitVertex {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};

class KitVertexBuffer {
public:
    static constexpr size_t kInitialCapacity = 1024;
    explicit KitVertexBuffer(int dimensions = 2, size_t capacity = kInitialCapacity);

    int Dimensions() const { return dimensions_; }
    size_t Count() const { return count_; }
    size_t Capacity() const { return vertices_.size(); }
    // Grows the buffer as needed (vertices kept); false only without memory.
    [[nodiscard]] bool SetCount(size_t count);
    // For writing; valid until the next SetCount.
    KitVertex* Vertices() { return vertices_.data(); }
    const KitVertex* Vertices() const { return vertices_.data(); }
    // Marks the written vertices as final (drawing uses the committed count).
    void Commit() { committed_ = count_; }
    size_t Committed() const { return committed_; }

    // transformed[i] = M * v[i] + t (2-D vertices have z = 0).
    void Transform(const KitMatrix& m, const KitVector& t);
    const std::vector<KitVertex>& Transformed() const { return transformed_; }
    // Screen point of transformed vertex i; false outside near..far or without one.
    [[nodiscard]] bool ProjectVertex(size_t index, const KitCamera& camera, int32_t& x, int32_t& y) const;

private:
    int dimensions_;
    size_t count_ = 0;
    size_t committed_ = 0;
    std::vector<KitVertex> vertices_;
    std::vector<KitVertex> transformed_;
};

}  // namespace kit
