/*
 * Adds a second icon, a third label and an extra image to the generic button and draws them over
 * it. The generic DoDraw runs first, then this class works out a separate state for the second
 * icon, with priorities that differ from the generic ones. The extra image comes only from
 * SetExtraImage or a template, as neither the stream nor the other constructors supply it. The
 * setters here only store, so a caller that changes a visible button has to invalidate it.
 */
#include "app/controls/buttons/CNavGenericButtonExt.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/ControlLabel.h"

CNavGenericButtonExt::CNavGenericButtonExt() = default;

// The four forms differ only in whether each label is given by ID or by string. The generic
// constructor checks the second label and may throw before the offsets are stored. The second
// icon's images are supplied separately, through SetIconImages, the stream or a template.
CNavGenericButtonExt::CNavGenericButtonExt(const int32_t& x, const int32_t& y, const int32_t& iconX,
                                           const int32_t& iconY, const int32_t& secondIconX,
                                           const int32_t& secondIconY, const int32_t& width, const int32_t& height,
                                           const int32_t& label, const int32_t& secondLabel,
                                           CGUICompositeObject* parent, const int32_t& objectId,
                                           CGUICommand* command, bool labelShadow)
    : CNavGenericButton(x, y, iconX, iconY, width, height, label, secondLabel, parent, objectId, command,
                        labelShadow),
      secondIconX_(secondIconX),
      secondIconY_(secondIconY) {}

CNavGenericButtonExt::CNavGenericButtonExt(const int32_t& x, const int32_t& y, const int32_t& iconX,
                                           const int32_t& iconY, const int32_t& secondIconX,
                                           const int32_t& secondIconY, const int32_t& width, const int32_t& height,
                                           const int32_t& label, const CGUIString& secondLabel,
                                           CGUICompositeObject* parent, const int32_t& objectId,
                                           CGUICommand* command, bool labelShadow)
    : CNavGenericButton(x, y, iconX, iconY, width, height, label, secondLabel, parent, objectId, command,
                        labelShadow),
      secondIconX_(secondIconX),
      secondIconY_(secondIconY) {}

CNavGenericButtonExt::CNavGenericButtonExt(const int32_t& x, const int32_t& y, const int32_t& iconX,
                                           const int32_t& iconY, const int32_t& secondIconX,
                                           const int32_t& secondIconY, const int32_t& width, const int32_t& height,
                                           const CGUIString& label, const int32_t& secondLabel,
                                           CGUICompositeObject* parent, const int32_t& objectId,
                                           CGUICommand* command, bool labelShadow)
    : CNavGenericButton(x, y, iconX, iconY, width, height, label, secondLabel, parent, objectId, command,
                        labelShadow),
      secondIconX_(secondIconX),
      secondIconY_(secondIconY) {}

CNavGenericButtonExt::CNavGenericButtonExt(const int32_t& x, const int32_t& y, const int32_t& iconX,
                                           const int32_t& iconY, const int32_t& secondIconX,
                                           const int32_t& secondIconY, const int32_t& width, const int32_t& height,
                                           const CGUIString& label, const CGUIString& secondLabel,
                                           CGUICompositeObject* parent, const int32_t& objectId,
                                           CGUICommand* command, bool labelShadow)
    : CNavGenericButton(x, y, iconX, iconY, width, height, label, secondLabel, parent, objectId, command,
                        labelShadow),
      secondIconX_(secondIconX),
      secondIconY_(secondIconY) {}

// The generic base is default constructed rather than copy constructed, so InitFromTemplate runs
// just once, from the body below.
CNavGenericButtonExt::CNavGenericButtonExt(const CNavGenericButtonExt& templateButton)
    : CGUIBehaviour(), CNavGenericButton() {
    InitFromTemplate(templateButton);
    secondIcons_.Replace(templateButton.GetSecondIconImages());
    secondIconX_ = templateButton.secondIconX_;
    secondIconY_ = templateButton.secondIconY_;
    extraImage_.Replace({templateButton.GetExtraImage()});
    extraX_ = templateButton.extraX_;
    extraY_ = templateButton.extraY_;
    // The copy belongs to this button; a template without a third label leaves this one without it
    // too.
    thirdLabel_ = DuplicateOwnedText(std::move(thirdLabel_), templateButton.GetThirdLabel(), this);
}

