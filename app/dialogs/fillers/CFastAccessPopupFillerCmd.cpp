#include "app/dialogs/fillers/CFastAccessPopupFillerCmd.h"

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/buttons/CNavGenericButtonExt.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/base/SearchListRow.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpperClasses.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIText.h"
#include "app/search/CurrentSearchCommands.h"

namespace {

constexpr int32_t kPopupEndId = -1;

[[noreturn]] void FailPopup(const char* message) {
    fillers::Fail(CGUIString("CFastAccessPopupFillerCmd::Do: ") + message);
}

void NearbyAskForMore() { fillers::Queue(new NavigationManagement::CResumeCurSearchCmd()); }

}  // namespace

CFastAccessPopupFillerCmd::CFastAccessPopupFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CFastAccessPopupFillerCmd::Do() {
    try {
        Fill();
    } catch (...) {
        SetExecuteOnce(true);
        static_cast<void>(
            CGUITrace::GetInstance().LogError("ERROR: ", "CFastAccessPopupFillerCmd::Do: Something bad happened. \n"));
    }
}

void CFastAccessPopupFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr || GetFormatter() == nullptr) return;
    SearchListRow row;
    auto* list = dynamic_cast<CNavScrollableList*>(fillers::FindInRoot(kList));
    if (list == nullptr) FailPopup("The ScrollableList pointer is NULL. \n");
    // Looked up at the first result and kept for the run: a lookup walks the whole screen.
    CNavGenericButtonExt* pattern = nullptr;
    while (GetFormatter()->GetData(row)) {
        const int32_t count = list->GetNumberOfEntries();
        if (row.id == kPopupEndId) {
            // More results are wanted while the list's end shows.
            if (count > 0 && list->IsEntryFullyVisible(count - 1)) NearbyAskForMore();
        } else if (row.id != 0) {
            if (pattern == nullptr) pattern = &Template();
            AddEntry(*list, *pattern, row);
        } else if (count > 0 && list->GetEntry(count - 1)->GetRelativeY() < list->GetHeight()) {
            // A batch that does not fill the list yet.
            NearbyAskForMore();
        }
        if (row.flag) TakeForCloseButton(row.id);
    }
}

CNavGenericButtonExt& CFastAccessPopupFillerCmd::Template() {
    auto* pattern = dynamic_cast<CNavGenericButtonExt*>(fillers::FindInRoot(kTemplate));
    if (pattern == nullptr) FailPopup("The template button is NULL.\n");
    return *pattern;
}

void CFastAccessPopupFillerCmd::AddEntry(CNavScrollableList& list, const CNavGenericButtonExt& pattern,
                                         const SearchListRow& row) {
    // Made beside the template; the list then takes it over.
    auto* entry = new CNavGenericButtonExt(pattern);
    if (CGUIText* label = entry->GetLabel()) label->SetText(row.firstLine);
    if (CGUIText* label = entry->GetSecondLabel()) label->SetText(row.secondLine);
    entry->SetCommand(ControlCommandMaker::MakeNavHandleFastAccessPopupCmd(kEntryMode, row.id, 0));
    list.AddEntry(entry, -1, 0);
}

void CFastAccessPopupFillerCmd::TakeForCloseButton(int32_t resultId) {
    CGUIObject* popup = fillers::FindInRoot(GetTargetID());
    auto* button = popup ? dynamic_cast<CGUIButton*>(popup->GetObjectByID(kCloseButton)) : nullptr;
    if (button == nullptr) return;
    button->SetCommand(upper::navCloseAnimatePopupCommandFor.Create(
        GetTargetID(), 0, 0, ControlCommandMaker::MakeNavHandleFastAccessPopupCmd(kCloseMode, resultId, 0)));
}
