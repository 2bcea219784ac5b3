/*
 * Dresses a popup's confirm button for the interface language, either as a text label or as an
 * image. The popup ID selects the button from a small table, and the language is read from the
 * settings on each call that finds a button, so a changed setting takes effect the next time this
 * runs.
 */
#include "app/dialogs/navigation/PopupSteps.h"

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIText.h"

namespace popupsteps {

namespace {

constexpr int32_t kUsEnglish = 21;
// German, when the setting cannot be read.
constexpr int32_t kDefaultLanguage = 2;
constexpr const wchar_t* kLanguageKey = L"/Settings/Language";
constexpr uint32_t kOkColour = 0x5AFF52;
constexpr uint32_t kOkPressedColour = 0xFFFFFF;
constexpr int32_t kButtonImage = 343;
constexpr int32_t kButtonGrayedImage = 344;

struct ConfirmButton {
    int32_t popupId;
    int32_t buttonId;
};
// Popup ID and its button, such as 303 with 317. A further popup needs just a row here, but its
// button ID must not be 0, which the lookup uses for "not found".
constexpr ConfirmButton kConfirmButtons[] = {{303, 317}, {461, 463}};

// The variable starts with the default and the read's result is ignored, so a missing store yields
// 2.
int32_t InterfaceLanguage() {
    int32_t language = kDefaultLanguage;
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        static_cast<void>(store->GetInt(SettingsStore::kUserSettingsLanguage, kLanguageKey, language));
    }
    return language;
}

}  // namespace

void SetConfirmButtonForLanguage(CNavAnimatedPopup& popup, int32_t popupId) {
    int32_t buttonId = 0;
    for (const ConfirmButton& entry : kConfirmButtons) {
        if (entry.popupId == popupId) buttonId = entry.buttonId;
    }
    if (buttonId == 0) return;
    auto* button = dynamic_cast<CNavGenericButton*>(popup.GetObjectByID(buttonId));
    if (!button) return;
    // Both branches set text and images, so a button dressed earlier for the other language does
    // not keep its old label or picture.
    if (InterfaceLanguage() == kUsEnglish) {
        button->SetLabelText(CGUIString("OK"));
        if (CGUIText* label = button->GetLabel()) label->SetTextColors(kOkColour, kOkColour, kOkColour, kOkPressedColour);
        button->SetImages(0, 0, 0, 0, 0);
    } else {
        button->SetLabelText(CGUIString(""));
        button->SetImages(kButtonImage, kButtonImage, kButtonImage, kButtonGrayedImage, kButtonImage);
    }
}

}  // namespace popupsteps
