#include "app/dialogs/commands/CNavKeyboardCommand.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/keyboard/CNavKeyboard.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/ClassVersion.h"

namespace {

constexpr int32_t kKeyboardObject = 341;
// The layout that types one character and goes back to the standard layout.
constexpr int32_t kKeyboardOneShotLayout = 3;
constexpr int32_t kKeyboardStandardLayout = 1;

}  // namespace

void CNavKeyboardCommand::ReadFromStream() {
    CheckClassVersionWithTexts(
        "CNavKeyboardCommand::ReadFromStream:             Incompatible class version! Current version is ",
        ", read version is", ".\n", ReadControlInt());
    keyCode_ = CGUIStreamReader::GetInstance()->ReadHex();
}

void CNavKeyboardCommand::Do() {
    auto* keyboard = dynamic_cast<CNavKeyboard*>(mapcommands::Find(kKeyboardObject));
    if (keyboard == nullptr) return;
    CGUIEventHandler* events = CGUIEventHandler::GetInstance();
    if (events == nullptr) return;
    CGUIEvent key(CGUIEvent::kKeyPressed, static_cast<int32_t>(keyCode_), CGUIEvent::kCharacter);
    events->HandleEvent(&key);
    if (keyboard->GetLayoutState() == kKeyboardOneShotLayout) keyboard->SwitchLayout(kKeyboardStandardLayout);
    // Handling the key cleared the pointer mark; the key came from a touch.
    events->SetPointerMode(true);
}
