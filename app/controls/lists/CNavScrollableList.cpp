/*
 * Keeps a column of entries of varying height beside or below a scroll bar, placing each by its
 * relative y and hiding those outside the window. childIndex_ mirrors the order of the children:
 * slot 0 is the bar and entry i sits in slot i + 1, so each change of the children must be matched
 * there. firstVisible_ names the entry at the window's top and is -1 for an empty list. Adding and
 * removing entries shift the later ones, then bring the hidden flags, button states, selection and
 * page count into line.
 */
#include "app/controls/lists/CNavScrollableList.h"

#include <algorithm>

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/controls/lists/CNavScrollBar.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITimer.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/FixedPoint.h"

namespace {

constexpr int32_t kOfTextId = 132;  // the word between page and page count

// The slot from `from` on holding the object, or the size; for objects held once. The
// rows asked for most are the shown ones (clicks, focus) and the last ones (rows just
// added): those slots are looked at first, then every slot from the head.
size_t FindSlot(const std::vector<CGUIObject*>& slots, size_t from, size_t shown, const CGUIObject* wanted) {
    // With shown 5 and 100 slots, the order is 5 to 8, then 99 down to 96, then a full scan.
    constexpr size_t kNear = 4;
    const size_t size = slots.size();
    for (size_t i = std::max(shown, from); i < std::min(shown + kNear, size); ++i) {
        if (slots[i] == wanted) return i;
    }
    // The size test keeps the unsigned subtraction from wrapping in a list of fewer than four
    // slots.
    for (size_t i = size; i > std::max(from, size >= kNear ? size - kNear : 0);) {
        if (slots[--i] == wanted) return i;
    }
    return static_cast<size_t>(std::find(slots.begin() + static_cast<std::ptrdiff_t>(from), slots.end(), wanted) -
                               slots.begin());
}

CGUIString LocalisedText(int32_t textId) {
    if (!IsControlTextId(textId)) return CGUIString();
    return CGUILocalisationHandler::GetInstance()->GetText(textId);
}

}  // namespace

CNavScrollableList::CNavScrollableList() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CNavScrollableList::CNavScrollableList(const int32_t& x, const int32_t& y, const int32_t& width,
                                       const int32_t& visibleHeight, const int32_t& gap,
                                       CGUICompositeObject* parent, const int32_t& objectId, bool scrollPastEnd,
                                       const int32_t& repeatInterval, bool pageWise, bool selectionMode,
                                       bool resumeSearch)
    : CGUICompositeObject(x, y, width, 0, parent, objectId), scrollPastEnd_(scrollPastEnd), pageWise_(pageWise),
      selectionMode_(selectionMode), visibleHeight_(visibleHeight), repeatInterval_(repeatInterval), gap_(gap),
      resumeSearch_(resumeSearch) {
    // Must be created before any entry, since slot 0 is taken to be the bar throughout. The list
    // itself starts with height 0; visibleHeight_ only holds the height it has when open.
    scrollBar_ = new CNavScrollBar(0, 0, this, 0);
    scrollBar_->SetDisabled(false, false);
    GrayUpButton(true);
    GrayDownButton(true);
    scrollBar_->SetFocussable(false, false);
    if (UpButton()) UpButton()->SetFocussable(true);
    if (DownButton()) DownButton()->SetFocussable(true);
}

CNavScrollableList::~CNavScrollableList() {
    // Done first, so that the timer holds no callback to a list being destroyed. The timer itself
    // may already be gone.
    if (CGUITimer* timer = CGUITimer::GetInstance()) timer->RemoveAnimationCallback(this);
    pageText_.reset();
    labelText_.reset();
    scrollBar_ = nullptr;
}

void CNavScrollableList::AddObject(CGUIObject* object) {
    const int32_t before = ChildCount();
    CGUICompositeObject::AddObject(object);
    // The base reports no result, so the child count tells whether the object was really added; a
    // refused one must not enter the index.
    if (ChildCount() > before) childIndex_.push_back(object);
}

