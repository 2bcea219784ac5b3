/*
 * Places an image button and two text lines inside one composite, deriving the whole layout from a
 * margin that is half the height left over by the button. That margin is used above and below the
 * button and on both sides of it, so a new height also shifts things horizontally. The parts are
 * children, held here as plain pointers that stay null in a default-built field until a stream
 * read finds them. Resizing without parts changes only the composite, whereas setting texts
 * without them throws. Whether the second label is empty decides how the height is divided.
 */
#include "app/controls/fields/CNavTextFieldAndImageButton.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "gui/framework/controls/ChildRole.h"

namespace {

constexpr char kTextAndButtonRead[] = "CNavTextFieldAndImageButton::ReadFromStream";

// Unsigned subtraction makes an overflow wrap rather than be undefined.
int32_t PartsSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// Text ID 0, an empty string or no label at all.
bool IsEmptyLabel(const CGUIText* label) {
    if (!label) return true;
    // The label's kind is asked first, so that the ID is consulted only for an ID label and the
    // string only for the other kind.
    return label->HasTextID() ? label->GetTextID() == 0 : label->GetTextString().IsEmpty();
}

}  // namespace

// Creates no button and no lines, so HasParts is false and the size setters stop after the
// composite's own step.
CNavTextFieldAndImageButton::CNavTextFieldAndImageButton() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

// Both label kinds are wrapped in TextFieldLabel, which lets the four public overloads share a
// single layout constructor.
#define QELMO_TEXT_AND_BUTTON_CONSTRUCTOR(Label1, Label2)                                                            \
    CNavTextFieldAndImageButton::CNavTextFieldAndImageButton(                                                        \
        const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height, const int32_t& buttonWidth, \
        const int32_t& buttonHeight, CGUICompositeObject* parent, const int32_t& objectId, Label1 label1,            \
        Label2 label2, const int32_t& buttonSide)                                                                    \
        : CNavTextFieldAndImageButton(x, y, width, height, buttonWidth, buttonHeight, parent, objectId,              \
                                      TextFieldLabel::Of(label1), TextFieldLabel::Of(label2), buttonSide) {}
QELMO_TEXT_AND_BUTTON_CONSTRUCTOR(const int32_t&, const int32_t&)
QELMO_TEXT_AND_BUTTON_CONSTRUCTOR(const int32_t&, const CGUIString&)
QELMO_TEXT_AND_BUTTON_CONSTRUCTOR(const CGUIString&, const int32_t&)
QELMO_TEXT_AND_BUTTON_CONSTRUCTOR(const CGUIString&, const CGUIString&)
#undef QELMO_TEXT_AND_BUTTON_CONSTRUCTOR

CNavTextFieldAndImageButton::CNavTextFieldAndImageButton(const int32_t& x, const int32_t& y, const int32_t& width,
                                                         const int32_t& height, const int32_t& buttonWidth,
                                                         const int32_t& buttonHeight, CGUICompositeObject* parent,
                                                         const int32_t& objectId, const TextFieldLabel& label1,
                                                         const TextFieldLabel& label2, const int32_t& buttonSide)
    : CGUICompositeObject(x, y, width, height, parent, objectId), side_(buttonSide) {
    // For a field of 200 by 40 and a button of 30 by 20, the margin is 10. On the right the button
    // sits at 200 - 30 - 10 = 160; on the left it sits at 10.
    const int32_t margin = PartsSub(height, buttonHeight) / 2;
    const int32_t buttonX = IsButtonLeft() ? margin : PartsSub(PartsSub(width, buttonWidth), margin);
    // The field owns its parts as children.
    button_ = new CGUIImageButton(buttonX, margin, buttonWidth, buttonHeight, 0, this, 0, nullptr);
    // With a left button the text starts after the button and a margin on either side of it: 30 +
    // 10 + 10 = 50 in the same example, which leaves 150 for the text. With a right button the
    // width is the same but the text starts at 0.
    const int32_t textX = IsButtonLeft() ? FixAdd(buttonWidth, FixAdd(margin, margin)) : 0;
    const int32_t textWidth = PartsSub(width, FixAdd(buttonWidth, FixAdd(margin, margin)));
    first_ = MakeTextFieldLine(label1, textX, 0, textWidth, height / 2, this);
    // The second line gets the remainder rather than another half, so an odd height is fully used:
    // 41 splits into 20 and 21.
    second_ = MakeTextFieldLine(label2, textX, first_->GetHeight(), textWidth, PartsSub(height, first_->GetHeight()),
                                this);
    for (CGUITextField* line : {first_, second_}) {
        if (CGUIText* label = line->GetLabel()) label->SetAlignment(CGUIText::kCentred, CGUIText::kLeft);
    }
    // This has to wait until the second line exists, because its label is what is tested. The
    // first line then covers the full height.
    if (IsEmptyLabel(second_->GetLabel())) first_->SetHeight(height);
}

