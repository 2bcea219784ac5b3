/*
 * Switches to the city or country search and then prepares the new dialog from a constant layout.
 * The base exchange must run first, because the wiring looks up the dialog's root and start button
 * by ID in the GUI. Two fillers are made from the same IDs but different formatters: the first is
 * queued at once, and both are passed to the wiring of every input list found. Last, the control
 * that opened the dialog decides the start button's text and target.
 */
#include "app/dialogs/navigation/SearchDialogSwitchCommands.h"

#include <array>
#include <memory>
#include <span>

#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/CSearchDialogFillerCmd.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/InputListWiring.h"
#include "app/dialogs/navigation/NavListSearchCommands.h"
#include "app/formatters/input/PoiPlaceSearchFormatters.h"
#include "app/shell/CGeneralHelper.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIText.h"

namespace searchdialogswitch {

constexpr int32_t kCountryListButton = 126;
constexpr int32_t kCountryList = 52;
constexpr int32_t kKeyboardLayout = 1;
constexpr int32_t kFormatterFirstCall = 1;
constexpr int32_t kFormatterSetsFocus = 1;

// An input list, its number for the wiring and the factory of its search. The numbers are per
// dialog: list 124 is number 4 in the city and 2 in the country, while the country list is 0 in
// both.
struct ListRow {
    int32_t id;
    int32_t listNumber;
    CNavListSearchCommand* (*makeSearch)();
};

// Maps the opening control to the start button's text and the dialog it leads to. The two dialogs
// have different triggers, so a new opening control needs its row in the right table.
struct LabelRow {
    int32_t trigger;
    int32_t textId;
    int32_t targetDialog;
};

// The spans do not own their rows; they point into the constant arrays below, which therefore have
// to stay at namespace scope and not become temporaries.
struct SearchDialogSwitchLayout {
    const char* buttonMissing;
    int32_t dialogId;
    int32_t rootId;
    std::span<const ListRow> lists;
    int32_t startButton;
    SearchDialogFillerIds fillerIds;
    std::unique_ptr<CFormatter> (*firstFormatter)();
    std::unique_ptr<CFormatter> (*secondFormatter)();
    std::span<const LabelRow> labels;
};

const ListRow kCityLists[] = {
    {124, 4, []() -> CNavListSearchCommand* { return new CNavListSearchCommand7(2, 15, 1); }},
    {123, 3, []() -> CNavListSearchCommand* { return new CNavListSearchCommand8(2, 10); }},
    {122, 2, []() -> CNavListSearchCommand* { return new CNavListSearchCommand6(2, 10); }},
    {131, 1, []() -> CNavListSearchCommand* { return new CNavListSearchCommand2(10); }},
    {kCountryList, 0, []() -> CNavListSearchCommand* { return new CNavListSearchCommand3(10); }},
};
// No row for lists 123 and 131 here, so the numbers close up to 2, 1, 0.
const ListRow kCountryLists[] = {
    {124, 2, []() -> CNavListSearchCommand* { return new CNavListSearchCommand7(0, 15, 1); }},
    {122, 1, []() -> CNavListSearchCommand* { return new CNavListSearchCommand6(0, 10); }},
    {kCountryList, 0, []() -> CNavListSearchCommand* { return new CNavListSearchCommand3(10); }},
};
const LabelRow kCityLabels[] = {{86, 108, 6}, {92, 107, 6}, {221, 235, 3}};
const LabelRow kCountryLabels[] = {{87, 108, 6}, {93, 107, 6}, {222, 235, 3}};

const SearchDialogSwitchLayout kCity = {
    "CNavSwitchToInACityCommand::Do: The 'start navigation' button has not been found.\n",
    CNavSwitchToInACityCommand::kDialogId,
    129,
    kCityLists,
    501,
    {120, 126, 52, 131, 122, 123, 124, 501, 22, 41, 117, 118, 507, 119, 0},
    []() -> std::unique_ptr<CFormatter> {
        return std::make_unique<CPoiInCitySelectionFormatter>(kFormatterFirstCall, kFormatterSetsFocus);
    },
    []() -> std::unique_ptr<CFormatter> { return std::make_unique<CPoiInCitySearchFormatter>(); },
    kCityLabels,
};
const SearchDialogSwitchLayout kCountry = {
    "CNavSwitchToInACountryCommand::Do: The 'start navigation' button has not been found.\n",
    CNavSwitchToInACountryCommand::kDialogId,
    132,
    kCountryLists,
    502,
    {120, 126, 52, 122, 124, 0, 0, 502, 22, 41, 117, 118, 508, 119, 0},
    []() -> std::unique_ptr<CFormatter> {
        return std::make_unique<CPoiInCountrySelectionFormatter>(kFormatterFirstCall, kFormatterSetsFocus);
    },
    []() -> std::unique_ptr<CFormatter> { return std::make_unique<CPoiInCountrySearchFormatter>(); },
    kCountryLabels,
};

// Searches the whole GUI, not one dialog, and gives null when there is no GUI instance.
CGUIObject* FindInRoot(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root ? root->GetObjectByID(id) : nullptr;
}

void WireDialog(const SearchDialogSwitchLayout& layout, CGUICompositeObject& root) {
    CGUIObject* keyboard = CGeneralHelper::GetInstance().CreateKeyboard(&root);
    // Carries the selection formatter and is queued straight away, before a list is wired. The
    // second filler carries the search formatter and is not queued here; it only goes to the
    // lists.
    auto* first = new CSearchDialogFillerCmd(layout.rootId, layout.firstFormatter(), layout.fillerIds);
    static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(first));
    auto* second = new CSearchDialogFillerCmd(layout.rootId, layout.secondFormatter(), layout.fillerIds);
    for (const ListRow& row : layout.lists) {
        auto* list = dynamic_cast<CNavComplexList*>(root.GetObjectByID(row.id));
        // Skipped before makeSearch is called, so a list missing from the dialog leaves no unused
        // search behind.
        if (list == nullptr) continue;
        if (row.id == kCountryList) {
            auto* button = dynamic_cast<CGUIButton*>(root.GetObjectByID(kCountryListButton));
            // The country list button refreshes the dialog once the list closes.
            if (button && button->GetCommand() && upper::navOpenCloseCountryListSetFillerCommand.IsFilled()) {
                // Gets the first filler, the same one that was queued above, as the refresh after
                // the list closes.
                upper::navOpenCloseCountryListSetFillerCommand.Call(button->GetCommand(), first);
            }
        }
        WireInputList(root, *list, row.makeSearch(), {first, second, keyboard, kKeyboardLayout, row.listNumber});
    }
}