bool CNavScrollableList::RemoveObject(CGUIObject* object) {
    if (!CGUICompositeObject::RemoveObject(object)) return false;
    // Rows go mostly from the end.
    const auto at = std::find(childIndex_.rbegin(), childIndex_.rend(), object);
    // Turns the reverse iterator into a forward one to the same element: for the last slot, base()
    // is end(), and one step further gives the slot itself.
    if (at != childIndex_.rend()) childIndex_.erase(std::next(at).base());
    if (object == scrollBar_) scrollBar_ = nullptr;
    return true;
}

void CNavScrollableList::ReadOwnAttributes() {
    ReadControlVersion("CNavScrollableList::ReadFromStream");
    // Held in a local until the layout and page checks have passed, so a refused stream leaves the
    // current row images in place.
    const std::array<int32_t, kRowImageCount> images = ReadImageIds<kRowImageCount>();
    firstVisible_ = ReadControlInt();
    scrollPastEnd_ = ReadControlBool();
    visibleHeight_ = ReadControlFixedY();
    repeatInterval_ = ReadControlInt();
    open_ = ReadControlBool();
    gap_ = ReadControlFixedY();
    const int32_t layout = ReadControlInt();
    if (layout < kBarRight || layout > kBarTop) {
        ThrowControlError("CNavScrollableList::ReadFromStream: The scroll bar layout " + CGUIString(layout) +
                          " is not 0, 1 or 2.\n");
    }
    layout_ = layout;
    pageWise_ = ReadControlBool();
    // The count is in the stream only for page-wise lists; reading it otherwise would shift all
    // later fields. Zero is accepted and means not yet known: AddEntry works it out.
    if (pageWise_) {
        const int32_t perPage = ReadControlInt();
        if (perPage < 0) {
            ThrowControlError("CNavScrollableList::ReadFromStream: The number of entries per page " +
                              CGUIString(perPage) + " is negative.\n");
        }
        entriesPerPage_ = perPage;
    }
    resumeSearch_ = ReadControlBool();
    selectionMode_ = ReadControlBool();
    rowImages_.Replace(images);
    // The two texts follow in the stream only for this layout, the page counter before the label.
    // Either may come back null.
    if (layout_ == kBarTop) {
        CGUIFactory& factory = *CGUIFactory::GetInstance();
        pageText_.reset(factory.LoadTextFromStream());
        if (pageText_) pageText_->SetOwner(this);
        labelText_.reset(factory.LoadTextFromStream());
        if (labelText_) labelText_->SetOwner(this);
    }
}

void CNavScrollableList::ReadFromStream() {
    ReadOwnAttributes();
    CGUICompositeObject::ReadFromStream();
    if (open_) CGUICompositeObject::SetHeight(visibleHeight_);
    // The children must be loaded by now, as this looks the bar up in childIndex_. Clamping comes
    // last because it needs the number of entries.
    scrollBar_ = dynamic_cast<CNavScrollBar*>(GetObjectByIndex(0));
    if (!scrollBar_) ThrowControlError("CNavScrollableList::ReadFromStream: The first child is not a scroll bar.\n");
    ClampFirstVisible();
}

// The index comes from the file and is used to look entries up: it must name one.
void CNavScrollableList::ClampFirstVisible() {
    const int32_t entries = GetNumberOfEntries();
    if (entries <= 0) {
        firstVisible_ = -1;
        return;
    }
    // With 3 entries, a stored 7 becomes 2 and a stored -5 becomes 0.
    firstVisible_ = std::clamp(firstVisible_, 0, entries - 1);
}

CGUIObject* CNavScrollableList::GetObjectByIndex(const int32_t& index) {
    // Counts slots, not entries: 0 is the bar, and -1 stands for the list itself. Any other
    // negative index turns into a huge unsigned value and fails the bound below.
    if (index == -1) return this;
    if (static_cast<uint32_t>(index) >= childIndex_.size()) return nullptr;
    return childIndex_[static_cast<size_t>(index)];
}

