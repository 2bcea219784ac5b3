#pragma once
// Stacks its children vertically: the first is the header that is always shown, the others
// the entries shown while the menu is open. A click on the header opens or closes the
// menu; a press outside it closes it when the focus is about to leave. Draws nothing itself.
#include <cstdint>

#include "gui/framework/CGUICompositeObject.h"

class CGUIPulldownMenu : public CGUICompositeObject {
public:
    // Closed, nothing stacked, a focus boundary.
    CGUIPulldownMenu();
    CGUIPulldownMenu(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                     CGUICompositeObject* parent, const int32_t& objectId);

    // Places the child at x 0 below those stacked so far, keeping its size.
    void AddObject(CGUIObject* object) override;
    // The stack shrinks by the child's height; the children after it keep their places.
    bool RemoveObject(CGUIObject* object) override;
    virtual bool IsOpen() { return open_; }
    // Shows and enables the entries, cycles the focus inside, takes the stacked height.
    virtual void Open();
    // Hides and disables the entries, takes the header's height.
    virtual void Close();
    int32_t GetStackedHeight() const { return stackedHeight_; }

    bool DoDraw() override;
    // Closes the menu when the user presses an object outside it; lets the focus go.
    bool ReleaseFocus() override;
    // A click on the header toggles the menu; handled whenever there are children.
    bool DoClick(const int32_t& x, const int32_t& y) override;
    // Version (at most 1), the open flag (only stored), the composite's attributes.
    void ReadFromStream() override;

private:
    void SetEntries(bool shown);

    bool open_ = false;
    int32_t stackedHeight_ = 0;
    // Hiding a focused entry asks the menu to release the focus again while it closes.
    bool closing_ = false;
};
