#pragma once
// Runs once in the main loop's first pass: the application folder becomes the settings
// store's base path, then the command removes itself.
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommand.h"

class CSetSettingsBasePathCmd : public CGUICommand {
public:
    explicit CSetSettingsBasePathCmd(const CGUIString& folder) : folder_(folder) {}
    void Do() override;

private:
    CGUIString folder_;
};
