#pragma once
// Image IDs that a control holds: each held ID has one use at the resource manager, so a
// setter frees the old IDs before it requests the new ones, and the holder gives every
// use back when the control goes. Drawing places images at the control's absolute spot.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class CGUIObject;

// Frees every held ID (setting it to 0), then requests and stores the new ones one by one,
// so an ID the manager refuses leaves nothing held twice.
void ReplaceHeldImages(std::span<int32_t> held, std::span<const int32_t> ids);
// For destructors: never throws.
void GiveBackHeldImages(std::span<const int32_t> held);

template <size_t N>
class HeldImages {
public:
    HeldImages() = default;
    HeldImages(const HeldImages&) = delete;
    HeldImages& operator=(const HeldImages&) = delete;
    ~HeldImages() { GiveBackHeldImages(ids_); }

    void Set(const std::array<int32_t, N>& ids) { ReplaceHeldImages(ids_, ids); }
    int32_t operator[](size_t index) const { return ids_[index]; }
    const std::array<int32_t, N>& Ids() const { return ids_; }

private:
    std::array<int32_t, N> ids_{};
};

// Stretched over the object's absolute rectangle, opaque; image 0 draws nothing.
void BlitOverObject(int32_t imageId, CGUIObject& object);
// At the object's absolute position plus the offset, at the image's own size times the
// screen scale factors. The size queries run even for image 0, and throw where the
// graphics wrapper throws for an image that is not set.
void BlitAtOffset(int32_t imageId, CGUIObject& object, int32_t xOffset, int32_t yOffset);
