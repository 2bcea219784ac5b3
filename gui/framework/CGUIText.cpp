/*
 * Lays out a localised or literal text as lines that fit an area, and draws them aligned relative
 * to the owning object. Changes of text, font or width end in Reanalyse, which sets the font in
 * the graphics wrapper, measures, and refills lines_ through CreateAnalysedString and the two line
 * cutters. Draw takes those stored lines and works out position and colour afresh, so changes of
 * alignment, shift or colour need no new layout. A localised text is registered with the
 * localisation handler, and OnNotification fetches it again. Measuring relies on the font having
 * been set up first.
 */
#include "gui/framework/CGUIText.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "foundation/errors/CGUITrace.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "gui/framework/CGUIObject.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/FixedPoint.h"
#include "gui/framework/RequiredServices.h"
#include "gui/framework/TextMeasureMemo.h"
#include "gui/framework/Utf8Chars.h"

namespace {

constexpr int32_t kTextFontProperty = -21;
constexpr int32_t kTextFontSizeProperty = -20;
constexpr int32_t kTextColourProperty = -29;
constexpr int32_t kTextAttributeProperty = -19;
// Lengths are 16.16 fixed point: 0x10000 is one pixel and 0x18000 is one and a half.
constexpr int32_t kTextOnePixel = 0x10000;
constexpr int32_t kTextTwo = 0x20000;  // 2.0, the divisor of the centring formulas
constexpr int32_t kTextClassVersion = 1;
constexpr char kNoFontTemplate[] = "NO_TEMPLATE";
constexpr char kEllipsis[] = "...";

// Logs the message and hands back the exception; the caller has to throw it.
CGUIException TextError(const CGUIString& message) { return CGUITrace::GetInstance().LogError("ERROR: ", message); }

bool IsLocalisedTextID(int32_t id) { return id >= 0 && id < kLocalisedTextCount; }

// The handler's text of an ID, copied.
CGUIString FetchLocalisedText(int32_t id) {
    const CGUILocalisationHandler* handler = CGUILocalisationHandler::GetInstance();
    if (!handler) {
        throw TextError("CGUILocalisationHandler::GetText: Localisation texts are not initialized! Please load "
                        "localisation file.\n");
    }
    return handler->GetText(id);
}


// Rounded up to a whole pixel; wraps like the device's 32-bit sum.
int32_t RoundUpToPixel(int32_t value) {
    // Adding 0xFFFF carries any fraction into the whole part and the mask clears the rest: 0x18000
    // becomes 0x20000, while 0x10000 stays as it is. The unsigned sum keeps the wrap defined.
    return static_cast<int32_t>((static_cast<uint32_t>(value) + 0xFFFFu) & 0xFFFF0000u);
}

// Where text of the given extent starts along one axis: at the start, centred or at the end
// of the area after the owner's origin and the offset, moved by the wrapper's correction,
// rounded up to a whole pixel and shifted.
int32_t AlignedStart(int32_t origin, int32_t offset, int32_t alignment, int32_t area, int32_t extent,
                     int32_t correction, int32_t shift) {
    int32_t start = FixAdd(origin, offset);
    if (alignment == CGUIText::kCentred) {
        // Half the area less half the extent: an area of 100 pixels and a text of 40 give 50 - 20
        // = 30 pixels. A text larger than its area gives a negative amount and starts before the
        // area.
        start = FixAdd(start, FixDiv(area, kTextTwo) - FixDiv(extent, kTextTwo));
    } else if (alignment != CGUIText::kLeft) {
        start = FixAdd(start, area - extent);
    }
    // The shift is added after the rounding, so a fractional shift survives in the result.
    return FixAdd(RoundUpToPixel(FixAdd(start, correction)), shift);
}

// Empty paragraphs are kept and the result has at least one element: "a\n\nb" gives "a", "" and
// "b", and an empty text gives one empty paragraph.
std::vector<std::string> SplitParagraphs(const std::string& text) {
    std::vector<std::string> paragraphs;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        paragraphs.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    paragraphs.push_back(text.substr(start));
    return paragraphs;
}

}  // namespace

