#pragma once
// The styles of one group of zoom levels: line, icon, text and area styles per class (the
// 16-bit type code of map elements), scale limits, the background colour, the colour ramps
// of the route and water classes, and the highlight styles added while drawing.
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/style/IMapStyleSheet.h"
#include "engine/render/style/IShieldDrawer.h"
#include "engine/render/style/StyleRecords.h"
#include "engine/render/style/VisibilityTable.h"
#include "foundation/geo/GeoPointMicro.h"
#include "foundation/geo/ScreenRect.h"
#include "foundation/gfx/Forward.h"
#include "foundation/pointers/RefCntPtr.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gfx/IntRect.h"

namespace kit {
class KitTarget;
class KitTexture;
}  // namespace kit

class StyleFile;
class StyleRecordList;
class IMapLayer;
class IMapShape;
class ElementPointIterator;

class LineStyle final : public ILineStyle {
public:
    void Assign(const LineStyleRecord& from);
    int16_t GetInnerWidth() const override { return record.innerWidth; }
    int16_t GetWidth() const override { return record.width; }
    uint32_t GetInnerColour() const override { return record.innerColour; }
    uint32_t GetColour() const override { return record.colour; }
    bool HasInner() const override { return hasInner; }

    bool hasInner = false;
    LineStyleRecord record;
};

class IconStyle final : public IIconStyle, public IShieldDrawer {
public:
    void Assign(const IconStyleRecord& from);
    int32_t GetWidth() const override { return width; }
    int32_t GetHeight() const override { return height; }
    // The image at its own size centred on the pixel; answers the pixel.
    platform::gdi::Point DrawAt(IMapLayer& layer, platform::gdi::Point pixel) const;
    // As a shield picture: nothing unless the label layer is a map layer.
    void DrawAt(ILabelLayer& layer, platform::gdi::Point pixel) override;

    int32_t width = 1;
    int32_t height = 1;
    IBitmapContextFPtr image;
    IBitmapContextFPtr secondImage;
};

struct TextStyle {
    void Assign(const TextStyleRecord& from);

    platform::gdi::LogFont font;
    uint32_t textColour = 0;
    uint32_t haloColour = 0;
};

class AreaStyle final : public IAreaStyle {
public:
    void Assign(const AreaStyleRecord& from) { colour = from.colour; }
    uint32_t GetColour() const override { return colour; }

    uint32_t colour = 0;
};

// Entries per class id from minId to maxId; slots without a record point to defaultEntry.
template <class Entry>
class StyleTable {
public:
    template <class Record>
    void Build(const StyleRecordList& list);
    // Null outside minId..maxId.
    Entry* Find(uint32_t id) {
        return id >= minId && id <= maxId && id - minId < index.size() ? index[id - minId] : nullptr;
    }
    const Entry* Find(uint32_t id) const { return const_cast<StyleTable*>(this)->Find(id); }
    // defaultEntry outside minId..maxId.
    const Entry& Resolve(uint32_t id) const {
        const Entry* e = Find(id);
        return e ? *e : defaultEntry;
    }
    // A highlight class of its own: a new entry in the class's slot, the index grown above
    // maxId when needed. Null for a class below minId.
    Entry* AddOwn(uint32_t id);

    std::vector<Entry> entries;  // one per record and a spare one; never grown after Build
    std::deque<Entry> added;     // highlight entries, stable while the index points at them
    Entry defaultEntry;
    std::vector<Entry*> index;
    uint32_t minId = 0xFFFFFFFFu;
    uint32_t maxId = 0;
};

// An icon waiting for its point label; drawn only while that label stays placed.
struct DeferredIcon {
    uint16_t styleClass = 0;
    ScreenPoint position;  // hundredths of a pixel
    std::wstring text;
};

class MapStyleSheet final : public IMapStyleSheet {
public:
    MapStyleSheet();
    ~MapStyleSheet() override;
    MapStyleSheet(const MapStyleSheet&) = delete;
    MapStyleSheet& operator=(const MapStyleSheet&) = delete;

    // False (sheet unchanged) when the file cannot be read.
    bool Load(const std::wstring& path);
    // Builds the tables from a style file that has been read.
    void LoadFrom(const StyleFile& file);
    // The view rectangle in the background colour, on the frame's kit target.
    void FillBackground(kit::KitTarget& target, const gfx::IntRect& viewRect) const;
    // Moves the element's type code to a class of its own ((t / 1000 + 1) * 1000) drawn
    // with an inner line (line kinds 'l' to 'p') or a fill (area kind 'y') in the colour.
    bool AddHighlightStyle(uint16_t& typeCode, char typeLetter, uint32_t colour, int16_t width);
    void SetArrowsEnabled(bool on) { arrowsEnabled_ = on; }
    bool AreArrowsEnabled() const { return arrowsEnabled_; }
    const VisibilityTable& GetVisibilityTable() const { return visibility_; }
    void ResetPenCache() { penClass_ = 0; }
    void ResetPen() { ResetPenCache(); }

