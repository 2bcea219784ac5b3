/*
 * Turns text and a position or line into a measured box, settles its conflicts with the labels
 * already held, and paints the survivors through GDI. The three Add methods run PreCheck, fill a
 * Candidate, size it with Fit and hand it to Insert, which alone adds to the list. That list stays
 * sorted by font number and then text, and the duplicate search depends on this order. A smaller
 * priority number is the stronger rank. Strings of labels that go are kept for later ones, so the
 * list, the spare texts and the scratch buffers are shared state without a lock.
 */
#include "engine/render/style/LabelPlacer.h"
#include "engine/render/style/StyleUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/style/BrushCache.h"
#include "engine/render/style/ILabelLayer.h"
#include "engine/render/style/IShieldDrawer.h"
#include "engine/render/view/IProjection.h"
#include "engine/render/view/ScreenRounding.h"
#include "platform/gdi/Gdi.h"
#include "platform/text/TextConvert.h"

namespace gdi = platform::gdi;

namespace {

// Line labels look at the first 100 points; simplification keeps points further than this
// (hundredths of a pixel) from the chord.
constexpr size_t kLineLabelPoints = 100;
constexpr int64_t kSimplifyTolerance = 4;
// Shield box margins: 3 pixels left and right, 1.5 above and below.
constexpr LabelSize kShieldMargin{600, 300};
// These offsets place the text when PaintBox draws the box itself; with a shield drawer the text
// is centred instead.
constexpr int32_t kShieldTextLeft = 3;
constexpr int32_t kShieldTextTop = 1;
constexpr int32_t kShieldCorner = 5;
// Box pens kept: one per shield kind.
constexpr uint32_t kBoxPens = 4;
// Radians to tenths of a degree; fonts are turned in steps of 2 degrees.
constexpr double kTenthsPerRadian = 572.958279;
constexpr int32_t kEscapementStep = 20;

// Must agree with the comparison in Insert, otherwise the binary search in PreCheck misses labels
// that are there.
bool LabelOrderLess(const MapLabel& a, int32_t fontNumber, const std::wstring& text) {
    return a.fontNumber != fontNumber ? a.fontNumber < fontNumber : a.text < text;
}

// max + min / 3 of the two sides.
int64_t ApproxLength(int64_t dx, int64_t dy) {
    // (300, 400) gives 500, which is exact, but (100, 100) gives 133 where the true length is 141.
    // Results suit comparisons and rough distances, not exact measuring.
    dx = std::llabs(dx);
    dy = std::llabs(dy);
    return std::max(dx, dy) + std::min(dx, dy) / 3;
}

int64_t ApproxDistance(ScreenPoint a, ScreenPoint b) { return ApproxLength(int64_t{b.x} - a.x, int64_t{b.y} - a.y); }

// From P to the stretch A-B: across it where both angles at A and B are acute, else to
// the nearer end.
int64_t StretchDistance(ScreenPoint p, ScreenPoint a, ScreenPoint b) {
    // Two equal end points make both products zero, so neither angle counts as acute and the
    // distance to B is returned; the division below therefore never sees a zero length.
    const double abx = double(b.x) - a.x, aby = double(b.y) - a.y;
    const double apx = double(p.x) - a.x, apy = double(p.y) - a.y;
    const double bpx = double(p.x) - b.x, bpy = double(p.y) - b.y;
    const bool acuteA = apx * abx + apy * aby > 0;
    const bool acuteB = bpx * -abx + bpy * -aby > 0;
    if (acuteA && acuteB) {
        const double cross = std::abs(apx * aby - apy * abx);
        // The cross product is the parallelogram's area, and dividing by the base leaves the
        // height: A (0, 0), B (1000, 0), P (500, 30) give 30000 / 1000 = 30.
        return static_cast<int64_t>(cross / static_cast<double>(ApproxDistance(a, b)));
    }
    return !acuteB ? ApproxDistance(p, b) : ApproxDistance(p, a);
}

// Recursive Douglas-Peucker simplification. It marks inner points only, so the caller marks both
// ends, and `kept` needs an entry for each point. Both halves are shorter than the whole, which
// ends the recursion.
void KeepFarPoints(std::span<const ScreenPoint> points, size_t first, size_t last, bool* kept) {
    if (last <= first + 1) return;
    size_t farthest = first;
    int64_t distance = -1;
    for (size_t i = first + 1; i < last; ++i) {
        const int64_t d = StretchDistance(points[i], points[first], points[last]);
        if (d > distance) distance = d, farthest = i;
    }
    // The farthest point decides for the whole range: if it is within the tolerance, so are the
    // others, and all of them are dropped.
    if (distance <= kSimplifyTolerance) return;
    kept[farthest] = true;
    KeepFarPoints(points, first, farthest, kept);
    KeepFarPoints(points, farthest, last, kept);
}

// The longest stretch between consecutive points kept by the simplification (at most
// kLineLabelPoints points).
std::pair<ScreenPoint, ScreenPoint> LongestStretch(std::span<const ScreenPoint> points) {
    // The array has a fixed size, so the caller must cut longer lines first, and an empty span is
    // not allowed.
    bool kept[kLineLabelPoints] = {};
    kept[0] = kept[points.size() - 1] = true;
    KeepFarPoints(points, 0, points.size() - 1, kept);
    std::pair<ScreenPoint, ScreenPoint> best{points.front(), points.back()};
    // Starting at -1 lets even a stretch of length zero replace the initial value; of equally long
    // stretches the earlier one stays.
    int64_t bestLength = -1;
    size_t previous = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        if (!kept[i]) continue;
        const int64_t length = ApproxDistance(points[previous], points[i]);
        if (length > bestLength) bestLength = length, best = {points[previous], points[i]};
        previous = i;
    }
    return best;
}

