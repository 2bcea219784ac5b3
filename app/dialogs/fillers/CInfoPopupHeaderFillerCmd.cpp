/*
 * Reads the formatter's entries one by one into the cyclic control and then selects the
 * preselected one. Do runs Fill under a logging guard, and Fill calls AdaptButtons at the first
 * search result. The count of search results lives as long as the filler, so later runs go on
 * counting and do not swap the buttons again.
 */
#include "app/dialogs/fillers/CInfoPopupHeaderFillerCmd.h"

#include <utility>

#include "app/controls/animated/CNavHorizontalCyclicControl.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/info/CInfoPopupHeaderFormatter.h"
#include "app/shell/CFormatter.h"

namespace {

CGUIObject& FindInPopup(CGUIObject& popup, int32_t id, const char* message) {
    CGUIObject* found = popup.GetObjectByID(id);
    if (found == nullptr) fillers::Fail(message);
    return *found;
}

}  // namespace

CInfoPopupHeaderFillerCmd::CInfoPopupHeaderFillerCmd(int32_t mode, int32_t objectId,
                                                     std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)), mode_(mode) {}

void CInfoPopupHeaderFillerCmd::Do() {
    fillers::RunLogged("CInfoPopupHeaderFillerCmd::Do: An exception occurred.\n", [this] { Fill(); });
}

void CInfoPopupHeaderFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr || GetFormatter() == nullptr) return;
    CGUIObject* popup = fillers::FindInRoot(kPopupId);
    if (popup == nullptr) fillers::Fail("CInfoPopupHeaderFillerCmd::Do: Pointer to popup is NULL.\n");
    // May be null: the records are still read and counted and the buttons still swapped, but
    // nothing is added or selected.
    cyclic_ = dynamic_cast<CNavHorizontalCyclicControl*>(popup->GetObjectByID(kCyclicControlId));

    InfoPopupHeaderEntry entry;
    bool selectedAdded = false;
    while (GetFormatter()->GetData(entry)) {
        if (entry.kind == kSearchResultsKind) {
            if (searchResultEntries_ == 0) AdaptButtons();
            ++searchResultEntries_;
        }
        if (entry.clear && cyclic_ != nullptr) cyclic_->RemoveAllEntries();
        // Key 0 marks a record without an entry, except in the route plan kind, where it is a real
        // key. A record with both clear and a key empties the control first and then becomes its
        // first entry.
        if (entry.key != 0 || entry.kind == kRoutePlanKind) {
            if (entry.selected) selectedAdded = true;
            if (cyclic_ != nullptr) {
                cyclic_->AddEntry(entry.name, entry.secondText, entry.key, entry.value, entry.selected, true);
            }
        }
        // The end of the results: nothing further to step to.
        if (!entry.clear && entry.key == 0) {
            if (CGUIObject* right = fillers::FindInRoot(kRightArrowId)) right->SetGrayedOut(true);
        }
    }
    if (!selectedAdded || cyclic_ == nullptr) return;
    // Selection waits until all entries are in. The first one marked preselect wins, and the rest
    // are not looked at.
    for (const CyclicEntry& shown : cyclic_->GetEntries()) {
        if (!shown.preselect) continue;
        cyclic_->SelectEntryByValue(shown.value);
        return;
    }
}

void CInfoPopupHeaderFillerCmd::AdaptButtons() {
    CGUIObject* popup = fillers::FindInRoot(kPopupId);
    if (popup == nullptr) fillers::Fail("CInfoPopupHeaderFillerCmd::Do: Pointer to popup is NULL.\n");
    // All three buttons are found before the close button is deleted, so a missing one fails with
    // the popup unchanged.
    CGUIObject& close =
        FindInPopup(*popup, kCloseButtonId, "CInfoPopupHeaderFillerCmd::Do: Pointer to 'close' button is NULL.\n");
    CGUIObject& cancel =
        FindInPopup(*popup, kCancelButtonId, "CInfoPopupHeaderFillerCmd::Do: Pointer to 'cancel' button is NULL.\n");
    CGUIObject& select =
        FindInPopup(*popup, kSelectButtonId, "CInfoPopupHeaderFillerCmd::Do: Pointer to 'select' button is NULL.\n");
    delete &close;
    cancel.SetInvisible(false);
    select.SetInvisible(false);
}
