/*
 * Puts a message box together from a frame popup and a separately loaded button group, then queues
 * the command that opens it. Do calls LoadPopup, CreateCommands and SetButtons in that order,
 * because the commands take the popup and the buttons take the commands. Each wired button gets a
 * reporting command that holds the destructor command, the button's own command and the close
 * command. Constructors that take texts all end in the private one, while a default-built
 * requester is filled by ReadFromStream. If a step throws, Do logs it and takes down what this run
 * had built.
 */
#include "app/dialogs/commands/CMessageBoxRequester.h"

#include <utility>

#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/controls/fields/CNavTextFieldAutoFontSize.h"
#include "app/dialogs/commands/CDestructorCommand.h"
#include "app/dialogs/commands/CUserActionReportingCommand.h"
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/CommandRemoval.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/ClassVersion.h"

namespace steps = animationsteps;

namespace {

// Child positions inside the frame dialog. They must match the order of the children in the dialog
// file, as the children are found by index alone.
constexpr int32_t kIconChild = 0;
constexpr int32_t kMessageChild = 1;
constexpr int32_t kPlaceholderChild = 2;
// Button positions inside the group. A one-button group needs only index 0 and a two-button group
// 0 and 1, since SetButtons asks for no others there.
constexpr int32_t kLeftButton = 0;
constexpr int32_t kRightButton = 1;
constexpr int32_t kMiddleButton = 2;
// The message field of a box without second text, in pixels.
constexpr int32_t kMessageHeight = 98;
constexpr int32_t kMessageY = 40;

// Only 85 passes through unchanged; 133, 0 or -1 all give 133.
int32_t FrameOf(int32_t frameDialogId) {
    return frameDialogId == CMessageBoxRequester::kSecondFrameDialogId ? frameDialogId
                                                                        : CMessageBoxRequester::kFrameDialogId;
}

}  // namespace

// The layout -1 is none of the three known ones, so SetButtons refuses it until ReadFromStream has
// set a real layout.
CMessageBoxRequester::CMessageBoxRequester()
    : CNavRequester(kFrameDialogId, true, false, 0), frameDialogId_(kFrameDialogId), layoutDialogId_(-1) {}

// The frame id goes through FrameOf twice so that the base class and frameDialogId_ hold the same
// value. Texts and labels are moved in and owned here; the button commands stay plain pointers,
// which ReleaseButtonCommands later takes off the command handler.
CMessageBoxRequester::CMessageBoxRequester(int32_t frameDialogId, int32_t layoutDialogId,
                                           std::unique_ptr<CGUIText> message, std::unique_ptr<CGUIText> secondText,
                                           Button left, Button right, Button middle, bool animated)
    : CNavRequester(FrameOf(frameDialogId), false, animated, 0),
      frameDialogId_(FrameOf(frameDialogId)),
      layoutDialogId_(layoutDialogId),
      message_(std::move(message)),
      secondText_(std::move(secondText)),
      left_(std::move(left)),
      right_(std::move(right)),
      middle_(std::move(middle)) {}

// The two overloads differ in the kind of text they make, and WireButton later tells them apart
// with HasTextID: a literal is set as label text, an id as a text id.
CMessageBoxRequester::Button CMessageBoxRequester::Labelled(const CGUIString& label, CGUICommand* command) {
    return {LiteralText(label), command};
}

CMessageBoxRequester::Button CMessageBoxRequester::Labelled(int32_t labelId, CGUICommand* command) {
    return {IdText(labelId), command};
}

CMessageBoxRequester::CMessageBoxRequester(const CGUIString& message, const CGUIString& label, CGUICommand* command,
                                           bool animated)
    : CMessageBoxRequester(kFrameDialogId, message, label, command, animated) {}

// The second text is passed as an empty text rather than null. LoadPopup sets the fixed height and
// position of the message field only when a second text is present and empty, so a null here would
// leave the frame's own geometry.
CMessageBoxRequester::CMessageBoxRequester(int32_t frameDialogId, const CGUIString& message, const CGUIString& label,
                                           CGUICommand* command, bool animated)
    : CMessageBoxRequester(frameDialogId, kOneButtonLayout, LiteralText(message), LiteralText(CGUIString()),
                           Labelled(label, command), {}, {}, animated) {}

