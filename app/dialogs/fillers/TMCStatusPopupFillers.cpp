/*
 * Fills the tuner status popup and the popup that chooses the message filter. The status run sets
 * the texts, then in the device edition the level and the seek buttons, and last the two settings
 * controls, which are filled only while the scan control is in entries mode. For these the rows go
 * into a list held by the CNavSettingsControl class, and each control is told the index of its row
 * there. Both Do methods catch everything and log it, so a failure leaves the popup partly filled.
 */
#include "app/dialogs/fillers/TMCStatusPopupFillers.h"

#include <string>
#include <vector>

#include "app/controls/device/CZorvatLevelIndicator.h"
#include "app/controls/lists/CNavSelectionControl.h"
#include "app/controls/settings/CNavSettingsControl.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/dialogs/fillers/SettingsRowValues.h"
#include "app/formatters/input/CTmcStationScanCmd.h"
#include "app/formatters/traffic/CTMCMessageCountFormatter.h"
#include "app/formatters/traffic/CTunerInfoFormatter.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CGeneralHelper.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/settings/CEntryRepresentation.h"
#include "foundation/settings/CSelectEntry.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUITextField.h"

namespace {

// The position in kFilterButtons is the filter's number: Fill matches it with listMode and with
// the keys of the counts, so reordering the table would put counts on the wrong buttons. Filter 2,
// for example, is object 438 with label text 956. The table needs at least kFilterCount entries.
struct FilterButton {
    int32_t object;
    const char* name;
    int32_t labelText;
};

constexpr FilterButton kFilterButtons[] = {
    {436, "'on route' filter button", 249},
    {437, "'not on route: all' filter button", 955},
    {438, "'not on route: traffic jams' filter button", 956},
    {439, "'not on route: obstructions' filter button", 957},
    {440, "'not on route: weather warnings' filter button", 958},
};

// Null and objects of another type are ignored, so the popup may lack either text.
void ShowText(CGUIObject* object, const CGUIString& text) {
    if (auto* field = dynamic_cast<CGUITextField*>(object)) {
        field->SetLabelText(text);
        field->InvalidateArea();
    }
}

}  // namespace

CTMCStatusPopupFillerBase::CTMCStatusPopupFillerBase(int32_t objectId, std::unique_ptr<CFormatter> formatter,
                                                     const char* className, bool deviceEdition)
    : CBaseFillerCmd(objectId, std::move(formatter)), className_(className), deviceEdition_(deviceEdition) {}

void CTMCStatusPopupFillerBase::Do() {
    try {
        Fill();
    } catch (...) {
        fillers::LogCaught(CGUIString("An Exception is caught in ") + className_ + "::Do: Something bad happened.\n");
    }
}

// Does not return: Fail throws, and the callers rely on it, using the checked pointers right
// after.
void CTMCStatusPopupFillerBase::FailWith(const char* message) const {
    fillers::Fail(CGUIString(className_) + "::Do: " + message);
}

void CTMCStatusPopupFillerBase::Fill() {
    CBaseFillerCmd::Do();
    auto* popup = dynamic_cast<CGUICompositeObject*>(GetTarget());
    // A cast of null gives null, so a missing target and one that is no composite both end the run
    // quietly. Missing settings controls are an error instead.
    if (popup == nullptr || GetFormatter() == nullptr) return;
    auto* scan = dynamic_cast<CNavSettingsControl*>(fillers::FindInRoot(kScanControl));
    auto* second = dynamic_cast<CNavSettingsControl*>(fillers::FindInRoot(kSecondControl));
    if (scan == nullptr || second == nullptr) FailWith("One pointer to the TMC settings controls is NULL.\n");

    TunerInfoData data;
    // A false result and an exception differ: false goes on with the empty record, which clears
    // the texts and, in entries mode, ends at the check for rows below. An exception ends the run
    // at once, before any text changes.
    try {
        // A failed request leaves the record empty.
        static_cast<void>(GetFormatter()->GetData(data));
    } catch (...) {
        FailWith("Something bad happened while executing CTMCStatusDlgFormatter::GetData.\n");
    }

    ShowText(popup->GetObjectByID(kFrequencyText), data.frequencyText);
    ShowText(popup->GetObjectByID(kStateText), data.stateText);
    if (deviceEdition_) {
        if (auto* level = dynamic_cast<CZorvatLevelIndicator*>(popup->GetObjectByID(kLevel))) {
            level->SetLevel(static_cast<int16_t>(data.signalLevel));
        }
        auto* down = dynamic_cast<CGUIButton*>(fillers::FindInRoot(kSeekDown));
        auto* up = dynamic_cast<CGUIButton*>(fillers::FindInRoot(kSeekUp));
        // The commands are set as a pair, 0 for down and 1 for up; if either button is missing,
        // the other keeps the command it has.
        if (down != nullptr && up != nullptr) {
            down->SetCommand(new CTmcStationScanCmd(0));
            up->SetCommand(new CTmcStationScanCmd(1));
        }
    }
    // The scan control's mode decides for both: in another mode the second control is not filled
    // either.
    if (scan->GetMode() != kEntriesMode) return;

    CNavSettingsControl::SetSettingsEntries(data.rows);
    // Auto-store is off while the scan control's values and selection are rebuilt, and is switched
    // on for both controls once the two rows are in.
    scan->SetAutoStore(false);
    // The list is checked before each entry is read: a short one ends the run here.
    if (data.rows.empty() || !data.rows[0]) throw CGUIException();
    if (!ShowRow(*scan, *data.rows[0], 0)) FailWith("Wrong type is set for the station scan settings control.\n");
    if (data.rows.size() < 2 || !data.rows[1]) throw CGUIException();
    // The result is ignored on purpose: only the scan row has to be a single selection. A second
    // row of another kind gets its label and state but no values.
    static_cast<void>(ShowRow(*second, *data.rows[1], 1));
    scan->SetAutoStore(true);
    second->SetAutoStore(true);
}

