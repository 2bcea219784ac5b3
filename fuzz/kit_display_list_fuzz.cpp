// libFuzzer entry for the kit's drawing of a map frame's display list: strokes and fills of
// any mode, width, colour and points (tests/support/writers/DisplayListWriter.h gives the
// layout), flat and through a tilted camera, on a small RGB565 target. Points far outside
// the view, at the 32-bit limits, crossing polygons and huge widths must be drawn or
// skipped without an overrun, in bounded time.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/gfx/PixelFormat.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitMath.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitRenderState.h"
#include "platform/kit/KitTarget.h"
#include "platform/kit/KitVertexBuffer.h"

namespace {

constexpr int kMaxListRecords = 64;

class ListReader {
public:
    ListReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Take(void* out, size_t n) {
        if (size_ - at_ < n) return false;
        std::memcpy(out, data_ + at_, n);
        at_ += n;
        return true;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

uint32_t ListModeOf(uint8_t flags) {
    uint32_t mode = 0;
    if (flags & 1) mode |= kit::kModeFill;
    if (flags & 2) mode |= kit::kModeOutline;
    if (flags & 4) mode |= kit::kModeClose;
    if (flags & 8) mode |= kit::kModeAntiAliased;
    if (flags & 16) mode |= kit::kModeRoundCaps;
    if (flags & 32) mode |= kit::kModeRoundJoins;
    if (flags & 128) mode |= kit::kModeWidthFromState;
    return mode;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto bitmap = kit::KitBitmap::Create(gfx::PixelFormat::RGB565, 64, 48);
    if (!bitmap) return 0;
    kit::KitTarget target(*bitmap);
    target.Camera().Viewport(64, 48, 0, 0, 60 << 16, 60 << 16);
    const kit::KitMatrix tilt = kit::KitMath::RotationFromAngles(-0xC000, 0, 0);  // about 43 degrees
    const kit::KitVector shift{-32 << 16, -24 << 16, 40 << 16};
    kit::KitVertexBuffer buffer;
    ListReader in(data, size);
    for (int record = 0; record < kMaxListRecords; ++record) {
        uint8_t flags = 0;
        uint16_t colour = 0, count = 0;
        int32_t width = 0;
        if (!in.Take(&flags, 1) || !in.Take(&colour, 2) || !in.Take(&width, 4) || !in.Take(&count, 2)) break;
        if (!buffer.SetCount(count)) break;
        bool whole = true;
        for (uint16_t i = 0; i < count && whole; ++i) {
            int32_t x = 0, y = 0;
            whole = in.Take(&x, 4) && in.Take(&y, 4);
            buffer.Vertices()[i] = kit::KitVertex{x, y, 0};
        }
        if (!whole) break;
        buffer.Commit();
        (void)target.SetState(kit::kStateColour, colour);
        (void)target.SetState(kit::kStateLineWidth, width);
        const uint32_t mode = ListModeOf(flags);
        if (flags & 64)
            target.DrawBuffer(buffer, mode | kit::kModeCamera, tilt, shift);
        else
            target.DrawBuffer(buffer, mode);
    }
    return 0;
}