int32_t CNavScrollableList::IndexOfEntry(CGUIObject* object) const {
    // The entry holding an object is the list's child on the object's way up: only
    // composites have children, so this is the entry that is it or an ancestor of it.
    CGUIObject* entry = object;
    while (entry && entry->GetParent() != this) entry = entry->GetParent();
    // The walk ends in null when the object is not inside this list. The bar is a child but no
    // entry, so it and its buttons give -1 as well.
    if (!entry || entry == scrollBar_ || childIndex_.size() < 2) return -1;
    // The slot of the first shown entry: one more than its index because of the bar, and 1 when
    // firstVisible_ is -1.
    const size_t shown = static_cast<size_t>(std::max(firstVisible_, 0)) + 1;
    const size_t at = FindSlot(childIndex_, 1, shown, entry);
    return at == childIndex_.size() ? -1 : static_cast<int32_t>(at) - 1;
}

// Only a bar on top takes height away from the entries; beside them it costs width, and they start
// at 0.
int32_t CNavScrollableList::EntryAreaTop() const {
    return (layout_ == kBarTop && scrollBar_) ? scrollBar_->GetHeight() : 0;
}

bool CNavScrollableList::IsEntryFullyVisible(const int32_t& index) const {
    CGUIObject* entry = GetEntry(index);
    if (!entry || entry->GetRelativeY() < EntryAreaTop()) return false;
    // Summed in 64 bits so that large positions cannot overflow. An entry whose bottom just
    // touches the window's edge counts as fully visible.
    return static_cast<int64_t>(entry->GetRelativeY()) + entry->GetHeight() <= visibleHeight_;
}

bool CNavScrollableList::IsInVisibleRows(CGUIObject* object) {
    const int32_t index = IndexOfEntry(object);
    if (index < 0) return false;
    // One unsigned comparison covers both ends: with firstVisible_ 5, index 3 gives -2, which
    // wraps to a huge number and fails.
    return static_cast<uint32_t>(index - firstVisible_) < static_cast<uint32_t>(kShownRows);
}

CGUIImageButton* CNavScrollableList::UpButton() const { return scrollBar_ ? scrollBar_->GetUpButton() : nullptr; }
CGUIImageButton* CNavScrollableList::DownButton() const {
    return scrollBar_ ? scrollBar_->GetDownButton() : nullptr;
}
// Setting the state a button has already changes nothing: lists of thousands skip the call.
void CNavScrollableList::GrayUpButton(bool grayed) {
    CGUIImageButton* button = UpButton();
    if (button && button->IsGrayedOut() != grayed) button->SetGrayedOut(grayed);
}
void CNavScrollableList::GrayDownButton(bool grayed) {
    CGUIImageButton* button = DownButton();
    if (button && button->IsGrayedOut() != grayed) button->SetGrayedOut(grayed);
}

void CNavScrollableList::ShowInWindow(CGUIObject* entry, int32_t top) {
    const int32_t y = entry->GetRelativeY();
    // Only the entry's top edge decides. In a window from 0 to 200, an entry at 180 that is 40
    // high is shown although cut off; one at 200 is hidden.
    const bool hidden = !(y >= top && y < visibleHeight_);
    // Setting the flag it has already changes nothing; long lists skip the call.
    if (entry->IsInvisible() != hidden) entry->SetInvisible(hidden);
}

void CNavScrollableList::MoveEntries(int32_t delta) {
    // Starts at 1 so that the bar stays put. Only positions change; the hidden flags are left as
    // they were.
    for (size_t i = 1; i < childIndex_.size(); ++i) {
        CGUIObject* entry = childIndex_[i];
        entry->SetRelativeY(FixAdd(entry->GetRelativeY(), delta));
    }
}

