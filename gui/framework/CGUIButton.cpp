#include "gui/framework/CGUIButton.h"

#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/ControlLabel.h"
#include "gui/framework/controls/StateColour.h"

namespace {

constexpr int32_t kButtonPixel = 0x10000;
constexpr int32_t kButtonTwo = 0x20000;
constexpr int32_t kInnerInset = 2 * kButtonPixel;
constexpr int32_t kInnerRectangleTop = 3 * kButtonPixel;
// The lowest text ID a label takes: -1 is a literal text.
constexpr int32_t kLowestLabelTextID = -1;

// The framework's button shape: a rectangle between two filled circles.
struct Capsule {
    int32_t rectX1, rectY1, rectX2, rectY2;
    int32_t leftX1, leftY1, leftX2, leftY2;
    int32_t rightX1, rightY1, rightX2, rightY2;

    void Draw(CGfxWrap& gfx) const {
        gfx.FilledRect(rectX1, rectY1, rectX2, rectY2);
        gfx.Ellipse(leftX1, leftY1, leftX2, leftY2, true);
        gfx.Ellipse(rightX1, rightY1, rightX2, rightY2, true);
    }
};

// The rectangle from (x + half, y) to (x + w - half, y + h), its circles one pixel wider.
Capsule OuterCapsule(int32_t x, int32_t y, int32_t w, int32_t h, int32_t half) {
    return {x + half, y, x + w - half, y + h,
            x - kButtonPixel, y - kButtonPixel, x + h, y + h,
            x + w - h, y - kButtonPixel, x + w + kButtonPixel, y + h};
}

// The capsule with inset d.
Capsule InsetCapsule(int32_t x, int32_t y, int32_t w, int32_t h, int32_t half, int32_t d) {
    return {x + half + d, y + d, x + w - half - d, y + h - d,
            x + d, y + d, x + h - d, y + h - d,
            x + w - h + d, y + d, x + w - d, y + h - d};
}

}  // namespace

CGUIButton::CGUIButton() = default;

CGUIButton::CGUIButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                       const int32_t& textId, CGUICompositeObject* parent, const int32_t& objectId,
                       CGUICommand* command)
    : CGUIObject(x, y, width, height, parent, objectId) {
    if (textId < kLowestLabelTextID) {
        throw CGUITrace::GetInstance().LogError("ERROR: ",
                                                "CGUIButton::CGUIButton: The given text ID is out of range.\n");
    }
    if (textId != 0) label_ = std::make_unique<CGUIText>(this, textId, 0, 0, true);
    command_ = command;
}

CGUIButton::CGUIButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                       const CGUIString& label, CGUICompositeObject* parent, const int32_t& objectId,
                       CGUICommand* command)
    : CGUIObject(x, y, width, height, parent, objectId) {
    if (!label.IsEmpty()) label_ = std::make_unique<CGUIText>(this, label, 0, 0, true);
    command_ = command;
}

CGUIButton::~CGUIButton() {
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance(); handler && command_) {
        handler->RemoveCommand(command_);
    }
}

void CGUIButton::SetCommand(CGUICommand* command) {
    if (command_ && command_ != command) {
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->RemoveCommand(command_);
    }
    command_ = command;
}

bool CGUIButton::DoClick(const int32_t&, const int32_t&) {
    if (!command_) return false;
    static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(command_));
    return true;
}

void CGUIButton::SetLabel(const int32_t& textId) {
    if (textId < kLowestLabelTextID) {
        throw CGUITrace::GetInstance().LogError("ERROR: ", "CGUIButton::SetLabel: The given text ID is out of range.\n");
    }
    SetOrMakeLabel(label_, this, textId);
    InvalidateArea();
}

void CGUIButton::SetLabelText(const CGUIString& text) {
    SetOrMakeLabel(label_, this, text);
    InvalidateArea();
}

void CGUIButton::ReadFromStream() {
    CheckClassVersion("CGUIButton::ReadFromStream", CGUIStreamReader::GetInstance()->ReadInt());
    SetCommand(CGUIFactory::LoadCommandFromStream());
    label_ = LoadOwnedLabel(this);
    CGUIObject::ReadFromStream();
}

void CGUIButton::DrawLabel() {
    if (label_) label_->Draw();
}

bool CGUIButton::DoDraw() {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    const int32_t x = GetAbsXPos();
    const int32_t y = GetAbsoluteY();
    const int32_t w = GetWidth();
    const int32_t h = GetHeight();
    const int32_t half = FixDiv(h, kButtonTwo);
    UseStateColour(gfx, *this);
    OuterCapsule(x, y, w, h, half).Draw(gfx);
    if (IsPressed()) {
        UsePropertyColour(gfx, kFrameColourProperty);
        Capsule inner = InsetCapsule(x, y, w, h, half, kInnerInset);
        inner.rectY1 = y + kInnerRectangleTop;
        inner.Draw(gfx);
    }
    DrawLabel();
    return true;
}
