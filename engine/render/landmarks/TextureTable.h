#pragma once
// The materials of a landmark model: a texture (power-of-two sized, in the screen's pixel
// format) or none, the flat colour (RGB565) and two parameters the kit keeps.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kit {
class KitTexture;
}

// 1 -> 1, 5 -> 8, 64 -> 64, 0 -> 0.
uint32_t NextPowerOfTwo(uint32_t v);

struct TextureEntry {
    std::unique_ptr<kit::KitTexture> texture;
    uint32_t colour = 0;
    uint32_t param1 = 0;
    uint32_t param2 = 0;
};

class TextureTable {
public:
    explicit TextureTable(size_t count);
    ~TextureTable();

    size_t Count() const { return entries_.size(); }
    void Set(size_t index, std::unique_ptr<kit::KitTexture> texture, uint32_t colour, uint32_t param1,
             uint32_t param2);
    // Null past the end.
    const TextureEntry* Entry(size_t index) const { return index < entries_.size() ? &entries_[index] : nullptr; }

private:
    std::vector<TextureEntry> entries_;
};
