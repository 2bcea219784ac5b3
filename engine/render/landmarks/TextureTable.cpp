/*
 * Stores material entries in a table of fixed size and rounds sizes up to powers of two.
 */
#include "engine/render/landmarks/TextureTable.h"

#include "platform/kit/KitTexture.h"

uint32_t NextPowerOfTwo(uint32_t v) {
    // Copies the top set bit into all lower ones: 5 becomes 4, then 7, then 8. Zero wraps to all
    // ones and back to 0.
    --v;
    v |= v >> 16;
    v |= v >> 8;
    v |= v >> 4;
    v |= v >> 2;
    v |= v >> 1;
    return v + 1;
}

TextureTable::TextureTable(size_t count) : entries_(count) {}

TextureTable::~TextureTable() = default;

void TextureTable::Set(size_t index, std::unique_ptr<kit::KitTexture> texture, uint32_t colour, uint32_t param1,
                       uint32_t param2) {
    // An index past the end is ignored, and its texture is released with the parameter.
    if (index >= entries_.size()) return;
    entries_[index] = TextureEntry{std::move(texture), colour, param1, param2};
}
