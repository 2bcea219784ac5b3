/*
 * Builds a button face of any size from eight frame images and a centre, chosen by the button's
 * state. The setters and ReadFromStream fill one image set per state, and DoDraw picks the state,
 * paints the face and then the label over it. Positions and sizes are 16.16 fixed point, while the
 * wrapper reports image sizes in whole pixels, which DrawFace shifts up before using them.
 */
#include "gui/framework/controls/CGUIElementsButton.h"

#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"

namespace {
constexpr int32_t kElementsOpaque = 255;
}

CGUIElementsButton::CGUIElementsButton() = default;

CGUIElementsButton::CGUIElementsButton(const int32_t& x, const int32_t& y, const int32_t& width,
                                       const int32_t& height, const int32_t& textId, CGUICompositeObject* parent,
                                       const int32_t& objectId, CGUICommand* command)
    : CGUIButton(x, y, width, height, textId, parent, objectId, command) {}

CGUIElementsButton::CGUIElementsButton(const int32_t& x, const int32_t& y, const int32_t& width,
                                       const int32_t& height, const CGUIString& label, CGUICompositeObject* parent,
                                       const int32_t& objectId, CGUICommand* command)
    : CGUIButton(x, y, width, height, label, parent, objectId, command) {}

// The setters take the pieces edges first, top before bottom; they are held in piece order.
void CGUIElementsButton::SetFrame(State state, int32_t top, int32_t bottom, int32_t left, int32_t right,
                                  int32_t topLeft, int32_t topRight, int32_t bottomLeft, int32_t bottomRight) {
    // The list must follow the Piece enum, since DrawFace indexes the set by it. Arguments 1 to 8
    // are stored as 2, 1, 3, 4, 7, 5, 6, 8; as all are plain integers, a mix-up would still
    // compile.
    frames_[state].Replace({bottom, top, left, right, bottomLeft, topLeft, topRight, bottomRight});
}

void CGUIElementsButton::SetStandardImages(int32_t top, int32_t bottom, int32_t left, int32_t right,
                                           int32_t topLeft, int32_t topRight, int32_t bottomLeft,
                                           int32_t bottomRight) {
    SetFrame(kStandard, top, bottom, left, right, topLeft, topRight, bottomLeft, bottomRight);
}

void CGUIElementsButton::SetHighlightedImages(int32_t top, int32_t bottom, int32_t left, int32_t right,
                                              int32_t topLeft, int32_t topRight, int32_t bottomLeft,
                                              int32_t bottomRight) {
    SetFrame(kHighlighted, top, bottom, left, right, topLeft, topRight, bottomLeft, bottomRight);
}

void CGUIElementsButton::SetPressedImages(int32_t top, int32_t bottom, int32_t left, int32_t right, int32_t topLeft,
                                          int32_t topRight, int32_t bottomLeft, int32_t bottomRight) {
    SetFrame(kPressed, top, bottom, left, right, topLeft, topRight, bottomLeft, bottomRight);
}

void CGUIElementsButton::SetGrayedOutImages(int32_t top, int32_t bottom, int32_t left, int32_t right,
                                            int32_t topLeft, int32_t topRight, int32_t bottomLeft,
                                            int32_t bottomRight) {
    SetFrame(kGrayedOut, top, bottom, left, right, topLeft, topRight, bottomLeft, bottomRight);
}

void CGUIElementsButton::SetCenterImage(State state, int32_t imageId) {
    // Replace takes the whole set, so the other states' images are copied and passed in again with
    // the one that changes.
    std::array<int32_t, kStateCount> ids = centres_.Ids();
    ids[state] = imageId;
    centres_.Replace(ids);
}

// Nothing is invalidated here; a new colour shows at the next paint, and then just for a state
// without a centre image.
void CGUIElementsButton::SetCenterColor(State state, uint32_t colour) { colours_[state] = colour; }

void CGUIElementsButton::ReadFromStream() {
    CheckClassVersion("CGUIElementsButton::ReadFromStream", CGUIStreamReader::GetInstance()->ReadInt());
    // All 36 IDs are read into locals before any set is replaced, so a read that throws among them
    // leaves the present images in place. The centre colours are not read here and keep their
    // values.
    std::array<std::array<int32_t, kPieceCount>, kStateCount> frames{};
    for (auto& set : frames) set = ReadImageIds<kPieceCount>();
    const auto centres = ReadImageIds<kStateCount>();
    for (int32_t state = 0; state < kStateCount; ++state) frames_[state].Replace(frames[state]);
    centres_.Replace(centres);
    CGUIButton::ReadFromStream();
}

CGUIElementsButton::State CGUIElementsButton::CurrentState() {
    // The order decides when several flags are set: a pressed button shows as pressed even when
    // highlighted, and a grayed-out one that has the focus shows the highlighted face.
    if (IsPressed()) return kPressed;
    if (IsHighlighted() || IsFocussed()) return kHighlighted;
    if (IsGrayedOut()) return kGrayedOut;
    return kStandard;
}

void CGUIElementsButton::DrawFace(State state) {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    const HeldImages<kPieceCount>& frame = frames_[state];
    const int32_t x = GetAbsXPos();
    const int32_t y = GetAbsoluteY();
    const int32_t w = GetWidth();
    const int32_t h = GetHeight();
    // The top-left corner's size stands for all four corners and for the thickness of the edges,
    // so the frame images of a state have to match it. A button of 100 by 30 pixels with an 8 by 8
    // corner has an inside of 84 by 14, its right edge at x + 92 and its bottom edge at y + 22.
    const int32_t cw = gfx.GetImgWidth(frame[kTopLeft]) << 16;
    const int32_t ch = gfx.GetImgHeight(frame[kTopLeft]) << 16;
    const int32_t innerW = w - 2 * cw;
    const int32_t innerH = h - 2 * ch;
    if (centres_[state] != 0) {
        gfx.BlitImg(centres_[state], x + cw, y + ch, innerW, innerH, true, kElementsOpaque);
    } else {
        gfx.SetForegroundColor(colours_[state]);
        gfx.FilledRect(x + cw, y + ch, x + w - cw, y + h - ch);
    }
    // Corners are drawn without a target size, whereas edges are given one: the horizontal ones
    // span innerW and the vertical ones innerH.
    gfx.BlitImg(frame[kTopLeft], x, y);
    gfx.BlitImg(frame[kTop], x + cw, y, innerW, ch, true, kElementsOpaque);
    gfx.BlitImg(frame[kTopRight], x + w - cw, y);
    gfx.BlitImg(frame[kLeft], x, y + ch, cw, innerH, true, kElementsOpaque);
    gfx.BlitImg(frame[kRight], x + w - cw, y + ch, cw, innerH, true, kElementsOpaque);
    gfx.BlitImg(frame[kBottomLeft], x, y + h - ch);
    gfx.BlitImg(frame[kBottom], x + cw, y + h - ch, innerW, ch, true, kElementsOpaque);
    gfx.BlitImg(frame[kBottomRight], x + w - cw, y + h - ch);
}

bool CGUIElementsButton::DoDraw() {
    try {
        // Pieces are painted in turn, so those drawn before a failure stay on screen under the
        // label.
        DrawFace(CurrentState());
    } catch (...) {
        static_cast<void>(CGUITrace::GetInstance().LogError(
            "ERROR: ", "CElementsButton::DoDraw: Problem with button images! Not set?.\n"));
    }
    // Applied at each paint, so another alignment given to the label does not last beyond the next
    // one.
    if (CGUIText* label = GetLabel()) label->SetAlignment(CGUIText::kCentred, CGUIText::kCentred);
    DrawLabel();
    return true;
}