CNavGenericButtonExt::~CNavGenericButtonExt() = default;

void CNavGenericButtonExt::SetIconImages(const int32_t& standard, const int32_t& pressed,
                                         const int32_t& highlighted, const int32_t& grayedOut,
                                         const int32_t& focused) {
    // These images are the second icon's; the first icon is still set with the inherited
    // SetImages. The order is that of State, which DoDraw uses as index.
    secondIcons_.Replace({standard, pressed, highlighted, grayedOut, focused});
}

void CNavGenericButtonExt::SetExtraImage(const int32_t& x, const int32_t& y, const int32_t& imageId) {
    extraX_ = x;
    extraY_ = y;
    // ID 0 turns the extra image off, as DoDraw skips it.
    extraImage_.Replace({imageId});
}

void CNavGenericButtonExt::SetThirdLabelText(const CGUIString& text) {
    // An empty string is ignored only while there is no label. An existing label still receives
    // it, so its text can be cleared.
    if (!thirdLabel_ && text.IsEmpty()) return;
    SetOrMakeLabel(thirdLabel_, this, text);
}

void CNavGenericButtonExt::CreateThirdLabel(const int32_t& textId) {
    // The check comes before the early return, so 1047 throws whether or not a label exists, while
    // 0 passes and is dropped only when there is no label yet.
    CheckControlTextId("CNavGenericButtonExt::CreateThirdLabel", textId);
    if (!thirdLabel_ && textId == 0) return;
    SetOrMakeLabel(thirdLabel_, this, textId);
}

void CNavGenericButtonExt::ReadFromStream() {
    ReadControlVersion("CNavGenericButtonExt::ReadFromStream");
    std::array<int32_t, 5> icons{};
    for (int32_t& icon : icons) icon = ReadControlInt();
    secondIconX_ = ReadControlFixedX();
    secondIconY_ = ReadControlFixedY();
    // The five IDs are collected first and handed over in one Replace, after the offset has been
    // read.
    secondIcons_.Replace(icons);
    thirdLabel_ = LoadOwnedLabel(this);
    // In the stream the generic button's part, with a version of its own, follows this class's
    // fields, so it must be read last.
    CNavGenericButton::ReadFromStream();
}

bool CNavGenericButtonExt::DoDraw() {
    // The generic part catches its own drawing errors, so a missing background or first icon
    // doesn't keep the second icon and third label from being drawn.
    CNavGenericButton::DoDraw();
    try {
        // The order differs from DrawnState: pressed, focus and highlight are all tested before
        // grayed out. In pointer mode, a button that is grayed out and highlighted but not pressed
        // gets the grayed-out first icon and the highlighted second icon.
        State state = kStandard;
        if (IsPressed()) {
            state = kPressed;
        } else if (!ShowsFocusImages()) {
            state = IsHighlighted() ? kHighlighted : IsGrayedOut() ? kGrayedOut : kStandard;
        } else {
            state = kFocused;
        }
        BlitAtOffset(secondIcons_[state], *this, secondIconX_, secondIconY_);
        // Drawn directly and not through DrawLabel, so the third label gets no shadow and no
        // pressed shift here.
        if (thirdLabel_) thirdLabel_->Draw();
        // Drawn last, so it covers whatever it overlaps, the third label included.
        if (GetExtraImage() != 0) BlitAtOffset(GetExtraImage(), *this, extraX_, extraY_);
    } catch (...) {
        // An error at the second icon also skips the third label and the extra image in this pass.
        LogControlError("CNavGenericButtonExt::DoDraw: Problem with blitting icon images! Not set or standard image not loaded.\n");
    }
    return true;
}
