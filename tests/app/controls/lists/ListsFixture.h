#pragma once
// What the list tests share: lists built in code with rows of chosen heights, and a list
// whose selected index a test may set (the clicks that set it are tested elsewhere).
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "app/controls/lists/CNavScrollBar.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "gui/framework/CGUIImageButton.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/support/writers/NavListWriter.h"

class SelectableList : public CNavScrollableList {
public:
    using CNavScrollableList::CNavScrollableList;
    void Select(int32_t index) { selected_ = index; }
};

class NavListTest : public NavControlsTest {
protected:
    // A list 200 wide at (10, 20) in the root, open to the visible height.
    std::unique_ptr<SelectableList> MakeList(int32_t visible, int32_t gap, bool scrollPastEnd = false,
                                             bool pageWise = false) {
        auto list = std::make_unique<SelectableList>(Px(10), Px(20), Px(200), Px(visible), Px(gap), root.get(), 60,
                                                     scrollPastEnd, 100, pageWise, false, false);
        list->CGUICompositeObject::SetHeight(Px(visible));
        return list;
    }
    // Rows 100 wide of those heights, appended; the rows in order.
    static std::vector<CGUIObject*> AddRows(CNavScrollableList& list, std::initializer_list<int32_t> heights) {
        std::vector<CGUIObject*> rows;
        for (int32_t height : heights) {
            auto* row = new CGUIObject(0, 0, Px(100), Px(height), nullptr, 0);
            list.AddEntry(row, -1, 0);
            rows.push_back(row);
        }
        return rows;
    }
    static std::vector<int32_t> Ys(CNavScrollableList& list) {
        std::vector<int32_t> ys;
        for (int32_t i = 0; i < list.GetNumberOfEntries(); ++i) ys.push_back(list.GetEntry(i)->GetRelativeY() >> 16);
        return ys;
    }
    static std::vector<bool> Shown(CNavScrollableList& list) {
        std::vector<bool> shown;
        for (int32_t i = 0; i < list.GetNumberOfEntries(); ++i) shown.push_back(!list.GetEntry(i)->IsInvisible());
        return shown;
    }
    static bool DownGrayed(CNavScrollableList& list) { return list.GetScrollBar()->GetDownButton()->IsGrayedOut(); }
    static bool UpGrayed(CNavScrollableList& list) { return list.GetScrollBar()->GetUpButton()->IsGrayedOut(); }
};
