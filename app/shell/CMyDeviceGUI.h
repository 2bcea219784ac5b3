#pragma once
// The device edition of the application object, the one the program makes: its own
// start-up steps, the main loop that feeds the demo idle timer, and an exit that first
// shuts the Bluetooth manager down.
#include "app/shell/CMyGUI.h"

class CMyDeviceGUI : public CMyGUI {
public:
    CMyDeviceGUI(platform::Handle instance, platform::Handle previousInstance, const wchar_t* commandLine,
                 int showCommand, const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                 const int32_t& objectId);
    ~CMyDeviceGUI() override;

    // A failing step logs its own text; Exit then runs before the exception goes on.
    void Init() override;
    // Returns false when Quit ended the loop; an exception in a pass logs and throws.
    bool Run() override;
    void Exit() override;
    // One pass of the loop without its sleep.
    void RunPass() { RunOnce(); }

protected:
    // An event resets the demo idle timer; every pass gives it the tick count.
    void BeforeHandling(bool hadEvent) override;

private:
    bool bluetoothShutDown_ = false;
};
