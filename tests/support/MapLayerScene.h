#pragma once
// The pieces of a map frame for the layer tests and the layer benchmark: fake names, fake
// elements as the drawing pass hands them over, and a style sheet from an MPL file with
// line, icon, text and area classes. No GoogleTest here.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/database/MapShapeView.h"
#include "engine/mapdb/elements/ElementShape.h"
#include "engine/render/map/IMapDataAccess.h"
#include "engine/render/map/IMapLayer.h"
#include "engine/render/map/MapElementRoutines.h"
#include "engine/render/style/MapStyleSheet.h"
#include "engine/render/style/StyleFile.h"
#include "tests/support/MemoryDataFile.h"
#include "tests/support/writers/MplWriter.h"
#include "tests/support/writers/PackedDibWriter.h"

namespace rendertest {

// Names by id: the display text and the full text with every route number.
class FakeNames final : public IMapDataAccess {
public:
    void Add(int32_t id, std::wstring name, std::wstring full) { names_[id] = {std::move(name), std::move(full)}; }
    bool GetName(int32_t id, std::wstring& out, bool) override {
        ++reads;
        const auto it = names_.find(id);
        if (it == names_.end()) return false;
        out = it->second.first;
        return true;
    }
    bool GetFullName(int32_t id, std::wstring& out) override {
        ++reads;
        const auto it = names_.find(id);
        if (it == names_.end()) return false;
        out = it->second.second;
        return true;
    }