void CNavTextFieldAndImageButton::ReadFromStream() {
    ReadControlVersion(kTextAndButtonRead);
    side_ = ReadControlInt();
    // The children must have been read before they can be taken by position: button, first line,
    // second line. No layout runs here, so the side just read first moves something when a size
    // setter is called.
    CGUICompositeObject::ReadFromStream();
    button_ = TakeChildAs<CGUIImageButton>(*this, 0, kTextAndButtonRead, "button");
    first_ = TakeChildAs<CGUITextField>(*this, 1, kTextAndButtonRead, "text field");
    second_ = TakeChildAs<CGUITextField>(*this, 2, kTextAndButtonRead, "text field");
}

void CNavTextFieldAndImageButton::SetWidth(const int32_t& width) {
    CGUICompositeObject::SetWidth(width);
    if (!HasParts()) return;
    // The button's top equals the margin that the constructor and SetHeight work out, so it can be
    // read back instead of being computed again.
    const int32_t margin = button_->GetRelativeY();
    // A left button stays where it is when the width changes; a right one has to follow the right
    // edge.
    if (side_ == kButtonRight) {
        button_->SetRelativeX(PartsSub(PartsSub(width, button_->GetWidth()), margin));
    }
    const int32_t textWidth = PartsSub(width, FixAdd(button_->GetWidth(), FixAdd(margin, margin)));
    first_->SetWidth(textWidth);
    second_->SetWidth(textWidth);
}

// Raising the height from 40 to 60 with a button 20 high moves the margin from 10 to 20. That is
// why the button's x and the start of the text are set again here although the width is unchanged.
void CNavTextFieldAndImageButton::SetHeight(const int32_t& height) {
    CGUICompositeObject::SetHeight(height);
    if (!HasParts()) return;
    const int32_t width = GetWidth();
    const int32_t buttonWidth = button_->GetWidth();
    const int32_t margin = PartsSub(height, button_->GetHeight()) / 2;
    button_->SetRelativeY(margin);
    button_->SetRelativeX(IsButtonLeft() ? margin : PartsSub(PartsSub(width, buttonWidth), margin));
    const int32_t textX = IsButtonLeft() ? FixAdd(buttonWidth, FixAdd(margin, margin)) : 0;
    first_->SetRelativeX(textX);
    second_->SetRelativeX(textX);
    first_->SetWidth(PartsSub(width, FixAdd(buttonWidth, FixAdd(margin, margin))));
    SplitHeight(height);
}

// Needs all parts present, which both callers check. A height of 41 gives lines of 20 and 21, or
// 41 and 0 when the second label is empty.
void CNavTextFieldAndImageButton::SplitHeight(int32_t height) {
    if (IsEmptyLabel(second_->GetLabel())) {
        first_->SetHeight(height);
        second_->SetHeight(0);
        // The unused line is kept, with no height, at the bottom edge; a later call with a
        // non-empty second label brings it back.
        second_->SetRelativeY(height);
        return;
    }
    first_->SetHeight(height / 2);
    second_->SetHeight(PartsSub(height, first_->GetHeight()));
    second_->SetRelativeY(first_->GetHeight());
}

void CNavTextFieldAndImageButton::SetLabels(const TextFieldLabel& first, const TextFieldLabel& second) {
    // Checked before either label is touched. The message names SetTexts because that is the
    // public way in.
    if (!HasParts()) ThrowControlError("CNavTextFieldAndImageButton::SetTexts: The field has no text lines.\n");
    const TextFieldLabel* sources[] = {&first, &second};
    CGUITextField* lines[] = {first_, second_};
    for (int32_t i = 0; i < 2; ++i) {
        // A source with a string sets the text; one without it is taken as a text ID.
        if (sources[i]->text) {
            lines[i]->SetLabelText(*sources[i]->text);
        } else {
            lines[i]->SetLabel(sources[i]->textId);
        }
    }
    // Must come after both labels are set, since the new second label decides the split.
    SplitHeight(GetHeight());
}

void CNavTextFieldAndImageButton::SetTexts(const int32_t& first, const int32_t& second) {
    SetLabels(TextFieldLabel::Of(first), TextFieldLabel::Of(second));
}
void CNavTextFieldAndImageButton::SetTexts(const int32_t& first, const CGUIString& second) {
    SetLabels(TextFieldLabel::Of(first), TextFieldLabel::Of(second));
}
void CNavTextFieldAndImageButton::SetTexts(const CGUIString& first, const int32_t& second) {
    SetLabels(TextFieldLabel::Of(first), TextFieldLabel::Of(second));
}
void CNavTextFieldAndImageButton::SetTexts(const CGUIString& first, const CGUIString& second) {
    SetLabels(TextFieldLabel::Of(first), TextFieldLabel::Of(second));
}
