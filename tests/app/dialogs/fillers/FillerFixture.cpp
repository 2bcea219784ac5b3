#include "tests/app/dialogs/fillers/FillerFixture.h"

#include "app/controls/ControlCommandMaker.h"
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"
#include "gui/framework/CGUIResourceManager.h"
#include "tests/support/gui/framework/CommandProbe.h"

namespace fillertest {

// Chain and Describe call each other until a command has no follow-up or is not a stub. A stub
// switch 1>2 3 followed by an enable input command gives: switch 1>2 3 -> enable input. The
// follow-up must still be alive when this is called.
std::string StubCommand::Chain() const {
    if (followUp == nullptr) return description;
    return description + " -> " + Describe(followUp);
}

std::string Describe(CGUICommand* command) {
    if (auto* stub = dynamic_cast<StubCommand*>(command)) return stub->Chain();
    if (auto* add = dynamic_cast<CAddPOIToRouteCmd*>(command)) return "add poi " + std::to_string(add->GetResultId());
    if (dynamic_cast<CEnableInputCmd*>(command)) return "enable input";
    if (dynamic_cast<CSetSelectedResultIdCmd*>(command)) return "select result";
    if (dynamic_cast<CCommitSearchSelectionCmd*>(command)) return "commit selection";
    if (dynamic_cast<CUseSelectedResultAsTargetCmd*>(command)) return "use as target";
    if (dynamic_cast<CStopNavigationCmd*>(command)) return "stop navigation";
    if (dynamic_cast<CInsertTargetIntoRouteCmd*>(command)) return "insert target";
    if (dynamic_cast<NavigationManagement::CRemoveSearchCmd*>(command)) return "remove search";
    if (dynamic_cast<NavigationManagement::CResumeCurSearchCmd*>(command)) return "resume search";
    if (dynamic_cast<NavigationManagement::CStopCurSearchCmd*>(command)) return "stop search";
    if (auto* probed = dynamic_cast<testsupport::ProbeCommand*>(command)) return probed->Name();
    return command == nullptr ? "<none>" : "other";
}

void FillerTest::SetUp() {
    NavControlsTest::SetUp();
    RegisterDialogs();
    // Makes the stub, remembers its pointer in made and returns it to the filler as if it were the
    // real command. The hooks below capture this function by copy, since the local variable ends
    // with SetUp.
    auto record = [this](std::string what, CGUICommand* followUp = nullptr) -> CGUICommand* {
        auto* stub = new StubCommand(std::move(what), followUp);
        made.push_back(stub);
        return stub;
    };
    // The arguments 3, 8, 11 with the flag set become: switch 3>8 11 checked. Without the flag the
    // last word is dropped, unlike in the popup texts, which end in 1 or 0.
    upper::navSwitchDialogCommand.Fill(
        [record](int32_t from, int32_t to, int32_t parent, CGUICommand* followUp, bool flag) {
            return record("switch " + std::to_string(from) + ">" + std::to_string(to) + " " + std::to_string(parent) +
                              (flag ? " checked" : ""),
                          followUp);
        });
    upper::navOpenAnimatePopupCommandFor.Fill(
        [record](int32_t popup, int32_t object, CGUICommand* followUp, bool flag) {
            return record("open popup " + std::to_string(popup) + " " + std::to_string(object) + (flag ? " 1" : " 0"),
                          followUp);
        });
    upper::navCloseAnimatePopupCommandFor.Fill(
        [record](int32_t popup, int32_t id, int32_t parameter, CGUICommand* followUp) {
            return record(
                "close popup " + std::to_string(popup) + " " + std::to_string(id) + " " + std::to_string(parameter),
                followUp);
        });
    upper::navOpenMapPopupAdditionalCommand.Fill(
        [record](int32_t value) { return record("open map popup " + std::to_string(value)); });
    upper::navCloseMapPopupAdditionalCommand.Fill(
        [record](int32_t value) { return record("close map popup " + std::to_string(value)); });
    // The command that is passed in is kept as the follow-up, so it shows up after the arrow.
    upper::navLoadPopupCmdFor.Fill(
        [record](int32_t popup, int32_t object, int32_t parameter, bool flag, CGUICommand* command) {
            return record("load popup " + std::to_string(popup) + " " + std::to_string(object) + " " +
                              std::to_string(parameter) + (flag ? " 1" : " 0"),
                          command);
        });
    ControlCommandMaker::navHandleFastAccessPopupCmd.Fill([record](int32_t mode, int32_t selection, int32_t value) {
        return record("fast access " + std::to_string(mode) + " " + std::to_string(selection) + " " +
                      std::to_string(value));
    });
}

void FillerTest::TearDown() {
    // The commands go with the handler; the stubs' pointers with them.
    made.clear();
    UnregisterDialogs();
    // Each hook filled in SetUp needs its Clear here. One that was forgotten would keep a function
    // holding the pointer of a fixture that no longer exists.
    upper::navSwitchDialogCommand.Clear();
    upper::navOpenAnimatePopupCommandFor.Clear();
    upper::navCloseAnimatePopupCommandFor.Clear();
    upper::navOpenMapPopupAdditionalCommand.Clear();
    upper::navCloseMapPopupAdditionalCommand.Clear();
    upper::navLoadPopupCmdFor.Clear();
    ControlCommandMaker::navHandleFastAccessPopupCmd.Clear();
    NavControlsTest::TearDown();
}

// Only reads the queue: the commands are neither run nor removed, so a second call gives the same
// names.
Strings FillerTest::Waiting() {
    Strings names;
    for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
        names.push_back(Describe(command));
    }
    return names;
}

// Takes the waiting commands out before the handler processes. The other way round, Process would
// come upon the very commands that are to be dropped.
void FillerTest::Forget() {
    for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
        Handler().RemoveCommand(command);
    }
    Handler().Process();
}

// Without a parent the dialog goes directly under root. It is enabled explicitly, so tests do not
// depend on the state a new composite starts in.
CGUICompositeObject* FillerTest::Dialog(int32_t id, CGUICompositeObject* parent) {
    auto* dialog = new CGUICompositeObject(0, 0, Px(480), Px(272), parent ? parent : root.get(), id);
    dialog->SetDisabled(false);
    return dialog;
}

// Position and height come from the caller so that several buttons can be stacked; x and width are
// fixed.
CNavGenericButton* FillerTest::Button(CGUICompositeObject* parent, int32_t id, int32_t y, int32_t height) {
    return new CNavGenericButton(Px(300), Px(y), 0, 0, Px(100), Px(height), CGUIString("label"), CGUIString("second"),
                                 parent, id, nullptr, false);
}

// The dash is a starting text that differs from the values the tests write, so an untouched field
// is recognisable.
CGUITextField* FillerTest::Field(CGUICompositeObject* parent, int32_t id) {
    return new CGUITextField(Px(10), Px(10), Px(200), Px(20), CGUIString("-"), parent, id, 0);
}

// An ID needs both calls: the resource manager holds the file entry and gfx the size. The width is
// fixed at 10, and only the height can be chosen.
void FillerTest::Images(std::initializer_list<int32_t> ids, int32_t height) {
    for (int32_t id : ids) {
        Resources().SetImageFile(CGUIString("filler.png"), id, false);
        gfx->SetImageSize(id, 10, height);
    }
}

}  // namespace fillertest
