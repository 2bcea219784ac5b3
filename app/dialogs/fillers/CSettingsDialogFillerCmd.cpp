/*
 * Turns the rows of a SettingsPageData record into controls in the scrollable list, or updates the
 * controls already there. Do runs Fill, which reads the record once and picks either Refresh,
 * which changes selections and grayed states in place, or Build, which makes new rows or empties
 * and refills the existing ones. Build takes each control from RowControl, has AddValues set its
 * values and hands new rows to the list. New controls are copies of one that Template loads once
 * per run, and Do drops that template at the end, also after an exception.
 */
#include "app/dialogs/fillers/CSettingsDialogFillerCmd.h"

#include <algorithm>
#include <vector>

#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/settings/CNavSettingsControl.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/dialogs/fillers/SettingsRowValues.h"
#include "app/formatters/base/CSettingsPageFormatter.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CMyGUI.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/settings/CEntryRepresentation.h"
#include "foundation/settings/CSelectEntry.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIText.h"

namespace {

// The rows whose three value images are the plain one.
constexpr int32_t kPlainValueRows[] = {579, 577, 761, 757, 820, 759, 758};

// Does not return: fillers::Fail leaves the run and the exception ends in Do, so callers need no
// return after it.
[[noreturn]] void FailFiller(const char* message) {
    fillers::Fail(CGUIString("CSettingsDialogFillerCmd::Do: ") + message);
}

// A list row is a composite with the settings control as child 0, the shape RowControl builds. A
// null row or a row of another shape gives null.
CNavSettingsControl* ControlOfRow(CGUIObject* row) {
    auto* composite = dynamic_cast<CGUICompositeObject*>(row);
    return composite != nullptr ? dynamic_cast<CNavSettingsControl*>(composite->GetChild(0)) : nullptr;
}

// Gives null for an entry without a selection and for a multiple one. The kind has to be tested
// first, because static_cast checks nothing itself.
const CSingleSelectEntry* SettingsDialogFillerCmdSingleOf(const CSettingsListEntry& entry) {
    const CSelectEntry* select = entry.GetSelectEntry().Get();
    return select != nullptr && select->GetKind() == CSelectEntry::kSingle ? static_cast<const CSingleSelectEntry*>(select)
                                                                           : nullptr;
}

}  // namespace

CSettingsDialogFillerCmd::CSettingsDialogFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

CSettingsDialogFillerCmd::~CSettingsDialogFillerCmd() = default;

void CSettingsDialogFillerCmd::Do() {
    try {
        Fill();
    } catch (...) {
        fillers::LogCaught("An exception is caught in CSettingsDialogFillerCmd::Do: Something bad happened.\n");
    }
    // template_ points into templateDialog_, so the two are cleared together. If template_ stayed
    // set, the next run would copy from a deleted control.
    templateDialog_.reset();
    template_ = nullptr;
}

void CSettingsDialogFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr || GetFormatter() == nullptr) {
        fillers::LogCaught("CSettingsDialogFillerCmd::Do: Pointer to dialog or to formatter is NULL.\n");
        return;
    }
    auto* list = dynamic_cast<CNavScrollableList*>(fillers::FindInRoot(kList));
    if (list == nullptr) FailFiller("The pointer to the scrollable list of secondary setting popup is NULL.\n");

    SettingsPageData data;
    try {
        // A failed request leaves the record empty.
        static_cast<void>(GetFormatter()->GetData(data));
    } catch (...) {
        // Any exception from the formatter is replaced by this failure and ends the run, whereas a
        // false result goes on with the empty record.
        FailFiller("Something bad happened while executing CSettingsDlgFormatter::GetData.\n");
    }
    const int32_t rows = list->GetNumberOfEntries();
    const bool grayOnly = data.pageChanged;
    const bool refillRows = data.parentRefilled;
    // pageChanged decides before everything else. Without it, a list of 5 rows is refreshed when
    // parentRefilled is false and refilled by Build when it is true, and an empty list goes to
    // Build.
    if ((rows > 0 && !refillRows) || grayOnly) {
        Refresh(*list, data);
    } else {
        Build(*list, data);
    }
}