CGUIText::CGUIText(CGUIObject* owner, const int32_t& textId, const int32_t& xOffset, const int32_t& yOffset,
                   const bool& singleLine)
    : owner_(owner), xOffset_(xOffset), yOffset_(yOffset), singleLine_(singleLine) {
    if (!IsLocalisedTextID(textId)) throw TextError("CGUIText::CGUIText: The text ID is out of range.\n");
    InitialiseDefaults();
    text_ = FetchLocalisedText(textId);
    textId_ = textId;
    // Registration waits until the text has been fetched, so a failed fetch leaves nothing to
    // undo.
    Observe(true);
    try {
        FinishSetUp();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the handler would
        // keep a pointer to a dead observer without this.
        Observe(false);
        throw;
    }
}

CGUIText::CGUIText(CGUIObject* owner, const CGUIString& text, const int32_t& xOffset, const int32_t& yOffset,
                   const bool& singleLine)
    : owner_(owner), xOffset_(xOffset), yOffset_(yOffset), singleLine_(singleLine), text_(text) {
    InitialiseDefaults();
    FinishSetUp();
}

CGUIText::CGUIText(const CGUIText& other) : CGUIObserver(other) { *this = other; }

CGUIText& CGUIText::operator=(const CGUIText& other) {
    if (this == &other) return *this;
    standardColour_ = other.standardColour_;
    highlightedColour_ = other.highlightedColour_;
    grayedOutColour_ = other.grayedOutColour_;
    pressedColour_ = other.pressedColour_;
    fontId_ = other.fontId_;
    fontSize_ = other.fontSize_;
    fontAttribute_ = other.fontAttribute_;
    horizontalAlignment_ = other.horizontalAlignment_;
    verticalAlignment_ = other.verticalAlignment_;
    owner_ = other.owner_;
    xOffset_ = other.xOffset_;
    yOffset_ = other.yOffset_;
    singleLine_ = other.singleLine_;
    textWidth_ = other.textWidth_;
    textHeight_ = other.textHeight_;
    extraShiftX_ = other.extraShiftX_;
    extraShiftY_ = other.extraShiftY_;
    // The text comes last because each branch lays it out again and needs the copied font and
    // area. Going through the setters also keeps this object's own registration in step with the
    // kind of text it now holds.
    if (!other.IsLocalised()) {
        SetText(other.text_);
    } else if (IsLocalised() && textId_ == other.textId_) {
        Reanalyse();  // SetTextID would leave the lines of the old attributes
    } else {
        SetTextID(other.textId_);
    }
    return *this;
}

// The root deletes the localisation handler before its children's texts.
CGUIText::~CGUIText() {
    if (IsLocalised()) Observe(false);
}

void CGUIText::Observe(bool on) {
    CGUILocalisationHandler* handler = CGUILocalisationHandler::GetInstance();
    // A missing handler is accepted, because a text can outlive it and then has no registration
    // left to remove.
    if (!handler) return;
    if (on) {
        handler->AddObserver(this);
    } else {
        (void)handler->RemoveObserver(this);
    }
}

void CGUIText::InitialiseDefaults() {
    const CGUIProperties* properties = CGUIProperties::GetInstance();
    if (!properties) throw TextError("CGUIText::CGUIText: The global properties are not created.\n");
    fontId_ = properties->GetGlobalIntegerProperty(kTextFontProperty);
    fontSize_ = static_cast<float>(properties->GetGlobalIntegerProperty(kTextFontSizeProperty));
    const auto colour = static_cast<uint32_t>(properties->GetGlobalIntegerProperty(kTextColourProperty));
    // The four states start with the same colour, so the state of the owner makes no visible
    // difference until SetTextColors or a stream sets others.
    standardColour_ = highlightedColour_ = grayedOutColour_ = pressedColour_ = colour;
    fontAttribute_ = properties->GetGlobalFloatProperty(kTextAttributeProperty);
}

