#pragma once
// What the filler tests share: the controls fixture with this library's slots filled and
// the slots of classes built elsewhere stubbed by recording commands, objects built in code
// under dialogs of the test's choice, and the waiting commands by kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/dialogs/DialogRegistration.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/navigation/CAddPOIToRouteCmd.h"
#include "app/formatters/input/CCommitSearchSelectionCmd.h"
#include "app/formatters/input/CInsertTargetIntoRouteCmd.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/shell/CEnableInputCmd.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIRect.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "app/search/CurrentSearchCommands.h"
#include "tests/app/controls/ControlsFixture.h"

namespace fillertest {

using Strings = std::vector<std::string>;

// What a stubbed slot made: its description and the follow-up it was given.
class StubCommand : public CGUICommand {
public:
    explicit StubCommand(std::string what, CGUICommand* followUp = nullptr)
        : CGUICommand(0), description(std::move(what)), followUp(followUp) {}
    void Do() override {}
    // The description, with the follow-up's after " -> " when it has one.
    std::string Chain() const;

    std::string description;
    CGUICommand* followUp;
};

// The kind of a command as the tests name it.
std::string Describe(CGUICommand* command);

class FillerTest : public NavControlsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static CGUICommandHandler& Handler() { return *CGUICommandHandler::GetInstance(); }
    static Strings Waiting();
    // Runs the waiting commands once.
    static void Process() { Handler().Process(); }
    // Queues the filler and runs it.
    static void Run(CGUICommand* filler) {
        static_cast<void>(Handler().AddCommand(filler));
        Process();
    }
    // Draws the screen once: the objects learn their absolute places.
    void Draw() { root->HandleDraw(CGUIRect(0, 0, Px(480), Px(272))); }
    // Takes the waiting commands off the queue without running them.
    static void Forget();

    CGUICompositeObject* Dialog(int32_t id, CGUICompositeObject* parent = nullptr);
    CNavGenericButton* Button(CGUICompositeObject* parent, int32_t id, int32_t y = 0, int32_t height = 30);
    CGUITextField* Field(CGUICompositeObject* parent, int32_t id);
    // Images that the controls may hold: registered, each 10 x h pixels.
    void Images(std::initializer_list<int32_t> ids, int32_t height = 10);

    static std::string LabelOf(const CGUIText* text) { return text ? text->GetTextString().GetUtf8() : "<none>"; }
    static std::string LabelOf(const CGUITextField* field) { return field ? LabelOf(field->GetLabel()) : "<none>"; }

    // Every stub made by the slots, in order of creation.
    std::vector<StubCommand*> made;
};

}  // namespace fillertest
