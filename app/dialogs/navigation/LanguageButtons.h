#pragma once
// The step and confirm buttons of the input dialogs follow the interface language: US
// English shows the word "OK" without icons, every other language its icons.
#include <cstdint>

class CGUIObject;

namespace languagebuttons {

// "/Settings/Language" of the language settings, German (2) when it cannot be read.
int32_t InterfaceLanguage();
// The confirm button: "OK" and no icons, or no label and the icons 343 (344 grayed out).
// Nothing for an object that is no generic button.
void SetConfirmButton(CGUIObject* button, int32_t language);
// The button beside it (1150): no icons, or a blank label. Nothing when it is missing.
void SetSideButton(CGUIObject* button, int32_t language);

}  // namespace languagebuttons
