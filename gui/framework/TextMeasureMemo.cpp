#include "gui/framework/TextMeasureMemo.h"

#include <cstring>
#include <type_traits>
#include <vector>

#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/Utf8Chars.h"

namespace {

struct RememberedExtent {
    int32_t fontId;
    float size;
    float attribute;
    std::string utf8;
    int32_t width;
    int32_t height;
};

// An edit measures a few dozen strings: a row searched from the newest is quicker than hashing.
struct MeasureMemo {
    int depth = 0;
    std::vector<RememberedExtent> extents;
};

thread_local MeasureMemo tMeasureMemo;

}  // namespace

TextMeasureScope::TextMeasureScope() { ++tMeasureMemo.depth; }

TextMeasureScope::~TextMeasureScope() {
    if (--tMeasureMemo.depth == 0) tMeasureMemo.extents.clear();
}

namespace {

// Both forms share the search so that a string measured as either is found as either.
template <typename Text>
void MeasureRemembered(int32_t fontId, float size, float attribute, const Text& text, int32_t& width,
                       int32_t& height) {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    MeasureMemo& memo = tMeasureMemo;
    // Someone else's font in the wrapper: measure as asked, remember nothing.
    bool remember = memo.depth > 0 && gfx.GetCurrentFont() == fontId;
    const char* utf8 = nullptr;
    size_t length = 0;
    if constexpr (std::is_same_v<Text, std::string>) {
        utf8 = text.data();
        length = text.size();
    } else {
        utf8 = text.GetUtf8();
        length = text.GetByteLength();
        // A string without storage measures unlike an empty one.
        if (text.GetCapacity() == 0) remember = false;
    }
    // Only bytes that both forms hand over whole are a key.
    if (remember && std::strlen(utf8) != length) remember = false;
    if (remember) {
        for (auto it = memo.extents.rbegin(); it != memo.extents.rend(); ++it) {
            if (it->fontId == fontId && it->size == size && it->attribute == attribute &&
                it->utf8.size() == length && std::memcmp(it->utf8.data(), utf8, length) == 0) {
                width = it->width;
                height = it->height;
                return;
            }
        }
    }
    if constexpr (std::is_same_v<Text, std::string>) {
        gfx.GetTextDimensions(Utf8String(text), width, height);
    } else {
        gfx.GetTextDimensions(text, width, height);
    }
    if (remember) memo.extents.push_back({fontId, size, attribute, std::string(utf8, length), width, height});
}

}  // namespace

void MeasureInCurrentFont(int32_t fontId, float size, float attribute, const std::string& utf8, int32_t& width,
                          int32_t& height) {
    MeasureRemembered(fontId, size, attribute, utf8, width, height);
}

void MeasureInCurrentFont(int32_t fontId, float size, float attribute, const CGUIString& text, int32_t& width,
                          int32_t& height) {
    MeasureRemembered(fontId, size, attribute, text, width, height);
}

void MeasureInFontOf(const CGUIText& style, const CGUIString& text, int32_t& width, int32_t& height) {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    gfx.SetFont(style.GetFont());
    gfx.SetFontSize(style.GetFontSize());
    gfx.SetFontAttribute(style.GetFontAttribute());
    MeasureInCurrentFont(style.GetFont(), style.GetFontSize(), style.GetFontAttribute(), text, width, height);
}
