/*
 * Looks up interface texts by ID and answers an empty string when no texts are loaded or the ID is
 * outside 0 to kLocalisedTextCount - 1.
 */
#include "app/shell/LocalisedText.h"

#include "foundation/localisation/CGUILocalisationHandler.h"

CGUIString LocalisedGuiText(int32_t id) {
    const CGUILocalisationHandler* texts = CGUILocalisationHandler::GetInstance();
    if (texts == nullptr || !texts->HasTexts() || id < 0 || id >= kLocalisedTextCount) return CGUIString();
    return texts->GetText(id);
}

std::wstring LocalisedText(int32_t id) { return GUIStringToWString(LocalisedGuiText(id)); }
