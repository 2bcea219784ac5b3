#include "app/dialogs/fillers/SettingsRowValues.h"

#include "app/controls/settings/CNavSettingsControl.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/settings/CEntryRepresentation.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "gui/framework/CGUIText.h"

namespace settingsrows {

ValueTexts TextsOf(const CEntryRepresentation& representation) {
    ValueTexts values;
    switch (representation.GetKind()) {
        case CEntryRepresentation::kTextList:
            values.texts = static_cast<const CTextListRepresentation&>(representation).Texts();
            values.images.assign(values.texts.size(), 0);
            break;
        case CEntryRepresentation::kTextNumberList: {
            const auto& list = static_cast<const CTextNumberListRepresentation&>(representation);
            values.texts = list.Texts();
            for (size_t index = 0; index < values.texts.size(); ++index) {
                values.images.push_back(index < list.Numbers().size() ? list.Numbers()[index] : 0);
            }
            break;
        }
        default:
            break;
    }
    return values;
}

void AddValues(CNavSettingsControl& control, const ValueTexts& values, const std::vector<bool>& checked) {
    for (size_t index = 0; index < values.texts.size(); ++index) {
        control.AddEntry(values.texts[index], index < checked.size() && checked[index], values.images[index]);
    }
}

void ShowLabelAndState(CNavSettingsControl& control, const CSettingsListEntry& row) {
    if (CGUIText* label = control.GetLabel()) label->SetText(row.GetLabel());
    control.SetGrayedOut(row.IsDisabled() != 0);
}

CGUIString LocalisedText(int32_t textId) {
    const CGUILocalisationHandler* handler = CGUILocalisationHandler::GetInstance();
    return handler != nullptr ? handler->GetText(textId) : CGUIString();
}

}  // namespace settingsrows
