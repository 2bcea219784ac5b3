#include "app/dialogs/navigation/LanguageButtons.h"

#include "app/controls/buttons/CNavGenericButton.h"
#include "foundation/settings/SettingsStore.h"
#include "foundation/strings/CGUIString.h"

namespace languagebuttons {

namespace {

constexpr int32_t kUsEnglish = 21;
constexpr int32_t kDefaultLanguage = 2;
constexpr const wchar_t* kLanguageKey = L"/Settings/Language";
constexpr int32_t kButtonImage = 343;
constexpr int32_t kButtonGrayedImage = 344;

}  // namespace

int32_t InterfaceLanguage() {
    int32_t language = kDefaultLanguage;
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        if (!store->GetInt(SettingsStore::kUserSettingsLanguage, kLanguageKey, language)) language = kDefaultLanguage;
    }
    return language;
}

void SetConfirmButton(CGUIObject* object, int32_t language) {
    auto* button = dynamic_cast<CNavGenericButton*>(object);
    if (button == nullptr) return;
    if (language == kUsEnglish) {
        button->SetLabelText(CGUIString("OK"));
        button->SetImages(0, 0, 0, 0, 0);
    } else {
        button->SetLabelText(CGUIString(""));
        button->SetImages(kButtonImage, kButtonImage, kButtonImage, kButtonGrayedImage, kButtonImage);
    }
}

void SetSideButton(CGUIObject* object, int32_t language) {
    auto* button = dynamic_cast<CNavGenericButton*>(object);
    if (button == nullptr) return;
    if (language == kUsEnglish) {
        button->SetImages(0, 0, 0, 0, 0);
    } else {
        button->SetLabelText(CGUIString(" "));
    }
}

}  // namespace languagebuttons
