#pragma once
// What the complex list needs of the search commands that the dialogs give it: the typed
// text and the list's object ID, set before each posting. The search commands of the
// destination dialogs implement it.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CGUIString;

class CSearchInputCommand : public CGUICommand {
public:
    using CGUICommand::CGUICommand;
    virtual void SetSearchText(const CGUIString& text) = 0;
    virtual void SetListObjectID(int32_t objectId) = 0;
};
