#pragma once
// Makes the last destination the searches' reference point: the nearby popup searches
// around it. Runs once; without a last destination nothing changes.
#include "gui/framework/CGUICommand.h"

class CSetFastAccessSearchReferenceCmd : public CGUICommand {
public:
    CSetFastAccessSearchReferenceCmd() : CGUICommand(0) {}
    void Do() override;
};
