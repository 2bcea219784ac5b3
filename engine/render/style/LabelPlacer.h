#pragma once
// The labels of one map display: decides which labels fit (a label never overlaps one of
// at least its rank and pushes out overlapping ones of lower rank, the same text is not
// placed twice in one font, low ranks stay below the horizon, at most 200 are held), keeps
// them while the view is only scrolled, and paints them with turned fonts, halos and
// shield boxes. Positions are hundredths of a pixel; minY is a pixel row.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/canvas/FontCache.h"
#include "engine/render/canvas/KeyedObjectCache.h"
#include "engine/render/style/MapLabel.h"

class IGdiObjectFactory;
class ILabelLayer;
class IProjection;

constexpr uint32_t kLabelFontCacheCapacity = 90;
constexpr size_t kMaxLabels = 200;
// Ranks above this never reach above the horizon; ranks below it skip the duplicate test.
constexpr uint32_t kLabelRankLimit = 1000;

struct ShieldColours {
    uint32_t box = 0;
    uint32_t text = 0;
};

class LabelPlacer {
public:
    // Fonts come from `factory` (the platform's when null).
    explicit LabelPlacer(IGdiObjectFactory* factory = nullptr);
    ~LabelPlacer();
    LabelPlacer(const LabelPlacer&) = delete;
    LabelPlacer& operator=(const LabelPlacer&) = delete;

    // Sets up the built-in fonts 0 and 1 at their label heights when they changed.
    void InitFonts();
    void SetLabelFont(const platform::gdi::LogFont& font, uint32_t textColour, uint32_t haloColour);
    void GetLabelFont(platform::gdi::LogFont& font, uint32_t& textColour, uint32_t& haloColour) const;
    void Clear();
    void SetDayMode(bool day);
    bool IsDayMode() const { return dayMode_; }
    size_t GetLabelCount() const { return labels_.size(); }
    // Pixels; none when the font cannot be made.
    std::optional<platform::gdi::Size> MeasureText(const std::wstring& text, const platform::gdi::LogFont& font);

    // `font` null means font 0. `displaced` gets the texts of the labels pushed out;
    // `sameText` tells whether a refusal came from a label of the same text.
    bool AddPointLabel(ScreenPoint position, platform::gdi::Point textOffset, double angle, const std::wstring& text,
                       uint32_t priority, const platform::gdi::LogFont* font, uint32_t textColour,
                       uint32_t haloColour, int32_t minY, std::vector<std::wstring>* displaced, bool* sameText);
    // Along the longest stretch of the simplified line.
    bool AddPolylineLabel(std::span<const ScreenPoint> points, const std::wstring& text, uint32_t priority,
                          int32_t minY);
    // A boxed label at the middle of the line.
    bool AddShieldLabel(std::span<const ScreenPoint> points, const std::wstring& text, ShieldColours colours,
                        uint32_t priority, IShieldDrawer* drawer, int32_t minY);
    // Labels overlapping the kept rectangle (pixels) follow the view; the others go.
    void MoveLabels(const IProjection& from, const IProjection& to, const LabelRect& keptPixels);
    void DrawAll(ILabelLayer& layer, bool halo);

    // In painting order (font number, then text).
    const std::vector<MapLabel>& Labels() const { return labels_; }
    FontCache& Fonts() { return fonts_; }

private:
    bool PreCheck(const std::wstring& text, int32_t fontNumber, bool skipDuplicates) const;
    // A label being placed: its text's storage comes from the spare texts and goes back
    // there unless the label is placed (its text moved into the list).
    struct Candidate {
        Candidate(LabelPlacer& placer, const std::wstring& text);
        ~Candidate();
        Candidate(const Candidate&) = delete;
        Candidate& operator=(const Candidate&) = delete;
        MapLabel label;

    private:
        LabelPlacer& placer_;
    };
    // Keeps the text's storage for a later label; the text is left empty.
    void Recycle(std::wstring& text);
    bool AddSegmentLabel(ScreenPoint a, ScreenPoint b, MapLabel& label, int32_t minY);
    // Sizes the box from the text around `centre`; false when the text cannot be measured.
    bool Fit(MapLabel& label, ScreenPoint centre, LabelSize margin, double angle);
    // Moves the label into the list when it is placed.
    bool Insert(MapLabel& label, int32_t minY, std::vector<std::wstring>* displaced, bool* sameText);
    void Paint(const MapLabel& label, ILabelLayer& layer, platform::gdi::HDC dc, bool halo);
    void PaintBox(const MapLabel& label, ILabelLayer& layer, platform::gdi::HDC dc);

    FontCache fonts_;
    int16_t defaultHeight0_ = 13;
    int16_t defaultHeight1_ = 12;
    std::vector<MapLabel> labels_;
    std::u16string paintText_;  // the name of the label being painted, reused
    // Storage kept from frame to frame: the texts of labels gone, the labels an insert beats.
    std::vector<std::wstring> spareTexts_;
    std::vector<size_t> beaten_;
    // Box pens by colour: a few, one per shield kind.
    KeyedObjectCache<uint32_t> boxPens_;
    bool dayMode_ = true;
};
