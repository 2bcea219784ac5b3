/*
 * Describes dialogs in memory, writes them as bytes in the binary or the tagged text format and
 * loads them back through the factory. The checks cover the finished tree, the use counts of
 * images, the errors logged on the way and the text of what is thrown. Most cases go through the
 * fixture's LoadDialog helper; the last one puts files on the fixture's disk and calls the factory
 * directly. A test user factory supplies the control and behaviour IDs that the framework does not
 * know, and is installed only where a case needs it.
 */
#include "gui/framework/CGUIFactory.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUIAttachedBehaviour.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUIInputField.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "gui/framework/controls/CGUICursor.h"
#include "tests/gui/framework/ControlsFixture.h"
#include "tests/support/gui/framework/GuiTree.h"
#include "tests/support/writers/GuiImageWriter.h"

namespace {

using testsupport::GuiComposite;
using testsupport::GuiControlChild;
using testsupport::GuiObjectDesc;
using testsupport::GuiPlain;
using testsupport::GuiStreamFormat;

using FactoryTest = ControlsTest;

// Tests that loop over this list expect the same outcome from both formats.
constexpr GuiStreamFormat kFormats[] = {GuiStreamFormat::Binary, GuiStreamFormat::TaggedText};

// A composite holding one control of every class the factory builds, a user control and a
// nested composite with a user behaviour.
GuiObjectDesc EveryClassDialog() {
    testsupport::GuiButtonDesc button;
    button.commandId = testsupport::TestUserFactory::kCommandId;
    button.label = LiteralText("Go");
    button.object = GuiPlain(10, 10, 80, 30, 11);
    testsupport::GuiImageButtonDesc imageButton;
    // Images 5 and 6 are used again on purpose, 5 as the text field's background and 6 by the
    // image control, so that the use counts show sharing.
    imageButton.standard = 5, imageButton.highlighted = 6, imageButton.pressed = 7;
    imageButton.grayedOut = 8, imageButton.focused = 9;
    imageButton.button.object = GuiPlain(100, 10, 40, 40, 12);
    testsupport::GuiTextFieldDesc textField;
    textField.label = LiteralText("Name");
    textField.backgroundImage = 5;
    textField.object = GuiPlain(10, 60, 100, 20, 13);
    testsupport::GuiInputFieldDesc inputField;
    inputField.text = LiteralText("abc");
    // Three different digits, so that a swapped colour shows up in the check of the loaded field.
    inputField.normal = 1, inputField.highlight = 2, inputField.pressed = 3;
    inputField.cursorPosition = 2;
    inputField.object = GuiPlain(10, 90, 200, 24, 14);
    // The cursor has a description of its own inside the input field's, and is expected back as
    // that field's child 0.
    inputField.cursor->object = GuiPlain(0, 0, 1, 16, 0);
    inputField.cursor->colour = 0xABCDEF;
    inputField.cursor->blinkInterval = 250;
    inputField.cursor->onPhase = true;
    testsupport::GuiImageDesc image;
    image.imageId = 6;
    image.object = GuiPlain(300, 10, 20, 20, 15);
    GuiObjectDesc user = GuiPlain(300, 40, 5, 5, 16);
    // This control ID and the behaviour ID below belong to the test user factory, so a test
    // loading this dialog has to call InstallUserFactory first.
    user.controlId = testsupport::TestUserFactory::kPlainControlId;
    GuiObjectDesc nested = GuiComposite(0, 150, 480, 100, 17, {GuiPlain(1, 2, 3, 4, 18)});
    nested.behaviourId = testsupport::TestUserFactory::kBehaviourId;
    // The order of this list gives the child indexes used after loading: button 0, image button 1,
    // text field 2, input field 3, image 4, user control 5, nested composite 6.
    return GuiComposite(
        0, 0, 480, 272, 1,
        {GuiControlChild(button, &testsupport::WriteGuiButtonElement),
         GuiControlChild(imageButton, &testsupport::WriteGuiImageButtonElement),
         GuiControlChild(textField, &testsupport::WriteGuiTextFieldElement),
         GuiControlChild(inputField, &testsupport::WriteGuiInputFieldElement),
         GuiControlChild(image, &testsupport::WriteGuiImageElement), user, nested});
}

TEST_F(FactoryTest, DialogOfEveryClassLoadsToTheSameTreeInBothFormats) {
    InstallUserFactory();
    std::string firstDump;
    for (GuiStreamFormat format : kFormats) {
        // The dialog is released at the end of each round. The second format therefore starts from
        // unused images again, and the same counts of 2 hold for both rounds.
        auto dialog = LoadDialog(format, DialogBytes(format, EveryClassDialog()));
        auto* composite = static_cast<CGUICompositeObject*>(dialog.get());
        ASSERT_EQ(composite->GetNumberOfChildren(), 7);

        auto* button = dynamic_cast<CGUIButton*>(composite->GetChild(0));
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->GetCommand(), nullptr);
        EXPECT_EQ(std::string(button->GetLabel()->GetTextString().GetUtf8()), "Go");
        EXPECT_EQ(button->GetLabel()->GetOwner(), button);

        auto* imageButton = dynamic_cast<CGUIImageButton*>(composite->GetChild(1));
        ASSERT_NE(imageButton, nullptr);
        // The description sets neither label nor command for the image button, and both stay null
        // instead of becoming empty objects.
        EXPECT_EQ(imageButton->GetLabel(), nullptr);
        EXPECT_EQ(imageButton->GetCommand(), nullptr);

        auto* textField = dynamic_cast<CGUITextField*>(composite->GetChild(2));
        ASSERT_NE(textField, nullptr);
        EXPECT_EQ(std::string(textField->GetLabel()->GetTextString().GetUtf8()), "Name");
        EXPECT_EQ(textField->GetBackgroundImage(), 5);

        auto* inputField = dynamic_cast<CGUIInputField*>(composite->GetChild(3));
        ASSERT_NE(inputField, nullptr);
        // The cursor pointer and child 0 have to be the same object; a second cursor would be
        // drawn or blink apart from the one the field controls.
        ASSERT_EQ(inputField->GetCursor(), inputField->GetChild(0));
        EXPECT_EQ(inputField->GetCursor()->GetColor(), 0xABCDEFu);
        EXPECT_EQ(inputField->GetCursor()->GetBlinkInterval(), 250);
        EXPECT_TRUE(inputField->GetCursor()->IsOnPhase());
        EXPECT_EQ(inputField->GetCursorPosition(), 2u);
        EXPECT_TRUE(inputField->IsEditable());
        uint32_t normal = 0, highlight = 0, pressed = 0;
        inputField->GetColors(normal, highlight, pressed);
        // One number checks three colours: 1 + 2 * 10 + 3 * 100 = 321, and any exchange of two
        // values gives a different sum.
        EXPECT_EQ(normal + highlight * 10 + pressed * 100, 321u);

        EXPECT_NE(dynamic_cast<CGUIImage*>(composite->GetChild(4)), nullptr);
        EXPECT_EQ(composite->GetChild(5)->GetID(), 16);
        EXPECT_NE(composite->GetChild(6)->GetBehaviour(), nullptr);

        // Images held once by the text field and the image button, once more by the image.
        EXPECT_EQ(Resources().GetImageUseCount(5), 2);
        EXPECT_EQ(Resources().GetImageUseCount(6), 2);
        const std::string dump = testsupport::DumpGuiTree(dialog.get());
        // The first format stores its dump and is compared with itself; the real comparison
        // happens in the second round.
        if (firstDump.empty()) firstDump = dump;
        EXPECT_EQ(dump, firstDump);
    }
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{});
    // Everything given back with the dialogs, the buttons' commands included.
    EXPECT_EQ(Resources().GetImageUseCount(5), 0);
    EXPECT_TRUE(probe.Deleted("command 700"));
    // The button's command must have gone with its dialog, so no command may be left in the
    // handler's idle queue.
    EXPECT_TRUE(probe.In(CGUICommandHandler::Queue::Idle).empty());
}

