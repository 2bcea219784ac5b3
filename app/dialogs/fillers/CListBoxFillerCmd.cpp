/*
 * Turns the rows of a list formatter into entries of a popup's scrollable list. Do runs Fill,
 * which reads records until none are left and passes them to HandleRecord; that clears the list,
 * asks for more search results or creates an entry. CreateScrollListEntry then branches by style
 * into a single button or a cell of a button group. The group being filled and its cell counter
 * outlive a run, so a later Do can continue a half-filled group, and both are reset together.
 * Failures go through fillers::Fail, which throws, so the code after such a call relies on its
 * check.
 */
#include "app/dialogs/fillers/CListBoxFillerCmd.h"

#include <array>
#include <string>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/fillers/CListBoxSelectionCmd.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/base/SearchListRow.h"
#include "app/search/CurrentSearchCommands.h"
#include "app/shell/CFormatter.h"
#include "gui/framework/CGUICompositeObject.h"

namespace {

// Moves whole pixels into the upper 16 bits, the unit the group's constructor is given: 64 becomes
// 4194304. Pixel counts must stay below 32768 to fit the signed 32-bit result.
constexpr int32_t ListBoxPx(int32_t pixels) { return pixels << 16; }

// A new group of cells: its place in the list and its size.
constexpr int32_t kListBoxGroupX = 64;
constexpr int32_t kListBoxGroupY = 45;
constexpr int32_t kListBoxGroupWidth = 352;
constexpr int32_t kListBoxGroupHeight = 189;
// The icon images of a cell whose row has no icon: standard, pressed, highlighted, grayed
// out, focused.
constexpr std::array<int32_t, 5> kListBoxNoIconImages = {458, 459, 458, 460, 458};

// The plain templates by row kind.
constexpr int32_t kListBoxIconUpperOnly = 0;
// These four values are child indexes in the plain template group, so they must match the order of
// its children.
constexpr int32_t kListBoxIconTwoLines = 1;
constexpr int32_t kListBoxUpperOnly = 2;
constexpr int32_t kListBoxTwoLines = 3;

constexpr const char* kListBoxNoList = "CListBoxFillerCmd::Do: Did not find GUIScrollableList object.\n";
constexpr const char* kListBoxGetDataFailed =
    "CListBoxFillerCmd::Do: Something bad happened while executing BaseComplexListFormatter::GetData.\n";
constexpr const char* kListBoxDoCaught = "CListBoxFillerCmd::Do: Something bad happened.\n";
constexpr const char* kListBoxEntryNoList = "CListBoxFillerCmd::CreateScrollListEntry: Did not find GUIScrollableList object.\n";
constexpr const char* kListBoxThirdText =
    "CListBoxFillerCmd::CreateScrollListEntry: Third string is non-empty. This violates the interface conventions.\n";
constexpr const char* kListBoxNoGridTemplates =
    "CListBoxFillerCmd::CreateScrollListEntry: Cannot find the entry templates group for POIs. Internal error.\n";
constexpr const char* kListBoxNoPlainTemplates =
    "CListBoxFillerCmd::CreateScrollListEntry: Cannot find the entry templates group. Internal error.\n";
constexpr const char* kListBoxBadLines =
    "CListBoxFillerCmd::CreateScrollListEntry: The combination of upper and lower string that was passed violates "
    "the interface conventions.\n";
constexpr const char* kListBoxEntryFailed =
    "CListBoxFillerCmd::CreateScrollListEntry: Something bad happened while creating a list box entry.\n";

// Returns a reference because both ways of missing the template throw: an absent child inside
// GetCheckedObjectByChildIndex, a child of another type here.
CNavGenericButton& ListBoxTemplateButton(CGUICompositeObject* group, int32_t index) {
    auto* button = dynamic_cast<CNavGenericButton*>(CListBoxFillerCmd::GetCheckedObjectByChildIndex(group, index));
    if (button == nullptr) {
        fillers::Fail(CGUIString("CListBoxFillerCmd::GetCheckedObjectByChildIndex: Child #") +
                      std::to_string(index).c_str() + " is not a button.\n");
    }
    return *button;
}

}  // namespace

// Starts with no group and a cell count of 0, so the first grid row opens a group.
CListBoxFillerCmd::CListBoxFillerCmd(CGUICompositeObject* popup, std::unique_ptr<CFormatter> formatter,
                                     CListBoxSelectionCmd* selectionPrototype, bool gridStyle)
    : PopupBoundFiller(0, std::move(formatter)),
      popup_(popup),
      selectionPrototype_(selectionPrototype),
      gridStyle_(gridStyle) {}

