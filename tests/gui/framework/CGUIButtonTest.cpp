#include "gui/framework/CGUIButton.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUIText.h"
#include "tests/gui/framework/ControlsFixture.h"

namespace {

using testsupport::PressEvent;
using testsupport::ReleaseEvent;

using ButtonTest = ControlsTest;

// Keeps the recorded order but drops other calls, so the comparisons do not depend on label or
// font output. rfind with position 0 can match only at the start, which makes it a prefix test.
std::vector<std::string> ShapeCalls(const testsupport::RecordingGfxWrap& gfx) {
    std::vector<std::string> shapes;
    for (const std::string& call : gfx.Calls()) {
        if (call.rfind("SetForegroundColor", 0) == 0 || call.rfind("FilledRect", 0) == 0 ||
            call.rfind("Ellipse", 0) == 0) {
            shapes.push_back(call);
        }
    }
    return shapes;
}

TEST_F(ButtonTest, ClickQueuesTheCommandOrGoesOnToTheParents) {
    testsupport::ReactionLog log;
    auto* panel = new testsupport::LoggingComposite(log, "P", 0, 0, 200, 200, root.get(), 2);
    // Composites start out disabled, so the panel is enabled before it is expected to log a click.
    panel->SetDisabled(false);
    auto* bare = new CGUIButton(0, 0, Px(50), Px(20), CGUIString("Bare"), panel, 3, nullptr);
    EXPECT_FALSE(bare->DoClick(0, 0));
    Send(PressEvent(10, 10));
    Send(ReleaseEvent(10, 10));
    // The log holds raw 16.16 values: 10 * 65536 = 655360. Further down, 110 * 65536 = 7208960.
    EXPECT_EQ(log.back(), "P Click 655360,655360");

    log.clear();
    testsupport::ProbeCommand* command = probe.Make("go");
    new CGUIButton(0, Px(100), Px(50), Px(20), 1, panel, 4, command);
    Send(PressEvent(10, 110));
    Send(ReleaseEvent(10, 110));
    // The command is still waiting because the handler's Process has not been called.
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), std::vector<std::string>{"go"});
    EXPECT_EQ(std::count(log.begin(), log.end(), "P Click 655360,7208960"), 0);
}

TEST_F(ButtonTest, TextIdBelowMinusOneIsRefusedBeforeAnyLabel) {
    EXPECT_EQ(ThrownText([&] { CGUIButton(0, 0, Px(10), Px(10), -2, root.get(), 3, nullptr); }),
              "CGUIButton::CGUIButton: The given text ID is out of range.\n");
    // The constructor threw before the button joined its parent, so root holds no pointer to a
    // dead object.
    EXPECT_EQ(root->GetNumberOfChildren(), 0);
    // Text ID 0 is accepted and creates no label; SetLabel can add one later.
    CGUIButton button(0, 0, Px(10), Px(10), 0, nullptr, 3, nullptr);
    EXPECT_EQ(button.GetLabel(), nullptr);
    EXPECT_EQ(ThrownText([&] { button.SetLabel(-2); }), "CGUIButton::SetLabel: The given text ID is out of range.\n");
    EXPECT_EQ(button.GetLabel(), nullptr);
    button.SetLabel(2);
    EXPECT_EQ(std::string(button.GetLabel()->GetTextString().GetUtf8()), "Stop");
    EXPECT_TRUE(button.GetLabel()->IsSingleLine());
}

TEST_F(ButtonTest, NewLabelTextRedrawsTheButton) {
    auto* button = new CGUIButton(Px(10), Px(20), Px(50), Px(20), 1, root.get(), 3, nullptr);
    gfx->ResetInvalidatedRect();
    button->SetLabelText(CGUIString("Again"));
    EXPECT_EQ(std::string(button->GetLabel()->GetTextString().GetUtf8()), "Again");
    // The whole button is redrawn, not just the label: 10 + 50 = 60 and 20 + 20 = 40.
    EXPECT_EQ(Invalidated(), CGUIRect(Px(10), Px(20), Px(60), Px(40)));
}

TEST_F(ButtonTest, CommandReplacedGoesBackToTheHandler) {
    testsupport::ProbeCommand* first = probe.Make("first");
    CGUIButton button(0, 0, Px(10), Px(10), 0, nullptr, 3, first);
    // Setting the command it already has must not hand it back, or the button would keep a pointer
    // to a deleted command.
    button.SetCommand(first);
    EXPECT_FALSE(probe.Deleted("first"));
    button.SetCommand(probe.Make("second"));
    // The first command was idle, so the handler deletes it at once instead of marking it.
    EXPECT_TRUE(probe.Deleted("first"));
}

TEST_F(ButtonTest, StatesDrawTheCapsulesInTheirColours) {
    auto* button = new CGUIButton(Px(10), Px(20), Px(100), Px(30), 0, root.get(), 3, nullptr);
    // Half the height, 15, rounds the ends: the rectangle runs from 10 + 15 = 25 to 110 - 15 = 95,
    // and the ellipses span 30 pixels plus one pixel of overhang on the outer sides and the top.
    const std::vector<std::string> outer = {"FilledRect 25,20,95,50", "Ellipse 9,19,40,50,1",
                                            "Ellipse 80,19,111,50,1"};
    // Takes the shapes by value, so putting the colour in front leaves the shared outer list
    // unchanged for the next state.
    const auto coloured = [&](const std::string& colour, std::vector<std::string> shapes) {
        shapes.insert(shapes.begin(), "SetForegroundColor " + colour);
        return shapes;
    };

    gfx->ClearCalls();
    EXPECT_TRUE(button->DoDraw());
    EXPECT_EQ(ShapeCalls(*gfx), coloured("119,136,153", outer));

    ASSERT_TRUE(button->RequestFocus());
    gfx->ClearCalls();
    button->DoDraw();
    EXPECT_EQ(ShapeCalls(*gfx), coloured("17,34,51", outer));

    Send(PressEvent(20, 30));
    ASSERT_EQ(CGUIEventHandler::GetInstance()->GetPressedObject(), button);
    gfx->ClearCalls();
    button->DoDraw();
    std::vector<std::string> pressed = coloured("68,85,102", outer);
    // A pressed button paints the full capsule first and a smaller one in the focus colour over
    // it, which leaves a border in the pressed colour.
    const std::vector<std::string> inner =
        coloured("17,34,51", {"FilledRect 27,23,93,48", "Ellipse 12,22,38,48,1", "Ellipse 82,22,108,48,1"});
    pressed.insert(pressed.end(), inner.begin(), inner.end());
    EXPECT_EQ(ShapeCalls(*gfx), pressed);
}

TEST_F(ButtonTest, NewerClassVersionIsRefused) {
    testsupport::GuiButtonDesc desc;
    desc.version = 2;
    testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
    testsupport::WriteGuiButtonElement(out, desc);
    BytesStream stream(out.Bytes());
    UseReader(testsupport::GuiStreamFormat::Binary).SetStream(&stream.file);
    // The delete matters only if loading wrongly succeeds: the dialog is then freed while the
    // missing exception is reported.
    EXPECT_THROW(delete CGUIFactory::GetInstance()->LoadDialogFromStream(), CGUIException);
    CGUIStreamReader::GetInstance()->ReleaseStream();
    // The first logged line is the cause; callers further out may add their own lines after it.
    EXPECT_EQ(errors.Errors().front(),
              "CGUIButton::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n");
}

}  // namespace