TEST_F(FactoryTest, CutFileHandsOutNothingAndFreesWhatWasBuilt) {
    InstallUserFactory();
    for (GuiStreamFormat format : kFormats) {
        const std::vector<uint8_t> full = DialogBytes(format, EveryClassDialog());
        // The text form may lose the root's closing tags without losing anything.
        const size_t closingTags = format == GuiStreamFormat::TaggedText ? std::string("</Control>\n</Dialog>\n").size() : 0;
        // About 200 cuts per format, spread over every element (an odd stride).
        const size_t stride = full.size() / 200 | 1;
        // The stride divides first and then sets the lowest bit: 1200 bytes give 6, made 7. A file
        // below 200 bytes gives 0, made 1, so the loop always moves forward.
        for (size_t cut = 0; cut < full.size(); cut += stride) {
            const std::vector<uint8_t> part(full.begin(), full.begin() + static_cast<long>(cut));
            try {
                auto dialog = LoadDialog(format, part, "cut.dlg");
                // A cut file may load only if nothing but the closing tags is missing. For the
                // binary format closingTags is 0 and cut stays below the full size, so any binary
                // load that succeeds fails here.
                EXPECT_GE(cut, full.size() - closingTags) << cut;
            } catch (const CGUIException&) {
            }
        }
        // Checked after all cuts of a format: a single cut that left an image held by a half-built
        // control would keep a count above 0.
        EXPECT_EQ(Resources().GetImageUseCount(5), 0);
        EXPECT_EQ(Resources().GetImageUseCount(6), 0);
    }
}