// After this call Do returns at once, before it reads the formatter or touches a control.
void CListBoxFillerCmd::DetachPopup() {
    // The prototype is the confirm button's and goes with the popup.
    popup_ = nullptr;
    selectionPrototype_ = nullptr;
    currentGroup_ = nullptr;
    cellCount_ = 0;
}

// A null group is treated like a missing child, so callers may pass one and still get the failure
// instead of a null result.
CGUIObject* CListBoxFillerCmd::GetCheckedObjectByChildIndex(CGUICompositeObject* group, int32_t index) {
    CGUIObject* child = group ? group->GetChild(index) : nullptr;
    if (child == nullptr) {
        fillers::Fail(CGUIString("CListBoxFillerCmd::GetCheckedObjectByChildIndex: Did not find child #") +
                      std::to_string(index).c_str() + ".\n");
    }
    return child;
}

// Needs a popup that is still attached. The result is null both for a missing child and for one
// that is not a composite, and callers must check it.
CGUICompositeObject* CListBoxFillerCmd::PopupChild(int32_t index) const {
    return dynamic_cast<CGUICompositeObject*>(popup_->GetChild(index));
}

void CListBoxFillerCmd::Do() {
    // Not the base's Do: the popup is the one given, and the requester ends this filler.
    if (popup_ == nullptr) return;
    // The list's visibility is settled after the fill, from the number of entries it then holds.
    fillers::RunLogged(kListBoxDoCaught, [this] { Fill(); });
    // Drawn without a row the list reports a fault; until its first row (and again when a
    // new search empties it) the popup shows only its title and button.
    if (auto* list = dynamic_cast<CNavScrollableList*>(popup_->GetChild(kListChild))) {
        // Going through the base class makes the compiler look up SetInvisible in CGUIObject and
        // not in the list class.
        static_cast<CGUIObject*>(list)->SetInvisible(list->GetNumberOfEntries() == 0);
    }
}

void CListBoxFillerCmd::Fill() {
    auto* list = dynamic_cast<CNavScrollableList*>(popup_->GetChild(kListChild));
    if (list == nullptr) fillers::Fail(kListBoxNoList);
    // One record serves the whole loop, so GetData is handed the previous row's values from the
    // second call on.
    SearchListRow record;
    for (;;) {
        bool more = false;
        // A missing formatter counts as having no rows and ends the loop normally; an exception
        // from GetData is replaced by the filler's own failure.
        try {
            more = GetFormatter() != nullptr && GetFormatter()->GetData(record);
        } catch (...) {
            fillers::Fail(kListBoxGetDataFailed);
        }
        if (!more) break;
        HandleRecord(*list, record);
    }
    // Reached only when the loop ends normally; a failing row leaves by exception and skips this
    // redraw request.
    list->InvalidateArea();
}

// The flag is handled before the ID, so one record can both empty the list and supply its first
// new row. A record with the flag set and ID 12 clears everything and then adds entry 12.
void CListBoxFillerCmd::HandleRecord(CNavScrollableList& list, const SearchListRow& record) {
    if (record.flag) {
        list.RemoveAllEntries();
        // The group being filled went with the entries: the next row starts a new one.
        currentGroup_ = nullptr;
        cellCount_ = 0;
    }
    if (record.id == kEndOfResults) {
        const int32_t last = list.GetNumberOfEntries() - 1;
        // More results are requested only while the last entry is in full view. In grid style the
        // entries are groups: 12 rows make 2 entries, so entry 1 is tested. An empty list gives -1
        // and requests nothing.
        if (last >= 0 && list.IsEntryFullyVisible(last)) fillers::Queue(new NavigationManagement::CResumeCurSearchCmd());
    } else if (record.id != kNoEntry) {
        CreateScrollListEntry(&list, record);
        // The prototype follows the row added last, with the flag false, while the copies held by
        // the entries carry true. This comes after the entry is created, so a row that fails
        // leaves the prototype unchanged.
        if (selectionPrototype_) selectionPrototype_->SetEntry(record.id, false);
    }
}

void CListBoxFillerCmd::CreateScrollListEntry(CNavScrollableList* list, const SearchListRow& record) {
    if (list == nullptr) fillers::Fail(kListBoxEntryNoList);
    // The row carries no background image: that check has nothing to look at.
    if (!record.thirdLine.IsEmpty()) fillers::Fail(kListBoxThirdText);
    // Whatever goes wrong in either style leaves as this one failure, which also ends the loop in
    // Fill.
    try {
        if (gridStyle_) {
            CreateGridCell(*list, record);
        } else {
            CreatePlainEntry(*list, record);
        }
    } catch (...) {
        fillers::Fail(kListBoxEntryFailed);
    }
}

