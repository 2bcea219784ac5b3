// The complex list's structure: stream, entries, header layout and colours, drawing.
#include "app/controls/lists/CNavComplexList.h"

#include <algorithm>

#include "app/controls/base/ControlStream.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/fields/CNavExtended3LineTextField.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "app/controls/lists/CNavScrollBar.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CSearchInputCommand.h"
#include "app/shell/CConfigReader.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/controls/CGUICursor.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUITimer.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/FixedPoint.h"
#include "app/search/CurrentSearchCommands.h"

namespace {

constexpr char kComplexListRead[] = "CNavComplexList::ReadFromStream";
constexpr int32_t kComplexTwoPixels = 2 << 16;
constexpr int32_t kComplexOnePixel = 1 << 16;
// The list's band below the header is this many pixels taller than the open list.
constexpr int32_t kComplexBandExtra = 8;
constexpr int32_t kComplexOpaque = 255;
constexpr int32_t kComplexFewEntries = 5;  // fewer entries keep the confirm button grayed with auto-open

}  // namespace

CNavComplexList::CNavComplexList() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CNavComplexList::~CNavComplexList() {
    // A control whose read failed never showed a search: nothing to stop.
    if (list_ != nullptr) {
        // Runs while the children still exist, since the base class destroys them only after this
        // body.
        PostStop();
        if (CGUIObject* first = list_->GetEntry(0)) {
            // The command gets the id that AddEntry stored as the value of entry 0; an empty list
            // has no id to pass on, so nothing is posted. The cast is unchecked: entries must be
            // of the type AddEntry makes.
            Post(new NavigationManagement::CRemoveSearchCmd(static_cast<CNavExtended3LineTextField*>(first)->GetValue()));
        }
    }
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) {
        if (searchCommand_ != nullptr) {
            CGUICommand* command = searchCommand_;
            handler->RemoveCommand(command);
        }
        if (followUp_ != nullptr) handler->RemoveCommand(followUp_);
    }
    commitCommand_ = nullptr;
    // Without this the timer could call a control that no longer exists.
    if (CGUITimer* timer = CGUITimer::GetInstance()) timer->RemoveAnimationCallback(this);
}

// The reads follow the order of the stream, so moving, adding or dropping one shifts the meaning
// of every value after it.
void CNavComplexList::ReadAttributes() {
    ReadControlVersionBlankEnd(kComplexListRead);
    minInputLength_ = streamedMinInputLength_ = ReadControlInt();
    // Everything but 1 becomes 0, so inputLine_ is a usable line index whatever the stream holds.
    inputLine_ = ReadControlInt() == 1 ? 1 : 0;
    font0OnLine1Two_ = ReadControlInt();
    height1OnLine0Two_ = ReadControlFixedY();
    font0OnLine1Three_ = ReadControlInt();
    height12OnLine0Three_ = ReadControlFixedY();
    y2OnLine0_ = ReadControlFixedY();
    std::array<int32_t, 6> images{};
    // Reads the header's images only; the list background comes later in the stream, after the
    // entry height.
    for (size_t i = 0; i < kBackground; ++i) images[i] = ReadControlInt();
    font0OnLine0_ = ReadControlInt();
    height0OnLine0_ = ReadControlFixedY();
    align0OnLine0_ = ReadControlInt();
    height0OnLine1_ = ReadControlFixedY();
    align0OnLine1_ = ReadControlInt();
    font1OnLine1_ = ReadControlInt();
    height1OnLine1_ = ReadControlFixedY();
    align1OnLine1_ = ReadControlInt();
    y1OnLine1_ = ReadControlFixedY();
    font12OnLine0_ = ReadControlInt();
    align12OnLine0_ = ReadControlInt();
    y1OnLine0_ = ReadControlFixedY();
    for (uint32_t& colour : colours_) colour = static_cast<uint32_t>(ReadControlInt());
    openHeight_ = ReadControlFixedY();
    entryHeight_ = ReadControlFixedY();
    images[kBackground] = ReadControlInt();
    entryFont0_ = ReadControlInt();
    entryHeight0_ = ReadControlFixedY();
    entryAlign0_ = ReadControlInt();
    entryFont1_ = ReadControlInt();
    entryHeight1_ = ReadControlFixedY();
    entryAlign1_ = ReadControlInt();
    entryY1_ = ReadControlFixedY();
    entryColour_ = static_cast<uint32_t>(ReadControlInt());
    secondEntryColour_ = static_cast<uint32_t>(ReadControlInt());
    repeatInterval_ = ReadControlInt();
    lineCount_ = ReadControlInt() == 3 ? 3 : 2;
    listOpen_ = ReadControlBool();
    openingTime_ = ReadControlInt();
    tickerTime_ = ReadControlInt();
    promptTextId_ = ReadControlInt();
    lineWidthWithButton_ = ReadControlFixedX();
    lineWidthWithoutButton_ = ReadControlFixedX();
    iconWidth_ = ReadControlFixedX();
    entryLineWidth_ = ReadControlFixedX();
    headerLineX_ = ReadControlFixedX();
    entryLineX_ = ReadControlFixedX();
    entryX_ = ReadControlFixedX();
    listButtonId_ = ReadControlInt();
    emptySearch_ = ReadControlBool();
    confirmButtonId_ = ReadControlInt();
    autoOpen_ = ReadControlBool();
    // Handed over in one go after the last read, so a read that throws leaves the former images in
    // place.
    images_.Replace(images);
}

