#pragma once
// The one-shot command that brings the navigation side up once the main dialog is loaded:
// it preloads the first dialogs' images, opens the navigation core, connects the
// controller, the map control manager, the settings store and the search manager to the
// engine, applies the stored user settings to the engine, the hardware and the GUI, makes
// sure a map is open and records on the controller whether one is usable. The device
// edition's start-up command runs this Do after its own work.
#include <functional>
#include <memory>

#include "gui/framework/CGUICommand.h"

class IStartupCore;

class CApplyStartupSettingsCmd : public CGUICommand {
public:
    using CoreFactory = std::function<std::unique_ptr<IStartupCore>()>;

    // Empty: the adapter over the core facade. Tests set a fake.
    static void SetCoreFactory(CoreFactory factory);

    CApplyStartupSettingsCmd() : CGUICommand(0) {}
    void Do() override;

protected:
    // Every step but the last two (the idle-time command and the removal).
    void ApplySettings(IStartupCore& core);
};

// Fills the edition's start-up command slot with this command when nothing above has
// filled it with the device edition's own.
void RegisterStartupSettingsCommand();
