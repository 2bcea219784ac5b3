/*
 * Exercises the generic button: which background and icon each state shows, where icon, labels and
 * label shadows are drawn, how failures in drawing are contained, and what copying, replacing
 * images and destroying do to labels, use counts and the command. Most tests build a button with
 * MakeButton, change its state through real input events and compare the recorded graphics calls.
 * Text IDs and images out of the ordinary are refused or skipped without harming what the button
 * already holds.
 */
#include "app/controls/buttons/CNavGenericButton.h"

#include <gtest/gtest.h>

#include "app/controls/buttons/CNavGenericButtonExt.h"
#include "gui/framework/CGUICommandHandler.h"
#include "tests/app/controls/ControlsFixture.h"

namespace {

using testsupport::KeyEvent;
using testsupport::MoveEvent;
using testsupport::PressEvent;

// The tests just need some key event, so that the last input is no longer the pointer.
constexpr int32_t kAnyKey = 65;

class GenericButtonTest : public NavControlsTest {
protected:
    void SetUp() override {
        NavControlsTest::SetUp();
        for (int32_t icon = 11; icon <= 15; ++icon) {
            // The icons are 8 x 6, with unequal sides, so that swapped width and height would show
            // in the blits.
            Resources().SetImageFile(CGUIString("icon.png"), icon, false);
            gfx->SetImageSize(icon, 8, 6);
        }
    }
    // At (10, 20), 100 x 40 pixels, icon offset (2, 3), label "L", second label text 5.
    CNavGenericButton* MakeButton(bool shadow = false) {
        auto* button = new CNavGenericButton(Px(10), Px(20), Px(2), Px(3), Px(100), Px(40), CGUIString("L"), 5,
                                             root.get(), 7, nullptr, shadow);
        // The class's own SetImages sets the icons and hides the inherited one, so the backgrounds
        // need the qualified call.
        button->CGUIImageButton::SetImages(1, 2, 3, 4, 5);
        button->SetImages(11, 12, 13, 14, 15);
        return button;
    }
    // Gives the text calls recorded since the last clearing, shadows included.
    std::vector<std::string> Texts() { return gfx->CallsStartingWith("Text "); }
};

TEST_F(GenericButtonTest, StateChoosesBackgroundAndIconGrayedFirst) {
    CNavGenericButton* button = MakeButton();
    gfx->ClearCalls();
    EXPECT_TRUE(button->DoDraw());
    EXPECT_EQ(Blits(), (std::vector<int32_t>{1, 11}));

    Send(MoveEvent(50, 30));  // under the pointer, not pressed
    // There is no ClearCalls between these draws. The expectations rely on Blits giving what was
    // recorded since it was last read.
    button->DoDraw();
    EXPECT_EQ(Blits(), (std::vector<int32_t>{3, 13}));

    Send(PressEvent(50, 30));
    button->DoDraw();
    EXPECT_EQ(Blits(), (std::vector<int32_t>{2, 12}));
    // The press is still held, so this shows that grayed out wins over pressed, just as pressed
    // won over the pointer before.
    button->SetGrayedOut(true);
    button->DoDraw();
    EXPECT_EQ(Blits(), (std::vector<int32_t>{4, 14}));
}

TEST_F(GenericButtonTest, FocusImagesShowOnlyAfterKeyInput) {
    CNavGenericButton* button = MakeButton();
    ASSERT_TRUE(button->RequestFocus());
    // The focus was already granted. It takes this key event to make the focus images appear.
    Send(KeyEvent(kAnyKey));
    gfx->ClearCalls();
    button->DoDraw();
    EXPECT_EQ(Blits(), (std::vector<int32_t>{5, 15}));
    // A pointer event elsewhere: the focus stays, the images go back.
    Send(MoveEvent(400, 200));
    // Makes sure that the images change because of the kind of input and not because the focus was
    // lost.
    ASSERT_TRUE(button->IsFocussed());
    button->DoDraw();
    EXPECT_EQ(Blits(), (std::vector<int32_t>{1, 11}));
}

TEST_F(GenericButtonTest, IconSitsAtTheOffsetAtItsScaledSize) {
    CNavGenericButton* button = MakeButton();
    gfx->ClearCalls();
    button->DoDraw();
    const std::vector<std::string> blits = BlitLines();
    ASSERT_EQ(blits.size(), 2u);
    // The background covers the whole button at (10, 20) with 100 x 40, whatever the size of its
    // image. Image 1 has no size in the recording, hence the zeros in the source.
    EXPECT_EQ(blits[0], "BlitImgExt 1,0,0,0,0,10,20,100,40,255");
    // The icon is placed by its offset, 10 + 2 = 12 and 20 + 3 = 23, and keeps its own size of 8 x
    // 6.
    EXPECT_EQ(blits[1], "BlitImgExt 11,0,0,8,6,12,23,8,6,255");

    // The factors apply to the icon's size, 8 * 0.5 = 4 and 6 * 2 = 12, while its position stays
    // at (12, 23).
    Configure(0.5f, 2.0f);
    button->DoDraw();
    EXPECT_EQ(BlitLines().at(1), "BlitImgExt 11,0,0,8,6,12,23,4,12,255");
}

TEST_F(GenericButtonTest, ShadowIsDrawnOffsetInColourOneAndTheLabelIsRestored) {
    CNavGenericButton* button = MakeButton(true);
    CGUIText& label = *button->GetLabel();
    label.SetTextColors(0x111111, 0x222222, 0x333333, 0x444444);
    // An offset other than zero shows that the shadow is added to the label's own offset and that
    // this offset comes back afterwards.
    label.SetXOffset(Px(4));
    gfx->ClearCalls();
    button->DoDraw();
    const std::vector<std::string> calls = gfx->Calls();
    std::vector<std::string> labelCalls;
    for (size_t i = 0; i < calls.size(); ++i) {
        // Picks the draws of "L" and joins each with the call just before it, which has to be the
        // one that sets its colour. The second label's text is left out.
        if (calls[i].rfind("Text ", 0) == 0 && calls[i].find("\"L\"") != std::string::npos) {
            labelCalls.push_back(calls[i - 1] + " | " + calls[i]);
        }
    }
    // Shadow one pixel right and down in colour 0x0A0B0C, then the label in its own colour.
    ASSERT_EQ(labelCalls.size(), 2u);
    // The label belongs at 10 + 4 = 14 and 20, so its shadow is at (15, 21). It has to come first,
    // or it would cover the label.
    EXPECT_EQ(labelCalls[0], "SetForegroundColor 10,11,12 | Text 15,21 \"L\"");
    EXPECT_EQ(labelCalls[1], "SetForegroundColor 17,17,17 | Text 14,20 \"L\"");
    uint32_t colours[4];
    // The shadow is drawn with the same label object, so colours and offsets must be back to their
    // old values after the draw.
    label.GetTextColors(colours[0], colours[1], colours[2], colours[3]);
    EXPECT_EQ(colours[0], 0x111111u);
    EXPECT_EQ(colours[3], 0x444444u);
    EXPECT_EQ(label.GetXOffset(), Px(4));
    EXPECT_EQ(label.GetYOffset(), 0);
    // The second label has no shadow: drawn once.
    EXPECT_EQ(Texts().size(), 3u);
}

TEST_F(GenericButtonTest, GrayedPressedButtonDrawsNoShadow) {
    CNavGenericButton* button = MakeButton(true);
    // With both shadows on there could be four texts. Grayed out and pressed together leave just
    // the two labels.
    button->SetSecondLabelShadow(true);
    Send(PressEvent(50, 30));
    button->SetGrayedOut(true);
    gfx->ClearCalls();
    button->DoDraw();
    EXPECT_EQ(Texts().size(), 2u);
}

TEST_F(GenericButtonTest, PressedOffsetMovesTheLabelDownWhilePressed) {
    CNavGenericButton* button = MakeButton();
    // Concerns the second label alone: below, "L" stays at y 20 while the other text goes from 20
    // to 20 + 3 = 23.
    button->SetSecondLabelPressedOffset(Px(3));
    gfx->ClearCalls();
    button->DoDraw();
    const std::vector<std::string> released = Texts();
    ASSERT_EQ(released.size(), 2u);
    EXPECT_EQ(released[0], "Text 10,20 \"L\"");
    EXPECT_EQ(released[1], "Text 10,20 \"T5\"");

    Send(PressEvent(50, 30));
    gfx->ClearCalls();
    button->DoDraw();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Text 10,20 \"L\"", "Text 10,23 \"T5\""}));
}

