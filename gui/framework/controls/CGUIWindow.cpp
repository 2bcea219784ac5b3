#include "gui/framework/controls/CGUIWindow.h"

#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/controls/CGUITitleBar.h"
#include "gui/framework/controls/ChildRole.h"
#include "gui/framework/controls/FramedPanel.h"
#include "gui/framework/controls/StateColour.h"

namespace {

constexpr int32_t kWindowPixel = 1 << 16;
constexpr int32_t kWindowInset = 2 * kWindowPixel;
constexpr int32_t kWindowFrameColour = -18;
constexpr int32_t kWindowInnerColour = -17;

// A labelled button of the window: width and height in pixels, the label centred.
CGUIButton* WindowButton(CGUIWindow* window, int32_t x, int32_t y, int32_t width, int32_t height, const char* label) {
    auto* button =
        new CGUIButton(x, y, width * kWindowPixel, height * kWindowPixel, CGUIString(label), window, 0, nullptr);
    button->GetLabel()->SetAlignment(CGUIText::kCentred, CGUIText::kCentred);
    return button;
}

}  // namespace

CGUIWindow::CGUIWindow() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) { UpdateLayout(); }

CGUIWindow::CGUIWindow(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                       CGUICompositeObject* parent, const int32_t& objectId)
    : CGUICompositeObject(x, y, width, height, parent, objectId), restoredHeight_(height) {
    titleBar_ = new CGUITitleBar(this, CGUIString("Titlebar"));
    okButton_ = WindowButton(this, width - 53 * kWindowPixel, height - 28 * kWindowPixel, 50, 25, "OK");
    cancelButton_ = WindowButton(this, width - 53 * kWindowPixel, height - 53 * kWindowPixel, 50, 25, "Cancel");
    minimizeButton_ = WindowButton(this, width - 50 * kWindowPixel, 3 * kWindowPixel, 20, 20, "_");
    closeButton_ = WindowButton(this, width - 25 * kWindowPixel, 3 * kWindowPixel, 20, 20, "X");
    UpdateLayout();
}

void CGUIWindow::Close() { SetInvisible(true, true); }

void CGUIWindow::SetOKButton(CGUIButton* button) {
    delete okButton_;
    okButton_ = button;
}

void CGUIWindow::SetCancelButton(CGUIButton* button) {
    delete cancelButton_;
    cancelButton_ = button;
}

bool CGUIWindow::DoDraw() {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    UsePropertyColour(gfx, kWindowFrameColour);
    FillFramed(gfx, *this, 0);
    UsePropertyColour(gfx, kWindowInnerColour);
    FillFramed(gfx, *this, kWindowInset);
    return true;
}

void CGUIWindow::Minimize() {
    for (int32_t i = 0; CGUIObject* child = GetChild(i); ++i) {
        if (child != titleBar_ && child != minimizeButton_ && child != closeButton_) child->SetInvisible(true);
    }
    SetHeight(titleBar_ ? titleBar_->GetHeight() : 0);
    minimized_ = true;
    OnMinimize();
}

void CGUIWindow::Restore() {
    for (int32_t i = 0; CGUIObject* child = GetChild(i); ++i) {
        if (child != titleBar_ && child != minimizeButton_) child->SetInvisible(false);
    }
    SetHeight(restoredHeight_);
    minimized_ = false;
    OnRestore();
}

bool CGUIWindow::DoClick(const int32_t&, const int32_t&) {
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    CGUIObject* pressed = handler ? handler->GetPressedObject() : nullptr;
    if (!pressed) return false;
    if (pressed == okButton_) {
        OnOK();
    } else if (pressed == cancelButton_) {
        OnCancel();
    } else if (pressed == minimizeButton_) {
        if (minimized_) {
            Restore();
        } else {
            Minimize();
        }
    } else if (pressed == closeButton_) {
        Close();
        deletion_.Request(this);
    } else {
        return false;
    }
    return true;
}

void CGUIWindow::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersionWithText("CGUIWindow::ReadFromStream:             Incompatible class version! Current version is ",
                              reader.ReadInt());
    minimized_ = reader.ReadBool();
    restoredHeight_ = FloatToFixed(reader.ReadFloat());
    CGUICompositeObject::ReadFromStream();
    static constexpr const char* kWhere = "CGUIWindow::ReadFromStream";
    titleBar_ = TakeChildAs<CGUITitleBar>(*this, 0, kWhere, "CGUITitleBar (title bar)");
    okButton_ = TakeChildAs<CGUIButton>(*this, 1, kWhere, "CGUIButton (OK button)");
    cancelButton_ = TakeChildAs<CGUIButton>(*this, 2, kWhere, "CGUIButton (Cancel button)");
    minimizeButton_ = TakeChildAs<CGUIButton>(*this, 3, kWhere, "CGUIButton (minimise button)");
    closeButton_ = TakeChildAs<CGUIButton>(*this, 4, kWhere, "CGUIButton (close button)");
}