CMessageBoxRequester::CMessageBoxRequester(int32_t messageId, int32_t labelId, CGUICommand* command, bool animated)
    : CMessageBoxRequester(kFrameDialogId, kOneButtonLayout, IdText(messageId), LiteralText(CGUIString()),
                           Labelled(labelId, command), {}, {}, animated) {}

CMessageBoxRequester::CMessageBoxRequester(const CGUIString& message, const CGUIString& leftLabel,
                                           CGUICommand* leftCommand, const CGUIString& rightLabel,
                                           CGUICommand* rightCommand, bool animated)
    : CMessageBoxRequester(kFrameDialogId, kTwoButtonLayout, LiteralText(message), LiteralText(CGUIString()),
                           Labelled(leftLabel, leftCommand), Labelled(rightLabel, rightCommand), {}, animated) {}

CMessageBoxRequester::CMessageBoxRequester(int32_t messageId, int32_t leftLabelId, CGUICommand* leftCommand,
                                           int32_t rightLabelId, CGUICommand* rightCommand, bool animated)
    : CMessageBoxRequester(kFrameDialogId, kTwoButtonLayout, IdText(messageId), LiteralText(CGUIString()),
                           Labelled(leftLabelId, leftCommand), Labelled(rightLabelId, rightCommand), {}, animated) {}

CMessageBoxRequester::CMessageBoxRequester(const CGUIString& message, const CGUIString& leftLabel,
                                           CGUICommand* leftCommand, const CGUIString& rightLabel,
                                           CGUICommand* rightCommand, const CGUIString& middleLabel,
                                           CGUICommand* middleCommand, bool animated)
    : CMessageBoxRequester(kFrameDialogId, kThreeButtonLayout, LiteralText(message), LiteralText(CGUIString()),
                           Labelled(leftLabel, leftCommand), Labelled(rightLabel, rightCommand),
                           Labelled(middleLabel, middleCommand), animated) {}

CMessageBoxRequester::CMessageBoxRequester(int32_t messageId, int32_t leftLabelId, CGUICommand* leftCommand,
                                           int32_t rightLabelId, CGUICommand* rightCommand, int32_t middleLabelId,
                                           CGUICommand* middleCommand, bool animated)
    : CMessageBoxRequester(kFrameDialogId, kThreeButtonLayout, IdText(messageId), LiteralText(CGUIString()),
                           Labelled(leftLabelId, leftCommand), Labelled(rightLabelId, rightCommand),
                           Labelled(middleLabelId, middleCommand), animated) {}

// The second text comes first in this parameter list but after the message in the private
// constructor; swapping them would show the wrong text.
CMessageBoxRequester::CMessageBoxRequester(const CGUIString& secondText, const CGUIString& message,
                                           const CGUIString& leftLabel, CGUICommand* leftCommand,
                                           const CGUIString& rightLabel, CGUICommand* rightCommand)
    : CMessageBoxRequester(kFrameDialogId, kTwoButtonLayout, LiteralText(message), LiteralText(secondText),
                           Labelled(leftLabel, leftCommand), Labelled(rightLabel, rightCommand), {}, false) {}

CMessageBoxRequester::CMessageBoxRequester(const CGUIString& secondText, int32_t messageId, int32_t leftLabelId,
                                           CGUICommand* leftCommand, int32_t rightLabelId, CGUICommand* rightCommand)
    : CMessageBoxRequester(kFrameDialogId, kTwoButtonLayout, IdText(messageId), LiteralText(secondText),
                           Labelled(leftLabelId, leftCommand), Labelled(rightLabelId, rightCommand), {}, false) {}

CMessageBoxRequester::~CMessageBoxRequester() { ReleaseButtonCommands(); }