TEST_F(GenericButtonTest, StreamedPressedOffsetOfTwoDrawsTwoPixelsLower) {
    testsupport::NavGenericButtonDesc desc;
    // The stream holds plain pixels, not fixed point: a 2 moves the text from y 20 to 22.
    desc.labelPressedOffset = 2;
    testsupport::GuiTextDesc label;
    // A text ID of -1 goes with a literal text in the description.
    label.textId = -1, label.literal = "go", label.singleLine = true, label.width = 100, label.height = 20;
    desc.imageButton.button.label = label;
    desc.imageButton.button.object = testsupport::GuiPlain(10, 20, 100, 40, 3);
    auto button = LoadAs<CNavGenericButton>(desc, &testsupport::WriteNavGenericButtonElement);
    ASSERT_NE(button, nullptr);
    root->AddObject(button.get());
    // The root has taken the button in the line above, so the smart pointer must let go of it, or
    // it would be deleted twice.
    CNavGenericButton* placed = button.release();
    // The button was loaded without a parent, so its absolute position has to be worked out before
    // it is drawn and before the press at (50, 30) can hit it.
    placed->UpdateAbsolutePosition();
    gfx->ClearCalls();
    placed->DoDraw();
    const std::string released = Texts().at(0);
    Send(PressEvent(50, 30));
    ASSERT_TRUE(placed->IsPressed());
    gfx->ClearCalls();
    placed->DoDraw();
    EXPECT_EQ(released, "Text 10,20 \"go\"");
    EXPECT_EQ(Texts().at(0), "Text 10,22 \"go\"");
}

