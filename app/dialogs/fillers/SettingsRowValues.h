#pragma once
// What the settings list and the traffic status popup share when they put a page's rows
// into settings controls: the value texts of a row and the checked flag of each.
#include <cstdint>
#include <vector>

#include "foundation/strings/CGUIString.h"

class CEntryRepresentation;
class CNavSettingsControl;
class CSettingsListEntry;

namespace settingsrows {

// The texts of a text list, or the texts and their pictures of a text-and-picture list; a
// level bar has none.
struct ValueTexts {
    std::vector<CGUIString> texts;
    std::vector<int32_t> images;  // 0 where there is none
};
ValueTexts TextsOf(const CEntryRepresentation& representation);

// Adds the values with the checked flag of each, in order.
void AddValues(CNavSettingsControl& control, const ValueTexts& values, const std::vector<bool>& checked);

// The label and the grayed-out state of the row.
void ShowLabelAndState(CNavSettingsControl& control, const CSettingsListEntry& row);

// The localised text of the id; throws as the localisation handler does.
CGUIString LocalisedText(int32_t textId);

}  // namespace settingsrows
