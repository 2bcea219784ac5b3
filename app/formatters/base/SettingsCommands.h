#pragma once
// The settings dialogs' one-shot commands; each leaves the command handler at the end of
// its run.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

// Hands a value to the current settings page, then has the fillers of the settings list
// run again.
class CSettingsPageValueCmd final : public CGUICommand {
public:
    explicit CSettingsPageValueCmd(int32_t value) : CGUICommand(0), value_(value) {}
    void Do() override;

private:
    int32_t value_;
};

// Puts back from the stored settings what a page changed without saving (brightness,
// language, voice and device volume, mute).
class CRestoreSettingsCmd final : public CGUICommand {
public:
    CRestoreSettingsCmd() : CGUICommand(0) {}
    void Do() override;
};
