#pragma once
// The list tests that click, hold and animate: the GUI timer on the virtual clock with
// animations on (global integer property 2), scroll buttons 20 x 20 that the pointer can
// hit, and touches sent through the event handler.
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ControlCommandMaker.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUITimer.h"
#include "platform/time/Clock.h"
#include "tests/app/controls/lists/ListsFixture.h"

// Exposes what the stream sets otherwise.
class InputList : public CNavScrollableList {
public:
    using CNavScrollableList::CNavScrollableList;
    void SetEntriesPerPage(int32_t count) { entriesPerPage_ = count; }
};

struct ListOptions {
    int32_t visible = 100;
    int32_t gap = 4;
    int32_t id = 60;
    bool pageWise = false;
    bool selectionMode = false;
    bool resumeSearch = false;
    int32_t repeatInterval = 100;
};

class NavListInputTest : public NavListTest {
protected:
    static constexpr int32_t kOne = 1 << 16;

    void SetUp() override {
        NavListTest::SetUp();
        CGUIProperties::GetInstance()->SetGlobalIntegerProperty(2, 1);
    }
    void TearDown() override {
        ControlCommandMaker::zorvatSwitchToRoutePlanningDialogCommand.Clear();
        NavListTest::TearDown();
    }

    // At (10, 20) in the root, 200 wide, open; the bar at the list's left edge, 20 wide and
    // as high as the window, its up button at its top and its down button at its bottom.
    std::unique_ptr<InputList> Build(const ListOptions& o = {}) {
        auto list = std::make_unique<InputList>(Px(10), Px(20), Px(200), Px(o.visible), Px(o.gap), root.get(), o.id,
                                                false, o.repeatInterval, o.pageWise, o.selectionMode, o.resumeSearch);
        list->CGUICompositeObject::SetHeight(Px(o.visible));
        CNavScrollBar& bar = *list->GetScrollBar();
        bar.CGUIObject::SetWidth(Px(20));
        bar.CGUIObject::SetHeight(Px(o.visible));
        for (CGUIImageButton* button : {bar.GetUpButton(), bar.GetDownButton()}) {
            button->CGUIObject::SetWidth(Px(20));
            button->CGUIObject::SetHeight(Px(20));
            button->SetRelativeX(0);
        }
        bar.GetUpButton()->SetRelativeY(0);
        bar.GetDownButton()->SetRelativeY(Px(o.visible - 20));
        return list;
    }
    // Rows 100 wide and 40 high beside the bar, enabled, the object ID 100 + index.
    static std::vector<CGUIObject*> AddRows(CNavScrollableList& list, int count) {
        std::vector<CGUIObject*> rows;
        for (int i = 0; i < count; ++i) {
            auto* row = new CGUIObject(0, 0, Px(100), Px(40), nullptr, 100 + i);
            list.AddEntry(row, -1, 0);
            rows.push_back(row);
        }
        return rows;
    }

    // Hits go by where objects were last drawn: a draw pass over the screen first.
    void DrawScreen() {
        const CGUIRect screen(0, 0, Px(480), Px(272));
        gfx->SetInvalidatedRect(screen);
        root->HandleDraw(screen);
        gfx->ClearCalls();
    }
    // A press and a release at the same screen pixel.
    void Tap(int32_t x, int32_t y) {
        DrawScreen();
        Send(testsupport::PressEvent(x, y));
        Send(testsupport::ReleaseEvent(x, y));
    }
    void Press(int32_t x, int32_t y) {
        DrawScreen();
        Send(testsupport::PressEvent(x, y));
    }
    void TapUp() { Tap(15, 25); }
    void TapDown(int32_t visible = 100) { Tap(15, 20 + visible - 5); }
    // Screen pixel inside entry i (entries start at x 30: the bar is 20 wide).
    void TapEntry(CNavScrollableList& list, int32_t index) {
        DrawScreen();  // absolute positions too are those of the last draw
        CGUIObject* entry = list.GetEntry(index);
        Tap(entry->GetAbsXPos() / kOne + 5, entry->GetAbsoluteY() / kOne + 5);
    }

    // Advances the clock and runs one timer pass.
    void Pass(uint64_t ms) {
        clock.Advance(ms);
        CGUITimer::GetInstance()->Process();
    }
    static int32_t Registrations() { return CGUITimer::GetInstance()->GetCallbackCount(); }
    static int32_t Waiting() {
        return CGUICommandHandler::GetInstance()->GetQueueLength(CGUICommandHandler::Queue::Waiting);
    }
    static void AnimationsOff() { CGUIProperties::GetInstance()->SetGlobalIntegerProperty(2, 0); }

    platform::VirtualClock clock;
};
