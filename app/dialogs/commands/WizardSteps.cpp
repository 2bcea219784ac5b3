/*
 * Lookups and small actions for the search dialogs, built on the map command steps. The checked
 * forms demand their object, while the others turn a missing link into null, an empty text or no
 * action, so a command picks the form by whether it can go on without the object. Switches are
 * queued, not run on the spot.
 */
#include "app/dialogs/commands/WizardSteps.h"

#include "app/controls/dialogs/CZorvatSearchDialogBase.h"
#include "app/controls/fields/CNavExtended3LineTextField.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/dialogs/fillers/DeviceSearchSteps.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/search/SearchComponent.h"
#include "app/formatters/search/SearchCreators.h"
#include "app/search/SearchManager.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"
#include "gui/framework/CGUICompositeObject.h"
#include "search/facade/AddressSearch.h"
#include "gui/framework/CGUIText.h"

namespace mc = mapcommands;

namespace wizardsteps {

namespace {

// Reading and writing a header line share this lookup; both must still test the result, since the
// header or the line may be missing.
CNavSearchInputField* HeaderField(const CNavComplexList& list, int32_t line) {
    CNavExtended3LineTextField* header = list.GetHeader();
    return header != nullptr ? header->GetTextLine(line) : nullptr;
}

}  // namespace

CZorvatSearchDialogBase& CheckedDialog(int32_t id) {
    return mc::CheckedAs<CZorvatSearchDialogBase>(id, "The search dialog");
}

// The dynamic_cast gives null both for a missing object and for one of another class.
CNavComplexList* FindList(int32_t id) { return id != 0 ? dynamic_cast<CNavComplexList*>(mc::Find(id)) : nullptr; }

CNavComplexList& CheckedList(int32_t id) { return mc::CheckedAs<CNavComplexList>(id, "The input list"); }

CGUIString HeaderLine(const CNavComplexList& list, int32_t line) {
    CNavSearchInputField* field = HeaderField(list, line);
    CGUIText* text = field != nullptr ? field->GetText() : nullptr;
    return text != nullptr ? text->GetTextString() : CGUIString();
}

void SetHeaderLine(CNavComplexList& list, int32_t line, const CGUIString& text) {
    if (CNavSearchInputField* field = HeaderField(list, line)) field->SetText(text);
}

void ShowWithChildren(CGUIObject& object) {
    devicesearch::SetHidden(object, false);
    mc::Raise(object);
}

void HideWithChildren(CGUIObject& object) { devicesearch::SetHidden(object, true); }

// Without a manager the selection is simply null and the search is still created from it. The -1
// keeps "no search component or no search" apart from a true count of 0.
int32_t CountBelowSelection(unsigned limit) {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    const GeoResultPtr selected = manager ? manager->GetSelectedGeoResult() : nullptr;
    const SearchBasePtr below = CreateSubResultSearch(selected, L"", 0);
    const SearchComponentRef facade = CurrentSearchComponent();
    return facade && below ? facade->CountResults(below, limit) : -1;
}

// The command is created here and handed straight to RunOnce, so callers get no pointer to it.
void QueueDeviceSwitch(int32_t fromDialog, int32_t toDialog, int32_t triggerObject) {
    mc::RunOnce(new ZorvatSwitchDialogCommand(fromDialog, toDialog, triggerObject, nullptr, true));
}

}  // namespace wizardsteps
