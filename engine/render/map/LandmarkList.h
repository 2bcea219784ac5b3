#pragma once
// The 3-D landmarks of a map. Holds no landmarks yet: loading reads nothing, and drawing
// draws nothing.
#include <cstddef>
#include <string>

class IDrawingContext;
class IMapLayer;

class LandmarkList {
public:
    [[nodiscard]] bool Load(const std::wstring& /*mapPath*/) { return false; }
    void Clear() { count_ = 0; }
    bool IsEmpty() const { return count_ == 0; }
    void Draw3D(IMapLayer& /*target*/, IDrawingContext* /*context*/) {}
    void DrawIcons(IMapLayer& /*target*/, IDrawingContext* /*context*/) {}

private:
    size_t count_ = 0;
};
