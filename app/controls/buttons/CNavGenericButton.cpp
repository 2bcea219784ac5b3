/*
 * Builds, loads, copies and draws a button made of layers: the background of the current state,
 * the icon of the same state, then the label and the second label. The constructors for code end
 * in Init, the copy constructor in InitFromTemplate, and ReadFromStream fills a button from the
 * control stream. DoDraw then works from the stored fields and one state index that serves both
 * image sets, so both must keep the order of the State enum. Drawing errors are logged, while bad
 * text IDs and conflicting label arguments throw.
 */
#include "app/controls/buttons/CNavGenericButton.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/shell/CConfigReader.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/ControlLabel.h"

namespace {

constexpr int32_t kShadowColourProperty = 1;
// One pixel in 16.16 fixed point.
constexpr int32_t kShadowShift = 0x10000;

// Puts a label's colours and offsets back however its shadow pass ends.
class ShadowPass {
public:
    explicit ShadowPass(CGUIText& text) : text_(text), x_(text.GetXOffset()), y_(text.GetYOffset()) {
        // The originals must be read before the shadow colour overwrites them, as the destructor
        // puts them back.
        text.GetTextColors(colours_[0], colours_[1], colours_[2], colours_[3]);
        const uint32_t shadow = CGUIProperties::GetInstance()->GetGlobalColorProperty(kShadowColourProperty);
        text.SetTextColors(shadow, shadow, shadow, shadow);
        // An x offset of 0x30000 (3 pixels) becomes 0x40000 (4 pixels) for the shadow, and x_
        // keeps the 3 for the way back.
        text.SetXOffset(FixAdd(x_, kShadowShift));
        text.SetYOffset(FixAdd(y_, kShadowShift));
    }
    // A copy would restore the label a second time, possibly after it had been changed again.
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;
    ~ShadowPass() {
        text_.SetXOffset(x_);
        text_.SetYOffset(y_);
        text_.SetTextColors(colours_[0], colours_[1], colours_[2], colours_[3]);
    }

private:
    CGUIText& text_;
    int32_t x_;
    int32_t y_;
    uint32_t colours_[4] = {};
};

}  // namespace

CNavGenericButton::CNavGenericButton() = default;

CNavGenericButton::CNavGenericButton(const int32_t& x, const int32_t& y, const int32_t& iconX, const int32_t& iconY,
                                     const int32_t& width, const int32_t& height, const int32_t& label,
                                     const int32_t& secondLabel, CGUICompositeObject* parent,
                                     const int32_t& objectId, CGUICommand* command, bool labelShadow)
    : CGUIImageButton(x, y, width, height, label, parent, objectId, command) {
    // The empty string means that Init's either-or check cannot fail for this form.
    Init(iconX, iconY, CGUIString(), secondLabel, labelShadow);
}

CNavGenericButton::CNavGenericButton(const int32_t& x, const int32_t& y, const int32_t& iconX, const int32_t& iconY,
                                     const int32_t& width, const int32_t& height, const int32_t& label,
                                     const CGUIString& secondLabel, CGUICompositeObject* parent,
                                     const int32_t& objectId, CGUICommand* command, bool labelShadow)
    : CGUIImageButton(x, y, width, height, label, parent, objectId, command) {
    // ID 0 stands for none, so the string alone decides whether a second label is made.
    Init(iconX, iconY, secondLabel, 0, labelShadow);
}

CNavGenericButton::CNavGenericButton(const int32_t& x, const int32_t& y, const int32_t& iconX, const int32_t& iconY,
                                     const int32_t& width, const int32_t& height, const CGUIString& label,
                                     const int32_t& secondLabel, CGUICompositeObject* parent,
                                     const int32_t& objectId, CGUICommand* command, bool labelShadow)
    : CGUIImageButton(x, y, width, height, label, parent, objectId, command) {
    Init(iconX, iconY, CGUIString(), secondLabel, labelShadow);
}