void CNavComplexList::ReadFromStream() {
    ReadAttributes();
    followUp_ = CGUIFactory::LoadCommandFromStream();
    CGUICompositeObject::ReadFromStream();
    // The children exist only after the composite's read, and ShowPrompt needs the header that
    // this call sets.
    CheckChildren();
    if (inputLine_ == 1) ShowPrompt();
}

void CNavComplexList::CheckChildren() {
    // The dialog file decides what the children are: check before using them as header and list.
    auto* header = dynamic_cast<CNavExtended3LineTextField*>(GetChild(0));
    if (header == nullptr) {
        throw CGUITrace::GetInstance().LogError(
            "ERROR: ", "CNavComplexList::ReadFromStream: Child 0 is not a CNavExtended3LineTextField.\n");
    }
    auto* list = dynamic_cast<CNavScrollableList*>(GetChild(1));
    if (list == nullptr || list->GetScrollBar() == nullptr) {
        throw CGUITrace::GetInstance().LogError("ERROR: ",
                                                "CNavComplexList::ReadFromStream: Child 1 is not a CNavScrollableList.\n");
    }
    if (header->GetTextLine(0) == nullptr || header->GetTextLine(1) == nullptr) {
        throw CGUITrace::GetInstance().LogError("ERROR: ",
                                                "CNavComplexList::ReadFromStream: The header has no input lines.\n");
    }
    // Both pointers are set only after every check has passed. After a throw they are still null,
    // which is how the destructor recognises a control that was never completed.
    header_ = header;
    list_ = list;
}

CNavSearchInputField* CNavComplexList::Line(int32_t index) const {
    return header_ ? header_->GetTextLine(index) : nullptr;
}

CNavSearchInputField* CNavComplexList::GetInputLine() const { return Line(inputLine_); }

CGUIString CNavComplexList::GetInputText() const { return CGUIString(typed_.c_str()); }

bool CNavComplexList::InputTextEmpty() const {
    CNavSearchInputField* line = GetInputLine();
    // A missing line or text object counts as empty, so callers need no test of their own.
    return line == nullptr || line->GetText() == nullptr || line->GetText()->GetTextString().IsEmpty();
}

