#pragma once
// One edit of a field lays the same strings out several times over (the whole text, its
// parts, the cursor's left side, the "..." search), each measured by the graphics wrapper
// anew. While a scope is open, a string measured once in a font, size and attribute is not
// measured again on this thread; the last scope to close forgets everything, so nothing
// outlives a change of the registered fonts.
#include <cstdint>
#include <string>

class CGUIString;
class CGUIText;

class TextMeasureScope {
public:
    TextMeasureScope();
    ~TextMeasureScope();
    TextMeasureScope(const TextMeasureScope&) = delete;
    TextMeasureScope& operator=(const TextMeasureScope&) = delete;
};

// The wrapper's extent of the UTF-8 string, whose current font must be fontId, set with the
// size and attribute; remembered inside a scope.
void MeasureInCurrentFont(int32_t fontId, float size, float attribute, const std::string& utf8, int32_t& width,
                          int32_t& height);
void MeasureInCurrentFont(int32_t fontId, float size, float attribute, const CGUIString& text, int32_t& width,
                          int32_t& height);
// The same in the font, size and attribute of style, which this sets in the wrapper first.
void MeasureInFontOf(const CGUIText& style, const CGUIString& text, int32_t& width, int32_t& height);