TEST_F(FactoryTest, WrongFileVersionAndMissingFileThrowTheirMessages) {
    for (GuiStreamFormat format : kFormats) {
        // The last argument of DialogBytes is the file version; 2 is refused before any control is
        // looked at, in both formats.
        EXPECT_EQ(ThrownText([&] { LoadDialog(format, DialogBytes(format, GuiPlain(0, 0, 1, 1, 1), 2)); }),
                  "CGUIFactory::LoadDialogFromFile: Invalid file version 2.\n");
    }
    EXPECT_EQ(ThrownText([&] { CGUIFactory::GetInstance()->LoadDialogFromFile(CGUIString("absent.dlg")); }),
              "CGUIFactory::LoadDialogFromFile: Could not open file 'absent.dlg'.\n");
    // The reader was given its stream back: the next file loads.
    EXPECT_NE(LoadDialog(GuiStreamFormat::Binary, DialogBytes(GuiStreamFormat::Binary, GuiPlain(0, 0, 1, 1, 1))),
              nullptr);
}

TEST_F(FactoryTest, UnknownControlDeepInsideFailsTheFileWithOneLinePerEnclosingElement) {
    GuiObjectDesc unknown = GuiPlain(0, 0, 1, 1, 4);
    unknown.controlId = 99;
    // The unknown control sits two composites deep, so that the errors show how a failure climbs
    // out of nested elements.
    const GuiObjectDesc tree = GuiComposite(0, 0, 100, 100, 1, {GuiComposite(0, 0, 50, 50, 2, {unknown})});
    EXPECT_THROW(LoadDialog(GuiStreamFormat::Binary, DialogBytes(GuiStreamFormat::Binary, tree), "deep.dlg"),
                 CGUIException);
    // The lines run from the inside outwards. The unknown control, the inner composite and the
    // root each add a "Could not load dialog" line, and each of the two composites also adds one
    // for its control ID -21. The file name comes last, since only the outermost call knows it.
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{
                  "CGUIFactory::LoadDialogFromStream: Cannot construct object that is associated with control ID "
                  "99. Unknown ID.\n",
                  "CGUIFactory::LoadDialogFromStream(): User factory failed to stream control. ControlID 99. "
                  "LoadControl() of user factory failed.\n",
                  "CGUIFactory::LoadDialogFromStream: Could not load dialog from streaming file.\n",
                  "CGUIFactory::LoadControl: Exception while reading attributes of control with ID -21.\n",
                  "CGUIFactory::LoadDialogFromStream: Could not load dialog from streaming file.\n",
                  "CGUIFactory::LoadControl: Exception while reading attributes of control with ID -21.\n",
                  "CGUIFactory::LoadDialogFromStream: Could not load dialog from streaming file.\n",
                  "CGUIFactory::LoadDialogFromFile: LoadDialogFromStream: Failed while processing file 'deep.dlg'.\n",
              }));
}

