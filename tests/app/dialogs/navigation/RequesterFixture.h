#pragma once
// What the requester tests share: the popup command fixture with the dialog table read
// (dialog i in "dlg\d<i>.dlg"), popup files written by the kit's writers (an animated popup
// whose children are used by position), and recording stubs in the creator slots of the
// classes the requesters only construct: destructor and reporting commands, the list box's
// selection prototype and filler, the call popups' fillers and phone commands.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/navigation/PopupBoundFiller.h"
#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFormatter.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/dialogs/navigation/PopupCommandFixture.h"
#include "tests/support/writers/GuiControlWriter.h"

// A filler that only remembers how it was made and whether it is still bound to the popup.
class RequesterStubFiller : public PopupBoundFiller {
public:
    RequesterStubFiller(int32_t objectId, std::unique_ptr<CFormatter> formatter, std::vector<std::string>& log,
                        std::string name)
        : PopupBoundFiller(objectId, std::move(formatter)), log_(log), name_(std::move(name)) {}
    ~RequesterStubFiller() override { log_.push_back(name_ + " deleted"); }
    void Do() override { log_.push_back(name_ + " ran"); }
    void DetachPopup() override { log_.push_back(name_ + " detached"); }

    int32_t mode = 0;
    CGUICommand* command = nullptr;
    CGUICompositeObject* popup = nullptr;
    CGUICommand* prototype = nullptr;
    bool gridStyle = false;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class RequesterTest : public PopupCommandTest {
protected:
    struct DestructorMade {
        CGUICommand* left;
        CGUICommand* right;
        CGUICommand* middle;
        CGUIObject* popup;
        CNavRequester* requester;
        bool keep;
        CGUICommand* made;
    };
    struct ReportMade {
        CGUICommand* target;
        CGUICommand* answer;
        CGUICommand* followUp;
        CGUICommand* made;
    };

    void SetUp() override {
        PopupCommandTest::SetUp();
        LoadStartupFiles("dlg\\", StandardDialogEntries());
        FillStubs();
        errors.Clear();
    }
    void TearDown() override {
        PopupCommandTest::TearDown();
        ClearStubs();
    }

    void FillStubs() {
        upper::destructorCommand.Fill([this](CGUICommand* left, CGUICommand* right, CGUICommand* middle,
                                             CGUIObject* popup, CNavRequester* requester, bool keep) -> CGUICommand* {
            CGUICommand* made = probe.Make("destructor" + std::to_string(destructors.size()));
            destructors.push_back({left, right, middle, popup, requester, keep, made});
            return made;
        });
        upper::userActionReportingCommand.Fill(
            [this](CGUICommand* target, CGUICommand* answer, CGUICommand* followUp) -> CGUICommand* {
                CGUICommand* made = probe.Make("report" + std::to_string(reports.size()));
                reports.push_back({target, answer, followUp, made});
                return made;
            });
        upper::userActionReportingSetTargets.Fill([this](CGUICommand* reporting, CGUICommand* target,
                                                         CGUICommand* followUp) {
            reports.push_back({target, nullptr, followUp, reporting});
        });
        upper::listBoxSelectionCmd.Fill([this](CGUICommand* selection) -> CGUICommand* {
            selectionPrototypeOf = selection;
            return probe.Make("prototype");
        });
        upper::listBoxFillerCmd.Fill([this](CGUICompositeObject* popup, std::unique_ptr<CFormatter> formatter,
                                            CGUICommand* prototype, bool gridStyle) -> PopupBoundFiller* {
            listFormatter = formatter.get();
            auto* filler = new RequesterStubFiller(0, std::move(formatter), log, "list filler");
            filler->popup = popup, filler->prototype = prototype, filler->gridStyle = gridStyle;
            listFiller = filler;
            return filler;
        });
        upper::zorvatEventActionFillerCmd.Fill(
            [this](int32_t objectId, int32_t mode, CGUICommand* command) -> CBaseFillerCmd* {
                auto* filler = new RequesterStubFiller(objectId, nullptr, log, "event action");
                filler->mode = mode, filler->command = command;
                return filler;
            });
        upper::zorvatBTIncomingCallDialogFillerCmd.Fill(
            [this](int32_t objectId, std::unique_ptr<CFormatter> formatter) -> CBaseFillerCmd* {
                callerFormatter = formatter.get();
                return new RequesterStubFiller(objectId, std::move(formatter), log, "caller");
            });
        upper::zorvatBluetoothEndCallCommand.Fill([this](int32_t mode) -> CGUICommand* {
            return probe.Make("end call " + std::to_string(mode));
        });
        upper::zorvatBluetoothRejectCallCommand.Fill([this]() -> CGUICommand* { return probe.Make("reject"); });
        upper::zorvatBluetoothAcceptCallCommand.Fill([this]() -> CGUICommand* { return probe.Make("accept"); });
    }
    static void ClearStubs() {
        upper::destructorCommand.Clear();
        upper::userActionReportingCommand.Clear();
        upper::userActionReportingSetTargets.Clear();
        upper::listBoxSelectionCmd.Clear();
        upper::listBoxFillerCmd.Clear();
        upper::zorvatEventActionFillerCmd.Clear();
        upper::zorvatBTIncomingCallDialogFillerCmd.Clear();
        upper::zorvatBluetoothEndCallCommand.Clear();
        upper::zorvatBluetoothRejectCallCommand.Clear();
        upper::zorvatBluetoothAcceptCallCommand.Clear();
    }

    // The children of the popups, by position.
    static testsupport::GuiObjectDesc TextFieldChild(int32_t id) {
        testsupport::GuiTextFieldDesc field;
        field.label = testsupport::GuiTextDesc{};
        field.object = testsupport::GuiPlain(0, 0, 80, 20, id);
        testsupport::GuiObjectDesc desc;
        desc.element = [field](testsupport::GuiStreamWriter& out) { testsupport::WriteGuiTextFieldElement(out, field); };
        return desc;
    }
    static testsupport::GuiObjectDesc ButtonChild(int32_t id) {
        testsupport::GuiButtonDesc button;
        button.label = testsupport::GuiTextDesc{};
        button.object = testsupport::GuiPlain(0, 30, 40, 20, id);
        testsupport::GuiObjectDesc desc;
        desc.element = [button](testsupport::GuiStreamWriter& out) { testsupport::WriteGuiButtonElement(out, button); };
        return desc;
    }
    static testsupport::GuiObjectDesc AnimatorChild() {
        testsupport::NavImageAnimatorDesc animator;
        animator.image.object = testsupport::GuiPlain(50, 30, 20, 20, 995);
        animator.frames = {11, 12};
        testsupport::GuiObjectDesc desc;
        desc.element = [animator](testsupport::GuiStreamWriter& out) {
            testsupport::WriteNavImageAnimatorElement(out, animator);
        };
        return desc;
    }
    // Child 0 plain, 1 text A, 2 button 1, 3 button 2, 4 text B (IDs 10 to 14), then 995.
    static std::vector<testsupport::GuiObjectDesc> CallPopupChildren(bool withAnimator) {
        std::vector<testsupport::GuiObjectDesc> children = {testsupport::GuiPlain(0, 0, 10, 10, 10), TextFieldChild(11),
                                                            ButtonChild(12), ButtonChild(13), TextFieldChild(14)};
        if (withAnimator) children.push_back(AnimatorChild());
        return children;
    }
    // The dialog's file: an animated popup (root object 1000 + ID) with the children.
    void WritePopupFile(int32_t dialogId, std::vector<testsupport::GuiObjectDesc> children) {
        testsupport::NavAnimatedPopupDesc popup;
        popup.finalX = 40, popup.finalY = 20, popup.startX = 90, popup.startY = 70;
        popup.composite = testsupport::GuiComposite(90, 70, 0, 0, 1000 + dialogId, std::move(children));
        popup.composite.focussable = false;
        testsupport::GuiObjectDesc root;
        root.element = [popup](testsupport::GuiStreamWriter& out) { testsupport::WriteNavAnimatedPopupElement(out, popup); };
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiDialogFile(out, root);
        ASSERT_EQ(out.Error(), "");
        WriteDisk("dlg\\d" + std::to_string(dialogId) + ".dlg", out.Bytes());
    }

    // The commands waiting in the handler, of the class asked for.
    template <class T>
    static std::vector<T*> WaitingOf() {
        std::vector<T*> found;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (auto* typed = dynamic_cast<T*>(command)) found.push_back(typed);
        }
        return found;
    }
    // The one command the button of the popup posts.
    CGUICommand* ButtonCommand(CGUIObject* popup, int32_t index) {
        auto* composite = dynamic_cast<CGUICompositeObject*>(popup);
        auto* button = composite ? dynamic_cast<CGUIButton*>(composite->GetChild(index)) : nullptr;
        return button ? button->GetCommand() : nullptr;
    }
    std::string LabelOf(CGUIObject* popup, int32_t index) {
        auto* composite = dynamic_cast<CGUICompositeObject*>(popup);
        auto* field = composite ? dynamic_cast<CGUITextField*>(composite->GetChild(index)) : nullptr;
        return field && field->GetLabel() ? field->GetLabel()->GetTextString().GetUtf8() : "<none>";
    }
    int32_t LabelIdOf(CGUIObject* popup, int32_t index) {
        auto* composite = dynamic_cast<CGUICompositeObject*>(popup);
        auto* field = composite ? dynamic_cast<CGUITextField*>(composite->GetChild(index)) : nullptr;
        return field && field->GetLabel() ? field->GetLabel()->GetTextID() : -2;
    }

    std::vector<DestructorMade> destructors;
    std::vector<ReportMade> reports;
    std::vector<std::string> log;
    CGUICommand* selectionPrototypeOf = nullptr;
    CFormatter* listFormatter = nullptr;
    CFormatter* callerFormatter = nullptr;
    RequesterStubFiller* listFiller = nullptr;
};