TEST_F(GenericButtonTest, BackgroundZeroBlitsNothing) {
    CNavGenericButton* button = MakeButton();
    // Image 0 means no background. The icon is independent of it and is still drawn.
    button->CGUIImageButton::SetImages(0, 0, 0, 0, 0);
    gfx->ClearCalls();
    button->DoDraw();
    EXPECT_EQ(Blits(), (std::vector<int32_t>{11}));
}

TEST_F(GenericButtonTest, FailingIconSizeSkipsIconAndLabelsUntilTheNextDraw) {
    CNavGenericButton* button = MakeButton();
    gfx->SetFailingImage(11);
    gfx->ClearCalls();
    // The failure stays inside the draw: the background is already out, icon and labels are
    // skipped, an error is logged, and DoDraw still returns true.
    EXPECT_TRUE(button->DoDraw());
    EXPECT_EQ(Blits(), (std::vector<int32_t>{1}));
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(errors.Last(),
              "CNavGenericButton::DoDraw: Problem with blitting icon images! Not set or standard image not loaded.\n");

    // Ends the failure for image 11. The next draw is complete again without any reset, so the
    // button remembers nothing of the error.
    gfx->SetFailingImage(0);
    errors.Clear();
    EXPECT_TRUE(button->DoDraw());
    EXPECT_EQ(Blits(), (std::vector<int32_t>{1, 11}));
    EXPECT_TRUE(errors.Errors().empty());

    // An icon that is not set fails the same way where the wrapper knows image 0.
    button->SetImages(0, 0, 0, 0, 0);
    gfx->SetImageSize(0, 1, 1);
    EXPECT_TRUE(button->DoDraw());
    EXPECT_EQ(Blits(), (std::vector<int32_t>{1}));
    // The log was cleared before the good draw, so the one entry comes from the draw with the
    // unset icon.
    EXPECT_EQ(errors.Errors().size(), 1u);
}