void CGUIText::FinishSetUp() {
    if (owner_) {
        // The area is what the owner leaves after the offset, and never negative: a width of 100
        // pixels with an offset of 30 leaves 70, with an offset of 120 it leaves 0.
        textWidth_ = std::max(0, owner_->GetWidth() - xOffset_);
        textHeight_ = std::max(0, owner_->GetHeight() - yOffset_);
    } else {
        // With no owner to bound it, the text's own measured size becomes the area.
        MeasureWhole();
    }
    verticalAlignment_ = kTop;
    horizontalAlignment_ = kLeft;
    extraShiftX_ = extraShiftY_ = 0;
    Reanalyse();
}

void CGUIText::SetTextID(const int32_t& textId) {
    if (!IsLocalisedTextID(textId)) throw TextError("CGUIText::SetTextID: The given Text ID is out of range.\n");
    if (IsLocalised()) {
        // The same ID keeps its lines, so a caller that has changed font or area fields directly
        // must call Reanalyse instead.
        if (textId == textId_) return;
        // The fetch may throw, so it precedes the change of textId_; the old text and ID then stay
        // together.
        text_ = FetchLocalisedText(textId);
        textId_ = textId;
    } else {
        text_ = FetchLocalisedText(textId);
        textId_ = textId;
        // Only the change from literal to localised registers the observer; a change between two
        // IDs keeps the existing registration.
        Observe(true);
    }
    Reanalyse();
}

void CGUIText::SetText(const CGUIString& text) {
    if (IsLocalised()) {
        // IsLocalised depends on the ID, so the registration is dropped before the ID is replaced;
        // afterwards the destructor would no longer remove it.
        Observe(false);
        textId_ = kLiteralTextID;
    }
    text_ = text;
    Reanalyse();
}

void CGUIText::SetTextAndWidth(const CGUIString& text, const int32_t& width) {
    // The width is stored directly, without SetTextWidth, so that the text is laid out once and
    // not twice.
    textWidth_ = std::max(0, width);
    SetText(text);
}

bool CGUIText::HasTextID() const { return IsLocalisedTextID(textId_); }

void CGUIText::OnNotification() {
    if (!IsLocalised()) {
        throw TextError("CGUIText::OnNotification: If the text is a string text, it should not be observed.\n");
    }
    // The ID is unchanged while its text may differ, so this fetches directly; SetTextID would
    // return early.
    text_ = FetchLocalisedText(textId_);
    Reanalyse();
}

void CGUIText::SetTextWidth(const int32_t& width) {
    const int32_t value = std::max(0, width);
    if (value == textWidth_) return;
    textWidth_ = value;
    Reanalyse();
}

void CGUIText::SetTextHeight(const int32_t& height) {
    const int32_t value = std::max(0, height);
    if (value == textHeight_) return;
    textHeight_ = value;
    // Height limits only the number of lines in multi-line mode. For a single line it matters just
    // for the vertical position, which is computed when drawing.
    if (!singleLine_) Reanalyse();
}

void CGUIText::SetSingleLine(const bool& singleLine) {
    if (singleLine == singleLine_) return;
    singleLine_ = singleLine;
    Reanalyse();
}

void CGUIText::SetFont(const int32_t& fontId) {
    if (fontId == fontId_) return;
    // The font's own size replaces any size set before, so SetFontSize has to follow SetFont.
    // Asking for the size first leaves both fields untouched if the request throws.
    fontSize_ = static_cast<float>(RequiredGfx("CGUIText::SetFont").GetFontSize(fontId));
    fontId_ = fontId;
    Reanalyse();
}

// Answers for a single line without changing this text's fields or lines. The wrapper is left with
// the tested font, so SetUpFont must run before this text is measured or drawn again.
bool CGUIText::WouldTruncateInFont(int32_t fontId) {
    CGfxWrap& gfx = RequiredGfx("CGUIText::WouldTruncateInFont");
    // In the order SetFont and Reanalyse ask, so a bad font fails alike.
    const float size = static_cast<float>(gfx.GetFontSize(fontId));
    gfx.SetFont(fontId);
    gfx.SetFontSize(size);
    gfx.SetFontAttribute(fontAttribute_);
    // As Reanalyse decides for a single line: whole with its hyphen marks, or without them.
    // Another font than the text's own: measured directly.
    const auto fits = [&gfx, this](const std::string& utf8) {
        int32_t width = 0;
        int32_t height = 0;
        gfx.GetTextDimensions(Utf8String(utf8), width, height);
        return width <= textWidth_;
    };
    const std::string text = text_.GetUtf8();
    if (fits(text)) return false;
    // The marks are not drawn but do add to the measured width: "ab\-cd" may be too wide while
    // "abcd" fits, which is no truncation. Without marks a second measurement would give the same
    // answer.
    return text.find("\\-") == std::string::npos || !fits(RemoveHyphenMarks(text));
}

