#pragma once
// The application object: the root of the GUI tree for the program. Here only the dialog
// table lookups, which use no application object.
#include <cstdint>

#include "gui/framework/CGUI.h"

class CGUIString;

class CMyGUI : public CGUI {
public:
    // The first entry with the dialog ID answers; an unknown ID logs and throws.
    static const CGUIString& GetDialogFilename(int32_t dialogId);
    static int32_t GetDialogObjectHandle(int32_t dialogId);
    // The dialog ID of the first entry with the object ID, or -1.
    static int32_t GetDialogIDByObjectHandle(int32_t objectId);
};
