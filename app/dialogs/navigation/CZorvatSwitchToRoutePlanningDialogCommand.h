#pragma once
// The device edition's route planning (6): the stops of the route plan, four rows to a page,
// and an entry menu beside the pressed row with move up, move down and delete. Coming from
// another dialog it loads and wires the dialog; run again from dialog 6 (the row buttons
// carry it, the menu buttons a switch from 6 to 6 with their own ID) it performs the action
// of the trigger object without reloading.
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CGUICompositeObject;
class CGUIObject;
class CNavScrollableList;

class CZorvatSwitchToRoutePlanningDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 6;
    static constexpr int32_t kRootObject = 53;
    static constexpr int32_t kList = 67;
    static constexpr int32_t kMenu = 1074;
    static constexpr int32_t kEntryButton = 1076;
    static constexpr int32_t kMoveUp = 1077;
    static constexpr int32_t kMoveDown = 1078;
    static constexpr int32_t kDelete = 1079;
    static constexpr int32_t kFirstRow = 1082;
    static constexpr int32_t kLastRow = 1085;
    static constexpr int32_t kAfterDeletion = 1154;
    static constexpr int32_t kFromRouteStopMenu = 1157;
    static constexpr int32_t kRefresh = 463;
    static constexpr int32_t kDeletePlan = 1057;
    static constexpr int32_t kLoadSelectedRoute = 467;

    // What every run shares for the program's life, written only here.
    struct MenuState {
        int32_t backTarget = -1;
        int32_t selectedRow = 0;
        int32_t rowAbove = 0;
        int32_t rowBelow = 0;
    };

    CZorvatSwitchToRoutePlanningDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                              const int32_t& triggerObjectId);
    void Do() override;

    int32_t GetTriggerObjectId() const { return triggerObjectId_; }
    static const MenuState& GetMenuState();
    static void ResetMenuStateForTesting();

private:
    void SetBackTarget() const;
    // False when a row press opens no menu: the command then ends.
    bool RunShown(CGUICompositeObject& root);
    bool RunMenuAction(CGUICompositeObject& root);
    void Load();
    void SetMoveButtons(CGUICompositeObject& root, int32_t selectedIndex, int32_t entryCount);
    void QueueDeleteQuestion(int32_t index) const;

    int32_t triggerObjectId_;
};
