#pragma once
// The screen's clock: a plain text field that every 5 seconds queues the time filler for
// object 640, which writes the current local time there.
#include <cstdint>

#include "gui/framework/CGUITextField.h"

class CTimeTextField : public CGUITextField {
public:
    static constexpr int32_t kClockObjectId = 640;
    static constexpr uint32_t kRefreshMs = 5000;

    // Registers with the GUI timer: the factory's constructor.
    CTimeTextField();
    // A text field built in code, without the timer.
    CTimeTextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                   const int32_t& textId, CGUICompositeObject* parent, const int32_t& objectId,
                   const int32_t& backgroundImageId);
    ~CTimeTextField() override;

    // Version, then the text field's attributes.
    void ReadFromStream() override;
    // Queues the time filler; a failure is logged and the timer goes on.
    void DoAnimate(int32_t intervals) override;
};
