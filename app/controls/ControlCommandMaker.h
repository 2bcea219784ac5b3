#pragma once
// The commands of the dialog, general and phone subsystems that the controls create, which
// this library may not include: one operation per class, with its constructor's arguments.
// The library that builds a class fills its slot from its registration function, tests
// fill slots with recording stubs. The map view's and the settings apply commands are the formatters', which this
// library fills in itself, so that tests can stand in for them too. An empty slot logs "UpperClasses: no creator for
// <class>.\n" and makes nothing. Classes whose constructor has a slot in the shell already
// are made through that one.
#include <array>
#include <cstdint>

#include "app/shell/UpperClasses.h"
#include "foundation/settings/Forward.h"

class CBaseFillerCmd;
class CFormatter;
class CGUICommand;
class CInfoPopupBodyFormatter;

// The search dialog filler's object IDs after its target and formatter, in its
// constructor's order (info button, a kept ID, country list, lists 1 to 4, navigation
// button, seven kept IDs); 0 = none.
using SearchDialogFillerIds = std::array<int32_t, 15>;
// The device edition's search dialog fillers: the same, then one further object ID.
using DeviceSearchFillerSlot = upper::CreatorSlot<CBaseFillerCmd*(
    int32_t targetId, CFormatter* formatter, const SearchDialogFillerIds& ids, int32_t furtherId)>;

class ControlCommandMaker {
public:
    // CNavLoadPopupCmd (popup ID, object ID, parameter, flag, command or null): the shell's
    // slot upper::navLoadPopupCmdFor.
    static CGUICommand* MakeNavLoadPopupCmd(int32_t popupId, int32_t objectId, int32_t parameter, bool flag,
                                            CGUICommand* command);
    // CNavHandleFastAccessPopupCmd (mode, selection, value).
    static CGUICommand* MakeNavHandleFastAccessPopupCmd(int32_t mode, int32_t selection, int32_t value);
    // CZorvatSwitchToRoutePlanningDialogCommand (old dialog, parent object ID, trigger object ID).
    static CGUICommand* MakeZorvatSwitchToRoutePlanningDialogCommand(int32_t oldDialog, int32_t parentObjectId,
                                                                     int32_t triggerObjectId);
    // CZorvatNavigateHomeCmd ().
    static CGUICommand* MakeZorvatNavigateHomeCmd();
    // CZorvatBluetoothCallPresetCommand (preset button object ID, origin): the shell's slot
    // upper::zorvatBluetoothCallPresetCommand.
    static CGUICommand* MakeZorvatBluetoothCallPresetCommand(int32_t presetButtonId, int32_t origin);

    // CZorvatDemoManagerCommand (mode): the demo drive's start (1) and end (0); a return
    // dialog other than kNoReturnDialog is handed to its SetReturnDialog.
    static constexpr int32_t kNoReturnDialog = -1;
    static CGUICommand* MakeZorvatDemoManagerCommand(int32_t mode, int32_t returnDialog = kNoReturnDialog);
    // CZorvatTimeFillerCmd (object ID) with a new CTimeFormatter, through the shell's slots
    // upper::timeFormatter and upper::zorvatTimeFillerCmd; null when either is empty.
    static CBaseFillerCmd* MakeZorvatTimeFillerCmd(int32_t objectId);

    // CShowMapAreaCmd (x1, y1, x2, y2 in whole screen pixels) and CResumeMapDrawingCmd ().
    static CGUICommand* MakeShowMapAreaCmd(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    static CGUICommand* MakeResumeMapDrawingCmd();
    // CInfoPopupBodyFillerCmd (value, dialog object ID, formatter): the filler takes the
    // formatter; an empty slot makes nothing and the formatter stays the caller's.
    static CGUICommand* MakeInfoPopupBodyFillerCmd(int32_t value, int32_t dialogObjectId,
                                                   CInfoPopupBodyFormatter* formatter);

    // CSearchDialogFillerCmd (target ID, formatter, the further IDs): the filler takes the
    // formatter; an empty slot makes nothing and the formatter stays the caller's.
    static CBaseFillerCmd* MakeSearchDialogFillerCmd(int32_t targetId, CFormatter* formatter,
                                                     const SearchDialogFillerIds& ids);
    // CZorvatWizardListCommand (the complex list's object ID): the list button's command.
    static CGUICommand* MakeZorvatWizardListCommand(int32_t listObjectId);
    // The device search dialogs' fillers (target ID, formatter, the IDs, the further ID):
    // each takes the formatter; an empty slot makes nothing and the formatter stays the
    // caller's.
    static CBaseFillerCmd* MakeZorvatPoiSearchCityDialogFillerCmd(int32_t targetId, CFormatter* formatter,
                                                                  const SearchDialogFillerIds& ids, int32_t furtherId);
    static CBaseFillerCmd* MakeZorvatPoiSearchNationDialogFillerCmd(int32_t targetId, CFormatter* formatter,
                                                                    const SearchDialogFillerIds& ids, int32_t furtherId);
    static CBaseFillerCmd* MakeZorvatPoiSearchNearbyByNameDialogFillerCmd(int32_t targetId, CFormatter* formatter,
                                                                          const SearchDialogFillerIds& ids,
                                                                          int32_t furtherId);
    static CBaseFillerCmd* MakeZorvatSearchDialogFillerCmd(int32_t targetId, CFormatter* formatter,
                                                           const SearchDialogFillerIds& ids, int32_t furtherId);
    // CApplySettingsListCmd (the rows of the current settings page): the command takes
    // copies of the rows.
    static CGUICommand* MakeApplySettingsListCmd(const SettingsRowList& rows);

    static upper::IntIntIntCommandSlot navHandleFastAccessPopupCmd;
    static upper::CreatorSlot<CGUICommand*(int32_t x1, int32_t y1, int32_t x2, int32_t y2)> showMapAreaCmd;
    static upper::CommandSlot resumeMapDrawingCmd;
    static upper::IntCommandSlot zorvatWizardListCommand;
    static upper::CommandSlot zorvatNavigateHomeCmd;
    static upper::IntIntCommandSlot zorvatDemoManagerCommand;  // (mode, return dialog)
    static upper::IntIntIntCommandSlot zorvatSwitchToRoutePlanningDialogCommand;
    static upper::CreatorSlot<CGUICommand*(int32_t value, int32_t dialogObjectId, CInfoPopupBodyFormatter* formatter)>
        infoPopupBodyFillerCmd;
    static upper::CreatorSlot<CBaseFillerCmd*(int32_t targetId, CFormatter* formatter,
                                              const SearchDialogFillerIds& ids)>
        searchDialogFillerCmd;
    static upper::CreatorSlot<CGUICommand*(const SettingsRowList& rows)> applySettingsListCmd;
    static DeviceSearchFillerSlot zorvatPoiSearchCityDialogFillerCmd, zorvatPoiSearchNationDialogFillerCmd,
        zorvatPoiSearchNearbyByNameDialogFillerCmd, zorvatSearchDialogFillerCmd;
};