ScreenPoint Midpoint(ScreenPoint a, ScreenPoint b) {
    // The sum is formed in 64 bits because two large 32-bit coordinates could overflow.
    return {static_cast<int32_t>((int64_t{a.x} + b.x) / 2), static_cast<int32_t>((int64_t{a.y} + b.y) / 2)};
}

// Moves the box by half the way from its fourth corner to its first: unturned, it then
// stands on its anchor instead of around it.
void StandOnAnchor(LabelBox& box) {
    // With corner 0 at y 400 and corner 3 at y 1600 the box moves by -600. A turned box moves
    // along its own side, so the shift follows its angle.
    const ScreenPoint c0 = box.Corner(0), c3 = box.Corner(3);
    box.Move(ScreenPoint{static_cast<int32_t>((int64_t{c0.x} - c3.x) / 2),
                         static_cast<int32_t>((int64_t{c0.y} - c3.y) / 2)});
}


void WriteText(gdi::HDC dc, int32_t x, int32_t y, const std::u16string& text) {
    (void)gdi::ExtTextOut(dc, x, y, 0, nullptr, text.data(), static_cast<uint32_t>(text.size()), nullptr);
}

}  // namespace

LabelPlacer::LabelPlacer(IGdiObjectFactory* factory)
    : fonts_(kLabelFontCacheCapacity, factory),
      boxPens_(kBoxPens, [](const uint32_t& colour, bool&) { return gdi::CreatePen(gdi::kPsSolid, 1, colour); }) {}

LabelPlacer::~LabelPlacer() = default;

void LabelPlacer::InitFonts() {
    const gdi::LogFont* f0 = fonts_.GetLogFont(0);
    const gdi::LogFont* f1 = fonts_.GetLogFont(1);
    // Returns early when a device context exists and both heights already match, so repeated calls
    // do not rebuild the fonts. Heights are kept positive here and negated for GDI, where a
    // negative lfHeight means character height.
    if (fonts_.HasDC() && f0->lfHeight == -defaultHeight0_ && f1->lfHeight == -defaultHeight1_) return;
    gdi::LogFont regular = *f0, bold = *f1;
    regular.lfHeight = -defaultHeight0_;
    bold.lfHeight = -defaultHeight1_;
    fonts_.SetLogFont0(regular);
    fonts_.SetLogFont1(bold);
    fonts_.CreateDC();
}

void LabelPlacer::SetLabelFont(const gdi::LogFont& font, uint32_t textColour, uint32_t haloColour) {
    fonts_.SetTextColor(textColour);
    fonts_.SetHaloColor(haloColour);
    // An empty face name changes the colours only and leaves font 0 as it was.
    if (font.lfFaceName[0] == 0) return;
    (void)fonts_.Objects().EvictUnused();
    fonts_.SetLogFont0(font);
    fonts_.CreateDC();
    // Remembered so that InitFonts finds the height it expects and does not put the former one
    // back: lfHeight -15 is stored as 15 and compared as -15.
    defaultHeight0_ = static_cast<int16_t>(-int64_t{font.lfHeight});
}

void LabelPlacer::GetLabelFont(gdi::LogFont& font, uint32_t& textColour, uint32_t& haloColour) const {
    font = *fonts_.GetLogFont(0);
    textColour = fonts_.GetTextColor();
    haloColour = fonts_.GetHaloColor();
}

