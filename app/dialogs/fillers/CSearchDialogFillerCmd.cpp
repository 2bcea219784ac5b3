/*
 * Looks up a dialog's lists and navigation button by ID, reads one SearchDialogData record and
 * writes it to them. Do runs Fill under a logging wrapper; Fill has Begin find the dialog and read
 * the record, calls FindList for each line, and then applies FillList, ColourNavigationButton and
 * Focus before it invalidates the dialog's area. The lookups all come before the first write, so a
 * missing control ends the run before any control is changed. The found pointers are kept in
 * members that Begin clears, so Begin must come before FindList.
 */
#include "app/dialogs/fillers/CSearchDialogFillerCmd.h"

#include <string>

#include "app/controls/keyboard/CNavKeyboard.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/input/SearchDialogData.h"
#include "app/shell/CFormatter.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIText.h"

namespace {

constexpr const char* kPrefix = "CSearchDialogFillerCmd::Do: ";
constexpr int kFirstListIndex = 3;  // of list 1 in the IDs

// Text colours as the GDI takes them (0x00BBGGRR).
constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue) { return red | green << 8 | blue << 16; }
constexpr uint32_t kBlack = Rgb(0, 0, 0);
// Red goes into the lowest byte, so 174, 179, 186 becomes 0xBAB3AE.
constexpr uint32_t kLightGrey = Rgb(174, 179, 186);
constexpr uint32_t kDarkGrey = Rgb(80, 82, 84);

constexpr int32_t kFirstKeyboardLayout = 1;

}  // namespace

CSearchDialogFillerCmd::CSearchDialogFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter,
                                               const SearchDialogFillerIds& ids)
    : CBaseFillerCmd(targetId, std::move(formatter)), ids_(ids) {}

int32_t CSearchDialogFillerCmd::GetListId(int line) const {
    if (line == kCountryList) return GetCountryListId();
    return line >= 0 && line < kCountryList ? ids_[kFirstListIndex + line] : 0;
}

void CSearchDialogFillerCmd::ShowStep(const int32_t&, bool) {}

void CSearchDialogFillerCmd::Do() {
    // No base run: the filler must not leave the handler, the dialog queues it again.
    fillers::RunLogged("CSearchDialogFillerCmd::Do: Something bad happened.\n", [this] { Fill(); });
}

// The pointers are borrowed from the GUI tree, so they are only dropped here, not deleted.
// Clearing them first keeps a run from using objects found by an earlier one.
void CSearchDialogFillerCmd::ForgetObjects() {
    dialog_ = nullptr;
    lists_.fill(nullptr);
    navigationButton_ = nullptr;
}

bool CSearchDialogFillerCmd::Begin(SearchDialogData& data) {
    ForgetObjects();
    dialog_ = dynamic_cast<CGUICompositeObject*>(fillers::FindInRoot(GetTargetID()));
    // A target that is not a composite object counts as missing too, because the cast gives null.
    if (dialog_ == nullptr || GetFormatter() == nullptr) return false;
    return GetFormatter()->GetData(data);
}

CNavComplexList* CSearchDialogFillerCmd::FindList(int line, const char* prefix) {
    const int32_t id = GetListId(line);
    if (id == 0 || dialog_ == nullptr) return lists_[line] = nullptr;
    lists_[line] = dynamic_cast<CNavComplexList*>(dialog_->GetObjectByID(id));
    if (lists_[line] == nullptr) {
        if (line == kCountryList) fillers::Fail(CGUIString(prefix) + "Country Complex list cannot be found.\n");
        fillers::Fail(CGUIString(prefix) + "Complex list #" + CGUIString(line + 1) + " cannot be found.\n");
    }
    return lists_[line];
}

void CSearchDialogFillerCmd::FillList(CNavComplexList& list, const SearchDialogLine& line, bool withInputLength) {
    list.SetGrayedOut(line.greyed);
    if (withInputLength) list.SetMinInputLength(line.minInputLength);
    // An active input keeps its own entries. Otherwise the old ones go first, so that the record's
    // text is the only entry left.
    if (!line.inputActive) {
        list.RemoveAllEntries();
        list.AddEntry(line.text, CGUIString(), CGUIString(), 0, 0);
    }
}

void CSearchDialogFillerCmd::Fill() {
    SearchDialogData data;
    if (!Begin(data)) return;
    // The country list is looked up first, as the messages come.
    FindList(kCountryList, kPrefix);
    for (int line = 0; line < kCountryList; ++line) {
        // List 1 must have an ID. FindList accepts an ID of 0 as "no list", so this case has to
        // fail here; for the other lists 0 just leaves the slot null.
        if (line == 0 && GetListId(0) == 0) fillers::Fail(CGUIString(kPrefix) + "Complex list #1 cannot be found.\n");
        FindList(line, kPrefix);
    }
    navigationButton_ = dynamic_cast<CGUIButton*>(dialog_->GetObjectByID(GetNavigationButtonId()));
    if (navigationButton_ == nullptr) fillers::Fail(CGUIString(kPrefix) + "Navigation button cannot be found.\n");

    for (int line = 0; line < kListCount; ++line) {
        if (lists_[line] != nullptr) FillList(*lists_[line], data.lines[line], true);
    }
    ColourNavigationButton(data.buttonState);
    Focus(data.focus);
    dialog_->InvalidateArea();
}

// Both usable states lift the grayed state and differ only in the label colour. Any unknown state
// leaves the button as it was.
void CSearchDialogFillerCmd::ColourNavigationButton(int32_t state) {
    switch (state) {
        case SearchDialogData::kOkUsable:
        case SearchDialogData::kOkHighlighted: {
            const uint32_t colour = state == SearchDialogData::kOkUsable ? kBlack : kDarkGrey;
            if (CGUIText* label = navigationButton_->GetLabel()) {
                label->SetTextColors(colour, colour, kLightGrey, colour);
            }
            navigationButton_->SetGrayedOut(false);
            break;
        }
        case SearchDialogData::kOkGreyed:
            navigationButton_->SetGrayedOut(true);
            break;
        default:
            break;
    }
}

void CSearchDialogFillerCmd::Focus(int32_t focus) {
    CGUIObject* focused = nullptr;
    switch (focus) {
        case 0:
        case 1:
            return;
        case SearchDialogData::kFocusCountryLine:
        case 7:
            focused = lists_[kCountryList];
            break;
        case SearchDialogData::kFocusLine0:
        case SearchDialogData::kFocusLine1:
        case SearchDialogData::kFocusLine2:
        case SearchDialogData::kFocusLine3:
            // The four line values must stay consecutive, as the distance from kFocusLine0 is the
            // list index.
            focused = lists_[focus - SearchDialogData::kFocusLine0];
            break;
        case SearchDialogData::kFocusOk:
            if (auto* keyboard = dynamic_cast<CNavKeyboard*>(fillers::FindInRoot(kKeyboardObject))) {
                keyboard->SwitchLayout(kFirstKeyboardLayout);
            }
            focused = GetTargetID() == kListFocusDialog ? static_cast<CGUIObject*>(lists_[0]) : navigationButton_;
            break;
        default:
            fillers::LogCaught(CGUIString(kPrefix) + "Invalid focus value.\n");
            return;
    }
    // A line without a list leaves focused null, and no focus is requested.
    if (focused != nullptr) static_cast<void>(focused->RequestFocus());
}