void CGUIText::SetFontSize(const float& size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    Reanalyse();
}

void CGUIText::SetFontAttribute(const float& value) {
    if (value == fontAttribute_) return;
    fontAttribute_ = value;
    Reanalyse();
}

void CGUIText::SetTextColors(const uint32_t& standard, const uint32_t& highlighted, const uint32_t& grayedOut,
                             const uint32_t& pressed) {
    standardColour_ = standard;
    highlightedColour_ = highlighted;
    grayedOutColour_ = grayedOut;
    pressedColour_ = pressed;
}

void CGUIText::GetTextColors(uint32_t& standard, uint32_t& highlighted, uint32_t& grayedOut, uint32_t& pressed) const {
    standard = standardColour_;
    highlighted = highlightedColour_;
    grayedOut = grayedOutColour_;
    pressed = pressedColour_;
}

void CGUIText::SetAlignment(const int32_t& vertical, const int32_t& horizontal) {
    verticalAlignment_ = vertical;
    horizontalAlignment_ = horizontal;
}

void CGUIText::SetExtraShift(const int32_t& x, const int32_t& y) {
    extraShiftX_ = x;
    extraShiftY_ = y;
}

void CGUIText::SetUpFont() {
    CGfxWrap& gfx = RequiredGfx("CGUIText::SetUpFont");
    gfx.SetFont(fontId_);
    gfx.SetFontSize(fontSize_);
    gfx.SetFontAttribute(fontAttribute_);
}

// In the text's own font, which the caller has set up.
int32_t CGUIText::Measure(const std::string& utf8, int32_t* height) {
    static_cast<void>(RequiredGfx("CGUIText::Measure"));
    int32_t width = 0;
    int32_t measuredHeight = 0;
    MeasureInCurrentFont(fontId_, fontSize_, fontAttribute_, utf8, width, measuredHeight);
    if (height) *height = measuredHeight;
    return width;
}

bool CGUIText::FitsWidth(const std::string& utf8) { return Measure(utf8) <= textWidth_; }

void CGUIText::AddLine(const std::string& utf8) { lines_.PushBack(Utf8String(utf8)); }

void CGUIText::MeasureWhole() {
    SetUpFont();
    // The text is measured unsplit and with its hyphen marks still in it, so the area can come out
    // wider than the line that is drawn.
    textWidth_ = Measure(text_.GetUtf8(), &textHeight_);
}

void CGUIText::FitToText() {
    MeasureWhole();
    Reanalyse();
}

std::string CGUIText::RemoveHyphenMarks(const std::string& text) {
    std::string out = text;
    // The search goes on at the place of the removed mark, where the following text has moved:
    // "a\-b\-c" becomes "ab\-c" and then "abc".
    for (size_t mark = out.find("\\-"); mark != std::string::npos; mark = out.find("\\-", mark)) out.erase(mark, 2);
    return out;
}

void CGUIText::Reanalyse() {
    truncated_ = false;
    SetUpFont();
    lines_.RemoveAll();
    const std::string text = text_.GetUtf8();
    // This call also sets lineHeight_, which the splitting below needs. In multi-line mode only
    // the first paragraph is measured, for its height; its width does not matter there, since such
    // a text is always split.
    const bool tooWide = Measure(singleLine_ ? text : text.substr(0, text.find('\n')), &lineHeight_) > textWidth_;
    // A line height under one pixel would never use up the area.
    lineHeight_ = std::max(lineHeight_, kTextOnePixel);
    if (!singleLine_ || tooWide) {
        CreateAnalysedString(text);
    } else {
        AddLine(RemoveHyphenMarks(text));
    }
}

