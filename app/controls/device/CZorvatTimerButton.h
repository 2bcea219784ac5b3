#pragma once
// A button that presses itself once after a delay unless the user presses it first (the
// disclaimer's OK button). It is idle until StartTimer and idle again once it has fired.
#include <cstdint>

#include "app/controls/buttons/CNavGenericButton.h"

class CZorvatTimerButton : public CNavGenericButton {
public:
    CZorvatTimerButton() = default;
    // Leaves the GUI timer.
    ~CZorvatTimerButton() override;

    // Version, delay, then the generic button. The delay read only fills the field.
    void ReadFromStream() override;
    // Stores the 16.16 millisecond delay and registers with the GUI timer for it; a run
    // still pending is replaced, so the button never fires twice.
    virtual void StartTimer(const int32_t& delay);
    // The timer step: leaves the timer and posts the command.
    void DoAnimate(int32_t intervals) override;
    // The user's click: leaves the timer, then posts the command.
    bool DoClick(const int32_t& x, const int32_t& y) override;

    int32_t GetDelay() const { return delay_; }

private:
    static void LeaveTimer(CZorvatTimerButton* button);

    int32_t delay_ = 0;  // 16.16 ms
};