void LabelPlacer::SetDayMode(bool day) {
    if (day == dayMode_) return;
    // Placed labels carry colours copied when they were added, so they are dropped and have to be
    // added again after a switch.
    Clear();
    dayMode_ = day;
    fonts_.SetDayColors(day);
    (void)fonts_.Objects().EvictUnused();
    fonts_.CreateDC();
}

std::optional<gdi::Size> LabelPlacer::MeasureText(const std::wstring& text, const gdi::LogFont& font) {
    return fonts_.GetTextExtent(fonts_.RegisterLogFont(font), text);
}

bool LabelPlacer::PreCheck(const std::wstring& text, int32_t fontNumber, bool skipDuplicates) const {
    // A full list refuses every newcomer here, even one that would have pushed others out in
    // Insert.
    if (labels_.size() >= kMaxLabels) return false;
    if (skipDuplicates) return true;
    // The searched value 0 is a dummy; the real key is the font number and text captured by the
    // lambda. The same text in another font is not a duplicate.
    const auto it = std::lower_bound(labels_.begin(), labels_.end(), 0, [&](const MapLabel& l, int) {
        return LabelOrderLess(l, fontNumber, text);
    });
    return it == labels_.end() || it->fontNumber != fontNumber || it->text != text;
}

// The label's font number and text must be set before the call, since they determine the extent. A
// text of 50 x 13 pixels with the shield margin becomes 5600 x 1600 hundredths.
bool LabelPlacer::Fit(MapLabel& label, ScreenPoint centre, LabelSize margin, double angle) {
    const std::optional<gdi::Size> extent = fonts_.GetTextExtent(label.fontNumber, label.text);
    if (!extent) return false;
    const LabelSize size{SaturatingAdd(SaturatingMultiply(extent->cx, 100), margin.width),
                         SaturatingAdd(SaturatingMultiply(extent->cy, 100), margin.height)};
    label.box.SetBox(centre, size, angle);
    return true;
}

bool LabelPlacer::AddPointLabel(ScreenPoint position, gdi::Point textOffset, double angle, const std::wstring& text,
                                uint32_t priority, const gdi::LogFont* font, uint32_t textColour,
                                uint32_t haloColour, int32_t minY, std::vector<std::wstring>* displaced,
                                bool* sameText) {
    // Registered before the check because the font number is part of the duplicate key.
    const int32_t fontNumber = font ? fonts_.RegisterLogFont(*font) : 0;
    if (!PreCheck(text, fontNumber, priority < kLabelRankLimit)) return false;
    Candidate candidate(*this, text);
    MapLabel& label = candidate.label;
    label.priority = priority;
    label.fontNumber = fontNumber;
    label.textColour = textColour;
    label.haloColour = haloColour;
    if (!Fit(label, position, LabelSize{}, angle)) return false;
    StandOnAnchor(label.box);
    label.textOffset = textOffset;
    return Insert(label, minY, displaced, sameText);
}

bool LabelPlacer::AddPolylineLabel(std::span<const ScreenPoint> points, const std::wstring& text,
                                   uint32_t priority, int32_t minY) {
    if (!PreCheck(text, 0, false) || points.size() < 2) return false;
    Candidate candidate(*this, text);
    MapLabel& label = candidate.label;
    label.priority = priority;
    label.textColour = fonts_.GetTextColor();
    label.haloColour = fonts_.GetHaloColor();
    // Two points are already a single stretch and need no simplification.
    if (points.size() == 2) return AddSegmentLabel(points[0], points[1], label, minY);
    const auto [a, b] = LongestStretch(points.first(std::min(points.size(), kLineLabelPoints)));
    return AddSegmentLabel(a, b, label, minY);
}

bool LabelPlacer::AddSegmentLabel(ScreenPoint a, ScreenPoint b, MapLabel& label, int32_t minY) {
    // Ordering the ends from left to right keeps the angle within a quarter turn either way, so
    // the text never stands upside down.
    if (b.x < a.x) std::swap(a, b);
    // Screen rows grow downward, hence the negation: a line falling from (0, 0) to (1000, 1000)
    // gets -45 degrees.
    const double angle = a.y == b.y ? 0.0 : -std::atan2(double(b.y) - a.y, double(b.x) - a.x);
    if (!Fit(label, Midpoint(a, b), LabelSize{}, angle)) return false;
    StandOnAnchor(label.box);
    return Insert(label, minY, nullptr, nullptr);
}

