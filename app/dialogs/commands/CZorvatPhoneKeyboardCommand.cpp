/*
 * Reads one key character from the stream and, when run, sends it as a tone if Bluetooth is
 * running and always offers it to the GUI as a key press.
 */
#include "app/dialogs/commands/CZorvatPhoneKeyboardCommand.h"

#include "app/controls/base/ControlStream.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/ClassVersion.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "libs/hwabstraction/DeviceInfo.h"

namespace {

// The tone carries the character's low byte; the hands-free link refuses non-tone bytes.
constexpr uint32_t kPhoneToneMask = 0xFF;

}  // namespace

void CZorvatPhoneKeyboardCommand::ReadFromStream() {
    CheckClassVersionWithTexts(
        "CZorvatPhoneKeyboardCommand::ReadFromStream: \t\t\tIncompatible class version! Current version is ",
        ", read version is", ".\n", ReadControlInt());
    // Hexadecimal 2A, for example, becomes 42, the character *.
    keyCharacter_ = CGUIStreamReader::GetInstance()->ReadHex();
}

void CZorvatPhoneKeyboardCommand::Do() {
    CGUIEvent key(CGUIEvent::kKeyPressed, static_cast<int32_t>(keyCharacter_), CGUIEvent::kCharacter);
    // Only the tone is cut to the low byte: 0x0131 would sound as 0x31, while the event keeps the
    // full value.
    if (HasBluetooth() && IsBluetoothRunning()) MakeDTMF(static_cast<char>(keyCharacter_ & kPhoneToneMask));
    // The event lives on the stack, so its address is valid only during this call.
    if (CGUIEventHandler* events = CGUIEventHandler::GetInstance()) events->HandleEvent(&key);
}