// A missing start button is an error and throws, but a button without a label or a trigger without
// a row keeps the text and command it has.
void SetUpStartButton(const SearchDialogSwitchLayout& layout, int32_t trigger) {
    auto* button = dynamic_cast<CGUIButton*>(FindInRoot(layout.startButton));
    if (button == nullptr) throw CGUITrace::GetInstance().LogError("ERROR: ", layout.buttonMissing);
    CGUIText* label = button->GetLabel();
    if (label == nullptr) return;
    for (const LabelRow& row : layout.labels) {
        if (row.trigger != trigger) continue;
        label->SetTextID(row.textId);
        // For example, the city search opened by control 221 shows text 235, and its start button
        // then switches from dialog 1 to dialog 3.
        button->SetCommand(
            new CNavSwitchDialogCommand(layout.dialogId, row.targetDialog, layout.startButton, nullptr, true));
        return;
    }
}

// After the base exchange.
void WireSearchDialog(const SearchDialogSwitchLayout& layout, int32_t trigger) {
    // A missing root only skips the keyboard, fillers and lists; the start button is still looked
    // up and its absence still throws.
    if (auto* root = dynamic_cast<CGUICompositeObject*>(FindInRoot(layout.rootId))) WireDialog(layout, *root);
    SetUpStartButton(layout, trigger);
}

}  // namespace searchdialogswitch

CNavSwitchToInACityCommand::CNavSwitchToInACityCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                                       const int32_t& triggerObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId), triggerObjectId_(triggerObjectId) {}

void CNavSwitchToInACityCommand::Do() {
    // Must stay ahead of the other steps: the wiring can throw when the start button is missing,
    // and the guard's destructor then still runs while the exception leaves Do.
    const WaitAnimationScope wait;
    CNavBaseSwitchDialogCommand::Do();
    searchdialogswitch::WireSearchDialog(searchdialogswitch::kCity, triggerObjectId_);
}

CNavSwitchToInACountryCommand::CNavSwitchToInACountryCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                                             const int32_t& triggerObjectId)
    : CNavBaseSwitchDialogCommand(oldDialogId, kDialogId, parentObjectId), triggerObjectId_(triggerObjectId) {}

void CNavSwitchToInACountryCommand::Do() {
    const WaitAnimationScope wait;
    CNavBaseSwitchDialogCommand::Do();
    // Passes the trigger, not the old dialog: the start button depends on the control pressed, so
    // 87 and 93 give the same target 6 but the texts 108 and 107.
    searchdialogswitch::WireSearchDialog(searchdialogswitch::kCountry, triggerObjectId_);
}
