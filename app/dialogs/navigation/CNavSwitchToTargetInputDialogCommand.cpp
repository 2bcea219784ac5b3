/*
 * Wires the destination entry dialog after the base exchange, with the trigger ID choosing among
 * its variants. WireDialog creates the keyboard, checks the four lists, sets up the two fillers
 * and connects each list to a search command through one shared lambda. In the reordered variant
 * it first moves the lists, so positions are settled before the wiring. SetUpStartButton then
 * picks the switch command that the start button runs for this caller.
 */
#include "app/dialogs/navigation/CNavSwitchToTargetInputDialogCommand.h"

#include <algorithm>
#include <array>
#include <memory>

#include "app/controls/dialogs/CNavTargetInputDialog.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/controls/lists/CNavScrollBar.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/fillers/CSearchDialogFillerCmd.h"
#include "app/dialogs/navigation/InputListWiring.h"
#include "app/dialogs/navigation/NavListSearchCommands.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/input/CStateTargetInputFormatter.h"
#include "app/formatters/input/CTargetInputDialogFormatter.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIImageButton.h"

namespace {

// Shares no value with kList1Callers, so the place list is wired at most once per dialog. For a
// trigger in neither set it stays unwired.
constexpr std::array<int32_t, 5> kReorderedCallers = {109, 113, 229, 374, 973};
constexpr std::array<int32_t, 14> kList1Callers = {20,  26,  74,   75,   110,  114,  219,
                                                   230, 373, 1021, 1065, 1066, 1124, 1127};

// Lists 1 to 4 and the country list.
constexpr int32_t kPlaceList = 131, kStreetList = 49, kHouseNumberList = 50, kCrossingList = 51,
                  kTargetCountryList = 52;
// The two ID sets differ only in the order of the four lists: 131, 49, 50, 51 here and 49, 50, 51,
// 131 below. They must stay in step with the positions that WireDialog gives the lists.
constexpr SearchDialogFillerIds kTargetNormalIds = {120, 126, 52, 131, 49, 50, 51, 504, 22, 41, 313, 118, 510, 119, 0};
constexpr SearchDialogFillerIds kTargetReorderedIds = {120, 126, 52,  49,  50,  51,  131, 504,
                                                       22,  41,  313, 118, 510, 119, 0};
constexpr int32_t kTargetPageSize = 15;
// The result filler runs after searches, never as the dialog's first fill.
constexpr bool kResultFirstCall = false;
constexpr bool kResultSetsFocus = true;

constexpr int32_t kTargetConfirmationDialog = 64;
constexpr int32_t kTargetMapDialog = 3;

template <size_t N>
bool InCallers(const std::array<int32_t, N>& set, int32_t value) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

CGUIObject* TargetInputObject(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

// Marked noreturn, so callers may use a pointer after their null check without another branch.
// LogError supplies the object that is thrown.
[[noreturn]] void FailTargetInput(const char* message) { throw CGUITrace::GetInstance().LogError("ERROR: ", message); }

// Searches inside the given dialog and returns a reference, so WireDialog needs no null checks of
// its own. An object of another type counts as missing.
CNavComplexList& TargetListOrFail(CGUICompositeObject& dialog, int32_t id, const char* message) {
    auto* list = dynamic_cast<CNavComplexList*>(dialog.GetObjectByID(id));
    if (list == nullptr) FailTargetInput(message);
    return *list;
}

// Each link from list to button may be absent; the result is then null, which the caller has to
// check.
CGUIObject* ScrollDownButton(const CNavComplexList& list) {
    CNavScrollableList* scrollable = list.GetList();
    CNavScrollBar* bar = scrollable ? scrollable->GetScrollBar() : nullptr;
    return bar ? bar->GetDownButton() : nullptr;
}

}  // namespace

CNavSwitchToTargetInputDialogCommand::CNavSwitchToTargetInputDialogCommand(const int32_t& oldDialogId,
                                                                           const int32_t& parentObjectId,
                                                                           const int32_t& triggerObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId), triggerObjectId_(triggerObjectId) {}

bool CNavSwitchToTargetInputDialogCommand::IsReordered(int32_t trigger) {
    return InCallers(kReorderedCallers, trigger);
}

bool CNavSwitchToTargetInputDialogCommand::WiresList1(int32_t trigger) { return InCallers(kList1Callers, trigger); }

// The target input mode is set before the wiring. If object 47 is missing or of another type, the
// wiring is skipped without an error, but the start button is still required.
void CNavSwitchToTargetInputDialogCommand::Do() {
    const WaitAnimationScope wait;
    CNavBaseSwitchDialogCommand::Do();
    static_cast<void>(CDialogStateStack::GetInstance()->SetTargetInputMode(kTargetInputMode));
    if (auto* dialog = dynamic_cast<CNavTargetInputDialog*>(TargetInputObject(kDialogObject))) WireDialog(*dialog);
    SetUpStartButton();
}

// The lists are resolved before the fillers are created, so a missing list throws before the
// result filler is allocated.
void CNavSwitchToTargetInputDialogCommand::WireDialog(CNavTargetInputDialog& dialog) {
    CGUIObject* keyboard = CGeneralHelper::GetInstance().CreateKeyboard(&dialog);
    CNavComplexList& list4 = TargetListOrFail(
        dialog, kCrossingList, "CNavSwitchToTargetInputDialogCommand::Do: Pointer to CNavComplexList4 is NULL.\n");
    CNavComplexList& list3 = TargetListOrFail(
        dialog, kHouseNumberList, "CNavSwitchToTargetInputDialogCommand::Do: Pointer to CNavComplexList3 is NULL.\n");
    CNavComplexList& list2 = TargetListOrFail(
        dialog, kStreetList, "CNavSwitchToTargetInputDialogCommand::Do: Pointer to CNavComplexList2 is NULL.\n");
    CNavComplexList& list1 = TargetListOrFail(
        dialog, kPlaceList, "CNavSwitchToTargetInputDialogCommand::Do: Pointer to CNavComplexList1 is NULL.\n");

    // One flag drives the dialog's filler, the formatter, the ID order and the list positions;
    // these have to agree, or results would be matched to the wrong rows.
    const bool reordered = IsReordered(triggerObjectId_);
    dialog.SetUpFiller(reordered);
    std::unique_ptr<CFormatter> formatter;
    if (reordered) {
        formatter = std::make_unique<CStateTargetInputFormatter>(kResultFirstCall, kResultSetsFocus);
    } else {
        formatter = std::make_unique<CTargetInputDialogFormatter>(kResultFirstCall, kResultSetsFocus);
    }
    // A single result filler is passed to every list wired below, so all of them report through
    // the same object.
    auto* result = new CSearchDialogFillerCmd(kDialogObject, std::move(formatter),
                                              reordered ? kTargetReorderedIds : kTargetNormalIds);
    if (reordered) {
        // The place list moves to the bottom, the others up by one place.
        const int32_t list4Y = list4.GetRelativeY();
        // The order matters, because each list takes its neighbour's position before the neighbour
        // moves. With lists 1 to 4 at 10, 20, 30 and 40, list 4 goes to 30, list 3 to 20, list 2
        // to 10, and list 1 gets the saved 40.
        list4.SetRelativeY(list3.GetRelativeY());
        list3.SetRelativeY(list2.GetRelativeY());
        list2.SetRelativeY(list1.GetRelativeY());
        list1.SetRelativeY(list4Y);
    }

    // Asks the dialog for its filler command at each call, so it must be used after SetUpFiller.
    // The last two arguments are the layout and the list's number, with 0 for the country list.
    auto wire = [&](CNavComplexList& list, CNavListSearchCommand* search, int32_t layout, int32_t number) {
        WireInputList(dialog, list, search, {dialog.GetFillerCommand(), result, keyboard, layout, number});
    };
    if (reordered) {
        // In the reordered variant the place list is wired first and the lists above it follow; in
        // the normal variant it comes after them.
        wire(list1, new CNavListSearchCommand2(kTargetPageSize), 1, 1);
        // It takes list 4's place: its open height and its scroll bar's down button too.
        list1.SetOpenHeight(list4.GetOpenHeight());
        CGUIObject* down1 = ScrollDownButton(list1);
        CGUIObject* down4 = ScrollDownButton(list4);
        // The button is moved only if both lists have one; otherwise list 1 keeps its own button
        // position.
        if (down1 && down4) down1->SetRelativeY(down4->GetRelativeY());
    }
    wire(list4, new CNavListSearchCommand4(kTargetPageSize), 1, 4);
    // The house number list is the only one wired with layout 2.
    wire(list3, new CNavListSearchCommand5(kTargetPageSize), 2, 3);
    wire(list2, new CNavListSearchCommand9(kTargetPageSize, 1), 1, 2);
    // Wired last, it is drawn on top.
    if (WiresList1(triggerObjectId_)) wire(list1, new CNavListSearchCommand2(kTargetPageSize), 1, 1);
    // Unlike the four input lists, the country list is optional; a dialog without it is still
    // complete.
    if (auto* country = dynamic_cast<CNavComplexList*>(dialog.GetObjectByID(kTargetCountryList))) {
        wire(*country, new CNavListSearchCommand3(kTargetPageSize), 1, 0);
    }
}

// A missing button throws, whereas a button without a label or a trigger without a case keeps the
// command it already has.
void CNavSwitchToTargetInputDialogCommand::SetUpStartButton() {
    auto* button = dynamic_cast<CGUIButton*>(TargetInputObject(kStartButton));
    if (button == nullptr)
        FailTargetInput(
            "CNavSwitchToTargetInputDialogCommand::Do: The 'start navigation' button has not been found.\n");
    if (button->GetLabel() == nullptr) return;
    CGUICommand* command = nullptr;
    // Most cases lead to dialog 64 and differ in the trigger handed on: 20 passes 20, 74 passes
    // 637 and 1021 passes 1125.
    switch (triggerObjectId_) {
        case 219:
        case 229:
        case 230:
            // These three callers go straight to the map dialog, with the start button's own ID
            // 504 as the trigger.
            command = new CNavSwitchDialogCommand(kDialogId, kTargetMapDialog, kStartButton, nullptr, true);
            break;
        case 20:
            command = new ZorvatSwitchDialogCommand(kDialogId, kTargetConfirmationDialog, 20, nullptr, true);
            break;
        case 74:
        case 75:
        case 109:
        case 110:
        case 113:
        case 114:
            command = new ZorvatSwitchDialogCommand(kDialogId, kTargetConfirmationDialog, 637, nullptr, true);
            break;
        case 1021:
            command = new ZorvatSwitchDialogCommand(kDialogId, kTargetConfirmationDialog, 1125, nullptr, true);
            break;
        case 1124:
        case 1066:
        case 1127:
            // These callers hand on their own ID, so 1124 arrives at dialog 64 as 1124.
            command =
                new ZorvatSwitchDialogCommand(kDialogId, kTargetConfirmationDialog, triggerObjectId_, nullptr, true);
            break;
        // Some callers from the lists at the top end here, namely 26, 373, 374, 973 and 1065.
        default:
            return;
    }
    button->SetCommand(command);
}