TEST_F(FactoryTest, IdZeroElementsGiveNoneAndUnknownBehaviourOnlyLogs) {
    testsupport::GuiButtonDesc button;  // command 0, no label
    button.object = GuiPlain(0, 0, 10, 10, 2);
    // The button gets a behaviour ID that no factory knows. The button must still load, and so
    // must its sibling after it, which shows that the reader stays in step with the stream.
    button.object.behaviourId = 77;
    GuiObjectDesc silent = GuiPlain(0, 0, 10, 10, 3);
    silent.behaviourId = testsupport::TestUserFactory::kNoneId;
    const GuiObjectDesc tree =
        GuiComposite(0, 0, 100, 100, 1, {GuiControlChild(button, &testsupport::WriteGuiButtonElement), silent});

    // Without user factory: the unknown behaviour is logged, the load goes on.
    auto dialog = LoadDialog(GuiStreamFormat::Binary, DialogBytes(GuiStreamFormat::Binary, tree));
    // The casts are unchecked because the tree above fixes the types: a composite root whose child
    // 0 is a button.
    auto* loaded = static_cast<CGUIButton*>(static_cast<CGUICompositeObject*>(dialog.get())->GetChild(0));
    EXPECT_EQ(loaded->GetCommand(), nullptr);
    EXPECT_EQ(loaded->GetLabel(), nullptr);
    EXPECT_EQ(loaded->GetBehaviour(), nullptr);
    EXPECT_EQ(loaded->GetID(), 2);
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{
                                   "CGUIFactory::LoadBehaviourFromStream: Invalid behaviour ID 77. There is no user "
                                   "factory.\n",
                                   "CGUIFactory::LoadBehaviourFromStream: Invalid behaviour ID 900. There is no user "
                                   "factory.\n"}));

    // With one that answers none: silent.
    errors.Clear();
    testsupport::TestUserFactory& user = InstallUserFactory();
    // Assigning the new dialog frees the first tree. This round uses the text format, so the
    // silent case is covered there and the logged one in binary.
    dialog = LoadDialog(GuiStreamFormat::TaggedText, DialogBytes(GuiStreamFormat::TaggedText, tree));
    EXPECT_EQ(static_cast<CGUICompositeObject*>(dialog.get())->GetChild(1)->GetBehaviour(), nullptr);
    // A user factory that returns no behaviour is a valid answer and logs nothing, unlike the same
    // ID with no user factory installed.
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{});
    // ID 0 never reaches a factory.
    EXPECT_EQ(user.Asked(), (std::vector<std::string>{"Behaviour 77", "Behaviour 900"}));
}

TEST_F(FactoryTest, StreamingErrorNamesTheInnermostControlAndTheFile) {
    testsupport::GuiTextFieldDesc field;
    field.object = GuiPlain(0, 0, 10, 10, 2);
    const GuiObjectDesc tree = GuiComposite(0, 0, 100, 100, 1, {GuiControlChild(field, &testsupport::WriteGuiTextFieldElement)});
    for (GuiStreamFormat format : kFormats) {
        std::vector<uint8_t> bytes = DialogBytes(format, tree);
        // Cut inside the text field's layouter element.
        const std::string text(bytes.begin(), bytes.end());
        // The binary file loses its last 2 bytes. In the text file rfind finds the last
        // "<Layouter>", whose tag is 10 characters long, so adding 12 keeps the tag and two
        // characters after it.
        bytes.resize(format == GuiStreamFormat::Binary ? bytes.size() - 2 : text.rfind("<Layouter>") + 12);
        const std::string message = ThrownText([&] { LoadDialog(format, bytes, "cut.dlg"); });
        // Searching backwards from position 0 can only match at the start, so this compares the
        // beginning of the message and leaves open what follows the file name.
        EXPECT_EQ(message.rfind("Could not stream control attributes of Control with id -13.\n"
                                "Error in StreamingFile \"cut.dlg\".",
                                0),
                  0u)
            << message;
        // The text thrown to the caller is also the last one logged, so nothing is added to the
        // log after it.
        EXPECT_EQ(errors.Last(), message);
    }
}

