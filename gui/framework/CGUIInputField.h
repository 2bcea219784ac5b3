#pragma once
// An editable single-line text: a composite that owns its text and a blinking cursor
// child, fills its background in the colour of its state and edits the text from key
// events. The cursor shows only while the field is editable, visible and focused.
#include <cstdint>
#include <memory>
#include <string>

#include "gui/framework/CGUICompositeObject.h"

class CGUICursor;
class CGUIEvent;
class CGUIString;
class CGUIText;

class CGUIInputField : public CGUICompositeObject {
public:
    // Key code of a tentative character, which the next character replaces.
    static constexpr int32_t kTentativeKey = 8;
    static constexpr int32_t kBackspace = 8;
    static constexpr uint32_t kCursorBlinkMs = 500;

    // No text, no cursor, not editable: for fields read from a stream.
    CGUIInputField();
    // Editable, with a hidden cursor at the end of the text.
    CGUIInputField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                   const CGUIString& text, CGUICompositeObject* parent, const int32_t& objectId);
    // A localised text: never editable.
    CGUIInputField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                   const int32_t& textId, CGUICompositeObject* parent, const int32_t& objectId);
    ~CGUIInputField() override;

    // Both put the cursor at the end of the new text.
    void SetText(const CGUIString& text);
    void SetTextID(const int32_t& textId);
    // A localised text stays not editable whatever the argument.
    void SetEditable(bool editable);
    bool IsEditable() const { return editable_; }
    void GetColors(uint32_t& normal, uint32_t& highlight, uint32_t& pressed) const;
    void SetColors(const uint32_t& normal, const uint32_t& highlight, const uint32_t& pressed);
    void SetTextAlignment(const int32_t& vertical, const int32_t& horizontal);
    void SetFont(const int32_t& fontId);
    void SetFontSize(const float& size);
    void SetFontAttribute(const float& value);
    virtual void SetCursorHeight(const int32_t& height);

    void SetWidth(const int32_t& width) override;
    void SetHeight(const int32_t& height) override;
    // Only the field's own flag; the children value counts for the cursor alone.
    void SetInvisible(bool own, bool children) override;
    using CGUICompositeObject::SetInvisible;
    void FocusGained() override;
    bool ReleaseFocus() override;
    bool DoUserEvent(CGUIEvent* event) override;

    // Version, text element, editable flag, three colours, cursor position, then the
    // composite's attributes and children, of which the first must be the cursor.
    void ReadFromStream() override;
    bool DoDraw() override;

    CGUIText* GetText() const { return text_.get(); }
    CGUICursor* GetCursor() const { return cursor_; }
    uint32_t GetCursorPosition() const { return cursorPosition_; }
    // Where the cursor object stands vertically for the text's vertical alignment.
    int32_t GetCursorYPosition();

protected:
    // For fields that move the cursor themselves: at most the text's length; a tentative
    // character counts as typed from here on. The cursor object is not moved.
    void SetCursorIndex(uint32_t position);

private:
    // The text, made empty and literal when the field has none yet.
    CGUIText& Text();
    // The hidden cursor behind the text, below the field's middle by half the font size.
    void MakeCursor();
    void ShowCursor(bool show);
    // Sets the text width to the whole text and moves the cursor behind the character
    // before it.
    void PlaceCursor();
    // The edit of one key; false when the key is not the field's.
    bool Edit(int32_t keyCode, int32_t character);

    std::unique_ptr<CGUIText> text_;
    bool editable_ = false;
    uint32_t normalColour_ = 0;
    uint32_t highlightColour_ = 0;
    uint32_t pressedColour_ = 0;
    uint32_t cursorPosition_ = 0;  // characters before the cursor
    CGUICursor* cursor_ = nullptr;  // a child: the composite owns it
    bool tentative_ = false;
};
