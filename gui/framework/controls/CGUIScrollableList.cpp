#include "gui/framework/controls/CGUIScrollableList.h"

#include <algorithm>

#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUITimer.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/controls/CGUIScrollBar.h"
#include "gui/framework/controls/ChildRole.h"

namespace {

constexpr int32_t kListOne = 1 << 16;
constexpr int32_t kFirstEntryChild = 2;

// The integer part of a / b for 16.16 values (or any two of one scale). The divisors come
// from dialog files: a zero one gives 0, which means no scrolling.
int64_t WholeQuotient(int64_t a, int64_t b) { return b == 0 ? 0 : a / b; }

// rows x pitch, wrapping to 32 bits like every other coordinate sum.
int32_t RowsTimes(int64_t rows, int32_t pitch) { return static_cast<int32_t>(rows * pitch); }

int32_t ClampToInt32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

CGUIScrollableList::CGUIScrollableList() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CGUIScrollableList::~CGUIScrollableList() { LeaveTimer(); }

void CGUIScrollableList::LeaveTimer() {
    CGUITimer* timer = CGUITimer::GetInstance();
    if (!timer) return;
    // The timer removes one registration per call; the list may hold one per interval.
    for (int32_t before = timer->GetCallbackCount(); before > 0; before = timer->GetCallbackCount()) {
        timer->RemoveAnimationCallback(this);
        if (timer->GetCallbackCount() == before) break;
    }
}

int32_t CGUIScrollableList::GetItemCount() { return std::max(0, GetNumberOfChildren() - kFirstEntryChild); }

CGUIObject* CGUIScrollableList::GetSelectedItem() { return selectedRow_ > 0 ? Entry(selectedRow_) : nullptr; }

CGUIObject* CGUIScrollableList::LastEntry() {
    const int32_t count = GetItemCount();
    return count > 0 ? Entry(count) : nullptr;
}

int32_t CGUIScrollableList::FirstEntryY() {
    CGUIObject* first = Entry(1);
    return first && GetItemCount() > 0 ? first->GetRelativeY() : 0;
}

int32_t CGUIScrollableList::ComputeFullHeight() {
    const int32_t pitch = Pitch();
    int64_t rows = 0;
    if (wholeRows_) {
        rows = WholeQuotient(visibleHeight_, pitch);
    } else {
        rows = std::min<int64_t>(WholeQuotient(int64_t{visibleHeight_} + gap_, pitch), GetItemCount());
    }
    return FixAdd(RowsTimes(rows, pitch), -gap_);
}

void CGUIScrollableList::ApplyHeight(int32_t height) {
    SetHeight(height);
    if (scrollBar_) scrollBar_->SetHeight(height);
}

void CGUIScrollableList::SetVisibleHeight(const int32_t& height) {
    visibleHeight_ = height;
    fullHeight_ = ComputeFullHeight();
    ApplyHeight(fullHeight_);
}

void CGUIScrollableList::SetGap(const int32_t& gap) {
    gap_ = gap;
    fullHeight_ = ComputeFullHeight();
    ApplyHeight(fullHeight_);
}

void CGUIScrollableList::SetGrayed(CGUIObject* button, bool grayed) {
    if (button) button->SetGrayedOut(grayed);
}

void CGUIScrollableList::FocusBarImage() {
    if (barImage_) barImage_->RequestFocus();
}

void CGUIScrollableList::ShiftEntries(int32_t fromRow, int32_t distance) {
    for (int32_t row = fromRow; CGUIObject* entry = Entry(row); ++row) {
        entry->SetRelativeY(FixAdd(entry->GetRelativeY(), distance));
    }
}

void CGUIScrollableList::RefreshOpenState() {
    fullHeight_ = ComputeFullHeight();
    ApplyHeight(fullHeight_);
    if (GetItemCount() > 1 && FirstEntryY() < 0) SetGrayed(upButton_, false);
    CGUIObject* last = LastEntry();
    if (last && last->GetRelativeY() >= fullHeight_) SetGrayed(downButton_, false);
}

void CGUIScrollableList::ScrollDown(int32_t rows, bool scrollToLast) {
    CGUIObject* last = LastEntry();
    if (!last) return;
    const int32_t pitch = Pitch();
    int64_t available = 0;
    if (scrollToLast) {
        available = pitch == 0 ? 0 : WholeQuotient(last->GetRelativeY(), pitch) + 1;
    } else {
        const int64_t overflow = std::max<int64_t>(0, int64_t{last->GetRelativeY()} + itemHeight_ - fullHeight_);
        // The step here is the entry height less the gap, not the pitch.
        available = WholeQuotient(overflow, int64_t{itemHeight_} - gap_);
    }
    const int64_t step = std::min<int64_t>(rows, available);
    // A last entry above the window leaves nothing to scroll, not a negative count.
    if (step <= 0) return;
    ShiftEntries(1, -RowsTimes(step, pitch));
    firstVisibleRow_ = static_cast<int32_t>(firstVisibleRow_ + step);
    SetGrayed(upButton_, false);
    if (last->GetRelativeY() < fullHeight_) {
        LeaveTimer();
        mode_ = kIdle;
        SetGrayed(downButton_, true);
        if (scrollToLast && !wholeRows_) ApplyHeight(FixAdd(last->GetRelativeY(), itemHeight_));
    }
    InvalidateArea();
}

void CGUIScrollableList::ScrollUp(int32_t rows) {
    if (GetItemCount() == 0) return;
    const int32_t pitch = Pitch();
    const int64_t above = FirstEntryY();
    const int64_t step = std::min<int64_t>(rows, WholeQuotient(above < 0 ? -above : above, pitch));
    if (step <= 0) return;
    const int32_t distance = RowsTimes(step, pitch);
    ShiftEntries(1, distance);
    firstVisibleRow_ = static_cast<int32_t>(firstVisibleRow_ - step);
    if (!wholeRows_ && GetHeight() < fullHeight_) ApplyHeight(FixAdd(GetHeight(), distance));
    if (FirstEntryY() >= 0) {
        SetGrayed(upButton_, true);
        LeaveTimer();
        mode_ = kIdle;
    }
    if (LastEntry()->GetRelativeY() >= fullHeight_) SetGrayed(downButton_, false);
    InvalidateArea();
}

void CGUIScrollableList::Open(int32_t duration) {
    LeaveTimer();
    open_ = true;
    fullHeight_ = ComputeFullHeight();
    if (fullHeight_ <= 0) return;
    mode_ = kOpening;
    if (scrollBar_) scrollBar_->SetHeight(fullHeight_);
    if (CGUITimer* timer = CGUITimer::GetInstance()) {
        timer->AddAnimationCallback(this, static_cast<uint32_t>(duration / std::max(1, fullHeight_ >> 16)));
    }
}

void CGUIScrollableList::Close(int32_t duration) {
    SetDisabled(true, true);
    SetGrayed(downButton_, true);
    SetGrayed(upButton_, true);
    if (GetHeight() > 0) {
        mode_ = kClosing;
        if (CGUITimer* timer = CGUITimer::GetInstance()) {
            timer->AddAnimationCallback(this, static_cast<uint32_t>(duration / std::max(1, GetHeight() >> 16)));
        }
    }
    open_ = false;
}

void CGUIScrollableList::AddItem(CGUIObject* entry, int32_t row) {
    CGUICompositeObject::AddObject(entry);
    if (!scrollBar_) return;
    const int32_t count = GetItemCount();
    if (row <= 0 || row > count) row = count;
    if (firstVisibleRow_ == 0) firstVisibleRow_ = 1;
    // Entries from the row on (the new one, still last, among them) make room first.
    if (row < count) ShiftEntries(row, Pitch());
    entry->SetRelativeX(background_->GetRelativeX());
    entry->SetRelativeY(RowsTimes(int64_t{row} - firstVisibleRow_, Pitch()));
    entry->SetHeight(itemHeight_);
    if (row < count) MoveChild(entry, row + 1);
    if (open_) RefreshOpenState();
}

void CGUIScrollableList::RemoveItem(int32_t row) {
    const int32_t count = GetItemCount();
    if (row < 1 || row > count) return;
    delete Entry(row);
    ShiftEntries(row, -Pitch());
    const int32_t left = count - 1;
    if (row > left && row == selectedRow_) selectedRow_ = 0;
    CGUIObject* last = LastEntry();
    if (!wholeRows_ && last && FixAdd(last->GetRelativeY(), itemHeight_) < fullHeight_) {
        ScrollUp(1);
        fullHeight_ = FixAdd(fullHeight_, -Pitch());
        if (scrollBar_) scrollBar_->SetHeight(fullHeight_);
    }
    if (left == 0) {
        firstVisibleRow_ = 0;
    } else if (FirstEntryY() >= 0) {
        SetGrayed(upButton_, true);
    }
    if (!last || last->GetRelativeY() < fullHeight_) SetGrayed(downButton_, true);
}

void CGUIScrollableList::RemoveItem(CGUIObject* entry) {
    const int32_t index = GetChildIndex(entry);
    if (index >= kFirstEntryChild) RemoveItem(index - 1);
}

bool CGUIScrollableList::SwapItems(int32_t rowA, int32_t rowB) {
    const int32_t count = GetItemCount();
    if (rowA < 1 || rowB < 1 || rowA > count || rowB > count) return false;
    const int32_t low = std::min(rowA, rowB);
    const int32_t high = std::max(rowA, rowB);
    CGUIObject* upper = Entry(low);
    CGUIObject* lower = Entry(high);
    const int32_t upperY = upper->GetRelativeY();
    upper->SetRelativeY(lower->GetRelativeY());
    lower->SetRelativeY(upperY);
    MoveChild(lower, low + 1);
    MoveChild(upper, high + 1);
    InvalidateArea();
    return true;
}

void CGUIScrollableList::SetBackgroundImage(const int32_t& imageId) {
    backgroundImageId_ = imageId;
    if (!background_) return;
    background_->SetImage(imageId, false);
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    background_->SetWidth(gfx.GetImgWidth(imageId) << 16);
    background_->SetHeight(gfx.GetImgHeight(imageId) << 16);
}

void CGUIScrollableList::SetScrollBarImage(const int32_t& imageId) {
    if (!scrollBar_) return;
    scrollBar_->SetBackgroundImage(imageId);
    if (barSide_ == 1) {
        scrollBar_->SetRelativeX(FixAdd(GetWidth(), -scrollBar_->GetWidth()));
    } else {
        for (int32_t row = 1; CGUIObject* entry = Entry(row); ++row) entry->SetRelativeX(scrollBar_->GetWidth());
    }
    InvalidateArea();
}

// The bar's buttons take four images; the standard one serves as the focused one.
void CGUIScrollableList::SetScrollUpButtonImages(const int32_t& a, const int32_t& b, const int32_t& c, const int32_t& d,
                                                 const int32_t&) {
    if (scrollBar_) scrollBar_->SetUpButtonImages(a, b, c, d);
}

void CGUIScrollableList::SetScrollDownButtonImages(const int32_t& a, const int32_t& b, const int32_t& c,
                                                   const int32_t& d, const int32_t&) {
    if (scrollBar_) scrollBar_->SetDownButtonImages(a, b, c, d);
}

void CGUIScrollableList::DoAnimate(int32_t step) {
    switch (mode_) {
        case kOpening: {
            const int64_t grown = step < kListOne ? fullHeight_ : int64_t{GetHeight()} + step;
            SetHeight(ClampToInt32(std::min<int64_t>(grown, fullHeight_)));
            if (GetHeight() >= fullHeight_) {
                LeaveTimer();
                mode_ = kIdle;
                SetDisabled(false, false);
                CGUIObject* last = LastEntry();
                if (last && last->GetRelativeY() >= fullHeight_) SetGrayed(downButton_, false);
                FocusBarImage();
            }
            InvalidateArea();
            break;
        }
        case kClosing: {
            const int64_t shrunk = step < kListOne ? 0 : int64_t{GetHeight()} - step;
            SetHeight(ClampToInt32(std::max<int64_t>(shrunk, 0)));
            CGUICompositeObject* parent = GetParent();
            if (GetHeight() <= 0) {
                LeaveTimer();
                mode_ = kIdle;
                if (parent) parent->RequestFocus();
            }
            if (parent) parent->InvalidateArea();
            break;
        }
        case kScrollingDown: ScrollDown(1, scrollToLast_); break;
        case kScrollingUp: ScrollUp(1); break;
        default: break;
    }
}

void CGUIScrollableList::Animate(int32_t mode) {
    mode_ = mode;
    DoAnimate(kListOne);
}

bool CGUIScrollableList::DoClick(const int32_t&, const int32_t& y) {
    if (IsBusy()) return false;
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    CGUIObject* pressed = handler ? handler->GetPressedObject() : nullptr;
    if (pressed && pressed == downButton_) {
        Animate(kScrollingDown);
    } else if (pressed && pressed == upButton_) {
        Animate(kScrollingUp);
    }
    if (!pressed || pressed->GetParent() != scrollBar_) {
        const int64_t offset = int64_t{y} - GetAbsoluteY();
        selectedRow_ = static_cast<int32_t>(firstVisibleRow_ + WholeQuotient(offset, Pitch()));
    }
    return false;
}

bool CGUIScrollableList::DoLongClick(const int32_t& x, const int32_t& y) {
    if (IsBusy()) return false;
    CGUIScrollableList::DoClick(x, y);
    if (CGUITimer* timer = CGUITimer::GetInstance()) {
        timer->AddAnimationCallback(this, static_cast<uint32_t>(repeatInterval_));
    }
    return false;
}

bool CGUIScrollableList::DoUserEvent(CGUIEvent* event) {
    if (IsBusy() || !event) return false;
    switch (event->GetType()) {
        case CGUIEvent::kKeyPressed:
            if (!open_ || GetItemCount() == 0) break;
            FocusBarImage();
            if (event->GetSecond() == CGUIEvent::kDown && downButton_ && !downButton_->IsGrayedOut()) {
                Animate(kScrollingDown);
            } else if (event->GetSecond() == CGUIEvent::kUp && upButton_ && !upButton_->IsGrayedOut()) {
                Animate(kScrollingUp);
            }
            break;
        case CGUIEvent::kKeyReleased: mode_ = kIdle; break;
        case CGUIEvent::kPointerReleased:
            mode_ = kIdle;
            LeaveTimer();
            break;
        default: break;
    }
    FocusBarImage();
    return false;
}

void CGUIScrollableList::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersion("CGUIScrollableList::ReadFromStream", reader.ReadInt());
    backgroundImageId_ = reader.ReadInt();
    wholeRows_ = reader.ReadBool();
    scrollToLast_ = reader.ReadBool();
    itemHeight_ = FloatToFixed(reader.ReadFloat());
    visibleHeight_ = FloatToFixed(reader.ReadFloat());
    open_ = reader.ReadBool();
    gap_ = FloatToFixed(reader.ReadFloat());
    barSide_ = reader.ReadInt() == 0 ? 0 : 1;
    repeatInterval_ = reader.ReadInt();
    CGUICompositeObject::ReadFromStream();