bool CNavComplexList::HeaderPressed() const {
    const CGUIEventHandler* events = CGUIEventHandler::GetInstance();
    CGUIObject* pressed = events ? events->GetPressedObject() : nullptr;
    return header_ && pressed && (pressed == header_ || header_->ContainsObject(pressed));
}

bool CNavComplexList::HeaderFocused() const {
    const CGUIEventHandler* events = CGUIEventHandler::GetInstance();
    CGUIObject* focused = events ? events->GetFocussedObject() : nullptr;
    // The header's lines take no focus of their own: while the control holds it, its typing
    // goes to the header's input line.
    if (header_ && focused == this) return true;
    return header_ && focused && (focused == header_ || header_->ContainsObject(focused));
}

// Takes over the command: it goes to the handler, or is deleted when there is none. The caller
// must not use it afterwards.
void CNavComplexList::Post(CGUICommand* command) const {
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) {
        static_cast<void>(handler->AddCommand(command));
    } else {
        delete command;
    }
}

// The quiet list runs its search without pausing the others: it posts neither command.
void CNavComplexList::PostStop() const {
    if (GetID() != kQuietList) Post(new NavigationManagement::CStopCurSearchCmd());
}
void CNavComplexList::PostResume() const {
    if (GetID() != kQuietList) Post(new NavigationManagement::CResumeCurSearchCmd());
}

void CNavComplexList::ShowPrompt() {
    if (CNavSearchInputField* line0 = Line(0)) {
        line0->SetText(CGUILocalisationHandler::GetInstance()->GetText(promptTextId_));
    }
}

void CNavComplexList::ShowInputCursor(bool show) {
    CNavSearchInputField* line = GetInputLine();
    if (line && line->GetCursor()) line->GetCursor()->SetInvisible(!show);
}

void CNavComplexList::SetOpenHeight(const int32_t& height) {
    openHeight_ = height;
    if (list_) list_->SetVisibleHeight(height);
}

void CNavComplexList::SetCommitCommand(CGUICommand* command) {
    // Setting the same command again must not remove it, as it stays in use. Setting null hands
    // the old one back and leaves none. SetSearchCommand follows the same rule.
    if (commitCommand_ && commitCommand_ != command) {
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->RemoveCommand(commitCommand_);
    }
    commitCommand_ = command;
}

void CNavComplexList::SetSearchCommand(CSearchInputCommand* command) {
    if (searchCommand_ && searchCommand_ != command) {
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) {
            CGUICommand* old = searchCommand_;
            handler->RemoveCommand(old);
        }
    }
    searchCommand_ = command;
}

void CNavComplexList::SetKeyboard(CGUIObject* keyboard, const int32_t& layout) {
    keyboard_ = keyboard;
    keyboardLayout_ = layout;
}

void CNavComplexList::SetPromptTextID(const int32_t& textId) {
    promptTextId_ = textId;
    if (inputLine_ == 1) ShowPrompt();
}

void CNavComplexList::LineColours(int32_t index, uint32_t first, uint32_t second) {
    if (CNavSearchInputField* line = Line(index)) {
        // The first colour fills the first four of the eight colour values, the second the last
        // four.
        line->SetTextColors(first, first, first, first, second, second, second, second);
    }
}

void CNavComplexList::ApplyLineWidths(int32_t width) {
    for (int32_t i = 0; i < CNavExtended3LineTextField::kMaxLines; ++i) {
        if (CNavSearchInputField* line = Line(i)) line->SetWidth(width);
    }
}