// The members are cleared before anything is removed, so a second call finds no command to remove
// again. With left and right sharing command A and middle holding B, A is removed once and B once.
void CMessageBoxRequester::ReleaseButtonCommands() {
    CGUICommand* left = left_.command;
    CGUICommand* right = right_.command;
    CGUICommand* middle = middle_.command;
    left_.command = right_.command = middle_.command = nullptr;
    // Buttons may share one command: it is removed once.
    RemoveFromCommandHandler(left);
    if (right != left) RemoveFromCommandHandler(right);
    if (middle != left && middle != right) RemoveFromCommandHandler(middle);
}

// The order of the reads is the layout of the stream, with the label before the command for each
// button, so it cannot change without changing the data. The old button commands are released
// before new pointers overwrite them; otherwise a second read would lose track of them.
// secondText_ is not touched here.
void CMessageBoxRequester::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersionWithText(
        "CMessageBoxRequester::ReadFromStream:             Incompatible class version! Current version is ",
        reader.ReadInt());
    CGUIFactory& factory = *CGUIFactory::GetInstance();
    ReleaseButtonCommands();
    layoutDialogId_ = ReadControlInt();
    message_.reset(factory.LoadTextFromStream());
    keepIcon_ = ReadControlInt();
    fadeFlag_ = ReadControlBool();
    for (Button* button : {&left_, &right_, &middle_}) {
        button->label.reset(factory.LoadTextFromStream());
        button->command = CGUIFactory::LoadCommandFromStream();
    }
}

void CMessageBoxRequester::LoadPopup(int32_t frameDialogId) {
    CNavRequester::LoadPopup(frameDialogId);
    // Only the stream sets keepIcon_, so a box built in code has 0 here and gets image 0 in place
    // of the frame's icon. Any other value leaves the icon as the frame has it.
    if (keepIcon_ == 0) {
        if (auto* icon = dynamic_cast<CGUIImage*>(PopupChild(kIconChild))) icon->SetImage(0, false);
    }
    // A child of another type gives null, and the method ends without an error and without setting
    // a message, whereas a missing button makes WireButton fail.
    auto* field = dynamic_cast<CNavTextFieldAutoFontSize*>(PopupChild(kMessageChild));
    if (!field) return;
    // An absent message (a dialog file may leave it out) is an empty one.
    if (message_ && message_->HasTextID()) {
        field->SetLabel(message_->GetTextID());
    } else {
        field->SetLabelText(message_ ? message_->GetTextString() : CGUIString());
    }
    // The null test must come first, since a requester read from a dialog file has no second text.
    // Such a box, one in frame 85 and one with a non-empty second text all keep the geometry of
    // the frame; the others get a field 98 pixels high at 40.
    if (secondText_ && frameDialogId != kSecondFrameDialogId && secondText_->GetTextString().GetLength() == 0) {
        field->SetHeight(PixelsToFixed(kMessageHeight));
        field->SetRelativeY(PixelsToFixed(kMessageY));
    }
}

// Needs the popup from LoadPopup. The destructor command is made before the close command, which
// takes it as an argument so that it runs after the closing. It also gets this requester and
// reusable_, by which it decides at the end whether the requester goes or stays. SetCommands
// stores all three, and WireButton and Do fetch them from there.
void CMessageBoxRequester::CreateCommands() {
    auto* open = new CNavOpenAnimatePopupCommand(AnimatedPopup(), fadeRectangleId_, nullptr, true);
    open->SetModalDialog(true);
    auto* destructor =
        new CDestructorCommand(left_.command, right_.command, middle_.command, GetPopup(), this, reusable_);
    auto* close = new CNavCloseAnimatePopupCommand(AnimatedPopup(), fadeRectangleId_, 0, destructor);
    SetCommands(open, destructor, close);
}

