/*
 * Creates GUI commands for the controls through creator slots, so that no concrete command class
 * has to be known here. Each maker passes its arguments unchanged to one slot, apart from the time
 * filler's, which goes through two: one for the formatter and one for the filler. The slots
 * defined here are static members shared by the whole program; the others used here belong to the
 * shell. A slot has to be filled before its maker is called, or the call yields null.
 */
#include "app/controls/ControlCommandMaker.h"

#include <memory>

#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFormatter.h"

// The text given to a slot is the class name that its empty-slot log line prints, so it has to
// follow the class when that is renamed; nothing in the compiler ties the two together. A slot
// starts without a creator, and until one is filled in, its maker returns null.
upper::IntIntIntCommandSlot ControlCommandMaker::navHandleFastAccessPopupCmd("CNavHandleFastAccessPopupCmd");
upper::CommandSlot ControlCommandMaker::zorvatNavigateHomeCmd("CZorvatNavigateHomeCmd");
upper::IntIntCommandSlot ControlCommandMaker::zorvatDemoManagerCommand("CZorvatDemoManagerCommand");
upper::IntIntIntCommandSlot ControlCommandMaker::zorvatSwitchToRoutePlanningDialogCommand(
    "CZorvatSwitchToRoutePlanningDialogCommand");
// The signature is written out and has to stay the same type as in the class declaration. The
// parameters have names there and none here, which is no conflict, as names are not part of a
// function type.
upper::CreatorSlot<CGUICommand*(int32_t, int32_t, int32_t, int32_t)> ControlCommandMaker::showMapAreaCmd(
    "CShowMapAreaCmd");
upper::CommandSlot ControlCommandMaker::resumeMapDrawingCmd("CResumeMapDrawingCmd");
upper::IntCommandSlot ControlCommandMaker::zorvatWizardListCommand("CZorvatWizardListCommand");
upper::CreatorSlot<CGUICommand*(int32_t, int32_t, CInfoPopupBodyFormatter*)>
    ControlCommandMaker::infoPopupBodyFillerCmd("CInfoPopupBodyFillerCmd");
upper::CreatorSlot<CBaseFillerCmd*(int32_t, CFormatter*, const SearchDialogFillerIds&)>
    ControlCommandMaker::searchDialogFillerCmd("CSearchDialogFillerCmd");
upper::CreatorSlot<CGUICommand*(const SettingsRowList&)> ControlCommandMaker::applySettingsListCmd(
    "CApplySettingsListCmd");

// These four slots share one type, so filling or calling the wrong one of them compiles without
// complaint. Only the name text and the maker's body keep them apart.
DeviceSearchFillerSlot ControlCommandMaker::zorvatPoiSearchCityDialogFillerCmd("CZorvatPoiSearchCityDialogFillerCmd");
DeviceSearchFillerSlot ControlCommandMaker::zorvatPoiSearchNationDialogFillerCmd(
    "CZorvatPoiSearchNationDialogFillerCmd");
DeviceSearchFillerSlot ControlCommandMaker::zorvatPoiSearchNearbyByNameDialogFillerCmd(
    "CZorvatPoiSearchNearbyByNameDialogFillerCmd");
DeviceSearchFillerSlot ControlCommandMaker::zorvatSearchDialogFillerCmd("CZorvatSearchDialogFillerCmd");

CGUICommand* ControlCommandMaker::MakeNavLoadPopupCmd(int32_t popupId, int32_t objectId, int32_t parameter, bool flag,
                                                      CGUICommand* command) {
    return upper::navLoadPopupCmdFor.Create(popupId, objectId, parameter, flag, command);
}

CGUICommand* ControlCommandMaker::MakeNavHandleFastAccessPopupCmd(int32_t mode, int32_t selection, int32_t value) {
    return navHandleFastAccessPopupCmd.Create(mode, selection, value);
}

CGUICommand* ControlCommandMaker::MakeZorvatSwitchToRoutePlanningDialogCommand(int32_t oldDialog,
                                                                               int32_t parentObjectId,
                                                                               int32_t triggerObjectId) {
    return zorvatSwitchToRoutePlanningDialogCommand.Create(oldDialog, parentObjectId, triggerObjectId);
}

