// The complex list's behaviour: edits, keys and the search, the candidate, clicks, the
// scroll repeat and the dialog's list and confirm buttons.
#include <string>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/fields/CNavExtended3LineTextField.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "app/controls/keyboard/CNavKeyboard.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/controls/lists/CNavScrollBar.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CSearchInputCommand.h"
#include "app/formatters/input/CCommitSearchSelectionCmd.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/shell/CConfigReader.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUIInputField.h"
#include "gui/framework/CGUIRootArea.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITimer.h"
#include "gui/framework/FixedPoint.h"
#include "app/search/CurrentSearchCommands.h"

namespace {

// Dialog lists that treat the confirm button or the companion object apart.
constexpr int32_t kListWithAlternativeConfirm = 49;
constexpr int32_t kListsKeepingLine1[] = {50, 51, 52};
constexpr int32_t kListsKeepingCompanion[] = {122, 123};
constexpr int32_t kListConfirmByMarkedPart = 131;
constexpr int32_t kListConfirmAndListByMarkedPart = 124;
constexpr int32_t kComplexIconGap = 1 << 16;
// Exclusive bound: four entries may open the list by themselves, five may not.
constexpr int32_t kAutoOpenBelow = 5;
// Inclusive bound for the exact count on the list button: 10 is written out, 11 becomes ">10".
constexpr int32_t kManyEntries = 10;
// Classes 0, 6 and 7 have no case of their own in DoUserEvent, so they reach HandleCharacter as
// typed characters.
constexpr int32_t kHighestKeyClass = 8;
enum ComplexKeyClass : int32_t { kEnterKey = 1, kScrollDownKey = 2, kScrollUpKey = 3, kLeftKey = 4, kRightKey = 5 };
constexpr int32_t kFocusKeyClass = 8;

template <size_t N>
bool ComplexIdIn(int32_t id, const int32_t (&ids)[N]) {
    for (int32_t one : ids) {
        if (one == id) return true;
    }
    return false;
}

// A missing line and a line without a text object both give an empty string, so callers can pass
// the result of Line() unchecked.
CGUIString FieldText(CNavSearchInputField* line) {
    if (line == nullptr || line->GetText() == nullptr) return CGUIString("");
    return line->GetText()->GetTextString();
}

CGUIString PartText(CGUIText* part) { return part ? part->GetTextString() : CGUIString(""); }

CGUIObject* PressedObject() {
    const CGUIEventHandler* events = CGUIEventHandler::GetInstance();
    return events ? events->GetPressedObject() : nullptr;
}

// The container counts as inside itself, so a press on the bare header or entry matches as well as
// one on its children.
bool Inside(CGUIObject* object, CGUIObject* container) {
    if (object == nullptr || container == nullptr) return false;
    return object == container || object->IsDescendantOf(container);
}

// The cast is unchecked: the list must hold nothing but three-line fields. A null entry stays
// null, which callers test where the index may be out of range.
CNavExtended3LineTextField* EntryAt(CNavScrollableList& list, int32_t index) {
    return static_cast<CNavExtended3LineTextField*>(list.GetEntry(index));
}

}  // namespace

CGUIObject* CNavComplexList::FindObject(int32_t id) {
    CGUIObject* root = GetGUIRootObject();
    return root ? root->GetObjectByID(id) : nullptr;
}

// If the alternative button exists but is invisible, nothing is ungrayed; the ordinary confirm
// button is the fallback only when the alternative is not found at all.
void CNavComplexList::UngrayAlternativeConfirm() {
    if (CGUIObject* alternative = FindObject(kAlternativeConfirm)) {
        if (!alternative->IsInvisible()) alternative->SetGrayedOut(false);
    } else {
        SetConfirmButtonGrayed(false);
    }
}