void CNavComplexList::AddEntry(const CGUIString& text1, const CGUIString& text2, const CGUIString& text3,
                               const int32_t& icon, const int32_t& id) {
    if (list_ == nullptr) return;
    if (id == kMoreEntryId) {
        // A more-entry alone would stand for nothing: ask the search for more at once, in
        // the quiet list too (it would show nothing otherwise).
        if (list_->GetNumberOfEntries() == 0) {
            Post(new NavigationManagement::CResumeCurSearchCmd());
            return;
        }
        // From here on the more-entry is built and added like any other entry; only this flag and
        // its id tell it apart.
        moreEntry_ = true;
    }
    // The entry ends where the scroll bar begins: with the bar at 300 and entryX_ 10 it is 290
    // wide.
    const int32_t width = FixSub(list_->GetScrollBar()->GetRelativeX(), entryX_);
    // Made without a parent: the list adopts it.
    auto* entry = new CNavExtended3LineTextField(entryX_, 0, width, entryHeight_, entryLineX_, entryLineWidth_,
                                                 iconWidth_, nullptr, 0, lineCount_, icon);
    const CGUIString* texts[] = {&text1, &text2, &text3};
    for (int32_t i = 0; i < lineCount_; ++i) {
        if (CNavSearchInputField* line = entry->GetTextLine(i)) line->SetText(*texts[i]);
    }
    entry->SetValue(id);
    // The qualified calls run CGUIObject's own versions and pass by any override in the entry's
    // class.
    entry->CGUIObject::SetDisabled(false);
    entry->CGUIObject::SetFocussable(false);
    const struct {
        int32_t font, height, align;
    } lines[] = {{entryFont0_, entryHeight0_, entryAlign0_}, {entryFont1_, entryHeight1_, entryAlign1_}};
    for (int32_t i = 0; i < 2; ++i) {
        CNavSearchInputField* line = entry->GetTextLine(i);
        line->SetFont(lines[i].font);
        line->SetHeight(lines[i].height);
        line->Layout(lines[i].align, 0);
        line->SetTextColors(entryColour_, entryColour_, entryColour_, entryColour_, entryColour_, entryColour_,
                            entryColour_, entryColour_);
    }
    entry->GetTextLine(1)->SetRelativeY(entryY1_);
    // Entries show two lines; the third text only shows in the header.
    if (CNavSearchInputField* line2 = entry->GetTextLine(2)) line2->SetInvisible(true, true);
    list_->AddEntry(entry, -1, entryX_);

    // Counted after the list has taken the entry, so 1 means that this is the first one.
    const int32_t count = list_->GetNumberOfEntries();
    if (count == 1) {
        // With three lines and nothing typed, the first entry arrives without this scroll step.
        if (lineCount_ == 2 || !typed_.empty()) list_->ScrollDown(1);
        UpdateHeader();
        UpdateColours();
    }
    // With auto-open four entries leave the button grayed and the fifth frees it. Without
    // auto-open it is freed from the first entry on.
    SetConfirmButtonGrayed(autoOpen_ && count < kComplexFewEntries);
    // An entry that starts at or below the open height is out of view: with an open height of 120,
    // one at 119 still shows its top, one at 120 does not. The list must have placed the entry
    // before this test, as it is made at position 0.
    if (entry->GetRelativeY() >= openHeight_) {
        if (CGUIImageButton* down = list_->GetScrollBar()->GetDownButton()) down->SetGrayedOut(false);
    }
    UpdateListButton(false);
    list_->InvalidateArea();
}

void CNavComplexList::RemoveAllEntries() {
    if (list_ == nullptr) return;
    // The id is read from entry 0, so this has to happen before the entries are removed.
    if (CGUIObject* first = list_->GetEntry(0)) {
        Post(new NavigationManagement::CRemoveSearchCmd(static_cast<CNavExtended3LineTextField*>(first)->GetValue()));
    }
    list_->RemoveAllEntries();
    moreEntry_ = false;
    // Comes last so that the header is updated from the emptied list.
    UpdateHeader();
}

void CNavComplexList::SetInputLine(const int32_t& index) {
    if (!editing_ || header_ == nullptr) return;
    // The old line loses its cursor before inputLine_ changes, because GetInputLine and
    // ShowInputCursor both go by that index.
    if (CNavSearchInputField* old = GetInputLine()) {
        old->SetCursorActive(false);
        ShowInputCursor(false);
    }
    inputLine_ = index == 1 ? 1 : 0;
    // The new line gets a cursor only while the header has the focus; without it, just the layout
    // changes.
    if (HeaderFocused()) {
        GetInputLine()->SetCursorActive(true);
        ShowInputCursor(true);
    }
    SetHeaderLayout();
}

