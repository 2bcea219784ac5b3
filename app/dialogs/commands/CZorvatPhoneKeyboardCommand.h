#pragma once
// A key of the phone keypad: types its character into the focused field and, while
// Bluetooth runs, sends it as a tone too, so that the keypad also dials by tone in a call.
#include <cstdint>

#include "app/dialogs/commands/CNavKeyboardCommand.h"

class CZorvatPhoneKeyboardCommand final : public CNavKeyboardCommand {
public:
    explicit CZorvatPhoneKeyboardCommand(uint32_t keyCharacter = 0) : keyCharacter_(keyCharacter) {}

    // Version (at most 1), the key character in hexadecimal.
    void ReadFromStream() override;
    void Do() override;

    uint32_t GetKeyCharacter() const { return keyCharacter_; }

private:
    uint32_t keyCharacter_;
};