bool LabelPlacer::AddShieldLabel(std::span<const ScreenPoint> points, const std::wstring& text,
                                 ShieldColours colours, uint32_t priority, IShieldDrawer* drawer, int32_t minY) {
    if (!PreCheck(text, 1, false) || points.size() < 2) return false;
    points = points.first(std::min(points.size(), kLineLabelPoints));
    int64_t total = 0;
    // First pass for the total length, second to find the stretch where half of it is reached.
    // Lengths 300, 500 and 200 total 1000; the run is 300, then 800, so the label goes to the
    // middle of the second stretch.
    for (size_t i = 1; i < points.size(); ++i) total += ApproxDistance(points[i - 1], points[i]);
    size_t segment = 1;
    for (int64_t run = 0; segment < points.size(); ++segment) {
        run += ApproxDistance(points[segment - 1], points[segment]);
        if (2 * run >= total) break;
    }
    segment = std::min(segment, points.size() - 1);
    Candidate candidate(*this, text);
    MapLabel& label = candidate.label;
    label.flags = kLabelBoxed;
    label.priority = priority;
    label.fontNumber = 1;
    label.textColour = label.boxColour = colours.box;
    label.haloColour = label.boxTextColour = colours.text;
    label.shieldDrawer = drawer;
    // The angle stays 0 because PaintBox draws an upright rectangle from two opposite corners.
    if (!Fit(label, Midpoint(points[segment - 1], points[segment]), kShieldMargin, 0.0)) return false;
    return Insert(label, minY, nullptr, nullptr);
}

LabelPlacer::Candidate::Candidate(LabelPlacer& placer, const std::wstring& text) : placer_(placer) {
    if (!placer.spareTexts_.empty()) {
        label.text = std::move(placer.spareTexts_.back());
        placer.spareTexts_.pop_back();
    }
    label.text.assign(text);
}

// Runs on every way out of an Add method once the candidate exists. After a successful Insert the
// text has been moved away, so only a refused label has its storage returned here.
LabelPlacer::Candidate::~Candidate() { placer_.Recycle(label.text); }

void LabelPlacer::Recycle(std::wstring& text) {
    // Only texts with storage of their own; no more than the labels can hold twice over.
    if (text.capacity() > std::wstring().capacity() && spareTexts_.size() < 2 * kMaxLabels)
        spareTexts_.push_back(std::move(text));
    // A moved-from string has unspecified content, and one that was not kept still holds its text;
    // both end up empty.
    text.clear();
}

void LabelPlacer::Clear() {
    for (MapLabel& label : labels_) Recycle(label.text);
    labels_.clear();
}

bool LabelPlacer::Insert(MapLabel& label, int32_t minY, std::vector<std::wstring>* displaced, bool* sameText) {
    // A minY of 0 switches the horizon test off. Otherwise one corner above that row is enough to
    // refuse a label of weak rank.
    if (minY != 0 && label.priority > kLabelRankLimit) {
        for (int i = 0; i < 4; ++i) {
            if (RoundHundredths(label.box.Corner(i).y) < minY) return false;
        }
    }
    std::vector<size_t>& beaten = beaten_;
    beaten.clear();
    // Beaten labels are only noted by index in this loop, so a refusal by a later one leaves the
    // list unchanged.
    for (size_t i = 0; i < labels_.size(); ++i) {
        const MapLabel& placed = labels_[i];
        if (!label.box.Intersects(placed.box)) continue;
        // Rank 500 pushes out 800, while 800 against 800 is refused: on a tie the label already
        // placed stays.
        if (label.priority >= placed.priority) {
            // Written only here and on success. The other refusals leave the caller's value
            // untouched, so it should be initialised before the call.
            if (sameText) *sameText = placed.text == label.text;
            return false;
        }
        beaten.push_back(i);
    }
    // Copied before the removal below, which empties these texts.
    if (displaced) {
        for (size_t i : beaten) displaced->push_back(labels_[i].text);
    }
    // Erasing from the back keeps the remaining indexes valid: with 2 and 5 beaten, removing 2
    // first would shift label 5 to place 4.
    for (auto it = beaten.rbegin(); it != beaten.rend(); ++it) {
        Recycle(labels_[*it].text);
        labels_.erase(labels_.begin() + static_cast<ptrdiff_t>(*it));
    }
    // After the labels equal to it.
    const auto at = std::upper_bound(labels_.begin(), labels_.end(), label, [](const MapLabel& a, const MapLabel& b) {
        return a.fontNumber != b.fontNumber ? a.fontNumber < b.fontNumber : a.text < b.text;
    });
    // The label is moved from here on, and the caller must not read it again.
    labels_.insert(at, std::move(label));
    if (sameText) *sameText = false;
    return true;
}