TEST_F(GenericButtonTest, StampedRowCopiesAllButTheCommand) {
    testsupport::ProbeCommand* command = probe.Make("go");
    CNavGenericButton* templateButton = MakeButton(true);
    templateButton->SetCommand(command);
    templateButton->SetSecondLabelShadow(true);
    templateButton->SetSecondLabelPressedOffset(Px(3));
    templateButton->GetLabel()->SetTextColors(1, 2, 3, 4);

    // Copying also puts the new button under the template's parent, with the same place, size and
    // ID.
    auto* row = new CNavGenericButton(*templateButton);
    EXPECT_EQ(row->GetParent(), root.get());
    EXPECT_EQ(row->GetRelativeX(), Px(10));
    EXPECT_EQ(row->GetRelativeY(), Px(20));
    EXPECT_EQ(row->GetWidth(), Px(100));
    EXPECT_EQ(row->GetHeight(), Px(40));
    EXPECT_EQ(row->GetID(), 7);
    // A destroyed button has its command deleted through the handler, so one command shared by
    // template and row would have two owners. The row has to be given its own.
    EXPECT_EQ(row->GetCommand(), nullptr);
    EXPECT_EQ(row->GetStandardImage(), 1);
    EXPECT_EQ(row->GetFocusedImage(), 5);
    EXPECT_EQ(row->GetIconImages(), templateButton->GetIconImages());
    EXPECT_EQ(row->GetIconXOffset(), Px(2));
    EXPECT_TRUE(row->HasLabelShadow());
    EXPECT_TRUE(row->HasSecondLabelShadow());
    EXPECT_EQ(row->GetSecondLabelPressedOffset(), Px(3));
    ASSERT_NE(row->GetLabel(), nullptr);
    // The labels are copied as objects, with text, colours and an owner of their own, so changing
    // the row does not change the template.
    EXPECT_NE(row->GetLabel(), templateButton->GetLabel());
    EXPECT_EQ(row->GetLabel()->GetTextString().GetUtf8(), std::string("L"));
    EXPECT_EQ(row->GetLabel()->GetOwner(), row);
    uint32_t colours[4];
    row->GetLabel()->GetTextColors(colours[0], colours[1], colours[2], colours[3]);
    EXPECT_EQ(colours[3], 4u);
    ASSERT_NE(row->GetSecondLabel(), nullptr);
    EXPECT_EQ(row->GetSecondLabel()->GetTextID(), 5);
    EXPECT_EQ(row->GetSecondLabel()->GetOwner(), row);

    // Two uses while both buttons exist and one after the row is deleted, so each button holds and
    // returns its own.
    for (int32_t image : {1, 5, 11, 15}) EXPECT_EQ(Resources().GetImageUseCount(image), 2) << image;
    delete row;
    for (int32_t image : {1, 5, 11, 15}) EXPECT_EQ(Resources().GetImageUseCount(image), 1) << image;
    EXPECT_EQ(templateButton->GetCommand(), command);
}

TEST_F(GenericButtonTest, TemplateWithoutLabelStampsNone) {
    // A label ID of 0 creates no label, and the copy has to cope with both labels being null.
    auto* templateButton = new CNavGenericButton(0, 0, 0, 0, Px(10), Px(10), 0, 0, root.get(), 1, nullptr, false);
    EXPECT_EQ(templateButton->GetLabel(), nullptr);
    auto* row = new CNavGenericButton(*templateButton);
    EXPECT_EQ(row->GetLabel(), nullptr);
    EXPECT_EQ(row->GetSecondLabel(), nullptr);
}

TEST_F(GenericButtonTest, SecondLabelIdsOutsideTheTableAreRefused) {
    CNavGenericButton* button = MakeButton();
    // The first ID past the end and the first below zero. 1046, used further down, is the highest
    // one accepted.
    for (int32_t id : {1047, -1}) {
        EXPECT_EQ(ThrownText([&] { button->SetSecondLabel(id); }),
                  "CNavGenericButton::SetSecondLabel: The given text ID is out of range.\n");
        // The range is checked before anything is changed, so the label keeps text 5.
        EXPECT_EQ(button->GetSecondLabel()->GetTextID(), 5);
    }
    // On a label that exists, 0 is an ordinary ID and does not remove it. In the constructor the
    // same 0 means no second label, as the next test shows.
    button->SetSecondLabel(0);
    EXPECT_EQ(button->GetSecondLabel()->GetTextID(), 0);
    button->SetSecondLabelText(CGUIString("free"));
    EXPECT_EQ(button->GetSecondLabel()->GetTextString().GetUtf8(), std::string("free"));

    auto* bare = new CNavGenericButton(0, 0, 0, 0, Px(10), Px(10), 0, 0, root.get(), 2, nullptr, false);
    // A button without a second label gets one made on the first call.
    bare->SetSecondLabel(1046);
    ASSERT_NE(bare->GetSecondLabel(), nullptr);
    EXPECT_EQ(bare->GetSecondLabel()->GetOwner(), bare);
}

