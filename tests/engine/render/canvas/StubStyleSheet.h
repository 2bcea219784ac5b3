/*
 * Provides an in-memory style sheet whose styles are put straight into public maps keyed by class.
 * Each lookup goes through one shared search that gives a pointer into the map, or null for a
 * class without an entry.
 */
#pragma once
// A style sheet offering line, area and icon styles by class, for the drawing context.
#include <map>

#include "engine/render/style/IMapStyleSheet.h"

namespace rendertest {

struct StubLineStyle final : ILineStyle {
    // Leaving out the last two arguments makes a line without an inner part.
    StubLineStyle(uint32_t c, int16_t w, uint32_t ic = 0, int16_t iw = 0)
        : colour(c), width(w), innerColour(ic), innerWidth(iw) {}
    int16_t GetInnerWidth() const override { return innerWidth; }
    int16_t GetWidth() const override { return width; }
    uint32_t GetInnerColour() const override { return innerColour; }
    uint32_t GetColour() const override { return colour; }
    // The width alone decides; an inner colour with width 0 has no effect here.
    bool HasInner() const override { return innerWidth != 0; }
    uint32_t colour;
    int16_t width;
    uint32_t innerColour;
    int16_t innerWidth;
};

struct StubAreaStyle final : IAreaStyle {
    explicit StubAreaStyle(uint32_t c) : colour(c) {}
    uint32_t GetColour() const override { return colour; }
    uint32_t colour;
};

struct StubIconStyle final : IIconStyle {
    int32_t GetWidth() const override { return 8; }
    int32_t GetHeight() const override { return 8; }
};

class StubStyleSheet final : public IMapStyleSheet {
public:
    uint32_t GetBackgroundColour() const override { return background; }
    // The pointer belongs to the sheet. It stays valid while other entries are added, but not
    // after its own entry is erased.
    const IIconStyle* FindIconStyle(uint32_t c) const override { return Find(icons, c); }
    const ILineStyle* FindLineStyle(uint32_t c) const override { return Find(lines, c); }
    const IAreaStyle* FindAreaStyle(uint32_t c) const override { return Find(areas, c); }

    uint32_t background = 0x00E6EFF2;
    // Line and area styles have no default constructor, so fill these maps with emplace or insert;
    // operator[] would not compile.
    std::map<uint32_t, StubLineStyle> lines;
    std::map<uint32_t, StubAreaStyle> areas;
    std::map<uint32_t, StubIconStyle> icons;

private:
    template <class Map>
    static const typename Map::mapped_type* Find(const Map& map, uint32_t c) {
        // Searching with find leaves the map unchanged when the class is absent.
        const auto it = map.find(c);
        return it == map.end() ? nullptr : &it->second;
    }
};

}  // namespace rendertest