// Neither removal nor reprojection changes the order or the sort keys, so the list stays sorted.
// Overlaps are not tested again after the move.
void LabelPlacer::MoveLabels(const IProjection& from, const IProjection& to, const LabelRect& keptPixels) {
    std::erase_if(labels_, [&](MapLabel& label) {
        // Tested before reprojecting, so the kept rectangle is in pixels of the old view.
        if (!label.box.OverlapsPixels(keptPixels)) {
            Recycle(label.text);
            return true;
        }
        label.box.Reproject(from, to);
        return false;
    });
}

void LabelPlacer::DrawAll(ILabelLayer& layer, bool halo) {
    const gdi::HDC dc = layer.GetDeviceContext();
    if (dc == nullptr) return;
    (void)gdi::SetBkMode(dc, gdi::kTransparent);
    const gdi::HGDIOBJ previousPen = gdi::SelectObject(dc, gdi::GetStockObject(gdi::kWhitePen));
    for (const MapLabel& label : labels_) {
        // Integer division and multiplication cut toward zero to a multiple of 20: 0.5 radians is
        // 286 tenths, which becomes 280. Nearby angles thus share one cached font.
        const int32_t escapement =
            TruncToInt32(label.box.Angle() * kTenthsPerRadian) / kEscapementStep * kEscapementStep;
        const GdiObjectRef font = fonts_.GetFont(FontKey{label.fontNumber, escapement, &fonts_});
        // A label whose font cannot be made is skipped; the others are still painted.
        if (!font) continue;
        const gdi::HGDIOBJ previousFont = gdi::SelectObject(dc, font.Get());
        Paint(label, layer, dc, halo);
        // Deselected while `font` still holds its reference, because a GDI object must not be
        // deleted while selected into a device context.
        if (previousFont != nullptr) gdi::SelectObject(dc, previousFont);
    }
    if (previousPen != nullptr) gdi::SelectObject(dc, previousPen);
}

void LabelPlacer::Paint(const MapLabel& label, ILabelLayer& layer, gdi::HDC dc, bool halo) {
    if (label.flags & kLabelBoxed) {
        PaintBox(label, layer, dc);
        return;
    }
    std::u16string& text = paintText_;
    platform::WideToUtf16(label.text, text);
    const gdi::Point at = PixelOf(label.box.Corner(0));
    // The offset is in pixels and applies to painting only; the box used for overlap tests does
    // not include it.
    const int32_t x = at.x + label.textOffset.x, y = at.y + label.textOffset.y;
    (void)gdi::SetTextColor(dc, label.textColour);
    if (halo)
        (void)gdi::HaloTextOut(dc, x, y, text.data(), static_cast<uint32_t>(text.size()), label.haloColour);
    else
        WriteText(dc, x, y, text);
}

void LabelPlacer::PaintBox(const MapLabel& label, ILabelLayer& layer, gdi::HDC dc) {
    // Brush and pen are both obtained before anything is selected, so the early returns leave the
    // device context as it was.
    const GdiObjectRef brush = BrushCache::Shared().Get(label.boxColour);
    if (!brush) return;
    const GdiObjectRef pen = boxPens_.Lookup(label.boxTextColour);
    if (!pen) return;
    const gdi::HGDIOBJ previousBrush = gdi::SelectObject(dc, brush.Get());
    const gdi::HGDIOBJ previousPen = gdi::SelectObject(dc, pen.Get());
    std::u16string& text = paintText_;
    platform::WideToUtf16(label.text, text);
    const gdi::Point first = PixelOf(label.box.Corner(0)), third = PixelOf(label.box.Corner(2));
    (void)gdi::SetTextColor(dc, label.boxTextColour);
    // A shield drawer's picture takes the place of the rounded rectangle, and the text is centred
    // over it without clipping, so a text wider than the box is still drawn whole.
    if (label.shieldDrawer != nullptr) {
        label.shieldDrawer->DrawAt(layer, PixelOf(label.box.Centre()));
        gdi::Rect rect{first.x, first.y, third.x, third.y};
        (void)gdi::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect,
                             gdi::kDtCenter | gdi::kDtVCenter | gdi::kDtSingleLine | gdi::kDtNoClip);
    } else {
        (void)gdi::RoundRect(dc, first.x, first.y, third.x, third.y, kShieldCorner, kShieldCorner);
        WriteText(dc, first.x + kShieldTextLeft, first.y + kShieldTextTop, text);
    }
    // The former objects go back before the brush and pen references are released at the end of
    // the scope.
    if (previousBrush != nullptr) gdi::SelectObject(dc, previousBrush);
    if (previousPen != nullptr) gdi::SelectObject(dc, previousPen);
}