void CSettingsDialogFillerCmd::Refresh(CNavScrollableList& list, const SettingsPageData& data) {
    const int32_t rows = list.GetNumberOfEntries();
    const bool statesOnly = rows == 0 || data.pageChanged;
    // This is a static call, so the new rows are set for the class as a whole and not for one
    // control.
    if (statesOnly) CNavSettingsControl::SetSettingsEntries(data.rows);
    // The shorter side sets the limit: 6 records and 4 rows update 4. A negative row count is
    // raised to 0 first, since converting it to size_t would give a huge number.
    const size_t count = std::min(data.rows.size(), static_cast<size_t>(std::max(rows, 0)));
    for (size_t index = 0; index < count; ++index) {
        const CSettingsListEntry* entry = data.rows[index].Get();
        CNavSettingsControl* control = ControlOfRow(list.GetEntry(static_cast<int32_t>(index)));
        if (entry == nullptr || control == nullptr) continue;
        if (!statesOnly) {
            // Only single selections are set again; for a multiple one just the grayed state below
            // follows the record.
            if (const CSingleSelectEntry* single = SettingsDialogFillerCmdSingleOf(*entry)) {
                // The value set again is no choice of the user's.
                if (data.immediate) control->SetAutoStore(false);
                control->SetCurrentEntry(static_cast<uint32_t>(single->GetIndex()));
                control->UpdateSelection();
                // Done whether or not it was switched off above, so a refreshed single selection
                // always ends with auto store on.
                control->SetAutoStore(true);
            }
        }
        control->SetGrayedOut(entry->IsDisabled() != 0);
    }
}

void CSettingsDialogFillerCmd::Build(CNavScrollableList& list, const SettingsPageData& data) {
    const bool refill = data.parentRefilled;
    list.RefreshPageTexts();
    const CGUIString volumeSwitch = settingsrows::LocalisedText(kVolumeSwitchText);
    // The rows are set for the class before the loop, and each control then receives only its
    // index among them.
    CNavSettingsControl::SetSettingsEntries(data.rows);

    int32_t row = 0;
    for (const CountedPtr<CSettingsListEntry>& pointer : data.rows) {
        // The count goes up before empty pointers are skipped, so k stays the position in
        // data.rows. With an empty pointer at position 1, the entry after it still gets index 2.
        const int32_t k = row++;
        if (!pointer) continue;
        const CSettingsListEntry& entry = *pointer;
        CGUIObject* newRow = nullptr;
        CNavSettingsControl* control = RowControl(list, k, refill, newRow);
        if (control == nullptr) continue;
        // A new row belongs to this run until the list takes it.
        std::unique_ptr<CGUIObject> ownedRow(newRow);

        settingsrows::ShowLabelAndState(*control, entry);
        const CGUIString label = entry.GetLabel();
        AddValues(*control, entry, volumeSwitch);

        control->SetSettingsEntryIndex(static_cast<uint32_t>(k));
        if (!IsTargetPresent()) FailFiller("The pointer to the GUIObject is NULL.\n");
        control->SetParentDialog(GetTargetID());
        // The command is created for this one control, so each row needs its own.
        control->SetCommand(upper::navHandleSettingsControlCommandsFor.Create(control));

        if (ownedRow) {
            // A row is recognised by comparing its label with the localised text of each ID, and
            // the first match ends the search. Refilled rows do not come through here.
            for (int32_t textId : kPlainValueRows) {
                if (label == settingsrows::LocalisedText(textId)) {
                    control->SetIndicatorImages(kPlainValueImage, kPlainValueImage, kPlainValueImage, false);
                    break;
                }
            }
            // release passes the row to the list. Up to this point ownedRow deletes it if
            // AddValues or the target check fails.
            list.AddEntry(ownedRow.release(), -1, 0);
        }
        control->UpdateSelection();
        // Auto store comes on last, after values and selection are in place, so that filling the
        // row does not count as a choice by the user.
        control->SetAutoStore(true);
    }
    templateDialog_.reset();
    template_ = nullptr;
    list.Open(kListOpenDuration);
}

CNavSettingsControl* CSettingsDialogFillerCmd::RowControl(CNavScrollableList& list, int32_t row, bool refill,
                                                          CGUIObject*& newRow) {
    // An existing control loses its command, auto store and entries before it is filled again, and
    // Build puts all three back. Without ClearEntries the new values would join the old ones.
    if (refill) {
        CNavSettingsControl* control = ControlOfRow(list.GetEntry(row));
        if (control == nullptr) return nullptr;
        control->SetCommand(nullptr);
        control->SetAutoStore(false);
        control->ClearEntries();
        return control;
    }
    const CNavSettingsControl& pattern = Template();
    auto* control = new CNavSettingsControl(pattern);
    // The new row takes the pattern's size and goes out through newRow, which the caller must take
    // over. On the refill path newRow stays null, which is how Build tells the two cases apart.
    auto* composite = new CGUICompositeObject(0, 0, pattern.GetWidth(), pattern.GetHeight(), nullptr, 0);
    control->SetParent(composite);
    newRow = composite;
    return control;
}