void CGUIText::CreateAnalysedString(const std::string& text) {
    if (singleLine_) {
        // The text may have been too wide only because of its marks, so it is tested again without
        // them and is shortened only if it still does not fit.
        AddLine(AnalyseStringLastLine(RemoveHyphenMarks(text)));
        return;
    }
    std::vector<std::string> paragraphs = SplitParagraphs(text);
    if (paragraphs.empty()) {
        throw TextError("CGUIText::CreateAnalysedString: Program error in the CGUIText::AdaptText() method, the text "
                        "is not inserted in the list in the multiple line situation.\n");
    }
    // Doubling in 64 bits cannot overflow, however large the line height is.
    const int64_t twoLines = 2 * static_cast<int64_t>(lineHeight_);
    if (textHeight_ < twoLines) {
        AddLine(AnalyseStringLastLine(RemoveHyphenMarks(paragraphs.front())));
        // Dropped paragraphs count as truncation even when the first one fits whole and gets no
        // ellipsis.
        if (paragraphs.size() > 1) truncated_ = true;
        return;
    }
    int64_t remaining = textHeight_;
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        std::string& rest = paragraphs[i];
        if (rest.empty()) {
            AddLine(rest);
            continue;
        }
        // Normal lines are cut while room for two remains, which reserves the last line for the
        // ellipsis. With a height of 35 pixels and lines of 10, cuts happen at 35 and 25; at 15
        // the rest goes to the last line, three in all.
        while (remaining >= twoLines && !rest.empty()) {
            AddLine(AnalyseString(rest));
            // A line height of at least one pixel makes this loop end even if AnalyseString takes
            // nothing because not one character fits.
            remaining -= lineHeight_;
        }
        if (rest.empty()) continue;
        AddLine(AnalyseStringLastLine(RemoveHyphenMarks(rest)));
        if (i + 1 < paragraphs.size()) truncated_ = true;
        return;
    }
}

// Cuts one line off the front of the paragraph and leaves the remainder in it for the next call.
// It walks over the possible breaks, remembers the last one that fits, and stops at the first that
// does not. A space, a hyphen followed by a mark, and a lone mark "\-" are breaks.
std::string CGUIText::AnalyseString(std::string& paragraph) {
    try {
        enum class Kind { Space, Hyphen, Soft };
        struct Break {
            size_t pos;
            Kind kind;
        };
        std::optional<Break> remembered;
        std::optional<size_t> lastTested;  // byte length of the last prefix tested
        for (size_t i = 0; i < paragraph.size();) {
            if (paragraph[i] == ' ') {
                lastTested = i;
                if (!FitsWidth(paragraph.substr(0, i))) break;
                remembered = Break{i++, Kind::Space};
            } else if (paragraph[i] == '-' && paragraph.compare(i + 1, 2, "\\-") == 0) {
                lastTested = i + 1;
                if (!FitsWidth(paragraph.substr(0, i + 1))) break;
                // The visible hyphen stays and only the mark behind it goes, so that later
                // prefixes are measured as they will be drawn.
                paragraph.erase(i + 1, 2);
                remembered = Break{i++, Kind::Hyphen};
            } else if (paragraph[i] == '\\' && paragraph.compare(i + 1, 1, "-") == 0) {
                lastTested = i;
                // The hyphen is part of the test because it is drawn if the line ends here.
                if (!FitsWidth(paragraph.substr(0, i) + "-")) break;
                paragraph.erase(i, 2);
                // The index stays put: after the erase it already points at the character that
                // followed the mark.
                remembered = Break{i, Kind::Soft};
            } else {
                ++i;
            }
        }
        std::string line;
        // The loop tests only prefixes that end at a break, so the complete remainder still needs
        // its own test. Swapping it out leaves the paragraph empty, which ends the caller's loop.
        if (FitsWidth(paragraph)) {
            line.swap(paragraph);
        } else if (remembered && remembered->kind == Kind::Soft) {
            // For "won\-der\-ful" with room for "wonder-" but not for the whole word, both marks
            // are erased, the break is remembered at 6, the line is "wonder-" and "ful" remains.
            line = paragraph.substr(0, remembered->pos) + "-";
            paragraph.erase(0, remembered->pos);
        } else if (remembered) {
            // The space or hyphen stays at the end of this line, so the next one starts with a
            // word: "one two three" broken at 7 gives "one two " and "three".
            line = paragraph.substr(0, remembered->pos + 1);
            paragraph.erase(0, remembered->pos + 1);
        } else {
            // The first word is too long: cut it character by character.
            line = paragraph.substr(0, lastTested.value_or(paragraph.size()));
            while (!line.empty() && !FitsWidth(line)) DropLastUtf8Char(line);
            // No hyphen is added to a word cut this way. If not even one character fits, the line
            // is empty and the paragraph stays unchanged.
            paragraph.erase(0, line.size());
        }
        return line;
    } catch (...) {
        throw TextError("CGUIText::AnalyseString: analyze the normal line.\n");
    }
}

