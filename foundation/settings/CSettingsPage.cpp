/*
 * Turns a page's items into rows for the settings dialog and carries the user's choices back.
 * BuildRows asks each item for its label, its current selection and the way it is shown; ApplyRows
 * hands the choices back by position alone, so the rows must stay in item order between the two
 * calls. ApplyRows also raises the dirty flag, without which Save does nothing. Save first lets
 * every item's value handler store its value and then has the settings store write its files.
 */
#include "foundation/settings/CSettingsPage.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/settings/CEntryRepresentation.h"
#include "foundation/settings/CSelectEntry.h"
#include "foundation/settings/CSettingsItem.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "foundation/settings/CSettingsValueHandler.h"
#include "foundation/settings/SettingsStore.h"

namespace {

// Takes the starting choice from the handler's present selection. With options 1 and 2 selected
// out of three, a single entry gets index 1 and a multiple entry gets {1, 2}. A single entry with
// nothing selected gets index 0, even for an item without options.
CountedPtr<CSelectEntry> MakeSelectEntry(CSettingsItem& item) {
    CSettingsValueHandler& handler = item.GetValueHandler();
    const int count = item.GetOptionCount();
    switch (item.GetSelectionKind()) {
        case CSelectEntry::kSingle: {
            int first = 0;
            for (int index = 0; index < count; ++index) {
                if (handler.IsSelected(index)) {
                    first = index;
                    break;
                }
            }
            return CountedPtr<CSelectEntry>(new CSingleSelectEntry(first));
        }
        case CSelectEntry::kMultiple: {
            std::vector<int> chosen;
            for (int index = 0; index < count; ++index) {
                if (handler.IsSelected(index)) chosen.push_back(index);
            }
            return CountedPtr<CSelectEntry>(new CMultiSelectEntry(std::move(chosen)));
        }
        default:
            // The empty pointer makes BuildRows stop and return false.
            return {};
    }
}

// Texts (and numbers) of the options in order, up to the first option without a text.
template <class Representation>
void FillTexts(const CSettingsItem& item, Representation& representation) {
    const int count = item.GetOptionCount();
    for (int index = 0; index < count; ++index) {
        TextAndNumber option;
        // Stops instead of skipping, so that a position in the list is still the option's index.
        // If option 2 of four has no text, the list holds the texts of options 0 and 1 only.
        if (!item.GetOptionText(index, option)) return;
        representation.Texts().push_back(WStringToGUIString(option.text));
        // The branch is dropped at compile time for the plain text list, so that type needs no
        // Numbers().
        if constexpr (std::is_same_v<Representation, CTextNumberListRepresentation>) {
            representation.Numbers().push_back(option.number);
        }
    }
}

// The picture an option shows when it is (or is not) chosen, whatever it is now.
bool ReadPictureAs(CSettingsItem& item, int index, bool chosen, int& picture) {
    // Works by switching the option to the wanted state, reading it and switching it back. The old
    // state is restored before the result is looked at, so a failed read leaves the item as it was
    // too, and picture untouched.
    const bool was = item.IsOptionSelected(index);
    if (was != chosen) item.SetOptionSelected(index, chosen);
    TextAndNumber option;
    const bool read = item.GetOptionText(index, option);
    if (was != chosen) item.SetOptionSelected(index, was);
    if (read) picture = option.number;
    return read;
}

// The pictures of the first chosen and the first unchosen option; option 0 stands in for
// the kind that no option has. False when a picture could not be read or there are no options.
bool FillLevelBar(CSettingsItem& item, CLevelBarRepresentation& bar) {
    const int count = item.GetOptionCount();
    bar.optionCount = count;
    if (count <= 0) return false;
    bool seenChosen = false;
    bool seenUnchosen = false;
    // Ends as soon as one option of each kind was read. With options 0 and 1 chosen and 2 and 3
    // not, it reads 0 and 2, skips 1 and never reaches 3.
    for (int index = 0; index < count && !(seenChosen && seenUnchosen); ++index) {
        const bool chosen = item.IsOptionSelected(index);
        bool& seen = chosen ? seenChosen : seenUnchosen;
        if (seen) continue;
        seen = true;
        if (!ReadPictureAs(item, index, chosen, chosen ? bar.chosenPicture : bar.unchosenPicture)) return false;
    }
    // With at least one option the loop has seen at least one kind, so no more than one of these
    // two fallbacks runs.
    if (!seenChosen && !ReadPictureAs(item, 0, true, bar.chosenPicture)) return false;
    if (!seenUnchosen && !ReadPictureAs(item, 0, false, bar.unchosenPicture)) return false;
    return true;
}

CountedPtr<CEntryRepresentation> MakeRepresentation(CSettingsItem& item) {
    switch (item.GetRepresentationKind()) {
        case CEntryRepresentation::kTextList: {
            CountedPtr<CTextListRepresentation> texts(new CTextListRepresentation());
            if (texts) FillTexts(item, *texts);
            return texts;
        }
        case CEntryRepresentation::kTextNumberList: {
            CountedPtr<CTextNumberListRepresentation> texts(new CTextNumberListRepresentation());
            if (texts) FillTexts(item, *texts);
            return texts;
        }
        case CEntryRepresentation::kLevelBar: {
            CountedPtr<CLevelBarRepresentation> bar(new CLevelBarRepresentation());
            // A bar that could not be filled whole is still shown.
            if (bar) (void)FillLevelBar(item, *bar);
            return bar;
        }
        default:
            return {};
    }
}

}  // namespace

