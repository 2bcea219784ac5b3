#pragma once
// Starts the device's media player as a process of its own and returns at once; the
// navigation goes on behind it. Leaves the command handler whether or not the start worked.
#include "gui/framework/CGUICommand.h"

class CLaunchMediaPlayerCmd final : public CGUICommand {
public:
    static constexpr const wchar_t* kPlayerPath = L"\\Windows\\Mplayer.exe";
    static constexpr const wchar_t* kCommandLine = L"voranix";

    CLaunchMediaPlayerCmd() : CGUICommand(0) {}
    void Do() override;
};