// Returns the line if it fits; otherwise finds by halving the longest start that fits with the
// ellipsis. The result holds the accepted characters and the candidate those still open. With 10
// units per character or dot and a width of 65, "abcdefgh" rejects "abcd" (70), accepts "ab" (50)
// and "c" (60), rejects "d" (70) and gives "abc...".
std::string CGUIText::AnalyseStringLastLine(const std::string& line) {
    try {
        if (FitsWidth(line)) return line;
        std::string result;
        std::string candidate = line;
        for (;;) {
            // Rounding up keeps the left part from being empty: one character splits into itself
            // and nothing, three into two and one. Counting characters instead of bytes avoids
            // cutting inside a UTF-8 sequence.
            const size_t split = Utf8CharOffset(candidate, (Utf8CharCount(candidate) + 1) / 2);
            const std::string left = candidate.substr(0, split);
            const int32_t width = Measure(result + left + kEllipsis);
            if (width < textWidth_) {
                result += left;
                candidate.erase(0, split);
                if (!candidate.empty()) continue;
            } else if (width == textWidth_) {
                // An exact fit leaves no room for another character, so the search ends here.
                result += left;
            } else if (Utf8CharCount(left) >= 2) {
                // The left half is too wide but can still be divided, so its second half is given
                // up and the search goes on inside it. A single character that is too wide ends
                // the search.
                candidate = left;
                continue;
            }
            truncated_ = true;
            return result + kEllipsis;
        }
    } catch (...) {
        throw TextError("CGUIText::AnalyseStringLastLine: analyse the last line.\n");
    }
}

// The width is that of the widest line and the height the sum of the lines. The caller must have
// called SetUpFont, as Draw does.
void CGUIText::GetTextExtent(int32_t& width, int32_t& height) {
    if (lines_.IsEmpty()) {
        width = Measure(text_.GetUtf8(), &height);
        return;
    }
    width = 0;
    height = 0;
    for (auto* node = lines_.GetFirst(); node; node = node->next) {
        int32_t lineHeight = 0;
        width = std::max(width, Measure(node->element.GetUtf8(), &lineHeight));
        height = FixAdd(height, lineHeight);
    }
}

int32_t CGUIText::GetStartX(const CGUIString& line) {
    const int32_t correction = RequiredGfx("CGUIText::GetStartX").GetHorizontalTextOffset(horizontalAlignment_);
    // Without an owner the origin is 0, so the offsets act as absolute coordinates.
    return AlignedStart(owner_ ? owner_->GetAbsXPos() : 0, xOffset_, horizontalAlignment_, textWidth_,
                        Measure(line.GetUtf8()), correction, extraShiftX_);
}

int32_t CGUIText::GetStartY() {
    int32_t width = 0;
    int32_t height = 0;
    GetTextExtent(width, height);
    return AlignedStart(owner_ ? owner_->GetAbsoluteY() : 0, yOffset_, verticalAlignment_, textHeight_, height,
                        RequiredGfx("CGUIText::GetStartY").GetVerticalTextOffset(verticalAlignment_), extraShiftY_);
}

