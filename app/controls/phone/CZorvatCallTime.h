#pragma once
// The in-call dialog's field that shows how long the call has lasted ("03:07", minutes
// without limit), counted from the Bluetooth manager's call start; once started it
// refreshes itself every second.
#include <cstdint>

#include "gui/framework/CGUITextField.h"

class CGUIString;

class CZorvatCallTime : public CGUITextField {
public:
    // The in-call dialog filler finds the field by this ID.
    static constexpr int32_t kObjectId = 790;
    static constexpr uint32_t kRefreshMs = 1000;

    CZorvatCallTime();
    ~CZorvatCallTime() override;

    // Version, then the text field's attributes.
    void ReadFromStream() override;
    // Registers with the GUI timer; again only renews the interval.
    void StartTimer();
    void DoAnimate(int32_t intervals) override;
    // The label with the duration; the background image is not drawn.
    bool DoDraw() override;

    // "MM:SS" with at least two digits each.
    static CGUIString DurationText(uint32_t elapsedMs);
};
