#pragma once
// The program's vertical list: child 0 is its scroll bar, children 1... are the entries,
// stacked top to bottom with a fixed gap. Entries inside the visible window (from the top
// of the first visible entry down to the visible height) are shown, the others hidden;
// scrolling moves every entry up or down by whole entries or pages.
//
// This file's operations are split by concern: entries, layout and stream in
// CNavScrollableList.cpp, drawing in CNavScrollableListDraw.cpp, stepping in
// CNavScrollableListScroll.cpp, opening, closing and the timer in
// CNavScrollableListAnimate.cpp, clicks, keys and focus in CNavScrollableListInput.cpp.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controls/base/ControlImages.h"
#include "gui/framework/CGUICompositeObject.h"

class CGUIEvent;
class CGUIImageButton;
class CGUIText;
class CNavScrollBar;

class CNavScrollableList : public CGUICompositeObject {
public:
    enum ScrollBarLayout : int32_t { kBarRight = 0, kBarLeft = 1, kBarTop = 2 };
    enum AnimationState : int32_t { kIdle = 0, kOpening = 1, kClosing = 2, kSteppingDown = 3, kSteppingUp = 4 };
    // Row places and states of the twelve row images: index = state * 4 + place.
    enum RowPlace : int32_t { kOnlyRow = 0, kFirstRow = 1, kMiddleRow = 2, kLastRow = 3 };
    enum RowState : int32_t { kNormalRow = 0, kPressedRow = 1, kGrayedRow = 2 };
    static constexpr size_t kRowImageCount = 12;
    // Rows that get a background and count as shown for row clicks.
    static constexpr int32_t kShownRows = 4;

    // For the factory: no scroll bar until ReadFromStream.
    CNavScrollableList();
    // For code: height 0 (closed); creates its scroll bar as child 0, buttons grayed.
    CNavScrollableList(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& visibleHeight,
                       const int32_t& gap, CGUICompositeObject* parent, const int32_t& objectId, bool scrollPastEnd,
                       const int32_t& repeatInterval, bool pageWise, bool selectionMode, bool resumeSearch);
    ~CNavScrollableList() override;

    void ReadFromStream() override;

    // Entries. Index -1 (or any index out of range) appends.
    void AddEntry(CGUIObject* entry, const int32_t& index, const int32_t& xOffset);
    // Out of range does nothing.
    void RemoveEntry(const int32_t& index);
    // The entry that is the object or contains it.
    void RemoveEntry(CGUIObject* object);
    void RemoveAllEntries();
    // Null out of range.
    CGUIObject* GetEntry(const int32_t& index) const {
        if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(std::max(GetNumberOfEntries(), 0))) return nullptr;
        return childIndex_[static_cast<size_t>(index) + 1];
    }
    int32_t GetNumberOfEntries() const { return static_cast<int32_t>(childIndex_.size()) - 1; }
    // The entry that is the object or an ancestor of it; -1 for none (the scroll bar too).
    int32_t IndexOfEntry(CGUIObject* object) const;
    // -1 is the list itself, any other index the child at it (0 the scroll bar).
    CGUIObject* GetObjectByIndex(const int32_t& index);
    int32_t GetFirstVisibleIndex() const { return firstVisible_; }
    int32_t GetSelectedIndex() const { return selected_; }
    CGUIObject* GetSelectedEntry() const { return selected_ < 0 ? nullptr : GetEntry(selected_); }
    CNavScrollBar* GetScrollBar() const { return scrollBar_; }
    bool IsEntryFullyVisible(const int32_t& index) const;
    // Only the four rows from the first visible one count.
    bool IsInVisibleRows(CGUIObject* object);

    void SetScrollBarLayout(const int32_t& layout);
    // Normal single, first, middle, last; pressed ...; grayed out ...
    void SetBackgroundImages(const std::array<int32_t, kRowImageCount>& images);
    // Stored only.
    void SetVisibleHeight(const int32_t& height) { visibleHeight_ = height; }
    // Layout 2: "page of pages" and the label; other layouts nothing.
    void UpdatePageTexts(const int32_t& labelTextId);
    void RefreshPageTexts() { UpdatePageTexts(pageLabelTextId_); }

    // One step is one entry, or nothing once the end (the top) is reached.
    void ScrollDown(uint32_t steps);
    void ScrollUp(uint32_t steps);
    // Scrolls until the entry is in the window; an index beyond the last (-1) is the last.
    void ScrollToEntry(const int32_t& index);

    // Grows to the visible height in about the duration (ms); 0 opens at once.
    void Open(const int32_t& duration);
    // Disables the list and shrinks it to 0; with clear the entries go at the end.
    void Close(const int32_t& duration, bool clear);
    // Ends an opening, closing or repeat where it stands.
    void StopAnimation();
    // States 1 and 2 change the height by the step, 3 and 4 scroll one step (or page).
    void DoAnimate(int32_t step) override;

    // The scroll buttons step, a click on a shown entry selects it; never handled.
    bool DoClick(const int32_t& x, const int32_t& y) override;
    // A held scroll button repeats at the repeat interval (not in page-wise lists).
    bool DoLongClick(const int32_t& x, const int32_t& y) override;
    bool DoButtonUp(const int32_t& x, const int32_t& y) override;
    // Keys end a repeat.
    bool DoUserEvent(CGUIEvent* event) override;
    bool FocusPreviousBefore(CGUIObject* object, bool descend) override;
    bool FocusNextAfter(CGUIObject* object, bool descend) override;
    // Key moves of the focus go row by row, the target row scrolled into view.
    void CollectFocusCandidate(int32_t direction) override;
    // In selection mode: single-select rows take the entry as the one chosen, a
    // multi-select entry toggles.
    virtual void SelectEntry(CGUIObject* entry);
    virtual bool FocusFirstEntry();
    virtual bool FocusLastEntry();
    // Scrolls the entry holding the focus into the window.
    void EnsureFocusVisible();

    bool HandleDraw(const CGUIRect& area) override;
    bool DoDraw() override;

    // Keep the entry index table in step with the children.
    void AddObject(CGUIObject* object) override;
    bool RemoveObject(CGUIObject* object) override;

    int32_t GetScrollBarLayout() const { return layout_; }
    int32_t GetVisibleHeight() const { return visibleHeight_; }
    int32_t GetGap() const { return gap_; }
    int32_t GetEntriesPerPage() const { return entriesPerPage_; }
    int32_t GetCurrentPage() const { return currentPage_; }
    int32_t GetNumberOfPages() const { return numberOfPages_; }
    int32_t GetPageLabelTextId() const { return pageLabelTextId_; }
    int32_t GetRepeatInterval() const { return repeatInterval_; }
    int32_t GetAnimationState() const { return animationState_; }
    bool IsOpen() const { return open_; }
    bool IsScrollPastEnd() const { return scrollPastEnd_; }
    bool IsPageWise() const { return pageWise_; }
    bool IsSelectionMode() const { return selectionMode_; }
    bool IsResumeSearch() const { return resumeSearch_; }
    const std::array<int32_t, kRowImageCount>& GetBackgroundImages() const { return rowImages_.Ids(); }
    CGUIText* GetPageText() const { return pageText_.get(); }
    CGUIText* GetLabelText() const { return labelText_.get(); }