// Starts an edit, or resumes one that ReleaseFocus kept alive. On resuming, editing_ is still
// true, so the typed text, the search and the cursor stay and only the buttons are refreshed.
void CNavComplexList::FocusGained() {
    autoOpenPending_ = false;
    // Must be cleared before the button calls below, because SetListButtonGrayed leaves the gray
    // state alone while this flag is set. Clearing it also allows one more automatic opening.
    autoOpenUsed_ = false;
    if (header_ == nullptr || list_ == nullptr) {
        CGUICompositeObject::FocusGained();
        return;
    }
    if (editing_) {
        if (list_->GetNumberOfEntries() > 0 && GetID() != kListConfirmByMarkedPart) SetConfirmButtonGrayed(false);
        SetListButtonGrayed(false);
    } else {
        // Set before the calls below, since SetInputLine works only during an edit.
        editing_ = true;
        CNavSearchInputField* line1 = Line(1);
        const bool markedEmpty = PartText(line1->GetHighlightText()).IsEmpty();
        const bool restEmpty = PartText(line1->GetTrailingText()).IsEmpty();
        if (companion_ == nullptr) companion_ = FindObject(kCompanionObject);
        if (listButtonId_ != 0) {
            if (listButton_ == nullptr) listButton_ = FindObject(listButtonId_);
            // "0" is the member's initial value and serves as the mark for a caption that was not
            // supplied.
            if (listCaption_ == "0") listCaption_ = "List";
            if (listButton_) {
                listButton_->SetGrayedOut(false);
                if (CGUICompositeObject* parent = listButton_->GetParent()) parent->BringObjectToFront(listButton_);
                if (GetID() != kQuietList) {
                    if (auto* button = dynamic_cast<CGUIButton*>(listButton_)) {
                        button->SetCommand(ControlCommandMaker::MakeZorvatWizardListCommand(GetID()));
                    }
                }
            }
        }
        if (confirmButtonId_ != 0) {
            if (confirmButton_ == nullptr) confirmButton_ = FindObject(confirmButtonId_);
            if (GetID() == kListConfirmByMarkedPart) {
                if (!markedEmpty) SetConfirmButtonGrayed(false);
            } else if (GetID() == kListConfirmAndListByMarkedPart) {
                // Here the confirm button follows the highlighted part in both directions: it is
                // grayed when that part is empty, and the list button with it if empty searches
                // are allowed.
                if (markedEmpty) {
                    SetConfirmButtonGrayed(true);
                    if (emptySearch_) SetListButtonGrayed(true);
                } else {
                    SetConfirmButtonGrayed(false);
                    SetListButtonGrayed(false);
                }
            } else {
                SetConfirmButtonGrayed(false);
            }
        }
        CGUICompositeObject::FocusGained();
        // keyboard_ is held as a plain GUI object, so the cast skips the layout switch for one of
        // another type.
        if (auto* keyboard = dynamic_cast<CNavKeyboard*>(keyboard_)) keyboard->SwitchLayout(keyboardLayout_);
        UpdateColours();
        line1->SetCursorActive(true);
        line1->SetCursorPosition(0);
        ShowInputCursor(true);
        typed_.clear();
        if (searchCommand_ && ((emptySearch_ && restEmpty) || minInputLength_ == 0)) {
            SetInputLine(1);
            ShowPrompt();
            Line(1)->SetText(CGUIString(""));
            if (CNavSearchInputField* line2 = Line(2)) line2->SetText(CGUIString(""));
            RunSearch(true);
            if (autoOpen_ && emptySearch_) SetListButtonGrayed(true);
        }
        if (!restEmpty) {
            SetHeaderButtonVisible(true);
            companion_ = FindObject(kCompanionObject);
            if (companion_) companion_->SetGrayedOut(false);
        }
    }
    if (GetID() == kListWithAlternativeConfirm && typed_.empty()) UngrayAlternativeConfirm();
    UpdateListButton(false);
    InvalidateArea();
}

// Ends the edit unless the focus is leaving only for a moment: the info popup exists, an automatic
// opening is under way, or the dialog's list button is being pressed. In these cases editing_
// stays true and the next FocusGained resumes. The base class releases the focus either way.
bool CNavComplexList::ReleaseFocus() {
    if (editing_ && header_ != nullptr) {
        bool keepEditing = FindObject(kInfoPopup) != nullptr;
        // Uses up the mark set by AutoOpenList, so one focus loss is forgiven and the next one
        // ends the edit.
        if (!keepEditing && autoOpenPending_) {
            autoOpenPending_ = false;
            keepEditing = true;
        }
        CGUIObject* pressed = PressedObject();
        if (!keepEditing && pressed && listButtonId_ != 0 && pressed->GetID() == listButtonId_) keepEditing = true;
        if (!keepEditing) {
            if (header_->GetButton() && header_->GetButton()->IsInvisible()) Line(1)->SetText(CGUIString(""));
            if (!IsGrayedOut() && InputTextEmpty()) LineColours(0, colours_[3], colours_[3]);
            SetHeaderButtonVisible(false);
            if (companion_) companion_->SetGrayedOut(true);
            ResetInput();
            ShowInputCursor(false);
            SetListButtonGrayed(true);
            editing_ = false;
        }
    }
    return CGUICompositeObject::ReleaseFocus();
}