    void Remove(int32_t id) { names_.erase(id); }
    int reads = 0;  // GetName and GetFullName calls

private:
    std::map<int32_t, std::pair<std::wstring, std::wstring>> names_;
};

// One element as the drawing pass hands it over: the 16-byte type record (flag word, type
// code, type letter, name id) and its points.
class FakeElement {
public:
    FakeElement(char letter, uint16_t typeCode, std::vector<GeoPointMicro> points, int32_t nameId = -1,
                uint32_t flags = 0) {
        uint8_t record[ElementType::kSize] = {};
        auto put32 = [&](size_t at, uint32_t v) {
            for (size_t i = 0; i < 4; ++i) record[at + i] = static_cast<uint8_t>(v >> (8 * i));
        };
        put32(0, flags);
        record[8] = static_cast<uint8_t>(typeCode);
        record[9] = static_cast<uint8_t>(typeCode >> 8);
        record[11] = static_cast<uint8_t>(letter);
        put32(12, static_cast<uint32_t>(nameId));
        shape_.Adopt(record, std::move(points), 1, GeoRectMicro{});
    }
    FakeElement(const FakeElement&) = delete;
    FakeElement& operator=(const FakeElement&) = delete;
    const IMapShape& Shape() const { return view_; }

private:
    ElementShape shape_;
    MapShapeView view_{&shape_};
};

// The frames of the layer tests, in pixels.
constexpr int32_t kFrameWidth = 160, kFrameHeight = 120;

// Style classes of the test sheet (colours 0x00BBGGRR).
constexpr uint32_t kMotorwayCasing = 0x202020, kMotorwayInner = 0x0080FF;  // 1010, casing with inner line
constexpr uint32_t kMainRoad = 0x00A0A0;                                    // 1020, 5 pixels
constexpr uint32_t kOneWayRoad = 0x404040, kOneWayInner = 0xE0E0E0;        // 1030
constexpr uint32_t kRouteLine = 0xFF4000, kRouteInner = 0x00FFFF;          // 1100
constexpr uint32_t kParkArea = 0x40C040;                                    // 2130
constexpr uint32_t kBackground = 0xF0F0F0;
constexpr uint16_t kTextOnlyClass = 10;
constexpr uint16_t kPoiClass = 20;  // 16 x 16, red
constexpr uint16_t kBigIconClass = 40;  // 24 x 24, blue
constexpr uint16_t kPlainIconClass = 50;  // 16 x 16, green
constexpr uint16_t kNoDetailClass = 51;   // 16 x 16, detail limit 0

inline testsupport::MplLineRecord SheetLine(uint16_t id, int16_t width, uint32_t colour, int16_t inner = 0,
                                            uint32_t innerColour = 0, float display = 100.0f) {
    testsupport::MplLineRecord r;
    r.id = id;
    r.width = width;
    r.colour = colour;
    r.innerWidth = inner;
    r.innerColour = innerColour;
    r.detailLimit = 1.0f;
    r.displayLimit = display;
    return r;
}

// A square icon of one colour (0x00RRGGBB) as a packed DIB.
inline std::vector<uint8_t> SquareIcon(int32_t size, uint32_t rgb) {
    testsupport::BmpImage image;
    image.width = size;
    image.height = size;
    image.bits = 24;
    image.pixels.assign(static_cast<size_t>(size * size), rgb);
    return testsupport::WritePackedDib(image);
}

// Lines 1010-1100 (1100 with an inner line unless asked) and 1200 (shown below 5 m per
// pixel), icon classes 10, 20, 40, 50 and 51, area class 2130.
inline testsupport::MplFile TestStyle(bool routeInner = true) {
    testsupport::MplFile mpl;
    mpl.version = 7;
    mpl.lines.records = {SheetLine(1010, 6, kMotorwayCasing, 4, kMotorwayInner),
                         SheetLine(1020, 5, kMainRoad),
                         SheetLine(1030, 4, kOneWayRoad, 2, kOneWayInner),
                         SheetLine(1100, 5, kRouteLine, routeInner ? 3 : 0, kRouteInner),
                         SheetLine(1200, 3, kMainRoad, 1, kOneWayInner, 5.0f)};
    testsupport::MplIconRecord poi;
    poi.id = kPoiClass;
    poi.detailLimit = 1.0f;
    poi.displayLimit = 100.0f;
    poi.image = SquareIcon(16, 0xFF0000);
    testsupport::MplIconRecord big = poi;
    big.id = kBigIconClass;
    big.image = SquareIcon(24, 0x0000FF);
    testsupport::MplIconRecord plain = poi;
    plain.id = kPlainIconClass;
    plain.displayLimit = 1.0f;  // no labels at the test scales
    plain.image = SquareIcon(16, 0x00FF00);
    testsupport::MplIconRecord noDetail = plain;
    noDetail.id = kNoDetailClass;
    noDetail.detailLimit = 0.0f;
    testsupport::MplIconRecord textOnly;  // a class of higher rank with labels and no image
    textOnly.id = kTextOnlyClass;
    textOnly.displayLimit = 100.0f;
    mpl.icons.records = {textOnly, poi, big, plain, noDetail};
    testsupport::MplTextRecord text;
    text.id = kPoiClass;
    text.faceName = u"Fixed";
    text.size = -13.0f;
    text.textColour = 0x000000;
    text.haloColour = 0xFFFFFF;
    mpl.texts.records = {text};
    testsupport::MplAreaRecord park;
    park.id = 2130;
    park.colour = kParkArea;
    park.displayLimit = 100.0f;
    mpl.areas.records = {park};
    mpl.backgroundColour = kBackground;
    return mpl;
}

// The elements of one frame as the drawing pass draws them: areas, lines and polylines in
// the first pass (flushed), again in the second those that asked for it, then the points
// and their deferred icons. labelClass is the country of the roads.
inline void DrawElementPasses(IMapLayer& layer, MapStyleSheet& sheet, const std::vector<const FakeElement*>& areas,
                              const std::vector<const FakeElement*>& lines,
                              const std::vector<const FakeElement*>& points, uint32_t labelClass,
                              std::vector<const FakeElement*>& again) {
    auto drawLine = [&](const FakeElement& e, uint32_t pass) {
        return e.Shape().GetAttributes()[11] == 'p' ? DrawPolylineElement(e.Shape(), layer, pass, labelClass)
                                                    : DrawLineElement(e.Shape(), layer, pass, labelClass);
    };
    for (const FakeElement* area : areas) (void)DrawAreaElement(area->Shape(), layer);
    again.clear();
    sheet.ResetPenCache();
    for (const FakeElement* line : lines)
        if (drawLine(*line, 0)) again.push_back(line);
    layer.DrawPendingPolyline(0, true);
    sheet.ResetPenCache();
    for (const FakeElement* line : again) (void)drawLine(*line, 1);
    layer.DrawPendingPolyline(1, true);
    for (const FakeElement* point : points) (void)DrawPointElement(point->Shape(), layer);
    sheet.DrawDeferredIcons(layer);
}

// False when the file does not read.
inline bool LoadStyle(MapStyleSheet& sheet, const testsupport::MplFile& mpl) {
    StyleFile style;
    MemoryDataFile file(testsupport::WriteMpl(mpl));
    if (!style.Read(file)) return false;
    sheet.LoadFrom(style);
    return true;
}

}  // namespace rendertest