void CMessageBoxRequester::WireButton(CGUICompositeObject& group, int32_t index, const Button& button,
                                      const char* which) {
    // The cast gives null for an absent child as well as for one that is not a button, so both end
    // in the same failure. The checks come before the first change to the button.
    auto* target = dynamic_cast<CGUIButton*>(group.GetChild(index));
    if (!target) steps::Fail(CGUIString("CMessageBoxRequester::Do: Pointer to the ") + which + " button is NULL.\n");
    if (!target->GetLabel()) {
        steps::Fail(CGUIString("CMessageBoxRequester::Do: Pointer to the label of the ") + which +
                    " button is NULL.\n");
    }
    // An absent label (a dialog file may leave it out) is an empty one.
    if (button.label && button.label->HasTextID()) {
        target->SetLabel(button.label->GetTextID());
    } else {
        target->SetLabelText(button.label ? button.label->GetTextString() : CGUIString());
    }
    // The button does not get its own command directly but one that wraps it together with the
    // destructor and close commands. CreateCommands must therefore have run before this.
    target->SetCommand(new CUserActionReportingCommand(dynamic_cast<CDestructorCommand*>(GetDestructorCommand()),
                                                       button.command, GetCloseCommand()));
}

// Checks the layout, loads the group, hangs it into the placeholder and then wires the buttons.
// Until the group has its parent, loaded owns it, so a failure on the way frees it.
void CMessageBoxRequester::SetButtons() {
    // A layout that cannot be wired loads no group at all (only a dialog file can name one).
    if (layoutDialogId_ != kOneButtonLayout && layoutDialogId_ != kTwoButtonLayout &&
        layoutDialogId_ != kThreeButtonLayout) {
        steps::Fail("CMessageBoxRequester::Do: Unknown layout. Internal error.\n");
    }
    const CGUIString path = GetDialogPath() + CMyGUI::GetDialogFilename(layoutDialogId_);
    std::unique_ptr<CGUIObject> loaded;
    try {
        loaded.reset(CGUIFactory::GetInstance()->LoadDialogFromFile(path));
    } catch (const CGUIException&) {
        // The loader has told why; here it is a group that is not there.
    }
    // One test covers both a file that could not be loaded and one whose top object is not a
    // composite.
    auto* group = dynamic_cast<CGUICompositeObject*>(loaded.get());
    if (!group) steps::Fail("CMessageBoxRequester::Do: The file name or path of the button group is wrong?\n");
    auto* placeholder = dynamic_cast<CGUICompositeObject*>(PopupChild(kPlaceholderChild));
    if (!placeholder) steps::Fail("CMessageBoxRequester::Do: Cannot get subtitute button group.\n");
    group->SetParent(placeholder);
    // The group now belongs to the popup's tree. If loaded kept it, it would be deleted when this
    // method ends while the popup still uses it.
    static_cast<void>(loaded.release());
    // The cases fall through on purpose: layout 137 wires middle, right and left, 136 wires right
    // and left, and 135 only left.
    switch (layoutDialogId_) {
        case kThreeButtonLayout:
            WireButton(*group, kMiddleButton, middle_, "middle");
            [[fallthrough]];
        case kTwoButtonLayout:
            WireButton(*group, kRightButton, right_, "right");
            [[fallthrough]];
        case kOneButtonLayout:
            WireButton(*group, kLeftButton, left_, "left");
            break;
        default:
            break;
    }
}

void CMessageBoxRequester::Do() {
    bool shown = false;
    try {
        LoadPopup(frameDialogId_);
        CreateCommands();
        SetButtons();
        static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(GetOpenCommand()));
        // Set only once the open command has been queued, so an exception from any step above
        // leads to the clean-up below.
        shown = true;
    } catch (const CGUIException&) {
        steps::LogError("CMessageBoxRequester::Do: An exception was caught. The command failed.\n");
    }
    // Queued before the early return, so it happens whether or not the box opened.
    steps::QueueEnableInput();
    // After a successful start the clean-up is left to the destructor command, which still needs
    // the popup and this requester.
    if (shown) return;
    // Nothing will close a box that did not open: the popup goes, and with it the buttons'
    // reporting commands; the commands of this run go too.
    DeletePopup();
    ReleaseCommands();
    EndUnshown();
}