void CNavComplexList::ResetInput(bool stopSearch) {
    if (header_ == nullptr) return;
    if (lineCount_ == 2 && inputLine_ == 0) {
        inputLine_ = 1;
        Line(1)->SetText(FieldText(Line(0)));
    }
    if (listOpen_) CloseList(stopSearch);
    Line(0)->SetCursorActive(false);
    Line(1)->SetCursorActive(false);
    if (lineCount_ == 2) ShowPrompt();
    for (int32_t i = 0; i < 2; ++i) Line(i)->SetCursorPosition(FieldText(Line(i)).GetLength());
    typed_.clear();
    editing_ = false;
    header_->InvalidateArea();
}

// Posts the selection, the commit command and the follow-up in that order. ResetInput comes last
// because, with the list open, it posts the stop and the removal of the search whose result is
// being committed. A header value of 0 means no candidate, so no selection is posted.
void CNavComplexList::Commit() {
    if (header_ && header_->GetValue() != 0) Post(new CCommitSearchSelectionCmd());
    if (commitCommand_) Post(commitCommand_);
    if (followUp_) Post(followUp_);
    ResetInput();
}

// Requires searchCommand_; callers check it. The running search is stopped before the command gets
// its new text. With post false the command is only brought up to date, so no new search starts.
void CNavComplexList::RunSearch(bool post) {
    PostStop();
    searchCommand_->SetSearchText(GetInputText());
    searchCommand_->SetListObjectID(GetID());
    if (post) Post(searchCommand_);
}

// The candidate sits above the first visible entry, so scrolling by one makes the first visible
// entry the candidate. With fewer than two entries there is nothing to move to, and the key is
// reported as unhandled.
bool CNavComplexList::ScrollDownKey() {
    if (list_->GetNumberOfEntries() < 2) return false;
    if (!listOpen_) OpenList();
    const int32_t first = list_->GetFirstVisibleIndex();
    // The more-entry would become the candidate with this step, so it is removed first. Clearing
    // moreEntry_ lets UpdateHeader post the resume when the end of the list is near.
    if (CNavExtended3LineTextField* top = EntryAt(*list_, first); top && top->GetValue() == kMoreEntryId) {
        list_->RemoveEntry(first);
        moreEntry_ = false;
    }
    CGUIImageButton* down = list_->GetScrollBar()->GetDownButton();
    // The gray state of the down button marks the end of scrolling, so the key obeys the same
    // limit as the button.
    if (down && !down->IsGrayedOut()) list_->ScrollDown(1);
    UpdateHeader();
    return true;
}

bool CNavComplexList::ScrollUpKey() {
    if (!listOpen_) return false;
    // At index 1 the candidate is entry 0 and there is nothing above it. The key still counts as
    // handled while the list is open.
    if (list_->GetFirstVisibleIndex() > 1) {
        list_->ScrollUp(1);
        UpdateHeader();
    }
    return true;
}

// For a key press, the event's second value is the key class and its first is the character. Only
// the scroll keys can return true; typed characters return false even after they were processed.
bool CNavComplexList::DoUserEvent(CGUIEvent* event) {
    if (event == nullptr || header_ == nullptr || list_ == nullptr) return false;
    if (event->GetType() == CGUIEvent::kPointerReleased) {
        InvalidateArea();
        // Ends the scroll repeat that DoLongClick started.
        if (CGUITimer* timer = CGUITimer::GetInstance()) timer->RemoveAnimationCallback(this);
        if (HeaderPressed()) UpdateColours();
        return false;
    }
    if (event->GetType() != CGUIEvent::kKeyPressed) return false;
    const int32_t keyClass = event->GetSecond();
    switch (keyClass) {
        case kEnterKey:
        case kLeftKey:
        case kRightKey:
        case kFocusKeyClass:
            return false;
        case kScrollDownKey:
            return ScrollDownKey();
        case kScrollUpKey:
            return ScrollUpKey();
        default:
            break;
    }
    // Classes the key source never sends are not taken for characters.
    if (keyClass < 0 || keyClass > kHighestKeyClass) return false;
    HandleCharacter(event, event->GetFirst());
    return false;
}

