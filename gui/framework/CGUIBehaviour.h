#pragma once
// The input reactions of an object or a stand-alone behaviour; true = handled, which ends
// the offer. Coordinates are absolute 16.16 values; a click by the enter key carries the
// raw -1 for x and y.
#include <cstdint>

#include "gui/framework/CGUIStreamableObject.h"

class CGUIObject;
class CGUIEvent;

class CGUIBehaviour : public CGUIStreamableObject {
public:
    CGUIBehaviour() = default;
    ~CGUIBehaviour() override = default;

    virtual bool DoClick(const int32_t& x, const int32_t& y);
    virtual bool DoLongClick(const int32_t& x, const int32_t& y);
    virtual bool DoDoubleClick(const int32_t& x, const int32_t& y);
    virtual bool DoButtonDown(const int32_t& x, const int32_t& y);
    virtual bool DoButtonUp(const int32_t& x, const int32_t& y);
    // object: where the focus moves on from, or none.
    virtual bool FocusPreviousBefore(CGUIObject* object, bool descend);
    virtual bool FocusNextAfter(CGUIObject* object, bool descend);
    // No framework caller; their arguments are not fixed.
    virtual bool DoStepDown();
    virtual bool DoStepUp();
    // dx, dy: movement since the previous pointer event.
    virtual bool DoDrag(const int32_t& dx, const int32_t& dy, const int32_t& x, const int32_t& y);
    virtual bool DoUserEvent(CGUIEvent* event);
};
