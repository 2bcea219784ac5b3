#pragma once
// The text a control shows: a localised text (by text ID, following language changes) or a
// literal string, with its font, four state colours, alignment and area inside its owner.
// Every change of text, font or area splits it again into the lines that are drawn: at line
// feeds, by word wrap at spaces and hyphen marks, with "..." where the area ends.
//
// Markup: a space is a break point; backslash-hyphen is a soft hyphen (shown as "-" only
// where the line breaks); hyphen-backslash-hyphen is a visible hyphen that is a break point.
#include <cstdint>
#include <string>

#include "foundation/errors/CGUIObserver.h"
#include "foundation/lists/StringList.h"
#include "foundation/strings/CGUIString.h"

class CGUIObject;

class CGUIText : public CGUIObserver {
public:
    static constexpr int32_t kLiteralTextID = -1;

    // Alignment codes; any other value counts as the last.
    static constexpr int32_t kLeft = 0;
    static constexpr int32_t kTop = 0;
    static constexpr int32_t kCentred = 1;
    static constexpr int32_t kRight = 2;
    static constexpr int32_t kBottom = 2;

    // A localised text: the ID must lie in 0 to 1046.
    CGUIText(CGUIObject* owner, const int32_t& textId, const int32_t& xOffset, const int32_t& yOffset,
             const bool& singleLine);
    // A literal text (ID -1) holding its own copy of the string.
    CGUIText(CGUIObject* owner, const CGUIString& text, const int32_t& xOffset, const int32_t& yOffset,
             const bool& singleLine);
    CGUIText(const CGUIText& other);
    CGUIText& operator=(const CGUIText& other);
    ~CGUIText() override;

    void SetTextID(const int32_t& textId);
    void SetText(const CGUIString& text);
    // SetTextWidth and SetText with one analysis: the same text as the two leave it.
    void SetTextAndWidth(const CGUIString& text, const int32_t& width);
    bool HasTextID() const;
    int32_t GetTextID() const { return textId_; }
    const CGUIString& GetTextString() const { return text_; }
    // A language change: a localised text fetches its text again.
    using CGUIObserver::OnNotification;
    void OnNotification() override;

    void SetOwner(CGUIObject* owner) { owner_ = owner; }
    CGUIObject* GetOwner() const { return owner_; }

    // Each re-analyses only when the value changes; widths and heights below 0 become 0.
    void SetTextWidth(const int32_t& width);
    void SetTextHeight(const int32_t& height);
    void SetSingleLine(const bool& singleLine);
    // Also takes the font's size from the graphics wrapper.
    void SetFont(const int32_t& fontId);
    // Whether a single line would be shortened in the font at its registered size, measured
    // without changing the text's font, size or lines.
    bool WouldTruncateInFont(int32_t fontId);
    void SetFontSize(const float& size);
    void SetFontAttribute(const float& value);

    void SetTextColors(const uint32_t& standard, const uint32_t& highlighted, const uint32_t& grayedOut,
                       const uint32_t& pressed);
    void GetTextColors(uint32_t& standard, uint32_t& highlighted, uint32_t& grayedOut, uint32_t& pressed) const;
    void SetAlignment(const int32_t& vertical, const int32_t& horizontal);
    void SetXOffset(const int32_t& offset) { xOffset_ = offset; }
    void SetYOffset(const int32_t& offset) { yOffset_ = offset; }
    void SetExtraShift(const int32_t& x, const int32_t& y);

    int32_t GetFont() const { return fontId_; }
    float GetFontSize() const { return fontSize_; }
    float GetFontAttribute() const { return fontAttribute_; }
    int32_t GetXOffset() const { return xOffset_; }
    int32_t GetYOffset() const { return yOffset_; }
    int32_t GetTextWidth() const { return textWidth_; }
    int32_t GetTextHeight() const { return textHeight_; }
    int32_t GetVerticalAlignment() const { return verticalAlignment_; }
    int32_t GetHorizontalAlignment() const { return horizontalAlignment_; }
    bool IsSingleLine() const { return singleLine_; }
    // Whether the last analysis shortened the text or dropped lines.
    bool IsTruncated() const { return truncated_; }
    const StringList& GetLines() const { return lines_; }
    int32_t GetLineHeight() const { return lineHeight_; }

    // Draws the lines at the owner's position in the colour of its state; ID 0 draws nothing.
    void Draw();
    void ReadFromStream();

    // Splits the text into lines again (after every change of text, font or area).
    void Reanalyse();
    // Sets width and height to the measured size of the whole text.
    void FitToText();
    // Where a line (its width measured) and the first line start, in absolute 16.16.
    int32_t GetStartX(const CGUIString& line);
    int32_t GetStartY();
    // The widest line and the sum of the line heights (the whole text without lines).
    void GetTextExtent(int32_t& width, int32_t& height);
    // Sets the colour of the owner's state: pressed, highlighted or focussed, grayed out,
    // standard.
    void ApplyStateColor();
    // Deletes every backslash-hyphen pair.
    static std::string RemoveHyphenMarks(const std::string& text);

private:
    // The lines of the text, for Reanalyse once the line height is known.
    void CreateAnalysedString(const std::string& text);
    // Splits off the first line of a paragraph that fits the width; rest keeps the others.
    std::string AnalyseString(std::string& paragraph);
    // The line, or its widest prefix that fits followed by "...".
    std::string AnalyseStringLastLine(const std::string& line);
    void InitialiseDefaults();
    void FinishSetUp();
    void MeasureWhole();
    void SetUpFont();
    int32_t Measure(const std::string& utf8, int32_t* height = nullptr);
    bool FitsWidth(const std::string& utf8);
    bool IsLocalised() const { return textId_ != kLiteralTextID; }
    void Observe(bool on);
    void AddLine(const std::string& utf8);

    uint32_t standardColour_ = 0;
    uint32_t highlightedColour_ = 0;
    uint32_t grayedOutColour_ = 0;
    uint32_t pressedColour_ = 0;
    int32_t fontId_ = 0;
    float fontSize_ = 0;
    float fontAttribute_ = 0;
    int32_t horizontalAlignment_ = kLeft;
    CGUIObject* owner_ = nullptr;
    int32_t xOffset_ = 0;
    int32_t yOffset_ = 0;
    bool singleLine_ = false;
    int32_t textHeight_ = 0;
    int32_t textWidth_ = 0;
    int32_t verticalAlignment_ = kTop;
    bool truncated_ = false;
    int32_t extraShiftX_ = 0;
    int32_t extraShiftY_ = 0;
    StringList lines_;
    int32_t lineHeight_ = 0;
    int32_t textId_ = kLiteralTextID;
    // A copy of the handler's text for a localised text, so that a failed reload (which
    // frees the table) leaves nothing dangling.
    CGUIString text_;
};