// The input line handles the event first, then typed_ follows, and the line's text is set again
// from GetInputText. The old candidate is given up at once; results arriving later restore it
// through UpdateHeader.
void CNavComplexList::HandleCharacter(CGUIEvent* event, int32_t character) {
    CNavSearchInputField* input = GetInputLine();
    input->DoUserEvent(event);
    SetHeaderButtonVisible(false);
    if (companion_) companion_->SetGrayedOut(true);
    ShowInputCursor(true);
    if (character == CGUIInputField::kBackspace) {
        // Tested before the character is removed: a length of 1 means this backspace empties the
        // input, so the old results go.
        if (typed_.size() <= 1) {
            RemoveAllEntries();
            if (GetID() == kListWithAlternativeConfirm) UngrayAlternativeConfirm();
        }
        // Moves back only if nothing was typed before this backspace. Deleting the last typed
        // character therefore stays in this control, and a second backspace leaves it. Input steps
        // up to 1 do not move back.
        if (typed_.empty() && InputTextEmpty() && inputStep_ > 1) {
            // The object before this control in the dialog, not the header inside it.
            static_cast<void>(CGUIObject::FocusPreviousBefore(nullptr, false));
        }
        if (!typed_.empty()) typed_.pop_back();
    } else {
        typed_.push_back(static_cast<char16_t>(character));
    }
    typedLength_ = static_cast<int32_t>(typed_.size());
    input = GetInputLine();
    input->SetText(GetInputText());
    // Without this, Commit would still post the selection for the previous candidate.
    header_->SetValue(0);
    if (inputLine_ == 0) {
        Line(1)->SetText(CGUIString(""));
        if (CNavSearchInputField* line2 = Line(2)) line2->SetText(CGUIString(""));
        if (typedLength_ < minInputLength_) {
            const CGUIString marked = PartText(Line(0)->GetHighlightText());
            SetInputLine(1);
            Line(1)->SetText(marked);
            ShowPrompt();
        }
    }
    if (listOpen_ && typedLength_ < minInputLength_) CloseList(true);
    // Passes the current gray state back in, so only the caption and the disabled state are
    // refreshed.
    if (listButton_) UpdateListButton(listButton_->IsGrayedOut());
    if (searchCommand_ == nullptr) return;
    // Empty text is searched only if the minimum length is 0 or empty searches are allowed.
    // Otherwise the running search is stopped and the command merely takes over the new text.
    if (!typed_.empty() || minInputLength_ == 0 || emptySearch_) {
        RunSearch(true);
        SetListButtonGrayed(!typed_.empty());
    } else {
        RunSearch(false);
        SetListButtonGrayed(false);
    }
}

