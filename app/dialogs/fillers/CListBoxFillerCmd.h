#pragma once
// Fills a list-box popup's scrollable list (child 2) with the rows of a list formatter: in
// the plain style one button per row, stamped from one of the four templates of child 3;
// in the grid style six rows per group of buttons stamped from the cell templates of
// child 4. Each entry posts a copy of the selection prototype with the row's ID. It writes
// into the popup it was given until the requester detaches it.
#include <cstdint>
#include <memory>

#include "app/dialogs/navigation/PopupBoundFiller.h"

class CGUICompositeObject;
class CGUIObject;
class CListBoxSelectionCmd;
class CNavGenericButton;
class CNavScrollableList;
struct SearchListRow;

class CListBoxFillerCmd : public PopupBoundFiller {
public:
    // The search-further row and the row that adds nothing.
    static constexpr int32_t kEndOfResults = -1;
    static constexpr int32_t kNoEntry = 0;
    static constexpr int32_t kListChild = 2;
    static constexpr int32_t kPlainTemplatesChild = 3;
    static constexpr int32_t kGridTemplatesChild = 4;
    static constexpr int32_t kCellsPerGroup = 6;

    // The formatter is the base's; the popup and the prototype are not owned (null: the
    // entries get no command).
    CListBoxFillerCmd(CGUICompositeObject* popup, std::unique_ptr<CFormatter> formatter,
                      CListBoxSelectionCmd* selectionPrototype, bool gridStyle);

    // Reads rows until the formatter has none; a detached filler does nothing.
    void Do() override;
    void DetachPopup() override;

    void CreateScrollListEntry(CNavScrollableList* list, const SearchListRow& record);
    // The group's child, which must be there.
    static CGUIObject* GetCheckedObjectByChildIndex(CGUICompositeObject* group, int32_t index);

    CGUICompositeObject* GetPopup() const { return popup_; }
    bool IsGridStyle() const { return gridStyle_; }
    int32_t GetCellCount() const { return cellCount_; }

private:
    void Fill();
    void HandleRecord(CNavScrollableList& list, const SearchListRow& record);
    void CreateGridCell(CNavScrollableList& list, const SearchListRow& record);
    void StartGroup(CNavScrollableList& list, CGUICompositeObject& templates);
    void CreatePlainEntry(CNavScrollableList& list, const SearchListRow& record);
    // A new command for the entry; null without a prototype.
    CListBoxSelectionCmd* EntryCommand(int32_t entryId) const;
    CGUICompositeObject* PopupChild(int32_t index) const;

    CGUICompositeObject* popup_;
    CListBoxSelectionCmd* selectionPrototype_;
    // Grid style: the group being filled, the list's last entry.
    CGUICompositeObject* currentGroup_ = nullptr;
    bool gridStyle_;
    int32_t cellCount_ = 0;
};
