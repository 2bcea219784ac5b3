#pragma once
// A vertical list of equally tall entries in a window of configurable height, with a
// background image and a scroll bar beside the entries. The scroll buttons (held ones
// repeat) and the up and down keys scroll one row at a time; a click on an entry records its
// row as the selected row. The list opens and closes with an animation of its height and
// draws nothing itself.
//
// Children: 0 the background image, 1 the scroll bar (with its parts -1 down, -2 up and
// -3 bar image), then the entries; rows count from 1. Lengths are 16.16 values.
#include <cstdint>

#include "gui/framework/CGUICompositeObject.h"

class CGUIImage;
class CGUIScrollBar;

class CGUIScrollableList : public CGUICompositeObject {
public:
    enum Mode : int32_t { kIdle = 0, kOpening = 1, kClosing = 2, kScrollingDown = 3, kScrollingUp = 4 };

    // Every field 0, the gap the smallest positive value, the bar on side 1, no children.
    CGUIScrollableList();
    // Leaves the GUI timer.
    ~CGUIScrollableList() override;

    int32_t GetVisibleHeight() const { return visibleHeight_; }
    // Store, then the list and its bar take the full height.
    void SetVisibleHeight(const int32_t& height);
    int32_t GetItemHeight() const { return itemHeight_; }
    void SetItemHeight(const int32_t& height) { itemHeight_ = height; }
    int32_t GetGap() const { return gap_; }
    void SetGap(const int32_t& gap);
    int32_t GetItemCount();
    int32_t GetFirstVisibleRow() const { return firstVisibleRow_; }
    int32_t GetSelectedRow() const { return selectedRow_; }
    // None while no row is selected.
    CGUIObject* GetSelectedItem();
    int32_t GetMode() const { return mode_; }
    bool IsOpen() const { return open_; }
    bool IsWholeRows() const { return wholeRows_; }
    int32_t GetBarSide() const { return barSide_; }
    int32_t GetRepeatInterval() const { return repeatInterval_; }
    // The height the list takes when open, from the visible height, the pitch and (without
    // whole rows) the entry count.
    int32_t ComputeFullHeight();

    void ScrollDown(int32_t rows, bool scrollToLast);
    void ScrollUp(int32_t rows);
    // Durations in milliseconds; the height changes by about a pixel per timer call.
    void Open(int32_t duration);
    void Close(int32_t duration);
    // Takes ownership; row 0 or beyond the entries adds at the end.
    void AddItem(CGUIObject* entry, int32_t row);
    // Removes and deletes the entry; later entries move up a row.
    void RemoveItem(int32_t row);
    void RemoveItem(CGUIObject* entry);
    // False for a row that is not an entry's.
    bool SwapItems(int32_t rowA, int32_t rowB);
    void SetBackgroundImage(const int32_t& imageId);
    void SetScrollBarImage(const int32_t& imageId);
    void SetScrollUpButtonImages(const int32_t& a, const int32_t& b, const int32_t& c, const int32_t& d,
                                 const int32_t& e);
    void SetScrollDownButtonImages(const int32_t& a, const int32_t& b, const int32_t& c, const int32_t& d,
                                   const int32_t& e);

    void DoAnimate(int32_t step) override;
    // Scroll buttons scroll a row, a click elsewhere selects a row; never handled.
    bool DoClick(const int32_t& x, const int32_t& y) override;
    // A click that then repeats at the repeat interval until a pointer release.
    bool DoLongClick(const int32_t& x, const int32_t& y) override;
    bool DoUserEvent(CGUIEvent* event) override;
    // Version (at most 1), own fields, the composite's attributes; checks the children.
    void ReadFromStream() override;

private:
    int32_t Pitch() const { return FixAdd(itemHeight_, gap_); }
    CGUIObject* Entry(int32_t row) { return GetChild(row + 1); }
    CGUIObject* LastEntry();
    int32_t FirstEntryY();
    // Moves every entry from the row on by the distance.
    void ShiftEntries(int32_t fromRow, int32_t distance);
    // The list and the bar take the height.
    void ApplyHeight(int32_t height);
    // Full height recomputed and applied; scroll buttons enabled where there is more.
    void RefreshOpenState();
    void LeaveTimer();
    void Animate(int32_t mode);
    void FocusBarImage();
    void SetGrayed(CGUIObject* button, bool grayed);
    bool IsBusy() const { return mode_ == kOpening || mode_ == kClosing; }

    int32_t mode_ = kIdle;
    int32_t backgroundImageId_ = 0;
    int32_t firstVisibleRow_ = 0;
    bool wholeRows_ = false;
    bool scrollToLast_ = false;
    int32_t fullHeight_ = 0;
    int32_t itemHeight_ = 0;
    int32_t visibleHeight_ = 0;
    int32_t selectedRow_ = 0;
    bool open_ = false;
    int32_t gap_ = 1;
    int32_t barSide_ = 1;
    int32_t repeatInterval_ = 0;
    CGUIImage* background_ = nullptr;
    CGUIScrollBar* scrollBar_ = nullptr;
    // The scroll bar's parts, found once the stream is read.
    CGUIObject* downButton_ = nullptr;
    CGUIObject* upButton_ = nullptr;
    CGUIObject* barImage_ = nullptr;
};