void CNavComplexList::SetHeaderLayout() {
    if (header_ == nullptr) return;
    CNavSearchInputField* line0 = Line(0);
    CNavSearchInputField* line1 = Line(1);
    CNavSearchInputField* line2 = Line(2);
    const bool three = lineCount_ == 3 && line2 != nullptr;
    if (inputLine_ == 1) {
        line0->SetFont(three ? font0OnLine1Three_ : font0OnLine1Two_);
        line0->SetHeight(height0OnLine1_);
        line0->Layout(align0OnLine1_, 0);
        line1->SetFont(font1OnLine1_);
        // Two pixels are added to the streamed height, so 20 becomes 22.
        line1->SetHeight(FixAdd(height1OnLine1_, kComplexTwoPixels));
        line1->SetRelativeY(y1OnLine1_);
        line1->Layout(align1OnLine1_, 0);
        if (three) line2->SetInvisible(true, true);
    } else {
        line0->SetFont(font0OnLine0_);
        line0->SetHeight(height0OnLine0_);
        line0->Layout(align0OnLine0_, 0);
        line1->SetFont(font12OnLine0_);
        line1->SetHeight(three ? height12OnLine0Three_ : height1OnLine0Two_);
        line1->SetRelativeY(y1OnLine0_);
        line1->Layout(align12OnLine0_, 0);
        if (three) {
            line2->SetInvisible(false, true);
            line2->SetFont(font12OnLine0_);
            line2->SetHeight(height12OnLine0Three_);
            line2->SetRelativeY(y2OnLine0_);
            line2->Layout(align12OnLine0_, 0);
            LineColours(2, colours_[0], colours_[0]);
        }
    }
    // The colours depend on which line takes the input, so they are set again after each layout.
    UpdateColours();
    header_->InvalidateArea();
}

void CNavComplexList::UpdateColours() {
    if (header_ == nullptr) return;
    const uint32_t a = colours_[0], b = colours_[1], c = colours_[2], d = colours_[3], e = colours_[4];
    const bool grayed = IsGrayedOut();
    if (inputLine_ == 1) {
        // The prompt takes colour 2 when grayed, colour 3 when unfocused with nothing typed, and
        // colour 4 when focused or when there is input.
        uint32_t prompt = e;
        if (grayed) {
            prompt = c;
        } else if (!HeaderFocused()) {
            prompt = InputTextEmpty() ? d : e;
        }
        LineColours(0, prompt, prompt);
        // When grayed, both halves of the line's colours are the same, so the second colour
        // disappears.
        LineColours(1, a, grayed ? a : b);
    } else {
        LineColours(0, a, grayed ? a : b);
        LineColours(1, a, a);
    }
    // A header without a third line is no problem here, as LineColours skips missing lines.
    LineColours(2, a, a);
    header_->InvalidateArea();
}

void CNavComplexList::SetHeaderButtonVisible(bool show) {
    if (header_ == nullptr) return;
    CNavGenericButton* button = header_->GetButton();
    // Equal values mean that a change is due: an invisible button (true) that is to be shown
    // (true). Otherwise the widths and the confirm button stay as they are.
    if (button && button->IsInvisible() == show) {
        button->SetInvisible(!show);
        SetConfirmButtonGrayed(!show);
        int32_t width = lineWidthWithoutButton_;
        if (show) {
            width = lineWidthWithButton_;
            if (header_->GetIcon() && header_->GetIcon()->GetImage() != 0) {
                // Room for the icon and one scaled pixel comes off the line: width 200, icon 30
                // and scale 1.5 leave 168.5.
                width = FixSub(FixSub(width, iconWidth_), FixMul(kComplexOnePixel, GetScaleFactorX()));
            }
        }
        ApplyLineWidths(width);
    }
    // Follows the request even if the button was already in that state or does not exist.
    ShowInputCursor(show);
}

