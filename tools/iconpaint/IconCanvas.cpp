#include "tools/iconpaint/IconCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/IntRect.h"
#include "platform/gfx/Rasterizer.h"
#include "platform/gfx/SpanPainter.h"
#include "platform/gfx/Stroker.h"

namespace iconpaint {

namespace {

// Far enough outside any canvas that clamping changes no pixel, near enough that 16.16
// values and the rasteriser's sums stay in range.
constexpr double kFarOutside = 16384;

// Our coordinates run along pixel edges; the rasteriser's integers are pixel centres.
int32_t ToFixed(double v) {
    return static_cast<int32_t>(std::lround((std::clamp(v, -kFarOutside, kFarOutside) - 0.5) * 65536.0));
}

gfx::Point16 ToRaster(Point p) { return gfx::Point16{ToFixed(p.x), ToFixed(p.y)}; }

std::vector<gfx::Point16> ToRaster(const Polygon& polygon) {
    std::vector<gfx::Point16> out;
    out.reserve(polygon.size());
    for (const Point& p : polygon) out.push_back(ToRaster(p));
    return out;
}

uint8_t Mix(uint8_t a, uint8_t b, double t) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); }

gfx::Rgba MixColour(gfx::Rgba a, gfx::Rgba b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return gfx::Rgba{Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

}  // namespace

Affine Affine::Then(const Affine& o) const {
    return Affine{o.a * a + o.c * b, o.b * a + o.d * b, o.a * c + o.c * d, o.b * c + o.d * d,
                  o.a * e + o.c * f + o.e, o.b * e + o.d * f + o.f};
}

Affine Affine::Inverse() const {
    const double det = a * d - b * c;
    if (det == 0) return Affine{};
    Affine r{d / det, -b / det, -c / det, a / det, 0, 0};
    r.e = -(r.a * e + r.c * f);
    r.f = -(r.b * e + r.d * f);
    return r;
}

double Affine::Scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

gfx::Rgba Paint::At(Point canvas) const {
    if (kind == Kind::Solid) return c0;
    const Point p = toLocal.Apply(canvas);
    if (kind == Kind::Linear) {
        const double dx = p1.x - p0.x, dy = p1.y - p0.y;
        const double length2 = dx * dx + dy * dy;
        if (length2 == 0) return c0;
        return MixColour(c0, c1, ((p.x - p0.x) * dx + (p.y - p0.y) * dy) / length2);
    }
    if (radius <= 0) return c1;
    return MixColour(c0, c1, std::hypot(p.x - p0.x, p.y - p0.y) / radius);
}

std::unique_ptr<IconCanvas> IconCanvas::Create(int32_t width, int32_t height, gfx::Rgba background) {
    std::unique_ptr<IconCanvas> canvas(new IconCanvas);
    canvas->colour_ = kit::KitBitmap::Create(gfx::PixelFormat::XRGB8888, width, height);
    canvas->alpha_ = kit::KitBitmap::Create(gfx::PixelFormat::A8, width, height);
    canvas->coverage_ = kit::KitBitmap::Create(gfx::PixelFormat::A8, width, height);
    if (!canvas->colour_ || !canvas->alpha_ || !canvas->coverage_) return nullptr;
    const gfx::IntRect all{0, 0, width, height};
    canvas->colour_->Pixels().Fill(all, gfx::PackColour(gfx::PixelFormat::XRGB8888, background));
    canvas->alpha_->Pixels().Fill(all, background.a);
    return canvas;
}

gfx::Rgba IconCanvas::Get(int32_t x, int32_t y) const {
    gfx::Rgba c = gfx::UnpackColour(gfx::PixelFormat::XRGB8888, colour_->Pixels().GetPixel(x, y));
    c.a = static_cast<uint8_t>(alpha_->Pixels().GetPixel(x, y));
    return c;
}

bool IconCanvas::IsOpaque() const {
    for (int32_t y = 0; y < Height(); ++y)
        for (int32_t x = 0; x < Width(); ++x)
            if (alpha_->Pixels().GetPixel(x, y) != 255) return false;
    return true;
}

void IconCanvas::Blend(int32_t x, int32_t y, gfx::Rgba s, uint32_t coverage) {
    const uint32_t sa = (s.a * coverage + 127) / 255;
    if (sa == 0) return;
    const gfx::Rgba d = Get(x, y);
    // Straight alpha, source over: the colour is weighted by each side's share of the result.
    const uint32_t out255 = sa * 255 + d.a * (255 - sa);
    const auto channel = [&](uint32_t sc, uint32_t dc) {
        return static_cast<uint8_t>((sc * sa * 255 + dc * d.a * (255 - sa) + out255 / 2) / out255);
    };
    const gfx::Rgba out{channel(s.r, d.r), channel(s.g, d.g), channel(s.b, d.b), 255};
    colour_->Pixels().SetPixel(x, y, gfx::PackColour(gfx::PixelFormat::XRGB8888, out));
    alpha_->Pixels().SetPixel(x, y, (out255 + 127) / 255);
}

void IconCanvas::PaintRaster(gfx::Rasterizer& raster, const Paint& paint) {
    // The shape's coverage first, then the paint through it: shapes may overlap themselves
    // (a stroke's joins), yet each pixel is blended once.
    gfx::SpanPainter painter(coverage_->Pixels());
    painter.SetSolid(255);
    if (antiAlias_)
        raster.FillAntiAliased(coverage_->Pixels().Bounds(), painter);
    else
        raster.Fill(coverage_->Pixels().Bounds(), painter);
    PaintCoverage(paint);
}

void IconCanvas::PaintCoverage(const Paint& paint) {
    const gfx::Surface& cover = coverage_->Pixels();
    for (int32_t y = 0; y < Height(); ++y) {
        for (int32_t x = 0; x < Width(); ++x) {
            const uint32_t c = cover.GetPixel(x, y);
            if (c == 0) continue;
            Blend(x, y, paint.At(Point{x + 0.5, y + 0.5}), c);
        }
    }
    cover.Fill(cover.Bounds(), 0);
}

void IconCanvas::Fill(const std::vector<Polygon>& polygons, const Paint& paint) {
    if (paint.kind == Paint::Kind::None) return;
    gfx::Rasterizer raster;
    for (const Polygon& polygon : polygons) {
        if (polygon.size() < 3) continue;
        const std::vector<gfx::Point16> points = ToRaster(polygon);
        raster.AddPolygon(points.data(), points.size());
    }
    PaintRaster(raster, paint);
}

void IconCanvas::Stroke(const Polygon& line, bool closed, const StrokeDef& stroke) {
    if (line.empty() || stroke.width <= 0) return;
    const std::vector<gfx::Point16> points = ToRaster(line);
    gfx::StrokeStyle style;
    style.halfWidth = style.endHalfWidth = static_cast<int32_t>(std::lround(std::min(stroke.width, kFarOutside) * 32768.0));
    style.roundCaps = stroke.roundCaps;
    style.roundJoins = stroke.roundJoins;
    style.closed = closed;
    gfx::Rasterizer raster;
    gfx::Stroker::Stroke(points.data(), points.size(), style,
                         [&raster](const gfx::Point16* shape, size_t n) { raster.AddPolygon(shape, n); });
    iconpaint::Paint paint;
    paint.kind = Paint::Kind::Solid;
    paint.c0 = stroke.colour;
    PaintRaster(raster, paint);
}

void IconCanvas::Mask(int32_t x0, int32_t y0, int32_t width, int32_t height, const std::vector<uint8_t>& coverage,
                      gfx::Rgba colour) {
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const int32_t cx = x0 + x, cy = y0 + y;
            if (cx < 0 || cy < 0 || cx >= Width() || cy >= Height()) continue;
            const uint8_t c = coverage[static_cast<size_t>(y) * width + x];
            if (c) Blend(cx, cy, colour, c);
        }
    }
}

void IconCanvas::Draw(const IconCanvas& picture, int32_t x0, int32_t y0) {
    for (int32_t y = 0; y < picture.Height(); ++y) {
        for (int32_t x = 0; x < picture.Width(); ++x) {
            const int32_t cx = x0 + x, cy = y0 + y;
            if (cx < 0 || cy < 0 || cx >= Width() || cy >= Height()) continue;
            Blend(cx, cy, picture.Get(x, y), 255);
        }
    }
}

}  // namespace iconpaint