// Copies the prototype, so the entry keeps its own ID when the prototype moves on to the next row.
// The caller gets a new object and must hand it on.
CListBoxSelectionCmd* CListBoxFillerCmd::EntryCommand(int32_t entryId) const {
    if (selectionPrototype_ == nullptr) return nullptr;
    auto* command = new CListBoxSelectionCmd(*selectionPrototype_);
    command->SetEntry(entryId, true);
    return command;
}

void CListBoxFillerCmd::CreateGridCell(CNavScrollableList& list, const SearchListRow& record) {
    CGUICompositeObject* templates = PopupChild(kGridTemplatesChild);
    list.SetBackgroundImages({});
    if (templates == nullptr) fillers::Fail(kListBoxNoGridTemplates);
    // A group taken out of the list (by anyone) is not filled any further.
    const int32_t entries = list.GetNumberOfEntries();
    // The stored group may already be deleted, so its pointer is only compared, never followed.
    // The count is tested first to keep GetEntry from being asked for index -1.
    if (currentGroup_ != nullptr && (entries <= 0 || list.GetEntry(entries - 1) != currentGroup_)) {
        currentGroup_ = nullptr;
        cellCount_ = 0;
    }
    // A count above 0 implies a current group, because both are reset together. Rows 1 to 6 fill
    // cells 0 to 5; row 7 finds the count back at 0 and opens a second group.
    if (cellCount_ == 0) StartGroup(list, *templates);
    // The unchecked cast holds because StartGroup puts nothing but CNavGenericButton objects into
    // a group.
    auto& cell = static_cast<CNavGenericButton&>(*GetCheckedObjectByChildIndex(currentGroup_, cellCount_));
    // Cells start grayed out and are enabled one by one as rows arrive, so the unused rest of a
    // group stays grayed out.
    cell.SetGrayedOut(false);
    cell.SetCommand(EntryCommand(record.id));
    cell.SetLabelText(record.firstLine);
    cell.SetSecondLabelText(record.secondLine);
    if (record.iconId == 0) {
        cell.SetImages(kListBoxNoIconImages[0], kListBoxNoIconImages[1], kListBoxNoIconImages[2], kListBoxNoIconImages[3], kListBoxNoIconImages[4]);
    } else {
        const auto icon = static_cast<int32_t>(record.iconId);
        cell.SetImages(icon, icon, icon, icon, icon);
    }
    if (cellCount_ == kCellsPerGroup - 1) {
        currentGroup_ = nullptr;
        cellCount_ = 0;
    } else {
        ++cellCount_;
    }
}

// Builds a full group of grayed-out cells before any row text is set. The unique_ptr deletes the
// group if a template is missing or is not a button.
void CListBoxFillerCmd::StartGroup(CNavScrollableList& list, CGUICompositeObject& templates) {
    auto group = std::make_unique<CGUICompositeObject>(ListBoxPx(kListBoxGroupX), ListBoxPx(kListBoxGroupY), ListBoxPx(kListBoxGroupWidth), ListBoxPx(kListBoxGroupHeight),
                                                       nullptr, 0);
    for (int32_t i = 0; i < kCellsPerGroup; ++i) {
        // Stamped beside its template, then taken over by the group.
        auto* cell = new CNavGenericButton(ListBoxTemplateButton(&templates, i));
        cell->SetGrayedOut(true);
        group->AddObject(cell);
    }
    // The group has to become the last entry, since CreateGridCell recognises it by comparing it
    // with that one.
    list.AddEntry(group.get(), -1, 0);
    // Ownership is given up only after AddEntry has returned; from here on currentGroup_ is a
    // plain pointer to an object of the list.
    currentGroup_ = group.release();
}

void CListBoxFillerCmd::CreatePlainEntry(CNavScrollableList& list, const SearchListRow& record) {
    CGUICompositeObject* templates = PopupChild(kPlainTemplatesChild);
    if (templates == nullptr) fillers::Fail(kListBoxNoPlainTemplates);
    if (record.firstLine.IsEmpty()) fillers::Fail(kListBoxBadLines);
    const bool twoLines = !record.secondLine.IsEmpty();
    const int32_t index =
        record.iconId != 0 ? (twoLines ? kListBoxIconTwoLines : kListBoxIconUpperOnly) : (twoLines ? kListBoxTwoLines : kListBoxUpperOnly);
    // Stamped beside its template; a failure before the list takes it deletes it there.
    auto entry = std::make_unique<CNavGenericButton>(ListBoxTemplateButton(templates, index));
    // The copy is shown explicitly, so the template itself may be hidden.
    entry->SetInvisible(false);
    entry->SetCommand(EntryCommand(record.id));
    entry->SetLabelText(record.firstLine);
    entry->SetSecondLabelText(record.secondLine);
    list.AddEntry(entry.get(), -1, 0);
    // Must follow AddEntry directly: without it the unique_ptr would delete a button the list now
    // holds.
    entry.release();
}