protected:
    // Top of the entry area: below the bar in layout 2, else 0.
    int32_t EntryAreaTop() const;
    // Shown when top <= y < visible height, hidden otherwise.
    void ShowInWindow(CGUIObject* entry, int32_t top);
    // Every entry's y moved by delta (negative: up).
    void MoveEntries(int32_t delta);
    CGUIImageButton* UpButton() const;
    CGUIImageButton* DownButton() const;
    void GrayUpButton(bool grayed);
    void GrayDownButton(bool grayed);

    int32_t animationState_ = kIdle;
    HeldImages<kRowImageCount> rowImages_;
    int32_t firstVisible_ = -1;
    bool scrollPastEnd_ = false;
    bool pageWise_ = false;
    bool selectionMode_ = false;
    int32_t visibleHeight_ = 0;
    int32_t selected_ = -1;
    int32_t repeatInterval_ = 0;
    int32_t entriesPerPage_ = 0;
    int32_t currentPage_ = 1;
    int32_t numberOfPages_ = 0;
    bool open_ = false;
    int32_t gap_ = 0;
    bool resumeSearch_ = false;
    int32_t layout_ = kBarLeft;
    CNavScrollBar* scrollBar_ = nullptr;
    int32_t pageLabelTextId_ = 0;
    std::unique_ptr<CGUIText> pageText_;
    std::unique_ptr<CGUIText> labelText_;

private:
    // Reads the attributes before the composite's; the texts of layout 2 are kept.
    void ReadOwnAttributes();
    // The stream's first visible index, kept inside the entries read.
    void ClampFirstVisible();
    // The first visible entry lies below the entry area's top (removals then scroll).
    bool IsFirstVisibleBelowTop() const;
    int32_t RowImageHeight(int32_t index) const;
    void AnimateOpening(int32_t step, bool animated);
    void AnimateClosing(int32_t step, bool animated);
    // List 67's shown rows carry the IDs 1082 to 1085 and commands naming them.
    void RenumberShownRows();
    // Gives the focus to the first (last) entry that takes it, shown for the try.
    bool FocusEntryFrom(bool fromLast);
    void DrawRow(int32_t row, int32_t count, CGUIObject* entry);

    // The children in child order, for indexed access to thousands of rows.
    std::vector<CGUIObject*> childIndex_;
};