void CNavScrollableList::AddEntry(CGUIObject* entry, const int32_t& index, const int32_t& xOffset) {
    AddObject(entry);
    const int32_t entries = GetNumberOfEntries();
    // The new entry is already counted, so with 3 entries before, index 3 is the last place. A
    // negative or larger index appends too.
    const int32_t at = (index < 0 || index >= entries) ? entries - 1 : index;
    if (firstVisible_ < 0) firstVisible_ = 0;
    const int32_t barWidth = scrollBar_ ? scrollBar_->GetWidth() : 0;
    entry->SetRelativeX(layout_ == kBarLeft ? FixAdd(barWidth, xOffset) : xOffset);
    if (at == 0) {
        // The new entry still sits in the last slot, so GetEntry(0) is the former first one.
        // Taking over its y keeps a scrolled list where it is.
        entry->SetRelativeY(entries == 1 ? EntryAreaTop() : GetEntry(0)->GetRelativeY());
    } else {
        CGUIObject* above = GetEntry(at - 1);
        entry->SetRelativeY(FixAdd(FixAdd(above->GetRelativeY(), above->GetHeight()), gap_));
    }
    // The window's top before the later entries move down.
    CGUIObject* topEntry = GetEntry(firstVisible_);
    // Fixed here as a number: if the top entry is itself pushed down by the loop below, the
    // window's top must not move with it.
    const int32_t top = topEntry ? topEntry->GetRelativeY() : 0;
    const auto outside = [&](CGUIObject* object) {
        const int32_t y = object->GetRelativeY();
        return (topEntry && y < top) || y >= visibleHeight_;
    };
    if (outside(entry)) entry->SetInvisible(true);
    if (at != entries - 1) {
        // Each later entry moves by the new one's height plus one gap: 30 high with gap 2 shifts
        // them by 32.
        const int32_t shift = FixAdd(entry->GetHeight(), gap_);
        // Entries at..entries-2 sit at childIndex_[at + 1 ...]: the new one is still last.
        for (size_t j = static_cast<size_t>(at) + 1; j < static_cast<size_t>(entries); ++j) {
            CGUIObject* later = childIndex_[j];
            later->SetRelativeY(FixAdd(later->GetRelativeY(), shift));
            if (outside(later) && !later->IsInvisible()) later->SetInvisible(true);
        }
        // One move in place of the swaps down the line: the same order at the end.
        MoveChild(entry, at + 1);
        // Repeats MoveChild's move in the index: the entry leaves the back and goes into the same
        // slot, so both orders agree again.
        childIndex_.pop_back();
        childIndex_.insert(childIndex_.begin() + at + 1, entry);
    }
    CGUIObject* last = GetEntry(entries - 1);
    if (!scrollPastEnd_) {
        if (static_cast<int64_t>(last->GetRelativeY()) + entry->GetHeight() > visibleHeight_) GrayDownButton(false);
    } else {
        // When scrolling past the end is allowed, overflow is not required: an entry at or below
        // the bar's lower edge, or at 0 or more in the other layouts, is enough to enable the
        // button.
        const int32_t limit =
            (layout_ == kBarTop && scrollBar_) ? FixAdd(scrollBar_->GetRelativeY(), scrollBar_->GetHeight()) : 0;
        if (entry->GetRelativeY() >= limit) GrayDownButton(false);
    }
    // Derived once, when the entries first reach the window's bottom. With a height of 200 and
    // entries of 60, the fourth ends at 240, so a page holds 3. A value already set is kept.
    if (entriesPerPage_ == 0 && static_cast<int64_t>(last->GetRelativeY()) + last->GetHeight() >= visibleHeight_) {
        entriesPerPage_ = entries - 1;
    }
    if (pageLabelTextId_ != 0) UpdatePageTexts(pageLabelTextId_);
    if (entry->GetRelativeY() < visibleHeight_ && open_) InvalidateArea();
}

