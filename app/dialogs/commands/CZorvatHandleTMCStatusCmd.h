#pragma once
// The traffic-message status popup (1105): mode 0 wires its accept (484) and discard (483)
// buttons and starts its fillers, mode 1 saves the traffic page and mode 2 restores it;
// both stop the popup's fillers and go back to the traffic dialog.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CZorvatHandleTMCStatusCmd : public CGUICommand {
public:
    static constexpr int32_t kPrepare = 0;
    static constexpr int32_t kAccept = 1;
    static constexpr int32_t kDiscard = 2;
    // What the factory's command does until the stream gives its mode.
    static constexpr int32_t kNoAction = 3;

    static constexpr int32_t kPopup = 1105;
    static constexpr int32_t kDiscardButton = 483;
    static constexpr int32_t kAcceptButton = 484;
    static constexpr int32_t kTrafficPage = 5;

    explicit CZorvatHandleTMCStatusCmd(int32_t mode = kNoAction) : CGUICommand(0), mode_(mode) {}

    // Version, mode.
    void ReadFromStream() override;
    // Any failure closes the popup.
    void Do() override;

    int32_t GetMode() const { return mode_; }

private:
    void Run();
    void Prepare();
    void Close(CGUICommand* settingsCommand);

    int32_t mode_;
};
