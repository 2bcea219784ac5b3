#pragma once
// Drawing on one kit bitmap: its clip, render states and camera belong to the target, so
// threads drawing on different targets share nothing. Drawing is immediate: every call
// leaves its pixels in the bitmap at once (GDI text drawn between calls stays).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/IntRect.h"
#include "platform/gfx/Rasterizer.h"
#include "platform/gfx/SpanPainter.h"
#include "platform/kit/KitCamera.h"
#include "platform/kit/KitMath.h"
#include "platform/kit/KitRenderState.h"

namespace gfx {
class SpanPainter;
struct StrokeStyle;
}  // namespace gfx

namespace kit {

class KitBitmap;
class KitTexture;
class KitVertexBuffer;

// Sees every vertex buffer a target draws, before the camera (its pose given when there is
// one): benchmarks and tools record a frame's display list through it.
class KitDrawObserver {
public:
    virtual ~KitDrawObserver() = default;
    // width is state 4 (16.16) when the mode takes it from there, else 0 (a hairline).
    virtual void Buffer(const gfx::Point16* points, size_t count, uint32_t mode, uint32_t colour, int32_t width,
                        const KitMatrix* rotation, const KitVector* translation) = 0;
    virtual void Rect(int32_t left, int32_t top, int32_t width, int32_t height, uint32_t colour) = 0;
};

class KitTarget {
public:
    explicit KitTarget(KitBitmap& bitmap);
    ~KitTarget();
    KitTarget(const KitTarget&) = delete;
    KitTarget& operator=(const KitTarget&) = delete;

    KitBitmap& Bitmap() const { return bitmap_; }

    [[nodiscard]] bool BeginDraw();
    void EndDraw();
    bool IsDrawing() const { return drawing_ > 0; }