void CNavScrollableList::RemoveEntry(const int32_t& index) {
    const int32_t entries = GetNumberOfEntries();
    // Also catches the -1 that IndexOfEntry gives for an unknown object: the unsigned cast makes
    // it larger than any count.
    if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(std::max(entries, 0))) return;
    CGUIObject* removed = GetEntry(index);
    // Taken before the delete below, as the removed entry's height is needed to close the hole it
    // leaves.
    const int32_t shift = FixAdd(removed->GetHeight(), gap_);
    if (removed->GetRelativeY() >= visibleHeight_) InvalidateArea();
    for (int32_t j = index + 1; j < entries; ++j) {
        CGUIObject* later = GetEntry(j);
        later->SetRelativeY(FixSub(later->GetRelativeY(), shift));
    }
    // The window's top once the entry is gone: the later ones have moved up already.
    const int32_t topIndex = firstVisible_ < index ? firstVisible_ : firstVisible_ + 1;
    // The removed entry still occupies its slot here, so indices from it on are one too high. With
    // firstVisible_ 2, removing entry 1 makes today's entry 3 the top one; removing entry 4 leaves
    // it at 2.
    CGUIObject* topEntry = firstVisible_ < 0 ? nullptr : GetEntry(topIndex);
    const int32_t top = topEntry ? topEntry->GetRelativeY() : EntryAreaTop();
    for (int32_t j = index + 1; j < entries; ++j) ShowInWindow(GetEntry(j), top);
    delete removed;
    if (selected_ == index) {
        selected_ = -1;
    } else if (selected_ > index) {
        // The selected row keeps its record: its index follows it up.
        --selected_;
    }
    // Counted again because the delete has changed the number; from here on indices are the new
    // ones.
    const int32_t left = GetNumberOfEntries();
    if (left == 0) {
        firstVisible_ = -1;
    } else if (GetEntry(0)->GetRelativeY() >= 0) {
        // With the first entry at 0 or lower down, nothing is hidden above it to scroll back to.
        GrayUpButton(true);
    }
    if (IsEntryFullyVisible(left - 1)) GrayDownButton(true);
    // Past this point the list only scrolls to close empty space, which a list that may scroll
    // past its end is allowed to show.
    if (scrollPastEnd_ || left == 0) return;
    if (IsFirstVisibleBelowTop()) {
        ScrollDown(1);
        return;
    }
    // The last entry starts inside the window while others are hidden above, so one of those can
    // come back in.
    if (GetEntry(left - 1)->GetRelativeY() < visibleHeight_ && firstVisible_ > 0) ScrollUp(1);
}

bool CNavScrollableList::IsFirstVisibleBelowTop() const {
    CGUIObject* first = GetEntry(firstVisible_);
    if (!first) return false;
    // With the bar on top, the entry is compared with the bar's lower edge in absolute
    // coordinates; otherwise with 0 in the list's own.
    return layout_ == kBarTop ? (scrollBar_ && first->GetAbsoluteY() > scrollBar_->GetAbsoluteBottom())
                              : first->GetRelativeY() > 0;
}

void CNavScrollableList::RemoveEntry(CGUIObject* object) { RemoveEntry(IndexOfEntry(object)); }