void CSettingsDialogFillerCmd::AddValues(CNavSettingsControl& control, const CSettingsListEntry& entry,
                                         const CGUIString& volumeSwitch) {
    const CSelectEntry* select = entry.GetSelectEntry().Get();
    const CEntryRepresentation* representation = entry.GetRepresentation().Get();
    // The -1 avoids reading through a null pointer; the check that follows then ends the run.
    const int kind = select != nullptr ? select->GetKind() : -1;
    if (select == nullptr) FailFiller("The pointer to single select entry is NULL.\n");
    if (representation == nullptr) FailFiller("The pointer to the representation class in the list is NULL.\n");

    const int shown = representation->GetKind();
    if (kind == CSelectEntry::kSingle) {
        const int32_t index = static_cast<const CSingleSelectEntry*>(select)->GetIndex();
        if (shown == CEntryRepresentation::kLevelBar) {
            const auto& bar = static_cast<const CLevelBarRepresentation&>(*representation);
            // A muted volume shows every step unlit.
            const bool muted = entry.GetLabel() == volumeSwitch && SettingsStore::IsVolumeZeroFlag();
            // Muting needs both the volume switch's label and the zero flag. It swaps only the
            // picture of the chosen steps, and the entry's index is still set below.
            control.SetLevelMode(static_cast<uint32_t>(bar.optionCount), muted ? bar.unchosenPicture : bar.chosenPicture,
                                 bar.unchosenPicture);
            control.SetCurrentEntry(static_cast<uint32_t>(index));
            return;
        }
        const settingsrows::ValueTexts values = settingsrows::TextsOf(*representation);
        // Other representations without texts are left alone here, but an empty text list goes on,
        // so that the control is still put into single selection.
        if (values.texts.empty() && shown != CEntryRepresentation::kTextList && shown != CEntryRepresentation::kTextNumberList) {
            return;
        }
        std::vector<bool> checked;
        // There is one flag per text: 3 texts and index 1 give false, true, false. An index
        // outside the texts checks none.
        for (size_t value = 0; value < values.texts.size(); ++value) checked.push_back(static_cast<int32_t>(value) == index);
        settingsrows::AddValues(control, values, checked);
        control.SetMultiSelect(false);
        control.UpdateSelection();
    } else if (kind == CSelectEntry::kMultiple) {
        if (shown != CEntryRepresentation::kTextList && shown != CEntryRepresentation::kTextNumberList) return;
        const std::vector<int>& chosen = static_cast<const CMultiSelectEntry*>(select)->GetIndexes();
        const settingsrows::ValueTexts values = settingsrows::TextsOf(*representation);
        std::vector<bool> checked;
        for (size_t value = 0; value < values.texts.size(); ++value) {
            // With 4 texts and the indexes 0 and 2 chosen, the flags are true, false, true, false.
            // A chosen index without a text has no effect.
            checked.push_back(std::find(chosen.begin(), chosen.end(), static_cast<int>(value)) != chosen.end());
        }
        settingsrows::AddValues(control, values, checked);
        control.SetMultiSelect(true);
    }
}

const CNavSettingsControl& CSettingsDialogFillerCmd::Template() {
    // Later new rows of the same run reuse the control already loaded, and a run that only refills
    // rows never loads the file.
    if (template_ != nullptr) return *template_;
    templateDialog_.reset(CGUIFactory::GetInstance()->LoadDialogFromFile(
        GetDialogPath() + CMyGUI::GetDialogFilename(kRowTemplateDialog)));
    auto* dialog = dynamic_cast<CGUICompositeObject*>(templateDialog_.get());
    // A failed load, a dialog that is not a composite and a child of another type all end up as
    // null here and fail in the check below.
    template_ = dialog != nullptr ? dynamic_cast<CNavSettingsControl*>(dialog->GetChild(0)) : nullptr;
    if (template_ == nullptr) FailFiller("The row template of the settings list is NULL.\n");
    return *template_;
}