CGUICommand* ControlCommandMaker::MakeZorvatNavigateHomeCmd() { return zorvatNavigateHomeCmd.Create(); }

CGUICommand* ControlCommandMaker::MakeZorvatBluetoothCallPresetCommand(int32_t presetButtonId, int32_t origin) {
    return upper::zorvatBluetoothCallPresetCommand.Create(presetButtonId, origin);
}

// The return dialog goes on as it is, the default included: a call with mode 1 alone reaches the
// creator as (1, -1), and the creator has to tell -1 from a real dialog.
CGUICommand* ControlCommandMaker::MakeZorvatDemoManagerCommand(int32_t mode, int32_t returnDialog) {
    return zorvatDemoManagerCommand.Create(mode, returnDialog);
}

CBaseFillerCmd* ControlCommandMaker::MakeZorvatTimeFillerCmd(int32_t objectId) {
    // The formatter is held by a unique_ptr from the start, so it is freed if no filler takes it
    // over. Deleting through the pointer needs the complete CFormatter, which is why its header is
    // included.
    std::unique_ptr<CFormatter> formatter(upper::timeFormatter.Create());
    // Stop here without a formatter, so that the filler's creator is not handed a null one.
    if (!formatter) return nullptr;
    return upper::zorvatTimeFillerCmd.Create(objectId, std::move(formatter));
}

CGUICommand* ControlCommandMaker::MakeShowMapAreaCmd(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return showMapAreaCmd.Create(x1, y1, x2, y2);
}

CGUICommand* ControlCommandMaker::MakeResumeMapDrawingCmd() { return resumeMapDrawingCmd.Create(); }

CGUICommand* ControlCommandMaker::MakeInfoPopupBodyFillerCmd(int32_t value, int32_t dialogObjectId,
                                                             CInfoPopupBodyFormatter* formatter) {
    return infoPopupBodyFillerCmd.Create(value, dialogObjectId, formatter);
}

// The IDs go by reference for the length of the call. An array initialised with fewer than 15
// values has zeros in the rest, and 0 stands for no object.
CBaseFillerCmd* ControlCommandMaker::MakeSearchDialogFillerCmd(int32_t targetId, CFormatter* formatter,
                                                               const SearchDialogFillerIds& ids) {
    return searchDialogFillerCmd.Create(targetId, formatter, ids);
}

CGUICommand* ControlCommandMaker::MakeZorvatWizardListCommand(int32_t listObjectId) {
    return zorvatWizardListCommand.Create(listObjectId);
}

CGUICommand* ControlCommandMaker::MakeApplySettingsListCmd(const SettingsRowList& rows) {
    return applySettingsListCmd.Create(rows);
}

CBaseFillerCmd* ControlCommandMaker::MakeZorvatPoiSearchCityDialogFillerCmd(int32_t targetId, CFormatter* formatter,
                                                                            const SearchDialogFillerIds& ids,
                                                                            int32_t furtherId) {
    return zorvatPoiSearchCityDialogFillerCmd.Create(targetId, formatter, ids, furtherId);
}

CBaseFillerCmd* ControlCommandMaker::MakeZorvatPoiSearchNationDialogFillerCmd(int32_t targetId, CFormatter* formatter,
                                                                              const SearchDialogFillerIds& ids,
                                                                              int32_t furtherId) {
    return zorvatPoiSearchNationDialogFillerCmd.Create(targetId, formatter, ids, furtherId);
}

CBaseFillerCmd* ControlCommandMaker::MakeZorvatPoiSearchNearbyByNameDialogFillerCmd(int32_t targetId,
                                                                                    CFormatter* formatter,
                                                                                    const SearchDialogFillerIds& ids,
                                                                                    int32_t furtherId) {
    return zorvatPoiSearchNearbyByNameDialogFillerCmd.Create(targetId, formatter, ids, furtherId);
}

CBaseFillerCmd* ControlCommandMaker::MakeZorvatSearchDialogFillerCmd(int32_t targetId, CFormatter* formatter,
                                                                     const SearchDialogFillerIds& ids,
                                                                     int32_t furtherId) {
    return zorvatSearchDialogFillerCmd.Create(targetId, formatter, ids, furtherId);
}
