/*
 * Reads the interface language from the user settings and dresses two buttons to suit it. The
 * setters take the language as an argument and read no setting themselves, so a changed language
 * shows only once they are called again with the new value.
 */
#include "app/dialogs/navigation/LanguageButtons.h"

#include "app/controls/buttons/CNavGenericButton.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/strings/CGUIString.h"

namespace languagebuttons {

namespace {

constexpr int32_t kLanguageButtonsUsEnglish = 21;
constexpr int32_t kLanguageButtonsDefaultLanguage = 2;
constexpr const wchar_t* kLanguageButtonsLanguageKey = L"/Settings/Language";
constexpr int32_t kLanguageButtonsButtonImage = 343;
constexpr int32_t kLanguageButtonsButtonGrayedImage = 344;

}  // namespace

int32_t InterfaceLanguage() {
    int32_t language = kLanguageButtonsDefaultLanguage;
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        // The default is assigned again on failure, so the result does not depend on what GetInt
        // leaves in the variable.
        if (!store->GetInt(SettingsStore::kUserSettingsLanguage, kLanguageButtonsLanguageKey, language)) language = kLanguageButtonsDefaultLanguage;
    }
    return language;
}

void SetConfirmButton(CGUIObject* object, int32_t language) {
    auto* button = dynamic_cast<CNavGenericButton*>(object);
    // The cast yields null both for a null object and for an object of another type.
    if (button == nullptr) return;
    if (language == kLanguageButtonsUsEnglish) {
        button->SetLabelText(CGUIString("OK"));
        button->SetImages(0, 0, 0, 0, 0);
    } else {
        // Both branches set label and images, so a button dressed earlier for the other case keeps
        // nothing of its old look.
        button->SetLabelText(CGUIString(""));
        button->SetImages(kLanguageButtonsButtonImage, kLanguageButtonsButtonImage, kLanguageButtonsButtonImage, kLanguageButtonsButtonGrayedImage, kLanguageButtonsButtonImage);
    }
}

void SetSideButton(CGUIObject* object, int32_t language) {
    auto* button = dynamic_cast<CNavGenericButton*>(object);
    if (button == nullptr) return;
    if (language == kLanguageButtonsUsEnglish) {
        button->SetImages(0, 0, 0, 0, 0);
    } else {
        button->SetLabelText(CGUIString(" "));
    }
}

}  // namespace languagebuttons
