#pragma once
// The framework's simple message box: a framed panel with a shadowed message and one
// button. A click that reaches the box while its button has the focus closes the box. While
// the box or anything in it has the focus, no object outside can take it.
#include <cstdint>
#include <memory>

#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/controls/DeferredDelete.h"

class CGUIButton;
class CGUIString;

class CGUIMessageBox : public CGUICompositeObject {
public:
    // No text, no button: for boxes read from a stream. Asks for the focus.
    CGUIMessageBox();
    // Copies the text and makes an "OK" button of 100 x 30 centred 40 above the bottom;
    // comes to the front of the parent and asks for the focus.
    CGUIMessageBox(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                   CGUICompositeObject* parent, const CGUIString& text);
    ~CGUIMessageBox() override;

    const CGUIString* GetText() const { return text_.get(); }
    CGUIButton* GetButton() const { return button_; }

    bool DoDraw() override;
    // Always refused.
    bool ReleaseFocus() override;
    // Closes the box when its button has the focus; never handled.
    bool DoClick(const int32_t& x, const int32_t& y) override;
    bool DoDrag(const int32_t& dx, const int32_t& dy, const int32_t& x, const int32_t& y) override;
    // Version (at most 1), the text, the composite's attributes; child 0, when there is one,
    // must be the button.
    void ReadFromStream() override;

private:
    std::unique_ptr<CGUIString> text_;
    CGUIButton* button_ = nullptr;
    DeferredDelete deletion_;
};
