#pragma once
// A key of the on-screen keyboard: types its character into the focused field as if it had
// been typed, and takes the keyboard from layout 3 back to layout 1.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavKeyboardCommand : public CGUICommand {
public:
    // Key codes are UTF-16 code units.
    explicit CNavKeyboardCommand(uint32_t keyCode = 0) : CGUICommand(0), keyCode_(keyCode) {}

    // Version (at most 1), the key code in hexadecimal.
    void ReadFromStream() override;
    void Do() override;

    uint32_t GetKeyCode() const { return keyCode_; }

private:
    uint32_t keyCode_;
};