    // Drawing onto a map layer. Line elements go through the layer's polyline accumulator,
    // which hands finished batches to DrawBatch; DrawLine and DrawPolyline answer false
    // when the element must be drawn again in the second pass (its inner line).
    void DrawPoint(IMapLayer& layer, const IMapShape& element);
    bool DrawLine(IMapLayer& layer, const IMapShape& element, uint32_t pass, uint16_t labelClass);
    bool DrawPolyline(IMapLayer& layer, const IMapShape& element, ElementPointIterator& cursor, uint32_t pass,
                      uint16_t labelClass);
    void DrawArea(IMapLayer& layer, const IMapShape& element);
    bool DrawCircleMarker(IMapLayer& layer, GeoPointMicro point, int32_t radius, uint32_t colour);
    // One batch (hundredths of a pixel) of a line class and direction kind.
    void DrawBatch(IMapLayer& layer, uint16_t lineClass, uint32_t pass, uint16_t kind,
                   const std::vector<ScreenPoint>& points);
    void DrawDeferredIcons(IMapLayer& layer);
    std::span<const DeferredIcon> DeferredIcons() const { return {deferredIcons_.data(), deferredCount_}; }
    int32_t PenWidth() const { return penWidth_; }
    // The icon of a class as a shield picture; null outside the icon table.
    IconStyle* FindShieldPicture(uint32_t styleClass) { return iconStyles_ ? iconStyles_->Find(styleClass) : nullptr; }

    uint32_t GetBackgroundColour() const override { return backgroundColour_; }
    const IIconStyle* FindIconStyle(uint32_t styleClass) const override;
    const ILineStyle* FindLineStyle(uint32_t styleClass) const override;
    const IAreaStyle* FindAreaStyle(uint32_t styleClass) const override;
    const TextStyle* FindTextStyle(uint32_t styleClass) const;

    bool IsLabelShown(uint32_t styleClass, float scale) const;
    bool IsLineLabelShown(uint32_t styleClass, float scale, uint16_t labelClass) const;
    bool IsBeyondLimit(uint32_t styleClass, float scale) const;

    // For the drawing of lines and areas.
    const StyleTable<LineStyle>* LineStyles() const { return lineStyles_.get(); }
    const StyleTable<IconStyle>* IconStyles() const { return iconStyles_.get(); }
    const StyleTable<TextStyle>* TextStyles() const { return textStyles_.get(); }
    const StyleTable<AreaStyle>* AreaStyles() const { return areaStyles_.get(); }
    bool RouteWithoutInner() const { return routeWithoutInner_; }
    const kit::KitTexture* Ramp1100() const { return ramp1100_.get(); }
    const kit::KitTexture* Ramp1400() const { return ramp1400_.get(); }
    uint16_t PenClass() const { return penClass_; }

    // The shared 32 x 32 style bitmap while a sheet holds it; its kit target makes the
    // ramps and icon images.
    static IBitmapContextFPtr SharedStyleBitmap();

private:
    void DrawDeferred(IMapLayer& layer, const IMapShape& element, const IconStyle& icon);
    // The width and colour of a class's main line at the layer's scale.
    void LineWidth(IMapLayer& layer, uint16_t lineClass, int32_t& width, uint32_t& colour) const;
    void DrawMainLine(IMapLayer& layer, uint16_t lineClass, const std::vector<ScreenPoint>& points);
    bool DrawInnerLine(IMapLayer& layer, uint16_t lineClass, const std::vector<ScreenPoint>& points);
    // The labels of a line element's points in the first pass, and the pass answer.
    bool LineLabelsAndAnswer(IMapLayer& layer, const IMapShape& element, const ScreenPoint* points, size_t count,
                             uint32_t pass, uint16_t labelClass);

    std::unique_ptr<StyleTable<LineStyle>> lineStyles_;
    std::unique_ptr<StyleTable<IconStyle>> iconStyles_;
    std::unique_ptr<StyleTable<TextStyle>> textStyles_;
    std::unique_ptr<StyleTable<AreaStyle>> areaStyles_;
    uint32_t backgroundColour_ = 0xFFFFFF;
    uint16_t penClass_ = 0;
    int32_t penWidth_ = 0;
    VisibilityTable visibility_;
    bool arrowsEnabled_ = false;
    bool routeWithoutInner_ = false;
    IBitmapContextFPtr styleBitmap_;
    std::unique_ptr<kit::KitTexture> ramp1100_;
    std::unique_ptr<kit::KitTexture> ramp1400_;
    // The first deferredCount_ are this frame's; the others keep their texts' storage.
    std::vector<DeferredIcon> deferredIcons_;
    size_t deferredCount_ = 0;
    std::vector<std::wstring> deferredTexts_;  // a deferred label's text and those it pushed out
    std::vector<GeoPointMicro> elementPoints_;  // a polyline element's points, reused
};

using MapStyleSheetPtr = quor::RefCntPtr<MapStyleSheet>;
// Empty when the sheet cannot be made.
MapStyleSheetPtr CreateMapStyleSheet();
