#pragma once
// What the settings and traffic popup handler tests share: a dialog with buttons of the
// program's class, the commands waiting in the handler, and the popup's close command.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/dialogs/commands/CNavDestroyPopupCmd.h"
#include "tests/app/dialogs/commands/GeneralCommandFixture.h"

class PopupHandlerTest : public GeneralCommandTest {
protected:
    void SetUp() override {
        GeneralCommandTest::SetUp();
        dialog->SetID(99);
    }
    CNavGenericButton* AddButton(CGUICompositeObject* parent, int32_t id) {
        return new CNavGenericButton(0, 0, 0, 0, 40, 20, 5, 6, parent, id, nullptr, false);
    }
    static CGUICommand* CommandOf(CGUIObject* object) {
        auto* button = dynamic_cast<CGUIButton*>(object);
        return button ? button->GetCommand() : nullptr;
    }
    static std::vector<CGUICommand*> WaitingNow() { return Handler().GetCommands(CGUICommandHandler::Queue::Waiting); }
    // What waits now that did not before: a closing popup waits over several passes.
    static std::vector<CGUICommand*> WaitingSince(const std::vector<CGUICommand*>& before) {
        std::vector<CGUICommand*> added;
        for (CGUICommand* command : WaitingNow()) {
            if (std::find(before.begin(), before.end(), command) == before.end()) added.push_back(command);
        }
        return added;
    }
    // The popup's close command, whatever follows it.
    static void ExpectDestroyOf(CGUICommand* command, int32_t popup, int32_t fade) {
        auto* destroy = dynamic_cast<CNavDestroyPopupCmd*>(command);
        ASSERT_NE(destroy, nullptr);
        EXPECT_EQ(destroy->GetPopupDialogId(), popup);
        EXPECT_EQ(destroy->GetFadeRectangleId(), fade);
        EXPECT_FALSE(destroy->DestroysKeyboard());
    }
};