CNavGenericButton::CNavGenericButton(const int32_t& x, const int32_t& y, const int32_t& iconX, const int32_t& iconY,
                                     const int32_t& width, const int32_t& height, const CGUIString& label,
                                     const CGUIString& secondLabel, CGUICompositeObject* parent,
                                     const int32_t& objectId, CGUICommand* command, bool labelShadow)
    : CGUIImageButton(x, y, width, height, label, parent, objectId, command) {
    Init(iconX, iconY, secondLabel, 0, labelShadow);
}

// The bases are default constructed and InitFromTemplate fills them afterwards. CGUIBehaviour is
// named because a virtual base is constructed by the most derived class.
CNavGenericButton::CNavGenericButton(const CNavGenericButton& templateButton) : CGUIBehaviour(), CGUIImageButton() {
    InitFromTemplate(templateButton);
}

CNavGenericButton::~CNavGenericButton() = default;

void CNavGenericButton::Init(const int32_t& iconX, const int32_t& iconY, const CGUIString& secondLabelText,
                             const int32_t& secondLabelId, bool labelShadow) {
    icons_.Replace({});
    iconX_ = iconX;
    iconY_ = iconY;
    // Leaving out both is fine and gives no second label. An ID of 12 together with a non-empty
    // string throws before any label is made.
    if (secondLabelId != 0 && !secondLabelText.IsEmpty()) {
        ThrowControlError("CNavGenericButton::Init: Wrong parameters. Please pass either an ID or a string but not both.\n");
    }
    // 0 passes as in range although it makes no label; -1 or 1047 throws.
    CheckControlTextId("CNavGenericButton::Init", secondLabelId);
    if (secondLabelId != 0) {
        secondLabel_ = std::make_unique<CGUIText>(this, secondLabelId, 0, 0, true);
    } else if (!secondLabelText.IsEmpty()) {
        secondLabel_ = std::make_unique<CGUIText>(this, secondLabelText, 0, 0, true);
    }
    labelShadow_ = labelShadow;
    // The constructor flag covers the first label only. The second label's shadow stays off until
    // SetSecondLabelShadow or a template turns it on.
    secondLabelShadow_ = false;
    labelPressedOffset_ = 0;
    secondLabelPressedOffset_ = 0;
}

// Shared with the copy constructor of the extended button, and meant for a freshly
// default-constructed object. Each text is duplicated with this button as its owner, so the row
// and the template hold separate texts.
void CNavGenericButton::InitFromTemplate(const CNavGenericButton& templateButton) {
    Create(templateButton.GetRelativeX(), templateButton.GetRelativeY(), templateButton.GetWidth(),
           templateButton.GetHeight(), templateButton.GetParent());
    SetID(templateButton.GetID());
    SetCommand(nullptr);
    OwnedLabel() = DuplicateOwnedText(std::move(OwnedLabel()), templateButton.GetLabel(), this);
    // The qualifier matters: the unqualified name is this class's SetImages, which fills the icons
    // and not the backgrounds.
    CGUIImageButton::SetImages(templateButton.GetStandardImage(), templateButton.GetPressedImage(),
                               templateButton.GetHighlightedImage(), templateButton.GetGrayedOutImage(),
                               templateButton.GetFocusedImage());
    icons_.Replace(templateButton.GetIconImages());
    labelShadow_ = templateButton.labelShadow_;
    secondLabelShadow_ = templateButton.secondLabelShadow_;
    iconX_ = templateButton.iconX_;
    iconY_ = templateButton.iconY_;
    secondLabel_ = DuplicateOwnedText(std::move(secondLabel_), templateButton.GetSecondLabel(), this);
    labelPressedOffset_ = templateButton.labelPressedOffset_;
    secondLabelPressedOffset_ = templateButton.secondLabelPressedOffset_;
}

void CNavGenericButton::SetImages(const int32_t& standard, const int32_t& pressed, const int32_t& highlighted,
                                  const int32_t& grayedOut, const int32_t& focused) {
    // The array follows the State enum, because DoDraw picks the icon with the state as index.
    icons_.Replace({standard, pressed, highlighted, grayedOut, focused});
}

void CNavGenericButton::SetIconOffset(const int32_t& x, const int32_t& y) {
    // The constructors store the icon offset as given, but this setter scales it: 4 pixels at a
    // factor of 1.5 are stored as 6.
    iconX_ = FixMul(x, GetScaleFactorX());
    iconY_ = FixMul(y, GetScaleFactorY());
}

