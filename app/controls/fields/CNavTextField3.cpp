/*
 * Keeps three text lines as children of one composite and lays them out against its width and
 * height. The lines come either from the constructors, which all end in one private constructor,
 * or from the first three children after a stream read; until then the pointers are null. Calls
 * that name a line pass through CheckedLine, while the resizing methods skip null lines. Changing
 * a label from a text ID to a string, or back, swaps the whole line object, so a line pointer held
 * by a caller does not outlive such a change.
 */
#include "app/controls/fields/CNavTextField3.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUILayouter.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "gui/framework/controls/ChildRole.h"

namespace {

// The number 3 in 16.16 fixed point, the form FixDiv needs to yield a third of a height.
constexpr int32_t kLinesThree = 3 << 16;

// Wraps on overflow, because the subtraction is done on unsigned values.
int32_t LinesSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

// Leaves all three lines null. Until ReadFromStream fills them, anything that goes through
// CheckedLine throws.
CNavTextField3::CNavTextField3() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

// Each overload only wraps its labels in TextFieldLabel and regroups the coordinates from x, y
// pairs into one array of x values and one of tops. The layout itself is done once, in the private
// constructor.
#define QELMO_TEXT_FIELD3_CONSTRUCTOR(Label1, Label2, Label3)                                                        \
    CNavTextField3::CNavTextField3(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height, \
                                   CGUICompositeObject* parent, Label1 label1, Label2 label2, Label3 label3,       \
                                   const int32_t& backgroundImage, const int32_t& objectId, const int32_t& x1,     \
                                   const int32_t& y1, const int32_t& x2, const int32_t& y2, const int32_t& x3,     \
                                   const int32_t& y3, bool enabled)                                                 \
        : CNavTextField3(x, y, width, height, parent,                                                                \
                         {TextFieldLabel::Of(label1), TextFieldLabel::Of(label2), TextFieldLabel::Of(label3)},        \
                         backgroundImage, objectId, {x1, x2, x3}, {y1, y2, y3}, enabled) {}
QELMO_TEXT_FIELD3_CONSTRUCTOR(const int32_t&, const int32_t&, const int32_t&)
QELMO_TEXT_FIELD3_CONSTRUCTOR(const int32_t&, const int32_t&, const CGUIString&)
QELMO_TEXT_FIELD3_CONSTRUCTOR(const int32_t&, const CGUIString&, const int32_t&)
QELMO_TEXT_FIELD3_CONSTRUCTOR(const int32_t&, const CGUIString&, const CGUIString&)
QELMO_TEXT_FIELD3_CONSTRUCTOR(const CGUIString&, const int32_t&, const int32_t&)
QELMO_TEXT_FIELD3_CONSTRUCTOR(const CGUIString&, const int32_t&, const CGUIString&)
QELMO_TEXT_FIELD3_CONSTRUCTOR(const CGUIString&, const CGUIString&, const int32_t&)
QELMO_TEXT_FIELD3_CONSTRUCTOR(const CGUIString&, const CGUIString&, const CGUIString&)
#undef QELMO_TEXT_FIELD3_CONSTRUCTOR

CNavTextField3::CNavTextField3(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                               CGUICompositeObject* parent, const std::array<TextFieldLabel, kLineCount>& labels,
                               const int32_t& backgroundImage, const int32_t& objectId,
                               const std::array<int32_t, kLineCount>& xs, std::array<int32_t, kLineCount> ys,
                               bool enabled)
    : CGUICompositeObject(x, y, width, height, parent, objectId) {
    // With a height of 100 and a first top of 10, a third is 30; tops of 0 for the other two
    // become 40 and 70, and each line is 30 high.
    const int32_t third = FixDiv(LinesSub(height, ys[0]), kLinesThree);
    // A top of 0 means "not given", so neither lower line can be put at 0 this way. The second top
    // is settled first because the third builds on it: tops 10, 50, 0 in a height of 100 give 10,
    // 50, 80.
    if (ys[1] == 0) ys[1] = FixAdd(ys[0], third);
    if (ys[2] == 0) ys[2] = FixAdd(ys[1], third);
    // Each line ends where the next begins and the last ends at the field's bottom, so this must
    // follow the filling in of the tops.
    const int32_t bottoms[kLineCount] = {ys[1], ys[2], height};
    for (int32_t i = 0; i < kLineCount; ++i) {
        lines_[i] = MakeTextFieldLine(labels[i], xs[i], ys[i], width, LinesSub(bottoms[i], ys[i]), this);
    }
    InitLines(backgroundImage, enabled);
}

CNavTextField3::~CNavTextField3() = default;

// Finishes the construction once the lines exist. The one flag drives both focus and the disabled
// state, which are set as opposites.
void CNavTextField3::InitLines(const int32_t& backgroundImage, bool enabled) {
    for (CGUITextField* line : lines_) {
        CGUIText* label = line ? line->GetLabel() : nullptr;
        if (label) label->SetAlignment(CGUIText::kCentred, CGUIText::kLeft);
    }
    background_.Replace({backgroundImage});
    SetFocussable(enabled, enabled);
    SetDisabled(!enabled, !enabled);
}

void CNavTextField3::ReadFromStream() {
    ReadControlVersion("CNavTextField3::ReadFromStream");
    background_.Replace({ReadControlInt()});
    // The composite is read before the lines are looked up, since they are taken from its children
    // by position.
    CGUICompositeObject::ReadFromStream();
    for (int32_t i = 0; i < kLineCount; ++i) {
        lines_[i] = TakeChildAs<CGUITextField>(*this, i, "CNavTextField3::ReadFromStream", "text field");
    }
}

// Turns a line index into a reference that callers can use without a null test. The range is
// tested before the array is indexed, and the return relies on ThrowControlError not coming back.
CGUITextField& CNavTextField3::CheckedLine(const char* where, int32_t line) {
    if (line < 0 || line >= kLineCount || !lines_[line]) {
        ThrowControlError(CGUIString(where) + ": There is no line " + CGUIString(line) + ".\n");
    }
    return *lines_[line];
}

CGUITextField* CNavTextField3::GetLine(const int32_t& line) { return &CheckedLine("CNavTextField3::GetLine", line); }

// The line is sure to exist, but the result is null when that line has no label.
CGUIText* CNavTextField3::GetLineLabel(const int32_t& line) {
    return CheckedLine("CNavTextField3::GetLineLabel", line).GetLabel();
}

void CNavTextField3::SetLineTextID(const int32_t& line, const int32_t& textId) {
    CGUIText* label = CheckedLine("CNavTextField3::SetLineTextID", line).GetLabel();
    // Only a label that already holds a text ID can be changed in place; a string label or a
    // missing one leads to a new line.
    if (label && label->HasTextID()) {
        label->SetTextID(textId);
        return;
    }
    ReplaceLine(line, TextFieldLabel::Of(textId));
}

void CNavTextField3::SetLineText(const int32_t& line, const CGUIString& text) {
    CGUIText* label = CheckedLine("CNavTextField3::SetLineText", line).GetLabel();
    if (label && !label->HasTextID()) {
        label->SetText(text);
        return;
    }
    ReplaceLine(line, TextFieldLabel::Of(text));
}

// The index must already have been checked, as the old line is used without a null test. The old
// line stays alive until its geometry and its label's look have been copied.
void CNavTextField3::ReplaceLine(int32_t line, const TextFieldLabel& source) {
    CGUITextField* old = lines_[line];
    CGUITextField* replacement =
        MakeTextFieldLine(source, old->GetRelativeX(), old->GetRelativeY(), old->GetWidth(), old->GetHeight(),
                          this);
    CGUIText* label = replacement->GetLabel();
    if (const CGUIText* oldLabel = old->GetLabel(); oldLabel && label) {
        label->SetAlignment(oldLabel->GetVerticalAlignment(), oldLabel->GetHorizontalAlignment());
        uint32_t colours[4] = {};
        oldLabel->GetTextColors(colours[0], colours[1], colours[2], colours[3]);
        label->SetTextColors(colours[0], colours[1], colours[2], colours[3]);
        label->SetFont(oldLabel->GetFont());
        label->SetSingleLine(oldLabel->IsSingleLine());
    }
    if (CGUILayouter* layouter = old->GetLayouter()) {
        // The layouter is detached from the old line before it is handed on, so the old line no
        // longer refers to it when it is deleted.
        old->SetLayouter(nullptr);
        layouter->SetObject(replacement);
    }
    // The old line's behaviour goes with it: an object cannot give up its behaviour, and a
    // text line takes no input that a behaviour would handle.
    lines_[line] = replacement;
    // Deleted last, when the array already points to the replacement. Pointers that GetLine
    // returned earlier for this line are invalid from here on.
    delete old;
}

// In a field 90 high, asking 80 for the middle line with its top at 30 gives it the 60 available.
// The others get (90 - 60) / 2 = 15 each, and the tops become 0, 15 and 75.
void CNavTextField3::SetLineHeight(const int32_t& line, const int32_t& height) {
    CGUITextField& chosen = CheckedLine("CNavTextField3::SetLineHeight", line);
    // All three lines are checked before the first change, because the code below dereferences
    // each of them.
    for (int32_t i = 0; i < kLineCount; ++i) static_cast<void>(CheckedLine("CNavTextField3::SetLineHeight", i));
    const int32_t room = LinesSub(GetHeight(), chosen.GetRelativeY());
    chosen.SetHeight(height < room ? height : room);
    // Uses the height the chosen line really got, after the limit, not the one asked for.
    const int32_t shared = LinesSub(GetHeight(), chosen.GetHeight()) / 2;
    for (CGUITextField* other : lines_) {
        if (other != &chosen) other->SetHeight(shared);
    }
    lines_[0]->SetRelativeY(0);
    // The tops are set in order, as each is worked out from the line above it.
    lines_[1]->SetRelativeY(lines_[0]->GetHeight());
    lines_[2]->SetRelativeY(FixAdd(lines_[1]->GetRelativeY(), lines_[1]->GetHeight()));
}

void CNavTextField3::SetLineX(const int32_t& line, const int32_t& x) {
    if (line == kWholeField) {
        SetRelativeX(x);
        return;
    }
    CGUITextField& chosen = CheckedLine("CNavTextField3::SetLineX", line);
    chosen.SetRelativeX(x);
    // The width changes along with the position to keep the right edge on the field's: at x 30 in
    // a field 200 wide, the line becomes 170 wide.
    chosen.SetWidth(LinesSub(GetWidth(), x));
}

void CNavTextField3::SetLineY(const int32_t& line, const int32_t& y) {
    if (line == kWholeField) {
        SetRelativeY(y);
        return;
    }
    // Only the top is set here; no height is adjusted and the other lines are not restacked.
    CheckedLine("CNavTextField3::SetLineY", line).SetRelativeY(y);
}

void CNavTextField3::SetImage(const int32_t& imageId) {
    background_.Replace({imageId});
    InvalidateArea();
}

void CNavTextField3::SetWidth(const int32_t& width) {
    CGUICompositeObject::SetWidth(width);
    for (CGUITextField* line : lines_) {
        // Each line keeps its own x, so lines with different indents still end at the same right
        // edge.
        if (line) line->SetWidth(LinesSub(width, line->GetRelativeX()));
    }
}

void CNavTextField3::SetHeight(const int32_t& height) {
    CGUICompositeObject::SetHeight(height);
    // Integer division drops the remainder: a height of 100 gives three lines of 33 and leaves 1
    // at the bottom. Restacking from 0 also discards any tops set before.
    const int32_t third = height / 3;
    int32_t top = 0;
    for (CGUITextField* line : lines_) {
        // A missing line takes up no space, so the next one moves up into its place.
        if (!line) continue;
        line->SetRelativeY(top);
        line->SetHeight(third);
        top = FixAdd(top, third);
    }
}

bool CNavTextField3::DoDraw() {
    // Image ID 0 means no background. The lines are not drawn here, as they are child objects.
    if (GetImage() != 0) BlitAtOffset(GetImage(), *this, 0, 0);
    return true;
}
