/*
 * Numbers font descriptions, keeping the two replaceable built-ins apart from a registered set
 * that only grows. byDescription_ owns the registered descriptions and finds repeats, while byId_
 * points back at its keys for lookup by number.
 */
#include "engine/render/canvas/FontRegistry.h"

#include <cstring>
#include <string_view>

using platform::gdi::LogFont;

namespace {

constexpr std::u16string_view kDefaultFace = u"Microsoft Sans Serif";
constexpr int32_t kRegularWeight = 400;
constexpr int32_t kBoldWeight = 700;
constexpr uint32_t kDefaultTextColour = 0x3C3C3C;
constexpr uint32_t kDefaultHaloColour = 0xDCDCDC;

LogFont DefaultFont(int32_t weight) {
    LogFont font;  // all zero
    // The copy adds no terminator; the zeros already in the structure end the name.
    kDefaultFace.copy(font.lfFaceName, kDefaultFace.size());
    font.lfWeight = weight;
    return font;
}

}  // namespace

bool FontRegistry::BytewiseLess::operator()(const LogFont& a, const LogFont& b) const {
    return std::memcmp(&a, &b, sizeof(LogFont)) < 0;
}

FontRegistry::FontRegistry() { ResetDefaults(); }

void FontRegistry::ResetDefaults() {
    regularFont_ = DefaultFont(kRegularWeight);
    boldFont_ = DefaultFont(kBoldWeight);
    colour1_ = kDefaultTextColour;
    colour2_ = kDefaultHaloColour;
}

int32_t FontRegistry::Register(const LogFont& description) {
    const auto [it, inserted] = byDescription_.emplace(description, nextId_ + 1);
    if (inserted) {
        ++nextId_;
        // Map nodes never move, so the pointer to the key stays valid as more descriptions are
        // registered.
        byId_[it->second] = &it->first;
    }
    return it->second;
}

const LogFont* FontRegistry::Get(int32_t id) const {
    if (id == 0) return &regularFont_;
    if (id == 1) return &boldFont_;
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}