void CGUIText::ApplyStateColor() {
    uint32_t colour = standardColour_;
    // The order sets the priority: pressed wins over highlighted or focussed, and these win over
    // grayed out, so a focussed object that is also grayed out gets the highlighted colour.
    if (owner_ && owner_->IsPressed()) {
        colour = pressedColour_;
    } else if (owner_ && (owner_->IsHighlighted() || owner_->IsFocussed())) {
        colour = highlightedColour_;
    } else if (owner_ && owner_->IsGrayedOut()) {
        colour = grayedOutColour_;
    }
    RequiredGfx("CGUIText::ApplyStateColor").SetForegroundColor(colour);
}

void CGUIText::Draw() {
    // Text ID 0 draws nothing, whatever text the handler holds for it.
    if (IsLocalised() && textId_ == 0) return;
    // Other users of the wrapper may have left another font in it, and both the start positions
    // and the drawing depend on this one.
    SetUpFont();
    ApplyStateColor();
    CGfxWrap& gfx = RequiredGfx("CGUIText::Draw");
    // The vertical start is computed once for the whole block, while the horizontal start is
    // computed per line, so centred lines of different lengths are each centred.
    const int32_t y = GetStartY();
    if (lines_.IsEmpty()) {
        gfx.Text(GetStartX(text_), y, text_);
        return;
    }
    uint32_t offset = 0;
    for (auto* node = lines_.GetFirst(); node; node = node->next) {
        gfx.Text(GetStartX(node->element), FixAdd(y, static_cast<int32_t>(offset)), node->element);
        offset += static_cast<uint32_t>(lineHeight_);
    }
}

// Needs a current reader with a stream bound to it. Values go straight into the fields, without
// the setters, so the layout is computed once at the end. An error part of the way leaves the
// fields read so far changed and the lines as they were.
void CGUIText::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    const int32_t version = reader.ReadInt();
    // The unsigned comparison also rejects negative versions, as -1 becomes 4294967295; 0 and 1
    // are accepted.
    if (static_cast<uint32_t>(version) > kTextClassVersion) {
        throw TextError("CGUIText::ReadFromStream: Incompatible class version! Current version is " +
                        CGUIString(kTextClassVersion) + ", read version is " + CGUIString(version) + ".\n");
    }
    extraShiftX_ = extraShiftY_ = 0;
    const CGUIString templatePath = reader.ReadString("FontTemplatePath");
    const bool fromTemplate = templatePath != CGUIString(kNoFontTemplate);
    // This stands before the try block because a template that fails to open has not become the
    // current stream and must not be removed.
    if (fromTemplate) reader.SetTemplateFile(templatePath);
    try {
        if (fromTemplate) reader.ReadComment("GUITextTemplate");
        // The colours and font values have the same order in a template and in the dialog stream,
        // so the same reads serve both.
        standardColour_ = reader.ReadHex();
        highlightedColour_ = reader.ReadHex();
        grayedOutColour_ = reader.ReadHex();
        pressedColour_ = reader.ReadHex();
        fontId_ = reader.ReadInt();
        fontSize_ = reader.ReadFloat();
        fontAttribute_ = reader.ReadFloat();
    } catch (...) {
        // Later reads must come from the dialog stream again.
        if (fromTemplate) reader.RemoveTemplateFile();
        throw;
    }
    if (fromTemplate) reader.RemoveTemplateFile();
    singleLine_ = reader.ReadBool();
    verticalAlignment_ = reader.ReadInt();
    horizontalAlignment_ = reader.ReadInt();
    xOffset_ = FloatToFixed(reader.ReadFloat());
    yOffset_ = FloatToFixed(reader.ReadFloat());
    textWidth_ = FloatToFixed(reader.ReadFloat());
    textHeight_ = FloatToFixed(reader.ReadFloat());
    const int32_t textId = reader.ReadInt();
    if (textId < kLiteralTextID || textId >= kLocalisedTextCount) {
        throw TextError("CGUIText::ReadFromStream: Invalid text ID " + CGUIString(textId) + ".\n");
    }
    // Only a literal text is followed by its string in the stream; for a localised one reading
    // ends with the ID.
    if (textId == kLiteralTextID) {
        SetText(reader.ReadString());
    } else if (IsLocalised() && textId == textId_) {
        // SetTextID would return early for an unchanged ID and keep lines laid out with the old
        // font and area.
        Reanalyse();
    } else {
        SetTextID(textId);
    }
}
