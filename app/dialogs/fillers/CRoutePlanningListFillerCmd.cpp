/*
 * Shows the route plan as buttons in a scrollable list, reusing the buttons from one run to the
 * next. Fill copies the formatter's rows, matches the number of buttons to them, writes texts and
 * styles, and then assigns IDs, commands and images by position. These last steps depend on order:
 * the scroll position is restored before the shown rows are numbered, and the ends are marked
 * after that so their IDs prevail. Do logs any exception and does not pass it on, so a failed run
 * can leave the list partly updated.
 */
#include "app/dialogs/fillers/CRoutePlanningListFillerCmd.h"

#include <vector>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/buttons/CNavGenericButtonExt.h"
#include "app/controls/lists/CNavScrollBar.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/route/CRoutePlanningListFormatter.h"
#include "app/formatters/route/RouteUpdates.h"
#include "app/shell/LocalisedText.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/UpperClasses.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUIText.h"

namespace {

constexpr char kWhere[] = "CRoutePlanningListFillerCmd::Do: ";

// Being noreturn, it lets callers use a pointer straight after the null check that leads here.
[[noreturn]] void FailRun(const char* message) { fillers::Fail(CGUIString(kWhere) + message); }

// The seven properties a label takes over from its style source.
void TakeStyle(CGUIText& label, const CGUIText& source) {
    // The label's text is left alone; only position, size, alignment, font and colours are copied.
    label.SetXOffset(source.GetXOffset());
    label.SetYOffset(source.GetYOffset());
    label.SetTextWidth(source.GetTextWidth());
    label.SetTextHeight(source.GetTextHeight());
    label.SetAlignment(source.GetVerticalAlignment(), source.GetHorizontalAlignment());
    label.SetFont(source.GetFont());
    uint32_t standard = 0, highlighted = 0, grayedOut = 0, pressed = 0;
    source.GetTextColors(standard, highlighted, grayedOut, pressed);
    label.SetTextColors(standard, highlighted, grayedOut, pressed);
}

// Accepts null, since the cast of a null pointer yields null, so the result of a lookup can be
// passed in directly.
const CGUIText* SecondLabelOf(const CGUIObject* object) {
    const auto* button = dynamic_cast<const CNavGenericButton*>(object);
    return button != nullptr ? button->GetSecondLabel() : nullptr;
}

void SetAllImages(CNavGenericButton& button, int32_t image) { button.SetImages(image, image, image, image, image); }

CGUICommand* MenuSwitch(int32_t menu) {
    return upper::zorvatSwitchDialogCommand.Create(CRoutePlanningListFillerCmd::kDialog, menu, 0, nullptr, true);
}

// Copies the rows into a vector, which gives Fill indexed access and a size after the formatter's
// own list is gone.
std::vector<RoutePlanningRow> RowsOf(CFormatter* formatter) {
    RoutePlanningRowList list;
    try {
        auto* rows = dynamic_cast<CRoutePlanningListFormatter*>(formatter);
        // Another formatter has no rows to give: as much a formatter failure as a throw.
        if (rows == nullptr) throw 0;
        rows->GetEntries(list);
    } catch (...) {
        FailRun("Something bad happened while executing CRoutePlanningListFormatter::GetData.\n");
    }
    std::vector<RoutePlanningRow> copied;
    copied.reserve(static_cast<size_t>(list.GetCount()));
    for (auto row = list.Begin(); row.IsValid(); row.Next()) copied.push_back(row.Get());
    return copied;
}

}  // namespace

CRoutePlanningListFillerCmd::CRoutePlanningListFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

// Creates two independent fillers for the same list, each with its own formatter, because each
// update command is given a filler of its own.
void CRoutePlanningListFillerCmd::QueueBoundFillers() {
    auto* onPlanChange = new CRoutePlanningListFillerCmd(kList, std::make_unique<CRoutePlanningListFormatter>());
    QueueCommand(new CControllerEvent11UpdateCmd(onPlanChange));
    auto* onPosition = new CRoutePlanningListFillerCmd(kList, std::make_unique<CRoutePlanningListFormatter>());
    QueueCommand(new CRoutePlanningListUpdateCmd(onPosition));
}

void CRoutePlanningListFillerCmd::Do() {
    try {
        Fill();
    } catch (...) {
        fillers::LogCaught("CRoutePlanningListFillerCmd::Do: Something bad happened.\n");
    }
}