CSettingsPage::CSettingsPage() = default;

CSettingsPage::~CSettingsPage() = default;

void CSettingsPage::AddItem(std::unique_ptr<CSettingsItem> item) {
    // A null item is dropped, which lets the loops over items_ use each pointer without a check.
    if (item != nullptr) items_.push_back(std::move(item));
}

// The page keeps ownership; the pointer is valid only while the page lives.
CSettingsItem* CSettingsPage::GetItem(size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
}

bool CSettingsPage::BuildRows(SettingsRowList& rows) {
    rows.clear();
    for (const auto& item : items_) {
        std::wstring label;
        item->GetLabel(label);
        CountedPtr<CSettingsListEntry> row(new CSettingsListEntry(std::move(label), item->GetEntryId()));
        CountedPtr<CSelectEntry> select = MakeSelectEntry(*item);
        // A row is appended only after all its parts exist, so the list never holds a half-built
        // one.
        if (!row || !select) return false;
        CountedPtr<CEntryRepresentation> representation = MakeRepresentation(*item);
        if (!representation) return false;
        row->SetSelectEntry(select);
        row->SetRepresentation(representation);
        rows.push_back(std::move(row));
    }
    return true;
}

bool CSettingsPage::ApplyRows(const SettingsRowList& rows) {
    // Set before any row is looked at, so Save writes even when no item took its choice.
    dirty_ = true;
    bool applied = false;
    // Surplus rows or items are ignored: five rows on a page of three items reach items 0 to 2.
    const size_t count = std::min(rows.size(), items_.size());
    for (size_t index = 0; index < count; ++index) {
        const CountedPtr<CSettingsListEntry>& row = rows[index];
        // A null row still reaches its handler, as an empty entry, and does not shift the rows
        // after it.
        const CountedPtr<CSelectEntry> entry = row ? row->GetSelectEntry() : CountedPtr<CSelectEntry>();
        if (items_[index]->GetValueHandler().ApplySelection(entry)) applied = true;
    }
    return applied;
}

bool CSettingsPage::CommitItems() {
    // The handlers' results are not collected, so one failure does not keep later items from
    // saving.
    for (const auto& item : items_) item->GetValueHandler().Save();
    return !items_.empty();
}

bool CSettingsPage::Save() {
    if (!dirty_) return true;
    // The items store their values before the files are written; in the other order the files
    // would miss the new choices. The dirty flag stays set here, so a further Save writes again
    // unless the page calls MarkClean.
    const bool hasItems = CommitItems();
    // The files are written whatever the items answered; a failed write is not looked at.
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) store->Save();
    return hasItems;
}

bool CSettingsPage::UpdateRows(SettingsRowList&) { return false; }

bool CSettingsPage::HandleCommand(int) { return false; }

// 0 lies outside the listed page types 1 to 5; a page with a type of its own overrides this.
int CSettingsPage::GetPageType() const { return 0; }

std::wstring CSettingsPage::GetText(int textId) {
    const CGUILocalisationHandler* handler = CGUILocalisationHandler::GetInstance();
    if (handler == nullptr) return {};
    return GUIStringToWString(handler->GetText(textId));
}
