#pragma once
// An input field that shows a name with the part that matched a search: the characters
// before the highlighted range, the range itself and the characters after the cursor, in
// their own fonts and colours, with the cursor between range and rest. A name too wide for
// the field can run through it as a ticker.
#include <cstdint>
#include <memory>

#include "gui/framework/CGUIInputField.h"

class CGUIString;
class CGUIText;

class CNavSearchInputField : public CGUIInputField {
public:
    // For the factory: no part texts until the stream gives them.
    CNavSearchInputField();
    // The leading text holds the text, the other parts are empty.
    CNavSearchInputField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                         const CGUIString& text, CGUICompositeObject* parent, const int32_t& objectId);
    // Localised: the leading text with the ID, the other parts with text ID 0.
    CNavSearchInputField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                         const int32_t& textId, CGUICompositeObject* parent, const int32_t& objectId);
    // Leaves the GUI timer.
    ~CNavSearchInputField() override;

    // Version, gap after and before the cursor, highlight start and end, the three part
    // texts (an absent one is empty), then the input field. The parts show what the
    // stream gave them until the first re-split.
    void ReadFromStream() override;

    // Both stop a ticker; SetText acts on a literal whole text only, SetTextID on a
    // localised one. The whole text becomes the highlighted range.
    void SetText(const CGUIString& text);
    void SetTextID(const int32_t& textId);
    // Splits the whole text into the three parts again and lays them out; nothing while the
    // whole text is localised.
    void UpdateParts();
    void SetHighlightStart(const uint32_t& index);
    // At most the text's length; the highlight end follows the cursor.
    void SetCursorPosition(const uint32_t& index);
    void SetHighlightEnd(const int32_t& index) { highlightEnd_ = index; }
    uint32_t GetHighlightStart() const { return highlightStart_; }
    int32_t GetHighlightEnd() const { return highlightEnd_; }
    CGUIText* GetLeadingText() const { return leading_.get(); }
    CGUIText* GetHighlightText() const { return highlight_.get(); }
    CGUIText* GetTrailingText() const { return trailing_.get(); }
    // Places the cursor and the trailing text after the gaps; nothing else moves.
    void SetCursorGaps(const int32_t& before, const int32_t& after);
    int32_t GetGapBefore() const { return gapBefore_; }
    int32_t GetGapAfter() const { return gapAfter_; }
    // A highlight font 0 takes the font; a highlight value of -1.0 takes the value.
    void SetFonts(const int32_t& fontId, const int32_t& highlightFontId);
    void SetFontParameters(const float& value, const float& highlightValue);
    // The leading and trailing texts take the first four, highlight and whole text the others.
    void SetTextColors(const uint32_t& c1, const uint32_t& c2, const uint32_t& c3, const uint32_t& c4,
                       const uint32_t& h1, const uint32_t& h2, const uint32_t& h3, const uint32_t& h4);
    // Sizes and places the whole text, the parts and the cursor.
    void Layout(const int32_t& vertical, const int32_t& horizontal);

    // The whole text runs leftwards through the field once per period; only a text that does
    // not fit, a period above 0 and a field of at least one pixel start it.
    void StartScrolling(const uint32_t& period);
    void StopScrolling();
    bool IsScrolling() const { return scrollPeriod_ != 0; }
    uint32_t GetScrollPeriod() const { return scrollPeriod_; }

    void SetWidth(const int32_t& width) override;
    void SetHeight(const int32_t& height) override;
    bool DoUserEvent(CGUIEvent* event) override;
    bool DoDraw() override;
    void DoAnimate(int32_t step) override;

private:
    // Empty literal parts where none exist yet (a field made for streaming, a stream without
    // them).
    void EnsureParts();
    void LayoutWithTextAlignment();
    bool WholeTextIsLocalised();

    std::unique_ptr<CGUIText> leading_;
    std::unique_ptr<CGUIText> highlight_;
    std::unique_ptr<CGUIText> trailing_;
    int32_t gapAfter_ = 0;
    int32_t gapBefore_ = 0;
    uint32_t highlightStart_ = 0;
    int32_t highlightEnd_ = 0;
    uint32_t scrollPeriod_ = 0;
};
