#pragma once
// A movable window inside the GUI: a title bar, OK and Cancel at the bottom right, and "_"
// (minimise or restore) and "X" (close) at the top right. The OK, Cancel, minimise and
// restore reactions are hooks for derived windows; the layout hook is the inherited
// UpdateLayout.
#include <cstdint>

#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/controls/DeferredDelete.h"

class CGUIButton;
class CGUITitleBar;

class CGUIWindow : public CGUICompositeObject {
public:
    // No children, restored height 0: for windows read from a stream.
    CGUIWindow();
    CGUIWindow(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
               CGUICompositeObject* parent, const int32_t& objectId);

    virtual bool IsMinimized() { return minimized_; }
    // The window and all its children become invisible.
    virtual void Close();
    virtual void OnOK() {}
    virtual void OnCancel() {}
    virtual void OnRestore() {}
    virtual void OnMinimize() {}
    // Delete the button of that role and keep the given one (the caller makes it a child).
    virtual void SetOKButton(CGUIButton* button);
    virtual void SetCancelButton(CGUIButton* button);

    CGUITitleBar* GetTitleBar() const { return titleBar_; }
    CGUIButton* GetOKButton() const { return okButton_; }
    CGUIButton* GetCancelButton() const { return cancelButton_; }
    CGUIButton* GetMinimizeButton() const { return minimizeButton_; }
    CGUIButton* GetCloseButton() const { return closeButton_; }
    int32_t GetRestoredHeight() const { return restoredHeight_; }

    bool DoDraw() override;
    // Reacts to its own buttons; "X" closes the window and deletes it once the click's
    // dispatch has ended.
    bool DoClick(const int32_t& x, const int32_t& y) override;
    // Version (at most 1), minimised flag, restored height, the composite's attributes;
    // children 0 to 4 must be the title bar, OK, Cancel, "_" and "X".
    void ReadFromStream() override;

private:
    void Minimize();
    void Restore();

    CGUITitleBar* titleBar_ = nullptr;
    bool minimized_ = false;
    CGUIButton* closeButton_ = nullptr;
    CGUIButton* minimizeButton_ = nullptr;
    CGUIButton* cancelButton_ = nullptr;
    CGUIButton* okButton_ = nullptr;
    int32_t restoredHeight_ = 0;
    DeferredDelete deletion_;
};