TEST_F(GenericButtonTest, ConstructorSecondLabelArguments) {
    EXPECT_EQ(ThrownText([&] {
                  new CNavGenericButton(0, 0, 0, 0, Px(10), Px(10), 1, CGUIString("x"), root.get(), 2, nullptr, false);
              }),
              "");  // a label ID with a second label string is one of the four forms
    struct Case {
        int32_t id;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {4, "both", "CNavGenericButton::Init: Wrong parameters. Please pass either an ID or a string but not both.\n"},
        {1047, "", "CNavGenericButton::Init: The given text ID is out of range.\n"},
        {-2, "", "CNavGenericButton::Init: The given text ID is out of range.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Only the protected tail sees ID and string together: a derived probe reaches it.
        struct Probe : CNavGenericButton {
            // The base is built by its default constructor and Init then runs by itself, so a bad
            // argument throws out of the probe's constructor.
            Probe(int32_t id, const char* text) { Init(0, 0, CGUIString(text), id, false); }
        };
        EXPECT_EQ(ThrownText([&] { Probe probeButton(c.id, c.text); }), c.message);
    }
    auto* none = new CNavGenericButton(0, 0, 0, 0, Px(10), Px(10), CGUIString("L"), CGUIString(""), root.get(), 3,
                                       nullptr, false);
    EXPECT_EQ(none->GetSecondLabel(), nullptr);
    auto* zero = new CNavGenericButton(0, 0, 0, 0, Px(10), Px(10), CGUIString("L"), 0, root.get(), 4, nullptr, false);
    EXPECT_EQ(zero->GetSecondLabel(), nullptr);
}

TEST_F(GenericButtonTest, SameImageAgainKeepsItsUseCount) {
    CNavGenericButton* button = MakeButton();
    // Setting the images it already has must neither add a use nor drop the last one.
    button->SetImages(11, 12, 13, 14, 15);
    for (int32_t image = 11; image <= 15; ++image) EXPECT_EQ(Resources().GetImageUseCount(image), 1) << image;
    button->SetImages(11, 11, 11, 11, 11);
    // Each of the five states holds its own use, even when they share one image, so five are
    // counted and five have to be returned.
    EXPECT_EQ(Resources().GetImageUseCount(11), 5);
    EXPECT_EQ(Resources().GetImageUseCount(12), 0);
    delete button;
    EXPECT_EQ(Resources().GetImageUseCount(11), 0);
    EXPECT_EQ(Resources().GetImageUseCount(1), 0);
}

TEST_F(GenericButtonTest, ClickPostsTheCommandAndDestructionRemovesItFromTheQueue) {
    CNavGenericButton* button = MakeButton();
    testsupport::ProbeCommand* command = probe.Make("go");
    button->SetCommand(command);
    EXPECT_TRUE(button->DoClick(0, 0));
    // A click queues the command and does not run it. Running is left to the handler.
    EXPECT_EQ(probe.In(CGUICommandHandler::Queue::Waiting), std::vector<std::string>{"go"});
    EXPECT_EQ(probe.Runs("go"), 0);
    // The command is still waiting in the queue, so it cannot be deleted at once. It goes when
    // Process takes it out.
    delete button;
    // Marked at the handler, which deletes it once it leaves the queue.
    EXPECT_FALSE(probe.Deleted("go"));
    CGUICommandHandler::GetInstance()->Process();
    EXPECT_TRUE(probe.Deleted("go"));

    CNavGenericButton* bare = MakeButton();
    // Without a command there is nothing to post, and the click is reported as not handled.
    EXPECT_FALSE(bare->DoClick(0, 0));
}

}  // namespace