void CNavGenericButton::SetSecondLabel(const int32_t& textId) {
    CheckControlTextId("CNavGenericButton::SetSecondLabel", textId);
    // ID 0 goes on to SetOrMakeLabel like any other ID, whereas Init makes no label for it.
    SetOrMakeLabel(secondLabel_, this, textId);
    InvalidateArea();
}

void CNavGenericButton::SetSecondLabelText(const CGUIString& text) {
    SetOrMakeLabel(secondLabel_, this, text);
    InvalidateArea();
}

// The order of the reads is the layout of the stream, so a field can't be moved or added here
// without changing the data as well.
void CNavGenericButton::ReadFromStream() {
    ReadControlVersion("CNavGenericButton::ReadFromStream");
    std::array<int32_t, 5> icons{};
    for (int32_t& icon : icons) icon = ReadControlInt();
    iconX_ = ReadControlFixedX();
    iconY_ = ReadControlFixedY();
    // Both pressed offsets are vertical shifts, hence the Y reader.
    labelPressedOffset_ = ReadControlFixedY();
    secondLabelPressedOffset_ = ReadControlFixedY();
    // The stream has a shadow flag for the first label only; secondLabelShadow_ keeps the value it
    // had.
    labelShadow_ = ReadControlBool();
    icons_.Replace(icons);
    secondLabel_ = LoadOwnedLabel(this);
    // The image button's attributes follow this class's own in the stream, so this call has to
    // stay last.
    CGUIImageButton::ReadFromStream();
}

bool CNavGenericButton::ShowsFocusImages() {
    const CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    // Without an event handler pointer input is assumed, which keeps the focus images hidden.
    const bool pointerInput = !handler || handler->IsPointerMode();
    return !pointerInput && IsFocussed();
}

// Grayed out wins over pressed, and pressed over focus. Highlighting counts only while the focus
// images are hidden: a button that is both focused and highlighted gives kFocused in key mode and
// kHighlighted in pointer mode.
CNavGenericButton::State CNavGenericButton::DrawnState() {
    if (IsGrayedOut()) return kGrayedOut;
    if (IsPressed()) return kPressed;
    if (!ShowsFocusImages()) return IsHighlighted() ? kHighlighted : kStandard;
    return kFocused;
}

bool CNavGenericButton::DoDraw() {
    try {
        const State state = DrawnState();
        // Listed in State order, so that kGrayedOut (3) selects the grayed-out image.
        const int32_t backgrounds[5] = {GetStandardImage(), GetPressedImage(), GetHighlightedImage(),
                                        GetGrayedOutImage(), GetFocusedImage()};
        BlitOverObject(backgrounds[state], *this);
        BlitAtOffset(icons_[state], *this, iconX_, iconY_);
        // A grayed-out button draws its labels without shadows, whatever the flags say.
        const bool grayed = state == kGrayedOut;
        if (CGUIText* label = GetLabel()) DrawLabel(*label, labelPressedOffset_, labelShadow_ && !grayed);
        if (secondLabel_) DrawLabel(*secondLabel_, secondLabelPressedOffset_, secondLabelShadow_ && !grayed);
    } catch (...) {
        // The pass stops at the step that threw: if the icon fails, the background is already
        // drawn but the labels are skipped. The caller still gets true.
        LogControlError("CNavGenericButton::DoDraw: Problem with blitting icon images! Not set or standard image not loaded.\n");
    }
    return true;
}

void CNavGenericButton::DrawLabel(CGUIText& text, int32_t pressedOffset, bool shadow) {
    // Set on every draw, 0 included, so that a released button's label moves back. It comes before
    // the shadow pass, so shadow and label shift together.
    text.SetExtraShift(0, IsPressed() ? pressedOffset : 0);
    if (shadow) {
        // The block must close before the next Draw: the destructor of pass restores colours and
        // offsets, and the label then lands over its shadow in its own colours.
        ShadowPass pass(text);
        text.Draw();
    }
    text.Draw();
}
