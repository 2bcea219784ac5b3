#pragma once
// The title bar of a window: a caption in the colours of the global properties; dragging it
// moves the window.
#include <cstdint>
#include <memory>

#include "gui/framework/CGUICompositeObject.h"

class CGUIString;
class CGUIText;

class CGUITitleBar : public CGUICompositeObject {
public:
    // No caption: for title bars read from a stream.
    CGUITitleBar();
    // At the window's top, as wide as the window and 25 high, caption at offset (15, 5);
    // enabled, not focussable.
    CGUITitleBar(CGUICompositeObject* window, const CGUIString& caption);
    CGUITitleBar(CGUICompositeObject* window, const int32_t& captionTextId);
    ~CGUITitleBar() override;

    CGUIText* GetCaption() const { return caption_.get(); }
    bool DoDraw() override;
    // Moves the parent window while the bar is visible; handled in every case.
    bool DoDrag(const int32_t& dx, const int32_t& dy, const int32_t& x, const int32_t& y) override;
    // Version (exactly 1), the caption's text element, then the composite's attributes.
    void ReadFromStream() override;

private:
    void SetUpBar();

    std::unique_ptr<CGUIText> caption_;
};