void CNavScrollableList::RemoveAllEntries() {
    const int32_t entries = GetNumberOfEntries();
    if (entries <= 0) return;
    // Removing from the last entry up moves no entry that stays, so the window only moves
    // when the first removal would already scroll. Otherwise each removal leaves what the
    // one before left, and the end state is set once instead of per entry.
    if (!scrollPastEnd_ && (firstVisible_ > 0 || IsFirstVisibleBelowTop())) {
        // Goes from the back so that the indices still to come stay valid while entries disappear.
        for (int32_t i = entries - 1; i >= 0; --i) RemoveEntry(i);
        return;
    }
    // Must be read before the entries go. A single entry is left out because RemoveEntry grays the
    // up button only while another entry remains.
    const bool upAtTop = entries > 1 && GetEntry(0)->GetRelativeY() >= 0;
    bool downAtEnd = false;
    // Looks at all entries but the last: those are the ones that would in turn become the last one
    // if they were removed singly.
    for (int32_t i = 0; i + 1 < entries && !downAtEnd; ++i) downAtEnd = IsEntryFullyVisible(i);
    bool belowWindow = false;
    // Stops at one slot, which leaves the bar in place.
    while (childIndex_.size() > 1) {
        CGUIObject* removed = childIndex_.back();
        belowWindow = belowWindow || removed->GetRelativeY() >= visibleHeight_;
        delete removed;
        // An entry that did not take itself out must not be deleted twice.
        if (!childIndex_.empty() && childIndex_.back() == removed) childIndex_.pop_back();
    }
    if (belowWindow) InvalidateArea();
    if (selected_ >= entries) {
        // Gives what single removals would, each lowering a higher selection by one: 5 entries and
        // selected_ 7 leave 2. A selection among the removed entries becomes -1.
        selected_ -= entries;
    } else if (selected_ >= 0) {
        selected_ = -1;
    }
    firstVisible_ = -1;
    if (upAtTop) GrayUpButton(true);
    if (downAtEnd) GrayDownButton(true);
}

void CNavScrollableList::SetScrollBarLayout(const int32_t& layout) {
    layout_ = layout;
    if (layout == kBarTop) {
        // The page counter and the label exist only with the bar on top, so code using them has to
        // test for null.
        pageText_ = std::make_unique<CGUIText>(this, CGUIString(""), 0, 0, true);
        labelText_ = std::make_unique<CGUIText>(this, CGUIString(""), 0, 0, true);
    } else {
        pageText_.reset();
        labelText_.reset();
    }
    const int32_t barWidth = scrollBar_ ? scrollBar_->GetWidth() : 0;
    const int32_t barX = (layout == kBarLeft || layout == kBarTop) ? 0 : FixSub(GetWidth(), barWidth);
    if (scrollBar_) scrollBar_->SetRelativeX(barX);
    // The layout's number serves as a factor: with a bar 20 wide, right (0) puts entries at x 0
    // and left (1) at x 20. A bar on top leaves them at its own x, 0.
    const int32_t entryX = layout == kBarTop ? barX : FixMul(PixelsToFixed(layout), barWidth);
    for (size_t i = 1; i < childIndex_.size(); ++i) childIndex_[i]->SetRelativeX(entryX);
    InvalidateArea();
}

void CNavScrollableList::SetBackgroundImages(const std::array<int32_t, kRowImageCount>& images) {
    rowImages_.Replace(images);
}

void CNavScrollableList::UpdatePageTexts(const int32_t& labelTextId) {
    if (layout_ != kBarTop) return;
    // Remembered so that AddEntry can refresh the texts when the count grows; 0 switches that
    // refresh off.
    pageLabelTextId_ = labelTextId;
    if (entriesPerPage_ > 0) {
        const int32_t entries = std::max(GetNumberOfEntries(), 0);
        // Rounds up: 10 entries at 4 per page make 3 pages. While the page size is unknown, the
        // division is skipped and the former count stays.
        numberOfPages_ = entries / entriesPerPage_ + (entries % entriesPerPage_ != 0 ? 1 : 0);
    }
    if (numberOfPages_ > 1) {
        if (labelTextId == 0) return;
        if (pageText_) {
            pageText_->SetText(CGUIString(currentPage_) + " " + LocalisedText(kOfTextId) + " " +
                               CGUIString(numberOfPages_));
        }
    } else if (pageText_) {
        // With one page or none the counter is blanked, but the label below is still set.
        pageText_->SetText(CGUIString(" "));
    }
    if (labelText_) labelText_->SetText(LocalisedText(labelTextId));
}