// Brings the header in line with the list's position: it takes over the candidate, posts its id,
// adjusts the scroll buttons, asks for further results near the end and runs or stops the ticker.
// It must follow each change of the first visible index.
void CNavComplexList::UpdateHeader() {
    if (header_ == nullptr || list_ == nullptr) return;
    const int32_t count = list_->GetNumberOfEntries();
    int32_t first = list_->GetFirstVisibleIndex();
    const int32_t scaledGap = FixMul(kComplexIconGap, GetScaleFactorX());
    // Index 0 leaves no entry above the visible ones, hence no candidate, and the header is reset
    // in the other branch.
    if (count > 0 && first > 0) {
        CNavExtended3LineTextField* candidate = EntryAt(*list_, first - 1);
        // The more-entry cannot be a candidate, so the list steps back. With first at 5 and the
        // more-entry at 4, first becomes 4 and entry 3 is taken. With the more-entry at 0, first
        // drops to 0 and the error is thrown.
        if (candidate && candidate->GetValue() == kMoreEntryId) {
            list_->ScrollUp(1);
            first = list_->GetFirstVisibleIndex();
            if (first < 1) {
                throw CGUITrace::GetInstance().LogError(
                    "ERROR: ", "CNavComplexList::UpdateHeader: Assertion violated, first visible index out of range.\n");
            }
            candidate = EntryAt(*list_, first - 1);
        }
        if (inputLine_ == 1 && lineCount_ == 3) SetInputLine(0);
        if (inputLine_ == 1) {
            Line(1)->SetText(FieldText(candidate->GetTextLine(0)));
            ShowPrompt();
        } else {
            const int32_t icon = candidate->GetIcon() ? candidate->GetIcon()->GetImage() : 0;
            CGUIImage* headerIcon = header_->GetIcon();
            // Read before the new image is set, because the lines are moved only when an icon
            // appears or disappears.
            const bool hadIcon = headerIcon && headerIcon->GetImage() != 0;
            if (headerIcon) headerIcon->SetImage(icon, false);
            for (int32_t i = 0; i < CNavExtended3LineTextField::kMaxLines; ++i) {
                CNavSearchInputField* line = Line(i);
                if (line == nullptr) continue;
                // The width shrinks by what the position gains, so the right edge stays put. With
                // x 10, width 200, icon 20 and gap 1, the line moves to 31 and becomes 179 wide,
                // still ending at 210.
                if (icon != 0 && !hadIcon) {
                    line->SetRelativeX(FixAdd(FixAdd(headerLineX_, iconWidth_), scaledGap));
                    line->SetWidth(FixSub(FixSub(lineWidthWithButton_, iconWidth_), scaledGap));
                } else if (icon == 0 && hadIcon) {
                    line->SetRelativeX(headerLineX_);
                    line->SetWidth(lineWidthWithButton_);
                }
                line->SetText(FieldText(candidate->GetTextLine(i)));
            }
        }
        header_->SetValue(candidate->GetValue());
        if (CNavSearchInputField* source = candidate->GetTextLine(0)) {
            GetInputLine()->SetCursorPosition(source->GetCursorPosition());
            GetInputLine()->SetHighlightEnd(source->GetHighlightEnd());
        }
        if (HeaderFocused() && count > 0) SetHeaderButtonVisible(true);
        if (candidate->GetValue() != 0) Post(new CSetSelectedResultIdCmd(candidate->GetValue()));
    } else {
        if (header_->GetIcon()) header_->GetIcon()->SetImage(0, false);
        const bool buttonShown = header_->GetButton() && !header_->GetButton()->IsInvisible();
        for (int32_t i = 0; i < CNavExtended3LineTextField::kMaxLines; ++i) {
            CNavSearchInputField* line = Line(i);
            if (line == nullptr) continue;
            line->SetRelativeX(headerLineX_);
            line->SetWidth(i < 2 && buttonShown ? lineWidthWithButton_ : lineWidthWithoutButton_);
        }
        header_->SetValue(0);
    }
    CNavScrollBar& bar = *list_->GetScrollBar();
    if (first < 2 && bar.GetUpButton()) bar.GetUpButton()->SetGrayedOut(true);
    // Entries remain below the candidate here. This comes before the more-entry check, which may
    // gray the button again.
    if (first < count && bar.GetDownButton()) bar.GetDownButton()->SetGrayedOut(false);
    if (count > 2 && first < count && bar.GetDownButton()) {
        // The list never scrolls onto the more-entry.
        if (CNavExtended3LineTextField* top = EntryAt(*list_, first); top && top->GetValue() == kMoreEntryId) {
            bar.GetDownButton()->SetGrayedOut(true);
        }
    }
    if (!moreEntry_ && count > 1) {
        CGUIObject* last = list_->GetEntry(count - 1);
        // Asks for more once the last entry comes within the open height: with a list position of
        // 50 and a height of 200, an entry at 250 triggers it and one at 251 does not. The sum is
        // widened so that it cannot overflow. While a more-entry is present, the user's click on
        // it posts the resume instead.
        if (static_cast<int64_t>(list_->GetRelativeY()) + openHeight_ >= last->GetRelativeY()) PostResume();
    }
    if (CNavSearchInputField* input = GetInputLine()) {
        if (listOpen_) {
            input->StartScrolling(static_cast<uint32_t>(tickerTime_));
        } else {
            input->StopScrolling();
        }
    }
    InvalidateArea();
}