void CRoutePlanningListFillerCmd::Fill() {
    // The base's Do comes before the target is read below.
    CBaseFillerCmd::Do();
    // May be null; FillRow checks it before disabling the button.
    CGUIObject* startButton = fillers::FindInRoot(kStartButton);
    // A dialog without the list is gone or going: nothing to fill.
    if (GetTarget() == nullptr) return;
    auto* list = dynamic_cast<CNavScrollableList*>(GetTarget());
    if (list == nullptr) FailRun("Object 67 is not a scrollable list.\n");

    const std::vector<RoutePlanningRow> rows = RowsOf(GetFormatter());
    // From here on there is at least one row, so the last index used by MarkEnds is never -1.
    if (rows.empty()) FailRun("Received an empty list from formatter.\n");
    // Every button takes its index label's style from it: without it the list stays as it is.
    const auto* styleTemplate = dynamic_cast<const CGUIButton*>(fillers::FindInRoot(kStyleTemplate));
    if (styleTemplate == nullptr) FailRun("Did not find the template button 56.\n");

    // Remembered before buttons are added or removed, so that the user's place in the list can be
    // restored after the rows are filled.
    const int32_t firstVisible = list->GetFirstVisibleIndex();
    MatchButtonCount(*list, static_cast<int32_t>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        FillRow(*list, static_cast<int32_t>(i), rows[i], *styleTemplate, startButton);
    }
    if (firstVisible > 0) list->ScrollToEntry(firstVisible);
    // Numbering comes after scrolling because it works on the rows now in view. MarkEnds must
    // follow it, as it overwrites the ID and command of the first and last button.
    NumberShownRows(*list);
    MarkEnds(*list);
    GrayScrollButtons(*list);
    if (CGUI* root = CGUI::GetInstance()) root->InvalidateArea();
}

// Adds or removes buttons at the end only, so the remaining ones keep their index. Growing from 3
// buttons to 5 makes entry 2, the former last, an ordinary stop that has to lose its special ID
// and command.
void CRoutePlanningListFillerCmd::MatchButtonCount(CNavScrollableList& list, int32_t rows) {
    const int32_t count = list.GetNumberOfEntries();
    while (list.GetNumberOfEntries() < rows) CreateScrollListEntry(&list);
    while (list.GetNumberOfEntries() > rows) list.RemoveEntry(list.GetNumberOfEntries() - 1);
    // Nothing is left to clear if the list was empty or did not grow.
    if (count == 0 || count >= rows) return;
    // The former last button is a stop now: it must not keep the closing row's ID and menu
    // switch where the shown rows' numbering leaves them.
    if (auto* formerLast = dynamic_cast<CGUIButton*>(list.GetEntry(count - 1));
        formerLast != nullptr && formerLast->GetID() == kLastButtonId) {
        formerLast->SetID(0);
        formerLast->SetCommand(nullptr);
    }
}

void CRoutePlanningListFillerCmd::FillRow(CNavScrollableList& list, int32_t index, const RoutePlanningRow& row,
                                          const CGUIButton& styleTemplate, CGUIObject* startButton) {
    CGUIObject* entry = list.GetEntry(index);
    auto* button = dynamic_cast<CNavGenericButton*>(entry);
    if (button != nullptr) {
        SetAllImages(*button, kRowImage);
        button->SetInvisible(false);
        // Labels count from 0. MarkEnds later replaces the last row's number with a blank.
        button->SetLabelText(CGUIString(static_cast<int>(index)));
    }
    // An entry that is not a button also ends in the failure below, so button is known to be valid
    // after this check.
    CGUIText* second = button != nullptr ? button->GetSecondLabel() : nullptr;
    if (second == nullptr) FailRun("A button in the scrollable list does not have a second text label.\n");
    auto* extended = dynamic_cast<CNavGenericButtonExt*>(button);
    CGUIText* third = extended != nullptr ? extended->GetThirdLabel() : nullptr;
    if (third == nullptr) FailRun("A button in the scrollable list does not have a third text label.\n");

    second->SetText(row.firstLine);
    if (CGUIText* label = button->GetLabel(); label != nullptr && styleTemplate.GetLabel() != nullptr) {
        TakeStyle(*label, *styleTemplate.GetLabel());
    }
    // The style is chosen anew on each run because a reused button may have shown a different kind
    // of row before. One-line rows take it from the style template, two-line rows from the button
    // template; if no source is found, the label keeps its present style.
    const CGUIText* secondStyle = nullptr;
    if (row.secondLine.IsEmpty()) {
        third->SetText(CGUIString(""));
        secondStyle = SecondLabelOf(&styleTemplate);
    } else {
        third->SetText(row.secondLine);
        // The missing position is recognised by its translated text, so the formatter must deliver
        // exactly the string that this lookup returns.
        if (startButton != nullptr && row.secondLine == LocalisedGuiText(kNoPositionText)) {
            // Not enabled again here: another run's rows do not know why it was disabled.
            startButton->SetDisabled(true);
            startButton->SetGrayedOut(true);
        }
        secondStyle = SecondLabelOf(fillers::FindInRoot(kButtonTemplate));
    }
    if (secondStyle != nullptr) TakeStyle(*second, *secondStyle);
    // Set in both directions, so a reused button becomes focusable again once its row is no longer
    // grayed out.
    const bool grayed = row.grayedOut != 0;
    button->SetGrayedOut(grayed);
    button->SetFocussable(!grayed);
}