bool CTMCStatusPopupFillerBase::ShowRow(CNavSettingsControl& control, const CSettingsListEntry& row,
                                        uint32_t entryIndex) {
    settingsrows::ShowLabelAndState(control, row);
    const CSelectEntry* select = row.GetSelectEntry().Get();
    const CEntryRepresentation* representation = row.GetRepresentation().Get();
    if (select == nullptr || representation == nullptr) {
        FailWith("The pointer to the select entry or to the representation is NULL.\n");
    }
    // The kind has to be checked before the static_cast below, which checks nothing itself. Label
    // and state are already shown when this returns false.
    if (select->GetKind() != CSelectEntry::kSingle) return false;
    const int32_t index = static_cast<const CSingleSelectEntry*>(select)->GetIndex();
    settingsrows::ValueTexts values = settingsrows::TextsOf(*representation);
    // One image entry of 0 per text keeps the two lists equally long.
    values.images.assign(values.texts.size(), 0);
    std::vector<bool> checked;
    // One flag per value, set only at the selected index: three texts and index 1 give false,
    // true, false. An index outside the texts checks none.
    for (size_t value = 0; value < values.texts.size(); ++value) checked.push_back(static_cast<int32_t>(value) == index);
    settingsrows::AddValues(control, values, checked);
    control.SetMultiSelect(false);
    control.UpdateSelection();
    control.SetSettingsEntryIndex(entryIndex);
    return true;
}

CTMCInformationSelectionFillerCmd::CTMCInformationSelectionFillerCmd(int32_t objectId,
                                                                     std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CTMCInformationSelectionFillerCmd::Do() {
    try {
        Fill();
    } catch (...) {
        fillers::LogCaught("An Exception is caught in CTMCInformationSelectionFillerCmd::Do: Caught an exception.\n");
    }
}

void CTMCInformationSelectionFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    auto* popup = dynamic_cast<CGUICompositeObject*>(GetTarget());
    if (popup == nullptr || GetFormatter() == nullptr) return;
    // Without the marker object under the root, nothing is filled and no error is raised.
    if (fillers::FindInRoot(kPopupMarker) == nullptr) return;

    std::vector<CNavSelectionControl*> buttons;
    for (const FilterButton& filter : kFilterButtons) {
        CGUIObject* found = CGeneralHelper::GetInstance().GetAndCheckObjectByIDNamed(popup, filter.object,
                                                                                    CGUIString(filter.name));
        // A button of another type is stored as null rather than left out, so that positions still
        // match the filter numbers.
        buttons.push_back(dynamic_cast<CNavSelectionControl*>(found));
    }
    TMCMessageCounts counts;
    if (!GetFormatter()->GetData(counts)) return;
    // The range check guards the index into buttons. A mode outside it selects nothing, but the
    // counts below are still shown.
    if (counts.listMode >= 0 && counts.listMode < kFilterCount) {
        if (CNavSelectionControl* chosen = buttons[static_cast<size_t>(counts.listMode)]) {
            chosen->SetSelected(true);
            static_cast<void>(chosen->RequestFocus());
        }
    }
    for (int32_t filter = 0; filter < kFilterCount; ++filter) {
        CNavSelectionControl* button = buttons[static_cast<size_t>(filter)];
        if (button == nullptr) continue;
        const auto found = counts.counts.find(filter);
        // A filter without an entry shows 0: counts of 3 for filter 0 and 1 for filter 2 put 3, 0
        // and 1 on the first three buttons.
        const int32_t count = found != counts.counts.end() ? found->second : 0;
        button->SetTexts(settingsrows::LocalisedText(kFilterButtons[filter].labelText),
                         CGUIString(std::to_string(count).c_str()));
        button->InvalidateArea();
    }
}