// A press on the header commits the candidate, a press on an entry makes it the candidate and
// commits it, and a press on a scroll button only updates the header. An x of -1 stands for a
// click made by code and counts as a header press.
bool CNavComplexList::DoClick(const int32_t& x, const int32_t& y) {
    static_cast<void>(y);
    if (header_ == nullptr || list_ == nullptr) return false;
    SetListButtonGrayed(true);
    SetConfirmButtonGrayed(true);
    bool refused = false;
    CGUIObject* pressed = PressedObject();
    if (x == -1 || Inside(pressed, header_)) {
        if (header_->GetButton() == nullptr || header_->GetButton()->IsInvisible()) {
            refused = true;
        } else if (confirmButton_) {
            // The edit is released before the dialog's confirm button acts; that button then takes
            // the place of Commit.
            static_cast<void>(ReleaseFocus());
            static_cast<void>(confirmButton_->DoClick(-1, -1));
        } else {
            Commit();
        }
    } else if (CGUIObject* selected = list_->GetSelectedEntry(); selected && Inside(pressed, selected)) {
        const int32_t index = list_->GetSelectedIndex();
        if (static_cast<CNavExtended3LineTextField*>(selected)->GetValue() == kMoreEntryId) {
            list_->RemoveEntry(index);
            moreEntry_ = false;
            PostResume();
        } else {
            // Scrolls until the clicked entry lies just above the visible ones: with first at 2
            // and index 4, three steps give first 5 and candidate 4. Zero steps mean that it
            // already is the candidate, and the unsigned argument rules out negative ones.
            const int32_t steps = index - list_->GetFirstVisibleIndex() + 1;
            if (steps > 0) list_->ScrollDown(static_cast<uint32_t>(steps));
            UpdateHeader();
            Commit();
        }
    } else if (pressed && (pressed == list_->GetScrollBar()->GetUpButton() ||
                           pressed == list_->GetScrollBar()->GetDownButton())) {
        UpdateHeader();
    }
    // The focus is requested even for a refused click, so pressing a header without a candidate
    // can still start an edit although false is returned.
    const bool focused = RequestFocus();
    return focused && !refused;
}

// Concerns the up and down buttons of the list's scroll bar, not the dialog's list button in
// listButton_.
bool CNavComplexList::PressedIsListButton(bool up) const {
    CGUIObject* pressed = PressedObject();
    CNavScrollBar* bar = list_ ? list_->GetScrollBar() : nullptr;
    if (pressed == nullptr || bar == nullptr) return false;
    return pressed == (up ? static_cast<CGUIObject*>(bar->GetUpButton()) : bar->GetDownButton());
}

bool CNavComplexList::DoLongClick(const int32_t& x, const int32_t& y) {
    static_cast<void>(x);
    static_cast<void>(y);
    if (!PressedIsListButton(true) && !PressedIsListButton(false)) return false;
    CGUITimer* timer = CGUITimer::GetInstance();
    if (timer) {
        // The list's own repeat is replaced by this control's, because each step must also update
        // the header. Removing both first keeps two repeats from running together.
        timer->RemoveAnimationCallback(list_);
        timer->RemoveAnimationCallback(this);
    }
    // The first step is taken at once; later ones follow at the repeat interval until the pointer
    // is released or DoAnimate ends them.
    DoAnimate(1);
    if (timer) timer->AddAnimationCallback(this, static_cast<uint32_t>(repeatInterval_));
    return false;
}

bool CNavComplexList::DoDoubleClick(const int32_t& x, const int32_t& y) {
    static_cast<void>(x);
    static_cast<void>(y);
    if (header_) header_->InvalidateArea();
    return false;
}

bool CNavComplexList::DoButtonDown(const int32_t& x, const int32_t& y) {
    static_cast<void>(x);
    static_cast<void>(y);
    UpdateColours();
    return true;
}

bool CNavComplexList::DoButtonUp(const int32_t& x, const int32_t& y) {
    static_cast<void>(x);
    static_cast<void>(y);
    UpdateColours();
    return true;
}

// The step passed in is ignored and the list gets 1 each time. UpdateHeader has to follow because
// the move changes the candidate.
void CNavComplexList::DoAnimate(int32_t step) {
    static_cast<void>(step);
    if (list_ == nullptr) return;
    if (list_->GetFirstVisibleIndex() < 2) {
        if (CGUITimer* timer = CGUITimer::GetInstance()) timer->RemoveAnimationCallback(this);
        return;
    }
    list_->DoAnimate(1);
    UpdateHeader();
    if (listOpen_) {
        if (CNavSearchInputField* input = GetInputLine()) input->StartScrolling(static_cast<uint32_t>(tickerTime_));
    }
}

