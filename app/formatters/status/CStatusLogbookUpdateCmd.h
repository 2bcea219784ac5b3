#pragma once
// The logbook row of the device status bar: the icon stays as the dialog file draws it, so
// this update command binds nothing and takes the filler and itself off the handler.
#include "gui/framework/CGUICommand.h"

class CBaseFillerCmd;

class CStatusLogbookUpdateCmd final : public CGUICommand {
public:
    // The filler belongs to the command handler.
    explicit CStatusLogbookUpdateCmd(CBaseFillerCmd* filler) : CGUICommand(0), filler_(filler) {}

    void Do() override;

    CBaseFillerCmd* GetFiller() const { return filler_; }

private:
    CBaseFillerCmd* filler_;
};