// Gives buttons an ID by their place on screen, not by their index in the list: with entry 4 at
// the top, entry 6 is row 2 and gets kFirstShownRowId + 2. The same ID goes into the button's
// command.
void CRoutePlanningListFillerCmd::NumberShownRows(CNavScrollableList& list) {
    const int32_t first = list.GetFirstVisibleIndex();
    for (int32_t row = 0; row < kShownRows; ++row) {
        auto* button = dynamic_cast<CGUIButton*>(list.GetEntry(first + row));
        if (button == nullptr) continue;
        const int32_t held = button->GetID();
        // The closing button keeps its ID in whatever row it appears, the opening one only in the
        // top row.
        if (held == kLastButtonId || (row == 0 && held == kFirstButtonId)) continue;
        const int32_t id = kFirstShownRowId + row;
        button->SetID(id);
        button->SetCommand(ControlCommandMaker::MakeZorvatSwitchToRoutePlanningDialogCommand(kDialog, kParentObject, id));
    }
}

// The last button is marked before the first. With a single row both are the same button, and the
// first button's ID, images and command win while the blank label stays.
void CRoutePlanningListFillerCmd::MarkEnds(CNavScrollableList& list) {
    const int32_t count = list.GetNumberOfEntries();
    // With three or more entries the one before the last cannot be the first; with 3 it is entry
    // 1.
    if (count > 2) {
        if (auto* beforeLast = dynamic_cast<CNavGenericButton*>(list.GetEntry(count - 2))) {
            SetAllImages(*beforeLast, kBeforeLastImage);
        }
    }
    if (auto* last = dynamic_cast<CNavGenericButton*>(list.GetEntry(count - 1))) {
        last->SetID(kLastButtonId);
        last->SetLabelText(CGUIString(" "));
        // The fourth image is the grayed-out one, which is why it alone differs.
        last->SetImages(kLastImage, kLastImage, kLastImage, kLastGrayedImage, kLastImage);
        last->SetCommand(MenuSwitch(kLastButtonMenu));
    }
    if (auto* first = dynamic_cast<CNavGenericButton*>(list.GetEntry(0))) {
        first->SetID(kFirstButtonId);
        SetAllImages(*first, kFirstImage);
        first->SetCommand(MenuSwitch(kFirstButtonMenu));
    }
}

// Grays out the direction in which nothing is left to scroll. With kShownRows + 1 entries and the
// first at the top, up is grayed and down is not; one step further down it is the other way round.
void CRoutePlanningListFillerCmd::GrayScrollButtons(CNavScrollableList& list) {
    CNavScrollBar* bar = list.GetScrollBar();
    if (bar == nullptr) return;
    CGUIImageButton* up = bar->GetUpButton();
    CGUIImageButton* down = bar->GetDownButton();
    const int32_t first = list.GetFirstVisibleIndex();
    const int32_t count = list.GetNumberOfEntries();
    bool upGrayed = true;
    bool downGrayed = true;
    // Without a valid first index and with no more entries than fit, both buttons keep the grayed
    // default.
    if (first >= 0 || count > kShownRows) {
        upGrayed = first == 0;
        downGrayed = static_cast<uint32_t>(first + kShownRows) >= static_cast<uint32_t>(count);
    }
    if (up != nullptr) up->SetGrayedOut(upGrayed);
    if (down != nullptr) down->SetGrayedOut(downGrayed);
}

// Appends one unfilled copy of the template button; its texts, style and command are set later in
// the run.
void CRoutePlanningListFillerCmd::CreateScrollListEntry(CNavScrollableList* list) {
    if (list == nullptr) {
        fillers::Fail("CRoutePlanningListFillerCmd::CreateScrollListEntry: Did not find GUIScrollableList object.\n");
    }
    // The template must be the extended button type, because FillRow needs the third label that
    // type offers.
    auto* pattern = dynamic_cast<CNavGenericButtonExt*>(fillers::FindInRoot(kButtonTemplate));
    if (pattern == nullptr) {
        fillers::Fail(CGUIString("CZorvatRoutePlanningListFillerCmd::GetCheckedObjectByID: Can not find object with "
                                 "ID ") +
                      CGUIString(static_cast<int>(kButtonTemplate)) + " of type CNavGenericButtonExt* .\n");
    }
    // Made beside the template; the list then takes it over.
    auto* entry = new CNavGenericButtonExt(*pattern);
    try {
        // Generated objects carry no ID of their own, so that later lookups of 57 find the
        // template, not a stamped row.
        entry->SetID(0);
        list->AddEntry(entry, -1, 0);
    } catch (...) {
        // The copy has to be deleted before Fail is called, since Fail throws and nothing after it
        // would run.
        delete entry;
        fillers::Fail(CGUIString("CRoutePlanningListFillerCmd::CreateScrollListEntry:") +
                      CGUIString(std::string(38, ' ').c_str()) +
                      "Something bad happened while creating a route planning list entry.\n");
    }
}
