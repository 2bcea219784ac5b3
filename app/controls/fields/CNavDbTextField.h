#pragma once
// Two search input lines stacked in one composite, each half its height: a name over a
// detail. The field draws nothing of its own; the lines draw themselves.
#include <array>
#include <cstdint>

#include "app/controls/fields/TextFieldLine.h"
#include "gui/framework/CGUICompositeObject.h"

class CGUIString;
class CGUIText;
class CNavSearchInputField;

class CNavDbTextField : public CGUICompositeObject {
public:
    static constexpr int32_t kLineCount = 2;

    // For the factory: no lines until the stream gives them.
    CNavDbTextField();
    // One overload per kind of each line's text (text ID or string).
#define QELMO_DB_TEXT_FIELD_CONSTRUCTOR(Text1, Text2)                                                       \
    CNavDbTextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height, Text1 line1, \
                    Text2 line2, CGUICompositeObject* parent, const int32_t& objectId, bool cursor1, bool cursor2)
    QELMO_DB_TEXT_FIELD_CONSTRUCTOR(const CGUIString&, const CGUIString&);
    QELMO_DB_TEXT_FIELD_CONSTRUCTOR(const CGUIString&, const int32_t&);
    QELMO_DB_TEXT_FIELD_CONSTRUCTOR(const int32_t&, const CGUIString&);
    QELMO_DB_TEXT_FIELD_CONSTRUCTOR(const int32_t&, const int32_t&);
#undef QELMO_DB_TEXT_FIELD_CONSTRUCTOR
    // For owners that pass on texts of either kind.
    CNavDbTextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                    const TextFieldLabel& line1, const TextFieldLabel& line2, CGUICompositeObject* parent,
                    const int32_t& objectId, bool cursor1, bool cursor2);

    // Both lines take the width; each line half the height, where it stands.
    void SetWidth(const int32_t& width) override;
    void SetHeight(const int32_t& height) override;

    // The line operations take index 0 (line 1) or 1 (line 2); another index, or a line the
    // stream did not give, logs and throws.
    void SetLineCursorActive(const int32_t& index, bool active);
    void SetLineBackgroundColors(const int32_t& index, const uint32_t& normal, const uint32_t& focused,
                                 const uint32_t& pressed);
    CGUIText* GetLineText(const int32_t& index);
    // A text of the other kind replaces the line by a new one, which starts with a new
    // line's settings and becomes the last child; a text of the same kind changes in place.
    void SetLineText(const int32_t& index, const CGUIString& text);
    void SetLineTextID(const int32_t& index, const int32_t& textId);
    void SetLineFonts(const int32_t& index, const int32_t& font, const int32_t& secondFont);
    void SetLineTextColors(const int32_t& index, const std::array<uint32_t, 8>& colours);
    // None for an index other than 0 and 1.
    CNavSearchInputField* GetLine(const int32_t& index) const;

    // Version, then the composite, whose first two children must be the lines.
    void ReadFromStream() override;

private:
    CNavSearchInputField& CheckedLine(const char* where, int32_t index);
    void ReplaceLine(int32_t index, const TextFieldLabel& text);

    std::array<CNavSearchInputField*, kLineCount> lines_{};
};