    // Inclusive corners, cut to the bitmap; an empty cut clips everything away.
    void SetClip(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void ResetClip();
    gfx::IntRect Clip() const { return clip_; }

    uint32_t MakeColour(uint8_t r, uint8_t g, uint8_t b) const;
    uint32_t MakeColour(uint32_t rgb) const;

    // Whole pixels: [left, left + width) x [top, top + height).
    void FillRect(int32_t width, int32_t height, int32_t left, int32_t top, uint32_t colour, uint32_t flags);
    void Clear(uint32_t colour);
    // 16.16 points and widths. With kModeWidthFromState the width is state 4; otherwise a
    // width above 0 is used (endWidth 0: the same at both ends) and 0 draws a hairline.
    void DrawLine(gfx::Point16 p1, gfx::Point16 p2, uint32_t colour, uint32_t flags, int32_t width, int32_t endWidth);
    // Filled with kModeFill, outlined with kModeOutline (closed; a hairline unless
    // kModeWidthFromState), both in that order.
    void FillPolygon(const gfx::Point16* points, size_t count, uint32_t colour, uint32_t flags);
    void FilledDot(int32_t cx, int32_t cy, int32_t radius, uint32_t colour, uint32_t flags);

    // Blits cut to both bitmaps; the target's clip too with kModeBlitHonoursClip unless
    // kModeIgnoreClip. The mask (format 2) has the source's coordinates.
    [[nodiscard]] bool Blit(const KitBitmap& source, int32_t sw, int32_t sh, int32_t sx, int32_t sy, int32_t dx,
                            int32_t dy, uint32_t flags, uint8_t opacity);
    [[nodiscard]] bool BlitAlpha(const KitBitmap& source, const KitBitmap& mask, int32_t sw, int32_t sh, int32_t sx,
                                 int32_t sy, int32_t dx, int32_t dy, uint32_t flags, uint8_t opacity);
    [[nodiscard]] bool Stretchblit(const KitBitmap& source, int32_t sw, int32_t sh, int32_t sx, int32_t sy, int32_t dw,
                                   int32_t dh, int32_t dx, int32_t dy, uint32_t flags, uint8_t opacity);
    [[nodiscard]] bool StretchblitAlpha(const KitBitmap& source, const KitBitmap& mask, int32_t sw, int32_t sh,
                                        int32_t sx, int32_t sy, int32_t dw, int32_t dh, int32_t dx, int32_t dy,
                                        uint32_t flags, uint8_t opacity);

    // The target bitmap's key mask (format 2: 0x00 on the key, 0xFF elsewhere) and mirror.
    std::unique_ptr<KitBitmap> KeyMask(uint32_t nativeKey) const;
    [[nodiscard]] bool Mirror();

    // A copy of the area (cut to the bitmap), and putting it back at (x, y).
    std::unique_ptr<KitBitmap> SaveArea(const gfx::IntRect& area) const;
    [[nodiscard]] bool RestoreArea(const KitBitmap& saved, int32_t x, int32_t y);

    // The committed vertices as one polygon in the mode's way (fill, outline, close, widths,
    // joins, caps, anti-aliasing, clip), in state 0's colour.
    void DrawBuffer(const KitVertexBuffer& buffer, uint32_t mode);
    // Through the camera: vertices c = M * v + t (2-D vertices at z = 0), strokes made in
    // flat pixels, everything cut at near and far, then projected.
    void DrawBuffer(const KitVertexBuffer& buffer, uint32_t mode, const KitMatrix& rotation,
                    const KitVector& translation);

    // False for a number that is not a state (or a texture state set with a value).
    [[nodiscard]] bool SetState(int32_t state, int32_t value);
    [[nodiscard]] bool SetState(int32_t state, const KitTexture* texture);
    int32_t GetState(int32_t state) const;
    const KitTexture* GetTexture(int32_t state) const;

    KitCamera& Camera() { return camera_; }
    const KitCamera& Camera() const { return camera_; }
    std::unique_ptr<KitTexture> CreateTexture(const uint32_t* nativeColours, int count) const;

    // Null for none; the observer outlives its use.
    void SetObserver(KitDrawObserver* observer) { observer_ = observer; }
    // The fast paths off, for tests that compare their pixels with the general ones.
    void UseGeneralPathsOnly(bool on) {
        generalOnly_ = on;
        camera_.UseGeneralPathsOnly(on);
        raster_.UseGeneralPathsOnly(on);
    }

private:
    struct CameraPose {
        KitMatrix rotation;
        KitVector translation;
        KitVector ToCamera(int32_t x, int32_t y, int32_t z) const {
            return KitMath::Add(KitMath::Apply(rotation, KitVector{x, y, z}), translation);
        }
        // Whether the first two columns stay within 2^30, as a rotation's do: then a 2-D
        // vertex's two products sum in 64 bits without overflow.
        bool FlatFitsIn64() const {
            for (int i = 0; i < 3; ++i)
                for (int k = 0; k < 2; ++k)
                    if (rotation[3 * i + k] > (1 << 30) || rotation[3 * i + k] < -(1 << 30)) return false;
            return true;
        }
        // ToCamera(x, y, 0) when FlatFitsIn64: the same sums, in 64 bits.
        KitVector ToCameraFlat(int32_t x, int32_t y) const {
            KitVector r;
            for (int i = 0; i < 3; ++i) {
                const int64_t sum = int64_t{rotation[3 * i]} * x + int64_t{rotation[3 * i + 1]} * y;
                const int64_t v = std::clamp<int64_t>(sum >> 16, INT32_MIN, INT32_MAX);
                r[i] = static_cast<int32_t>(std::clamp<int64_t>(v + translation[i], INT32_MIN, INT32_MAX));
            }
            return r;
        }
    };
    gfx::IntRect DrawClip(uint32_t flags) const;
    gfx::IntRect BlitClip(uint32_t flags) const;
    uint8_t Opacity() const;
    void SetupPainter(gfx::SpanPainter& painter, uint32_t colour, bool allowTexture) const;
    void FillRaster(uint32_t flags, gfx::SpanPainter& painter);
    void AddFlatPolygon(const gfx::Point16* points, size_t count, const CameraPose* pose);
    void Fill(const gfx::Point16* points, size_t count, uint32_t colour, uint32_t flags, const CameraPose* pose);
    void Stroke(const gfx::Point16* points, size_t count, bool closed, uint32_t colour, uint32_t flags,
                const gfx::StrokeStyle& style, const CameraPose* pose);
    void Hairlines(const gfx::Point16* points, size_t count, bool closed, uint32_t colour, uint32_t flags,
                   const CameraPose* pose);
    // A stroke of the state's width with kModeWidthFromState, else a hairline.
    void Outline(const gfx::Point16* points, size_t count, bool closed, uint32_t colour, uint32_t mode,
                 const CameraPose* pose);
    void Draw(const KitVertexBuffer& buffer, uint32_t mode, const CameraPose* pose);

    KitBitmap& bitmap_;
    gfx::IntRect clip_;
    std::array<int32_t, kRenderStateCount> states_{};
    const KitTexture* texture_ = nullptr;
    const KitTexture* lineTexture_ = nullptr;
    KitCamera camera_;
    int drawing_ = 0;
    KitDrawObserver* observer_ = nullptr;
    bool generalOnly_ = false;
    gfx::Rasterizer raster_;
    std::vector<gfx::Point16> bufferPoints_;
    std::vector<KitVector> cameraPoints_;
    std::vector<gfx::Point16> screenPoints_;
    gfx::SpanPainter::RampStorage rampStorage_;  // a textured line's, kept from line to line
};

}  // namespace kit