TEST_F(FactoryTest, UserControlFailureIsReportedWithItsId) {
    InstallUserFactory();
    GuiObjectDesc failing = GuiPlain(0, 0, 1, 1, 2);
    failing.controlId = testsupport::TestUserFactory::kFailingId;
    // The failing control is the root itself. No composite encloses it, so there are three lines
    // here and none about reading attributes.
    EXPECT_THROW(LoadDialog(GuiStreamFormat::Binary, DialogBytes(GuiStreamFormat::Binary, failing), "user.dlg"),
                 CGUIException);
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{
                  "CGUIFactory::LoadDialogFromStream(): User factory failed to stream control. ControlID 666. "
                  "LoadControl() of user factory failed.\n",
                  "CGUIFactory::LoadDialogFromStream: Could not load dialog from streaming file.\n",
                  "CGUIFactory::LoadDialogFromFile: LoadDialogFromStream: Failed while processing file 'user.dlg'.\n",
              }));
}

TEST_F(FactoryTest, ChildrenMoveInOrderIntoTheTargetOnlyFromAComposite) {
    auto target = std::make_unique<CGUICompositeObject>(0, 0, Px(100), Px(100), nullptr, 50);
    // The object is handed to its parent in the constructor and is freed with the target, so there
    // is no delete. It is there first to show that loaded children are added behind existing ones.
    new CGUIObject(0, 0, Px(1), Px(1), target.get(), 51);
    WriteDisk("plain.dlg", DialogBytes(GuiStreamFormat::Binary, GuiPlain(0, 0, 1, 1, 1)));
    WriteDisk("three.dlg", DialogBytes(GuiStreamFormat::Binary,
                                       GuiComposite(0, 0, 9, 9, 1,
                                                    {GuiPlain(0, 0, 1, 1, 2), GuiPlain(0, 0, 1, 1, 3),
                                                     GuiComposite(0, 0, 1, 1, 4, {GuiPlain(0, 0, 1, 1, 5)})})));
    // The factory is called directly in this test, so the reader for the format has to be set up
    // here.
    UseReader(GuiStreamFormat::Binary);
    CGUIFactory& factory = *CGUIFactory::GetInstance();
    // A plain object as root has no children to give. The call throws and leaves the target as it
    // was, which the count of 4 below confirms: 1 earlier child and 3 loaded ones.
    EXPECT_EQ(ThrownText([&] { factory.LoadChildrenOfDialogFromFile(CGUIString("plain.dlg"), target.get()); }),
              "CGUIFactory::LoadChildrenOfDialogFromFile: The container is not a composite object.\n");
    factory.LoadChildrenOfDialogFromFile(CGUIString("three.dlg"), target.get());
    ASSERT_EQ(target->GetNumberOfChildren(), 4);
    const int32_t expected[] = {51, 2, 3, 4};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(target->GetChild(i)->GetID(), expected[i]) << i;
        // The children really change parents; the composite they were loaded in is only a
        // container and does not appear in the target.
        EXPECT_EQ(target->GetChild(i)->GetParent(), target.get());
    }
    // Object 5 was not moved itself but came along inside composite 4, and the search by ID goes
    // down into nested composites.
    EXPECT_NE(target->GetObjectByID(5), nullptr);
}

}  // namespace
