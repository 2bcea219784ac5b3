#pragma once
// The process-wide holder of the focused, highlighted and pressed objects and of the
// modal-dialog stack. Objects ask it who is focused; the dispatch of input events and the
// modal-stack rules build on these fields.
#include <cstdint>

#include "foundation/lists/CGUIObjectList.h"

class CGUIObject;

class CGUIEventHandler {
public:
    // The existing handler or a new one.
    static CGUIEventHandler* CreateInstance();
    static CGUIEventHandler* GetInstance();
    // No object is deleted.
    static void DeleteInstance();

    CGUIEventHandler(const CGUIEventHandler&) = delete;
    CGUIEventHandler& operator=(const CGUIEventHandler&) = delete;
    virtual ~CGUIEventHandler();

    CGUIObject* GetFocussedObject() const { return focused_; }
    // With none, the focused object is asked to release the focus first (its answer is
    // not used). The new object is not notified: RequestFocus does that.
    void SetFocussedObject(CGUIObject* object);
    CGUIObject* GetHighlightedObject() const { return highlighted_; }
    CGUIObject* GetPressedObject() const { return pressed_; }
    // The top of the modal-dialog stack, or none.
    CGUIObject* GetModalDialog() const;
    bool IsInModalStack(CGUIObject* object) const;
    bool IsPointerMode() const { return pointerMode_; }
    void SetPointerMode(bool on) { pointerMode_ = on; }
    bool IsInputBlocked() const { return inputBlocked_; }
    // Clearing the block also clears the pressed object.
    void SetInputBlocked(bool on);
    // Clears every reference to the object (called by its destructor).
    void ObjectDestroyed(CGUIObject* object);

protected:
    CGUIEventHandler() = default;

    CGUIObject* previousHighlighted_ = nullptr;
    CGUIObject* focused_ = nullptr;
    CGUIObject* highlighted_ = nullptr;
    CGUIObject* pressed_ = nullptr;
    CGUIObject* underPointer_ = nullptr;
    CGUIObjectList<CGUIObject*> modalDialogs_;
    bool pointerDown_ = false;
    bool secondButton_ = false;
    int32_t lastPointerX_ = 0;
    int32_t lastPointerY_ = 0;
    bool pointerMode_ = true;
    bool inputBlocked_ = false;
    CGUIObject* dispatchCursor_ = nullptr;
};