// Fits the control's height to header and list before each draw, so a list that changes its height
// carries the control along. At scale 1 a header of 60 and a list of 120 give 60 + 120 + 8 = 188.
bool CNavComplexList::HandleDraw(const CGUIRect& area) {
    if (header_ && list_) {
        int32_t height = FixAdd(header_->GetHeight(), list_->GetHeight());
        // The extra band also counts while a list no longer marked open still has some height.
        if (listOpen_ || list_->GetHeight() > 0) height = FixAdd(height, ScaledPixelsY(kComplexBandExtra));
        if (height != GetHeight()) {
            // Invalidated before and after the change, so that both the old and the new area are
            // redrawn when the control shrinks or grows.
            InvalidateArea();
            CGUIObject::SetHeight(height);
            InvalidateArea();
        }
    }
    return CGUICompositeObject::HandleDraw(area);
}

void CNavComplexList::DrawListBackground() {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    const int32_t image = images_[kBackground];
    const int32_t imageHeight = gfx.GetImgHeight(image);
    const int32_t band = (openHeight_ >> 16) + kComplexBandExtra;
    const int32_t targetHeight = FixAdd(openHeight_, ScaledPixelsY(kComplexBandExtra));
    // Also keeps the division by band below from dividing by zero.
    if (imageHeight <= 0 || band <= 0) return;
    // A band taller than the image would read rows above it: draw only the rows it holds,
    // at the scale the full band would have had.
    const int32_t rows = std::min(band, imageHeight);
    // At scale 1, an open height of 400 gives a band of 408; an image of 300 rows is then drawn
    // 408 * 300 / 408 = 300 pixels high. The product is formed in 64 bits because a 16.16 height
    // times the rows exceeds 32 bits at such sizes.
    const int32_t height = static_cast<int32_t>(static_cast<int64_t>(targetHeight) * rows / band);
    // The rows are taken from the bottom of the image: with 500 rows and a band of 408, the source
    // starts at row 92.
    gfx.BlitImgExt(image, 0, imageHeight - rows, gfx.GetImgWidth(image), rows, list_->GetAbsXPos(),
                   list_->GetAbsoluteY(), GetWidth(), height, kComplexOpaque);
}

bool CNavComplexList::DoDraw() {
    if (header_ == nullptr || list_ == nullptr) return true;
    if (list_->GetHeight() > 0) DrawListBackground();
    size_t image = kInactiveEmpty;
    // The order sets the priority: grayed wins over pressed, and pressed over focused.
    if (IsGrayedOut()) {
        image = kInactiveEmpty;
    } else if (HeaderPressed()) {
        image = kPressed;
        for (int32_t i = 0; i < CNavExtended3LineTextField::kMaxLines; ++i) {
            // Changes the lines themselves, not just this drawing; they keep the pressed colour
            // until UpdateColours sets them again.
            LineColours(i, colours_[3], colours_[3]);
        }
    } else if (HeaderFocused()) {
        image = inputLine_ == 1 ? kFocusedLine1 : kFocusedLine0;
    } else {
        image = InputTextEmpty() ? kInactiveEmpty : kInactiveTyped;
    }
    // An image ID of 0 means that this state has no picture, and the header is left without one.
    if (images_[image] != 0) {
        CGfxWrap::GetInstance()->BlitImg(images_[image], header_->GetAbsXPos(), header_->GetAbsoluteY());
    }
    return true;
}

void CNavComplexList::SetGrayedOut(bool value) {
    if (value == IsGrayedOut()) return;
    CGUICompositeObject::SetGrayedOut(value, value);
    // Must follow the base call, because UpdateColours asks IsGrayedOut for the new state.
    UpdateColours();
}
