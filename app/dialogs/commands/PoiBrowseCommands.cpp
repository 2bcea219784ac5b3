/*
 * Runs the browse as a chain of commands, with no object that lives across it: OpenList queues a
 * list box whose callback carries the level, and that callback queues a CZorvatPoiBrowseCmd with
 * the level and the outcome. What the steps share is the selected search result, so the command
 * that sets it has to run before the browse command that reads it.
 */
#include "app/dialogs/commands/PoiBrowseCommands.h"

#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/commands/WizardSteps.h"
#include "app/formatters/input/InputMessages.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/search/CPoiByNameSearchRequest.h"
#include "app/formatters/search/CPoiCategorySearchRequest.h"
#include "app/formatters/search/CPoiSearchRequest.h"
#include "app/formatters/search/SearchListFormatters.h"
#include "app/formatters/search/SearchResultRowFormatters.h"
#include "app/search/CurrentSearchCommands.h"
#include "app/search/Forward.h"
#include "app/search/ISearchRequest.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "search/results/GeoResultProxy.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kBrowseListTitleText = 1000;
constexpr const wchar_t* kBrowseAbortText = L"Abort Button";
constexpr int32_t kBrowseSearchMode = 1;
constexpr uint32_t kBrowseBatch = 100;

// Looks at the selected result as it is now, so it is asked when the browse command runs and not
// in the list's callback, which has only queued the change of selection by then.
bool SelectionHasSubcategories() { return wizardsteps::CountBelowSelection(0) != 0; }

}  // namespace

void CZorvatPoiBrowseCmd::OpenList(int32_t level) {
    upper::ListBoxRequest box;
    box.titleTextId = kBrowseListTitleText;
    box.text = kBrowseAbortText;
    box.callback = new CPoiListChoiceCmd(level);
    switch (level) {
        case kCategories:
            box.request = SearchRequestPtr(new CPoiByNameSearchRequest(CGUIString(), kBrowseSearchMode, kBrowseBatch));
            box.formatter = new CPoiCategoryFormatter();
            box.flag = true;
            break;
        case kSubcategories:
            box.request =
                SearchRequestPtr(new CPoiCategorySearchRequest(CGUIString(), kBrowseSearchMode, kBrowseBatch));
            box.formatter = new CPoiSubCategoryFormatter();
            break;
        // Every level but 1 and 2 gets the POI list.
        default:
            box.request = SearchRequestPtr(new CPoiSearchRequest(CGUIString(), kBrowseSearchMode, kBrowseBatch, 0));
            box.formatter = new CPoiResultFormatter();
            break;
    }
    QueueListBox(box);
}

void CZorvatPoiBrowseCmd::Do() {
    switch (level_) {
        case kCategories:
            if (!chosen_) {
                if (CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
                    controller->RestorePreviousTarget();
                }
                wizardsteps::QueueDeviceSwitch(4, 8, 116);
                return;
            }
            // A category with nothing below it skips level 2: with a count of 0 the choice at
            // level 1 opens list 3 directly.
            OpenList(SelectionHasSubcategories() ? kSubcategories : kPois);
            break;
        case kSubcategories: OpenList(chosen_ ? kPois : kCategories); break;
        case kPois:
            if (chosen_) {
                wizardsteps::QueueDeviceSwitch(4, 64, 497);
                return;
            }
            // The way back makes the same test as the way down, so a count of 0 leads from list 3
            // straight to list 1.
            OpenList(SelectionHasSubcategories() ? kSubcategories : kCategories);
            break;
        default: break;
    }
}

void CPoiListChoiceCmd::Do() {
    // Nothing is queued just for a chosen entry with id 0. An abort passes whatever its id is, and
    // goes on as a step back.
    if (!(resultChosen_ && resultId_ == 0)) {
        if (resultChosen_) mc::Queue(new CSetSelectedResultIdCmd(resultId_));
        // Queued between the other two: the selection is set before the browse reads it, and the
        // old search goes last.
        mc::Queue(new CZorvatPoiBrowseCmd(level_, resultChosen_));
        mc::Queue(new NavigationManagement::CRemoveSearchCmd(resultId_));
    }
    RemoveFromCommandHandler(this);
}
