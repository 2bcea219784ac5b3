#pragma once
// What the general command tests share: the requester fixture with the real classes in every
// slot (the dialogs' registration, no stubs), the message-box frames 133 and 85 (icon, message
// field of 60 pixels at y 10, button placeholder) and the button groups 135, 136 and 137
// written by the kit's writers, and the handler's count of live commands.
#include <string>
#include <vector>

#include "app/dialogs/DialogRegistration.h"
#include "tests/app/dialogs/navigation/RequesterFixture.h"
#include "tests/support/writers/GuiImageWriter.h"
#include "tests/support/writers/NavFieldWriter.h"

class GeneralCommandTest : public RequesterTest {
protected:
    static constexpr int32_t kMessageObject = 31;
    static constexpr int32_t kPlaceholderObject = 32;

    void SetUp() override {
        RequesterTest::SetUp();
        ClearStubs();
        RegisterDialogs();
        for (int32_t frame : {133, 85}) WriteFrame(frame);
        WriteGroup(135, 1);
        WriteGroup(136, 2);
        WriteGroup(137, 3);
        errors.Clear();
    }

    // Icon 5, the message field, the placeholder.
    void WriteFrame(int32_t dialogId) {
        testsupport::GuiImageDesc icon;
        icon.imageId = 5;
        icon.object = testsupport::GuiPlain(0, 0, 20, 20, 30);
        testsupport::NavTextFieldAutoFontSizeDesc message;
        message.field.label = testsupport::GuiTextDesc{};
        message.field.object = testsupport::GuiPlain(10, 10, 200, 60, kMessageObject);
        testsupport::GuiObjectDesc iconChild, messageChild;
        iconChild.element = [icon](testsupport::GuiStreamWriter& out) { testsupport::WriteGuiImageElement(out, icon); };
        messageChild.element = [message](testsupport::GuiStreamWriter& out) {
            testsupport::WriteNavTextFieldAutoFontSizeElement(out, message);
        };
        WritePopupFile(dialogId, {iconChild, messageChild, testsupport::GuiComposite(0, 70, 100, 30, kPlaceholderObject)});
    }
    // A plain composite with labelled buttons 40, 41, ...
    void WriteGroup(int32_t dialogId, int buttons) {
        std::vector<testsupport::GuiObjectDesc> children;
        for (int i = 0; i < buttons; ++i) children.push_back(ButtonChild(40 + i));
        testsupport::GuiObjectDesc group = testsupport::GuiComposite(0, 0, 100, 30, 1000 + dialogId, children);
        group.focussable = false;
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiDialogFile(out, group);
        ASSERT_EQ(out.Error(), "");
        WriteDisk("dlg\\d" + std::to_string(dialogId) + ".dlg", out.Bytes());
    }

    static int32_t LiveCommands() {
        int32_t count = 0;
        for (auto queue : {CGUICommandHandler::Queue::Idle, CGUICommandHandler::Queue::Waiting,
                           CGUICommandHandler::Queue::Working, CGUICommandHandler::Queue::Completed}) {
            count += Handler().GetQueueLength(queue);
        }
        return count;
    }
    // The popup last added to the dialog.
    CGUIObject* LastPopup() {
        const int32_t count = dialog->GetNumberOfChildren();
        return count > 0 ? dialog->GetChild(count - 1) : nullptr;
    }
    // Button i of the group inside the frame's placeholder.
    CGUIButton* GroupButton(CGUIObject* frame, int32_t index) {
        auto* composite = dynamic_cast<CGUICompositeObject*>(frame);
        auto* placeholder = composite ? dynamic_cast<CGUICompositeObject*>(composite->GetChild(2)) : nullptr;
        auto* group = placeholder ? dynamic_cast<CGUICompositeObject*>(placeholder->GetChild(0)) : nullptr;
        return group ? dynamic_cast<CGUIButton*>(group->GetChild(index)) : nullptr;
    }
};