// Does not start the header's ticker; UpdateHeader does that once it finds listOpen_ set.
void CNavComplexList::OpenList() {
    if (list_ == nullptr) return;
    listOpen_ = true;
    if (list_->GetFirstVisibleIndex() <= 3) {
        if (CGUIImageButton* up = list_->GetScrollBar()->GetUpButton()) up->SetGrayedOut(true);
    }
    list_->Open(openingTime_);
}

void CNavComplexList::CloseList(bool stopSearch) {
    if (list_ == nullptr) return;
    if (CNavSearchInputField* input = GetInputLine()) input->StopScrolling();
    if (stopSearch) {
        PostStop();
        // The value of entry 0 identifies the search to remove, so it is read before the list
        // closes. An empty list posts just the stop.
        if (CNavExtended3LineTextField* first = EntryAt(*list_, 0)) {
            Post(new NavigationManagement::CRemoveSearchCmd(first->GetValue()));
        }
    }
    list_->Close(0, true);
    listOpen_ = false;
}

void CNavComplexList::SetMinInputLength(const int32_t& length) {
    minInputLength_ = length == -1 ? streamedMinInputLength_ : length;
    // Raising the minimum above the typed length closes an open list: with two characters typed, a
    // change from 1 to 3 does so. The search itself is left running.
    if (static_cast<int32_t>(typed_.size()) < minInputLength_ && listOpen_) CloseList(false);
}

void CNavComplexList::ShowResults() {
    if (header_ == nullptr) return;
    if (inputLine_ == 1 && !(lineCount_ == 3 && typed_.empty()) && !ComplexIdIn(GetID(), kListsKeepingLine1)) {
        SetInputLine(0);
    }
    UpdateHeader();
    if (companion_ && !ComplexIdIn(GetID(), kListsKeepingCompanion)) companion_->SetGrayedOut(false);
}

// Opens a short result list by clicking the dialog's list button, at most once per focus gain. An
// empty list also counts as short.
bool CNavComplexList::AutoOpenList() {
    if (!autoOpen_ || listButton_ == nullptr || list_ == nullptr) return false;
    if (list_->GetNumberOfEntries() >= kAutoOpenBelow || autoOpenUsed_) return false;
    // Both flags are set before the click, because the click may take the focus away and
    // ReleaseFocus must then find the opening pending.
    autoOpenPending_ = true;
    autoOpenUsed_ = true;
    static_cast<void>(listButton_->DoClick(-1, -1));
    return true;
}

void CNavComplexList::UpdateListButton(bool inactive) {
    auto* button = dynamic_cast<CGUIButton*>(listButton_);
    if (button == nullptr || list_ == nullptr) return;
    const CGUIString caption(listCaption_.c_str());
    if (inactive) {
        button->SetDisabled(true);
        button->SetLabelText(caption);
    } else {
        button->SetDisabled(false);
        const int32_t count = list_->GetNumberOfEntries();
        // With the caption "List", 7 entries give "List : 7" and 11 give "List >10 ". No entries,
        // or a single one with nothing typed, give the bare caption. If the list is invisible, the
        // label keeps its earlier text.
        if (count == 0 || (count == 1 && typed_.empty())) {
            button->SetLabelText(caption);
        } else if (!list_->IsInvisible()) {
            const std::string text =
                count > kManyEntries ? listCaption_ + " >10 " : listCaption_ + " : " + std::to_string(count);
            button->SetLabelText(CGUIString(text.c_str()));
        }
    }
    button->InvalidateArea();
}

void CNavComplexList::SetListButtonGrayed(bool gray) {
    if (listButton_ == nullptr) return;
    UpdateListButton(gray);
    // After an automatic opening the gray state is frozen until the next FocusGained; the caption
    // and the disabled state still follow the call.
    if (listButton_->IsGrayedOut() != gray && !autoOpenUsed_) listButton_->SetGrayedOut(gray);
}

void CNavComplexList::SetConfirmButtonGrayed(bool gray) {
    // Has no effect until FocusGained has looked the button up.
    if (confirmButton_) confirmButton_->SetGrayedOut(gray);
}