    static constexpr const char* kWhere = "CGUIScrollableList::ReadFromStream";
    background_ = TakeChildAs<CGUIImage>(*this, 0, kWhere, "CGUIImage (background)");
    scrollBar_ = TakeChildAs<CGUIScrollBar>(*this, 1, kWhere, "CGUIScrollBar (scroll bar)");
    const auto part = [&](int32_t id, const char* what) {
        CGUIObject* found = scrollBar_->GetObjectByID(id);
        if (!found || found == scrollBar_) ThrowWrongChild(kWhere, 1, what);
        return found;
    };
    downButton_ = part(CGUIScrollBar::kDownButtonId, "CGUIScrollBar holding its part -1 (down button)");
    upButton_ = part(CGUIScrollBar::kUpButtonId, "CGUIScrollBar holding its part -2 (up button)");
    barImage_ = part(CGUIScrollBar::kBackgroundId, "CGUIScrollBar holding its part -3 (bar image)");

    if (GetItemCount() > 1) {
        const int64_t above = FirstEntryY();
        firstVisibleRow_ = static_cast<int32_t>(WholeQuotient(above < 0 ? -above : above, Pitch()) + 1);
    }
    SetGrayed(downButton_, true);
    SetGrayed(upButton_, true);
    for (CGUIObject* focusable : {static_cast<CGUIObject*>(background_), barImage_}) {
        focusable->SetFocussable(true);
        focusable->SetDisabled(false);
    }
    FocusBarImage();
    if (open_) RefreshOpenState();
}
