/*
 * Draws shapes, lines, vertex buffers and blits into one bitmap. Polygons and wide strokes go
 * through the camera when a pose is given, gather as outlines in raster_, and are painted by a
 * span painter set up from the render states. Opaque rectangles and hairlines skip the rasteriser,
 * and blits go to the Blitter. The rasteriser and point vectors are scratch space shared by these
 * methods, so one target serves one drawing call at a time.
 */
#include "platform/kit/KitTarget.h"

#include <algorithm>
#include <cstdio>

#include "platform/gfx/Blitter.h"
#include "platform/gfx/Fixed16.h"
#include "platform/gfx/SpanPainter.h"
#include "platform/gfx/Stroker.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitModes.h"
#include "platform/kit/KitTexture.h"
#include "platform/kit/KitTrace.h"
#include "platform/kit/KitVertexBuffer.h"

namespace kit {

using gfx::IntRect;
using gfx::Point16;

namespace {

// Formats only when the trace is on. Numbers arrive as long to match %ld and %lX; those a format
// doesn't name are ignored.
void Trace(const char* format, long a = 0, long b = 0, long c = 0, long d = 0, long e = 0, long f = 0) {
    if (!KitTrace::IsEnabled()) return;
    char line[160];
    std::snprintf(line, sizeof line, format, a, b, c, d, e, f);
    KitTrace::Call(line);
}

// The states held as plain numbers. The texture states are left out because they hold pointers,
// and unknown numbers never index states_.
bool IsValueState(int32_t s) {
    switch (s) {
        case kStateColour: case kStateOpacity: case kStateBlending: case kStateLineWidth:
        case kStatePerspectiveDepth: case kStateTexturing: case kStateTextureMode: case kStateTexelU:
        case kStateTexelV: case kStateDuDx: case kStateDuDy: case kStateDvDx: case kStateDvDy:
        case kStateLineTexturing: case kStateTextureScaleU: case kStateTextureScaleV: case kStateMaterial1:
        case kStateMaterial2: return true;
        default: return false;
    }
}

}  // namespace

// Blending starts at 0, so drawing is opaque until it is switched on. The bitmap is held by
// reference and must outlive the target.
KitTarget::KitTarget(KitBitmap& bitmap) : bitmap_(bitmap) {
    clip_ = bitmap.Pixels().Bounds();
    states_[kStateOpacity] = 255;
    states_[kStateLineWidth] = gfx::kFixedOne;
    states_[kStateTextureMode] = kTextureModeAffine;
}

KitTarget::~KitTarget() = default;

// Each successful call takes one lock and needs its own EndDraw; drawing_ counts them. After a
// failure there is nothing to end.
bool KitTarget::BeginDraw() {
    KitLock lock;
    if (!bitmap_.Lock(lock)) return false;
    ++drawing_;
    return true;
}

void KitTarget::EndDraw() {
    if (drawing_ == 0) return;
    --drawing_;
    bitmap_.Unlock();
}

void KitTarget::SetClip(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Trace("SetClip(%ld, %ld, %ld, %ld)", left, top, right, bottom);
    // The inclusive corner becomes exclusive: right = 9 gives 10, so column 9 stays in. The sum is
    // 64-bit because INT32_MAX + 1 would overflow; it is held at INT32_MAX instead.
    const int64_t r = int64_t{right} + 1, b = int64_t{bottom} + 1;
    const IntRect wanted{left, top, static_cast<int32_t>(std::min<int64_t>(r, INT32_MAX)),
                         static_cast<int32_t>(std::min<int64_t>(b, INT32_MAX))};
    clip_ = wanted.Intersect(bitmap_.Pixels().Bounds());
}

void KitTarget::ResetClip() { clip_ = bitmap_.Pixels().Bounds(); }

uint32_t KitTarget::MakeColour(uint8_t r, uint8_t g, uint8_t b) const { return bitmap_.MakeColour(r, g, b); }
uint32_t KitTarget::MakeColour(uint32_t rgb) const { return bitmap_.MakeColour(rgb); }

IntRect KitTarget::DrawClip(uint32_t flags) const {
    return (flags & kModeIgnoreClip) ? bitmap_.Pixels().Bounds() : clip_;
}

// The reverse default of DrawClip: blits ignore the clip unless asked to honour it, and
// kModeIgnoreClip wins when both flags are set.
IntRect KitTarget::BlitClip(uint32_t flags) const {
    return ((flags & kModeBlitHonoursClip) && !(flags & kModeIgnoreClip)) ? clip_ : bitmap_.Pixels().Bounds();
}

// The opacity state counts only while blending is on. Any number can be stored, so it is clamped
// before the cast: 300 gives 255 and -5 gives 0, where a bare cast would give 44 and 251.
uint8_t KitTarget::Opacity() const {
    return states_[kStateBlending] ? static_cast<uint8_t>(std::clamp(states_[kStateOpacity], 0, 255)) : 255;
}

// The solid colour is set first, so it stays in force whenever one of the texture conditions
// fails.
void KitTarget::SetupPainter(gfx::SpanPainter& painter, uint32_t colour, bool allowTexture) const {
    painter.SetSolid(colour);
    painter.SetOpacity(Opacity());
    if (allowTexture && states_[kStateTexturing] && texture_ && states_[kStateTextureMode] == kTextureModeAffine) {
        gfx::TextureMapping m;
        m.u0 = states_[kStateTexelU];
        m.v0 = states_[kStateTexelV];
        m.dudx = states_[kStateDuDx];
        m.dudy = states_[kStateDuDy];
        m.dvdx = states_[kStateDvDx];
        m.dvdy = states_[kStateDvDy];
        painter.SetTexture(texture_->Pixels(), m);
    }
}

// Paints the outlines gathered in raster_, then empties it. Outlines left behind would be painted
// again with the next shape, in its colour.
void KitTarget::FillRaster(uint32_t flags, gfx::SpanPainter& painter) {
    if (flags & kModeAntiAliased)
        raster_.FillAntiAliased(DrawClip(flags), painter);
    else
        raster_.Fill(DrawClip(flags), painter);
    raster_.Reset();
}

void KitTarget::FillRect(int32_t width, int32_t height, int32_t left, int32_t top, uint32_t colour, uint32_t flags) {
    Trace("FillRect(%ld, %ld, %ld, %ld, 0x%lX, 0x%lX)", width, height, left, top, colour, flags);
    if (width <= 0 || height <= 0) return;
    // 64-bit sums keep the edges from wrapping: left = 2147483640 with width = 100 gives a right
    // edge held at 2147483647.
    const IntRect rect{left, top, static_cast<int32_t>(std::min<int64_t>(int64_t{left} + width, INT32_MAX)),
                       static_cast<int32_t>(std::min<int64_t>(int64_t{top} + height, INT32_MAX))};
    const IntRect area = rect.Intersect(DrawClip(flags));
    if (area.IsEmpty()) return;
    if (observer_) observer_->Rect(area.left, area.top, area.Width(), area.Height(), colour);
    if (Opacity() == 255) {
        bitmap_.Pixels().Fill(area, colour);
        return;
    }
    gfx::SpanPainter painter(bitmap_.Pixels());
    SetupPainter(painter, colour, false);
    for (int32_t y = area.top; y < area.bottom; ++y) painter.Span(y, area.left, area.right);
}

// Covers the whole bitmap: clip, opacity and observer play no part.
void KitTarget::Clear(uint32_t colour) { bitmap_.Pixels().Fill(bitmap_.Pixels().Bounds(), colour); }

// Adds an outline in the plane z = 0 to raster_ without painting it, so several can be filled
// together. points must not lie in cameraPoints_ or screenPoints_, which are overwritten here.
void KitTarget::AddFlatPolygon(const Point16* points, size_t count, const CameraPose* pose) {
    if (!pose) {
        raster_.AddPolygon(points, count);
        return;
    }
    cameraPoints_.resize(count);
    if (!generalOnly_ && pose->FlatFitsIn64()) {
        // Most outlines on the ground lie wholly between near and far: taken to the screen in
        // one pass, as the camera's own polygon path takes such a polygon; the depth cuts only
        // once a vertex falls outside.
        screenPoints_.resize(count);
        const int32_t nearZ = camera_.NearDistance(), farZ = camera_.FarDistance();
        size_t i = 0;
        for (; i < count; ++i) {
            const KitVector c = pose->ToCameraFlat(points[i].x, points[i].y);
            if (c[2] < nearZ || c[2] > farZ) break;
            camera_.ProjectClipped(c[0], c[1], c[2], screenPoints_[i].x, screenPoints_[i].y);
        }
        if (i == count) {
            if (count >= 3) raster_.AddPolygon(screenPoints_.data(), count);
            return;
        }
        // The quick pass kept no camera points, so every vertex is computed again from the first.
        for (i = 0; i < count; ++i) cameraPoints_[i] = pose->ToCameraFlat(points[i].x, points[i].y);
    } else {
        for (size_t i = 0; i < count; ++i) cameraPoints_[i] = pose->ToCamera(points[i].x, points[i].y, 0);
    }
    // Cutting can change the number of vertices, so from here the size of screenPoints_ counts,
    // not count.
    camera_.ProjectPolygon(cameraPoints_, screenPoints_);
    if (screenPoints_.size() >= 3) raster_.AddPolygon(screenPoints_.data(), screenPoints_.size());
}

void KitTarget::Fill(const Point16* points, size_t count, uint32_t colour, uint32_t flags, const CameraPose* pose) {
    if (count < 3) return;
    AddFlatPolygon(points, count, pose);
    gfx::SpanPainter painter(bitmap_.Pixels());
    SetupPainter(painter, colour, true);
    FillRaster(flags, painter);
}

// The Stroker hands over the stroke as polygons in flat coordinates. Each passes through the
// camera on its own, so the width follows the perspective, and all are painted by one FillRaster
// call.
void KitTarget::Stroke(const Point16* points, size_t count, bool closed, uint32_t colour, uint32_t flags,
                       const gfx::StrokeStyle& style, const CameraPose* pose) {
    if (count == 0) return;
    gfx::StrokeStyle outline = style;
    outline.generalPathOnly = generalOnly_;
    gfx::Stroker::Stroke(points, count, outline,
                         [&](const Point16* shape, size_t n) { AddFlatPolygon(shape, n, pose); });
    gfx::SpanPainter painter(bitmap_.Pixels());
    SetupPainter(painter, colour, true);
    const bool ramp = states_[kStateLineTexturing] && lineTexture_;
    if (ramp) {
        // Lends the painter the storage kept from the last ramped line. The second swap must
        // follow the painting; without it the storage would be lost with the painter.
        painter.SwapRampStorage(rampStorage_);
        painter.SetRamp(lineTexture_->Pixels(), points, count, closed, style.halfWidth);
        if (pose) {
            double r[9], t[3];
            for (int i = 0; i < 9; ++i) r[i] = pose->rotation[i] / 65536.0;
            for (int i = 0; i < 3; ++i) t[i] = pose->translation[i] / 65536.0;
            const IntRect b = bitmap_.Pixels().Bounds();
            painter.SetRampPlane(r, t, b.Width() / 2.0, b.Height() / 2.0, camera_.FocalLength() / 65536.0);
        }
    }
    FillRaster(flags, painter);
    if (ramp) painter.SwapRampStorage(rampStorage_);
}

// Paints pixel by pixel without the rasteriser, so kModeAntiAliased has no effect. count must be
// at least 1, as count - 1 would wrap at 0; the callers return early on empty input.
void KitTarget::Hairlines(const Point16* points, size_t count, bool closed, uint32_t colour, uint32_t flags,
                          const CameraPose* pose) {
    gfx::SpanPainter painter(bitmap_.Pixels());
    SetupPainter(painter, colour, false);
    const IntRect clip = DrawClip(flags);
    // Joints are painted once: a segment skips the pixel the previous one ended on, and the
    // closing segment the one the line started on.
    bool started = false, closing = false;
    int32_t firstX = 0, firstY = 0, lastX = 0, lastY = 0;
    auto plot = [&](int32_t x, int32_t y) {
        // With opacity below 255, a pixel painted twice would be blended twice and stand out at
        // the joint.
        if (started && ((x == lastX && y == lastY) || (closing && x == firstX && y == firstY))) return;
        if (!started) {
            firstX = x;
            firstY = y;
        }
        started = true;
        // The position is recorded before the clip test, so joints are recognised outside the clip
        // as well.
        lastX = x;
        lastY = y;
        if (clip.Contains(x, y)) painter.Span(y, x, x + 1);
    };
    if (count == 1) {
        gfx::Stroker::Hairline(points[0], points[0], plot);
        return;
    }
    // Two points make one segment even when closed, as the way back would retrace it. Four closed
    // points make four, the last running from points[3] to points[0] through the modulo.
    const size_t segments = (closed && count > 2) ? count : count - 1;
    for (size_t i = 0; i < segments; ++i) {
        Point16 a = points[i], b = points[(i + 1) % count];
        closing = closed && i + 1 == segments;
        // The camera points are worked out from the flat a and b before ProjectSegment replaces
        // both with screen points. A rejected segment is skipped and the line goes on.
        if (pose && !camera_.ProjectSegment(pose->ToCamera(a.x, a.y, 0), pose->ToCamera(b.x, b.y, 0), a, b)) continue;
        gfx::Stroker::Hairline(a, b, plot);
    }
}

void KitTarget::DrawLine(Point16 p1, Point16 p2, uint32_t colour, uint32_t flags, int32_t width, int32_t endWidth) {
    Trace("DrawLine(%ld, %ld, %ld, %ld, 0x%lX, 0x%lX)", p1.x, p1.y, p2.x, p2.y, colour, flags);
    const Point16 pts[2] = {p1, p2};
    int32_t w0 = width, w1 = endWidth > 0 ? endWidth : width;
    if (flags & kModeWidthFromState) w0 = w1 = states_[kStateLineWidth];
    // Both widths must be 0 or below for a hairline: width 0 with a positive endWidth is still
    // stroked, widening from a point.
    if (w0 <= 0 && w1 <= 0) {
        Hairlines(pts, 2, false, colour, flags, nullptr);
        return;
    }
    gfx::StrokeStyle style;
    style.halfWidth = w0 / 2;
    style.endHalfWidth = w1 / 2;
    style.roundCaps = (flags & (kModeRoundCaps | kModeRoundLineCaps)) != 0;
    style.roundJoins = (flags & kModeRoundJoins) != 0;
    Stroke(pts, 2, false, colour, flags, style, nullptr);
}

void KitTarget::FillPolygon(const Point16* points, size_t count, uint32_t colour, uint32_t flags) {
    Trace("FillPolygon(%ld points, 0x%lX, 0x%lX)", static_cast<long>(count), colour, flags);
    if (!points || count == 0) return;
    // With neither flag the polygon is filled, unlike in Draw, which then paints nothing. With
    // both, the outline comes second so that it lies on top.
    if (flags & kModeFill || !(flags & kModeOutline)) Fill(points, count, colour, flags, nullptr);
    if (flags & kModeOutline) Outline(points, count, true, colour, flags, nullptr);
}

// Centre and radius are 16.16, and pixel centres lie at whole coordinates. Without anti-aliasing,
// a dot at (5.0, 5.0) with radius 1.0 paints just pixel (5, 5), because its neighbours lie exactly
// on the circle.
void KitTarget::FilledDot(int32_t cx, int32_t cy, int32_t radius, uint32_t colour, uint32_t flags) {
    Trace("FilledDot(%ld, %ld, %ld, 0x%lX, 0x%lX)", cx, cy, radius, colour, flags);
    if (radius <= 0) return;
    gfx::SpanPainter painter(bitmap_.Pixels());
    SetupPainter(painter, colour, false);
    if (flags & kModeAntiAliased) {
        std::vector<Point16> circle;
        gfx::Stroker::Circle(Point16{cx, cy}, radius, circle);
        raster_.AddPolygon(circle.data(), circle.size());
        FillRaster(flags, painter);
        return;
    }
    // Pixel centres strictly inside the circle.
    const IntRect clip = DrawClip(flags);
    const int64_t r = radius;
    // The rows the circle can reach, cut to the clip: cy = 2.5 and r = 1.0 give rows 1 to 3, and
    // the distance test then drops row 1.
    const int64_t top = std::max<int64_t>(clip.top, (int64_t{cy} - r) >> 16);
    const int64_t bottom = std::min<int64_t>(clip.bottom, ((int64_t{cy} + r) >> 16) + 1);
    for (int64_t y = top; y < bottom; ++y) {
        const int64_t dy = (y << 16) - cy;
        int64_t first = -1, last = -1;
        const int64_t left = std::max<int64_t>(clip.left, (int64_t{cx} - r) >> 16);
        const int64_t right = std::min<int64_t>(clip.right, ((int64_t{cx} + r) >> 16) + 1);
        for (int64_t x = left; x < right; ++x) {
            const int64_t dx = (x << 16) - cx;
            // Each square can come near 2^62, so their sum could pass the signed 64-bit range.
            if (static_cast<__int128>(dx) * dx + static_cast<__int128>(dy) * dy < static_cast<__int128>(r) * r) {
                if (first < 0) first = x;
                last = x;
            }
        }
        // A circle's row has no gaps, so its first and last hit describe it. The span's end is
        // exclusive, hence last + 1.
        if (first >= 0) painter.Span(static_cast<int32_t>(y), static_cast<int32_t>(first), static_cast<int32_t>(last + 1));
    }
}

// The opacity argument goes to the Blitter as given; the opacity and blending states are not
// consulted for blits.
bool KitTarget::Blit(const KitBitmap& source, int32_t sw, int32_t sh, int32_t sx, int32_t sy, int32_t dx, int32_t dy,
                     uint32_t flags, uint8_t opacity) {
    Trace("Blit(%ld x %ld from %ld, %ld to %ld, %ld)", sw, sh, sx, sy, dx, dy);
    gfx::BlitRequest req{IntRect::FromSize(sx, sy, sw, sh), IntRect::FromSize(dx, dy, sw, sh), opacity, nullptr};
    return gfx::Blitter::Blit(bitmap_.Pixels(), BlitClip(flags), source.Pixels(), req);
}

bool KitTarget::BlitAlpha(const KitBitmap& source, const KitBitmap& mask, int32_t sw, int32_t sh, int32_t sx,
                          int32_t sy, int32_t dx, int32_t dy, uint32_t flags, uint8_t opacity) {
    Trace("BlitAlpha(%ld x %ld from %ld, %ld to %ld, %ld)", sw, sh, sx, sy, dx, dy);
    gfx::BlitRequest req{IntRect::FromSize(sx, sy, sw, sh), IntRect::FromSize(dx, dy, sw, sh), opacity, &mask.Pixels()};
    return gfx::Blitter::Blit(bitmap_.Pixels(), BlitClip(flags), source.Pixels(), req);
}

bool KitTarget::Stretchblit(const KitBitmap& source, int32_t sw, int32_t sh, int32_t sx, int32_t sy, int32_t dw,
                            int32_t dh, int32_t dx, int32_t dy, uint32_t flags, uint8_t opacity) {
    Trace("Stretchblit(%ld x %ld to %ld x %ld at %ld, %ld)", sw, sh, dw, dh, dx, dy);
    gfx::BlitRequest req{IntRect::FromSize(sx, sy, sw, sh), IntRect::FromSize(dx, dy, dw, dh), opacity, nullptr};
    return gfx::Blitter::Blit(bitmap_.Pixels(), BlitClip(flags), source.Pixels(), req);
}

bool KitTarget::StretchblitAlpha(const KitBitmap& source, const KitBitmap& mask, int32_t sw, int32_t sh, int32_t sx,
                                 int32_t sy, int32_t dw, int32_t dh, int32_t dx, int32_t dy, uint32_t flags,
                                 uint8_t opacity) {
    Trace("StretchblitAlpha(%ld x %ld to %ld x %ld at %ld, %ld)", sw, sh, dw, dh, dx, dy);
    gfx::BlitRequest req{IntRect::FromSize(sx, sy, sw, sh), IntRect::FromSize(dx, dy, dw, dh), opacity, &mask.Pixels()};
    return gfx::Blitter::Blit(bitmap_.Pixels(), BlitClip(flags), source.Pixels(), req);
}

std::unique_ptr<KitBitmap> KitTarget::KeyMask(uint32_t nativeKey) const { return bitmap_.CreateKeyMask(nativeKey); }

bool KitTarget::Mirror() { return bitmap_.Mirror(); }

// Null when the area misses the bitmap, or when allocation or copying fails. The copy starts at
// the cut corner: an area from x = -5 to 10 is saved as the ten columns from 0, so it belongs back
// at x = 0, not -5.
std::unique_ptr<KitBitmap> KitTarget::SaveArea(const IntRect& area) const {
    const IntRect cut = area.Intersect(bitmap_.Pixels().Bounds());
    if (cut.IsEmpty()) return nullptr;
    auto saved = KitBitmap::Create(bitmap_.Format(), cut.Width(), cut.Height());
    if (!saved) return nullptr;
    gfx::BlitRequest req{cut, IntRect{0, 0, cut.Width(), cut.Height()}, 255, nullptr};
    if (!gfx::Blitter::Blit(saved->Pixels(), saved->Pixels().Bounds(), bitmap_.Pixels(), req)) return nullptr;
    return saved;
}

// Ignores the clip, so the area returns whole even if a narrower clip is set by then.
bool KitTarget::RestoreArea(const KitBitmap& saved, int32_t x, int32_t y) {
    return Blit(saved, saved.Width(), saved.Height(), 0, 0, x, y, kModeIgnoreClip, 255);
}

// Takes the committed vertices only, and fills before outlining so that the outline stays visible.
void KitTarget::Draw(const KitVertexBuffer& buffer, uint32_t mode, const CameraPose* pose) {
    Trace("DrawBuffer(%ld vertices, 0x%lX)", static_cast<long>(buffer.Committed()), mode);
    const size_t n = buffer.Committed();
    if (n == 0) return;
    const uint32_t colour = static_cast<uint32_t>(states_[kStateColour]);
    // Kept from call to call: a frame draws thousands of buffers.
    std::vector<Point16>& pts = bufferPoints_;
    pts.resize(n);
    for (size_t i = 0; i < n; ++i) pts[i] = Point16{buffer.Vertices()[i].x, buffer.Vertices()[i].y};
    // These pointers lead to scratch space and to the caller's pose, so an observer must copy what
    // it wants to keep.
    if (observer_)
        observer_->Buffer(pts.data(), n, mode, colour, (mode & kModeWidthFromState) ? states_[kStateLineWidth] : 0,
                          pose ? &pose->rotation : nullptr, pose ? &pose->translation : nullptr);
    if (mode & kModeFill) {
        // Fill places every vertex at z = 0, so a buffer with depth needs its own path.
        if (pose && buffer.Dimensions() == 3) {
            // Solid 3-D polygons keep their depth.
            cameraPoints_.resize(n);
            for (size_t i = 0; i < n; ++i) {
                const KitVertex& v = buffer.Vertices()[i];
                cameraPoints_[i] = pose->ToCamera(v.x, v.y, v.z);
            }
            camera_.ProjectPolygon(cameraPoints_, screenPoints_);
            if (screenPoints_.size() >= 3) {
                raster_.AddPolygon(screenPoints_.data(), screenPoints_.size());
                gfx::SpanPainter painter(bitmap_.Pixels());
                SetupPainter(painter, colour, true);
                FillRaster(mode, painter);
            }
        } else {
            Fill(pts.data(), n, colour, mode, pose);
        }
    }
    if (mode & kModeOutline) Outline(pts.data(), n, (mode & kModeClose) != 0, colour, mode, pose);
}

void KitTarget::Outline(const Point16* points, size_t count, bool closed, uint32_t colour, uint32_t mode,
                        const CameraPose* pose) {
    const int32_t width = (mode & kModeWidthFromState) ? states_[kStateLineWidth] : 0;
    if (width <= 0) {
        Hairlines(points, count, closed, colour, mode, pose);
        return;
    }
    gfx::StrokeStyle style;
    style.halfWidth = style.endHalfWidth = width / 2;
    style.closed = closed;
    style.roundCaps = (mode & (kModeRoundCaps | kModeRoundLineCaps)) != 0;
    style.roundJoins = (mode & kModeRoundJoins) != 0;
    Stroke(points, count, closed, colour, mode, style, pose);
}

// Clears the camera bit so that the observer sees a mode that agrees with the null pose.
void KitTarget::DrawBuffer(const KitVertexBuffer& buffer, uint32_t mode) {
    mode &= ~kModeCamera;
    Draw(buffer, mode, nullptr);
}

void KitTarget::DrawBuffer(const KitVertexBuffer& buffer, uint32_t mode, const KitMatrix& rotation,
                           const KitVector& translation) {
    if (!(mode & kModeCamera)) {
        Draw(buffer, mode, nullptr);
        return;
    }
    const CameraPose pose{rotation, translation};
    Draw(buffer, mode, &pose);
}

bool KitTarget::SetState(int32_t state, int32_t value) {
    if (!IsValueState(state)) return false;
    states_[static_cast<size_t>(state)] = value;
    return true;
}

// The pointer is stored, not owned, so the texture must live as long as it is set here and drawn
// with. Null takes it off.
bool KitTarget::SetState(int32_t state, const KitTexture* texture) {
    if (state == kStateTexture) {
        texture_ = texture;
    } else if (state == kStateLineTexture) {
        lineTexture_ = texture;
    } else {
        return false;
    }
    return true;
}

// 0 also answers for a texture state or an unknown number, so it can't be told from a stored 0.
int32_t KitTarget::GetState(int32_t state) const {
    return IsValueState(state) ? states_[static_cast<size_t>(state)] : 0;
}

const KitTexture* KitTarget::GetTexture(int32_t state) const {
    if (state == kStateTexture) return texture_;
    if (state == kStateLineTexture) return lineTexture_;
    return nullptr;
}

std::unique_ptr<KitTexture> KitTarget::CreateTexture(const uint32_t* nativeColours, int count) const {
    return KitTexture::CreateRamp(bitmap_.Format(), nativeColours, count);
}

}  // namespace kit
