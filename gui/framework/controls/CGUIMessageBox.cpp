/*
 * Shows a message with one closing button and holds on to the focus until it is closed. Text and
 * button are made by the constructor or read from the stream, and either may be absent after a
 * failure, so drawing and clicking test for them. Closing goes through a deferred deletion
 * requested in DoClick.
 */
#include "gui/framework/controls/CGUIMessageBox.h"

#include <string>

#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/controls/ChildRole.h"
#include "gui/framework/controls/FramedPanel.h"

namespace {

// One pixel in 16.16 fixed point, the unit of the sizes below. kBoxHalf is the divisor 2.0 for
// centring, not a length.
constexpr int32_t kBoxPixel = 1 << 16;
constexpr int32_t kBoxButtonWidth = 100 * kBoxPixel;
constexpr int32_t kBoxButtonHeight = 30 * kBoxPixel;
constexpr int32_t kBoxButtonLift = 40 * kBoxPixel;
constexpr int32_t kBoxHalf = 2 * kBoxPixel;
constexpr int32_t kBoxInset = 2 * kBoxPixel;
// The failures the box survives are logged with the device module's lines.
constexpr int kConstructorLine = 64;
constexpr int kReadLine = 136;

// The result of LogError is dropped on purpose: the failure is recorded and the box carries on.
// The number logged is the constant passed in, not a line of this source.
void LogBoxException(int line) {
    const std::string text =
        "General Exception caught in module guimessagebox, line number " + std::to_string(line) + "!";
    static_cast<void>(CGUITrace::GetInstance().LogError("ERROR: ", text.c_str()));
}

}  // namespace

CGUIMessageBox::CGUIMessageBox() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) { RequestFocus(); }

CGUIMessageBox::CGUIMessageBox(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                               CGUICompositeObject* parent, const CGUIString& text)
    : CGUICompositeObject(x, y, width, height, parent, 0) {
    // A failure here must not escape the constructor. The box then stays without a button, and
    // perhaps without text, but still joins the front of its parent and asks for the focus.
    try {
        text_ = std::make_unique<CGUIString>(text);
        // Half of the width left over goes to the left of the button: a box 300 pixels wide puts
        // it at (300 - 100) / 2 = 100.
        button_ = new CGUIButton(FixDiv(width - kBoxButtonWidth, kBoxHalf), height - kBoxButtonLift, kBoxButtonWidth,
                                 kBoxButtonHeight, CGUIString("OK"), this, 0, nullptr);
    } catch (...) {
        LogBoxException(kConstructorLine);
    }
    if (parent) parent->BringObjectToFront(this);
    RequestFocus();
}

CGUIMessageBox::~CGUIMessageBox() = default;

bool CGUIMessageBox::DoDraw() {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    gfx.SetForegroundColor(85, 153, 187);
    FillFramed(gfx, *this, 0);
    gfx.SetForegroundColor(238, 238, 119);
    FillFramed(gfx, *this, kBoxInset);
    // The text is left out while the box's top edge lies above the screen's, but the panel is
    // still drawn.
    if (GetAbsoluteY() >= 0 && text_) {
        const int32_t x = GetAbsXPos();
        const int32_t y = GetAbsoluteY();
        // Dark below and to the right of the light text: a shadow.
        gfx.SetForegroundColor(17, 17, 17);
        gfx.Text(FixAdd(x, 12 * kBoxPixel), FixAdd(y, 7 * kBoxPixel), *text_);
        gfx.SetForegroundColor(221, 255, 238);
        // Drawn after the dark copy and 2 pixels up and left of it; the other order would put the
        // shadow over the text.
        gfx.Text(FixAdd(x, 10 * kBoxPixel), FixAdd(y, 5 * kBoxPixel), *text_);
    }
    return true;
}

bool CGUIMessageBox::ReleaseFocus() { return false; }

bool CGUIMessageBox::DoClick(const int32_t&, const int32_t&) {
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    // The box is still running its own click handler here, so the deletion is only requested, not
    // carried out by a direct delete.
    if (button_ && handler && handler->GetFocussedObject() == button_) deletion_.Request(this);
    return false;
}

bool CGUIMessageBox::DoDrag(const int32_t&, const int32_t&, const int32_t&, const int32_t&) { return false; }

void CGUIMessageBox::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersionWithText(
        "CGUIMessageBox::ReadFromStream:             Incompatible class version!             Current version is ",
        reader.ReadInt());
    // A text that cannot be read is logged, and loading goes on with the composite's attributes.
    try {
        text_ = std::make_unique<CGUIString>(reader.ReadString());
    } catch (...) {
        LogBoxException(kReadLine);
    }
    CGUICompositeObject::ReadFromStream();
    // The children exist only after the composite has been read. With none, button_ stays null and
    // DoClick never closes the box.
    if (GetNumberOfChildren() > 0) {
        button_ = TakeChildAs<CGUIButton>(*this, 0, "CGUIMessageBox::ReadFromStream", "CGUIButton (closing button)");
    }
}
