#include "tests/app/dialogs/fillers/RoutePlanningFixture.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/buttons/CNavGenericButtonExt.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/routing/CStopNavigationCmd.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"
#include "tests/support/writers/LanguageFileWriter.h"

namespace routeplanningtest {

namespace {

constexpr int32_t Pixels(int32_t value) { return value << 16; }

std::string ClassNameOf(const CGUICommand& command) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(command).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : typeid(command).name();
    std::free(demangled);
    return name;
}

std::string Chain(CGUICommand* command) {
    if (command == nullptr) return "<none>";
    if (auto* stub = dynamic_cast<StubCommand*>(command)) return stub->description;
    if (auto* probe = dynamic_cast<testsupport::ProbeCommand*>(command)) return probe->Name();
    if (auto* stop = dynamic_cast<CStopNavigationCmd*>(command)) return "stop navigation -> " + Chain(stop->GetFollowUp());
    return ClassNameOf(*command);
}

}  // namespace

ITargetPtr Stop(const std::wstring& first, const std::wstring& second) {
    return quor::MakeIntfPtr<ITarget>(quor::RefCntPtr<StopTarget>(new StopTarget(first, second, ITarget::kPlace)));
}

ITargetPtr CurrentPositionStop() {
    constexpr int kCurrentPosition = 2;
    return quor::MakeIntfPtr<ITarget>(quor::RefCntPtr<StopTarget>(new StopTarget(L"", L"", kCurrentPosition)));
}

bool RecordingPlan::Insert(ITargetPtr target, int position) {
    calls.push_back("Insert(" + std::to_string(target ? target->GetKind() : -1) + "," + std::to_string(position) + ")");
    if (position < 0 || static_cast<size_t>(position) >= targets.size()) {
        targets.push_back(target);
    } else {
        targets.insert(targets.begin() + position, target);
    }
    return true;
}

bool RecordingPlan::RemoveAt(unsigned index, bool) {
    calls.push_back("RemoveAt(" + std::to_string(index) + ")");
    if (index >= targets.size()) return false;
    targets.erase(targets.begin() + index);
    return true;
}

void RecordingPlan::Clear() {
    calls.push_back("Clear");
    targets.clear();
}

std::string Describe(CGUICommand* command) {
    std::string text = Chain(command);
    if (command != nullptr && command->IsMarkedForDeletion()) text += " once";
    return text;
}

void RoutePlanningTest::SetUp() {
    FormatterKitTest::SetUp();
    LoadLanguage(testsupport::LanguageFileWriter().NumberedLines("T", 1200));
    auto record = [this](std::string what) -> CGUICommand* {
        made.push_back(what);
        return new StubCommand(std::move(what));
    };
    upper::zorvatSwitchDialogCommand.Fill(
        [record](int32_t from, int32_t to, int32_t trigger, CGUICommand* followUp, bool check) {
            // None of these commands hands the switch a follow-up.
            EXPECT_EQ(followUp, nullptr);
            return record("switch " + std::to_string(from) + ">" + std::to_string(to) + " " + std::to_string(trigger) +
                          (check ? "" : " unchecked"));
        });
    ControlCommandMaker::zorvatSwitchToRoutePlanningDialogCommand.Fill(
        [record](int32_t oldDialog, int32_t parent, int32_t trigger) {
            return record("route planning " + std::to_string(oldDialog) + " " + std::to_string(parent) + " " +
                          std::to_string(trigger));
        });
    upper::messageBoxRequest.Fill([this](const upper::MessageBoxRequest& request) -> CGUICommand* {
        boxes.push_back({request.text, request.button, request.followUp, request.secondButton, request.secondFollowUp});
        return probe.Make("box");
    });

    // The dialog: list 67 (120 pixels: four rows) with its scroll bar, the templates and
    // the dialog's buttons.
    auto* dialog = new CGUICompositeObject(0, 0, Pixels(480), Pixels(272), root.get(), kDialogRoot);
    list_ = new CNavScrollableList(0, 0, Pixels(300), Pixels(4 * kRowHeight), 0, dialog, kList, false, 0, true, false,
                                   false);
    auto* style = new CNavGenericButton(Pixels(320), 0, 0, 0, Pixels(100), Pixels(kRowHeight), CGUIString("56 main"),
                                        CGUIString("56 second"), dialog, kStyleTemplate, nullptr, false);
    style->GetLabel()->SetXOffset(Pixels(5));
    style->GetLabel()->SetAlignment(1, 2);
    style->GetSecondLabel()->SetXOffset(Pixels(7));
    style->GetSecondLabel()->SetTextColors(0x111111, 0x222222, 0x333333, 0x444444);
    auto* stamp = new CNavGenericButtonExt(Pixels(320), Pixels(40), 0, 0, 0, 0, Pixels(100), Pixels(kRowHeight),
                                           CGUIString("57 main"), CGUIString("57 second"), dialog, kButtonTemplate,
                                           nullptr, false);
    stamp->SetThirdLabelText(CGUIString("57 third"));
    stamp->GetLabel()->SetXOffset(Pixels(3));
    stamp->GetSecondLabel()->SetXOffset(Pixels(9));
    stamp->SetImages(1, 1, 1, 1, 1);
    new CNavGenericButton(Pixels(320), Pixels(80), 0, 0, Pixels(100), Pixels(kRowHeight), CGUIString("Start"),
                          CGUIString(""), dialog, kStartButton, nullptr, false);
    new CNavGenericButton(Pixels(320), Pixels(120), 0, 0, Pixels(100), Pixels(kRowHeight), CGUIString("Delete"),
                          CGUIString(""), dialog, kDeleteButton, nullptr, false);
    root->SetDisabled(false, false);
    errors.Clear();
}

void RoutePlanningTest::TearDown() {
    upper::zorvatSwitchDialogCommand.Clear();
    ControlCommandMaker::zorvatSwitchToRoutePlanningDialogCommand.Clear();
    upper::messageBoxRequest.Clear();
    controller->SetRouteManager(nullptr);
    plan_ = nullptr;
    FormatterKitTest::TearDown();
}

CNavGenericButtonExt* RoutePlanningTest::ButtonAt(int32_t index) {
    return dynamic_cast<CNavGenericButtonExt*>(list_->GetEntry(index));
}

void RoutePlanningTest::Remove(int32_t id) {
    CGUIObject* object = Object(id);
    ASSERT_NE(object, nullptr);
    if (object == list_) list_ = nullptr;
    delete object;
}

RecordingPlan& RoutePlanningTest::UsePlan(std::vector<ITargetPtr> stops) {
    plan_ = quor::RefCntPtr<RecordingPlan>(new RecordingPlan());
    plan_->targets = std::move(stops);
    controller->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(plan_));
    return *plan_;
}

RecordingPlan& RoutePlanningTest::UsePlanOf(int count) {
    std::vector<ITargetPtr> stops;
    for (int i = 1; i <= count; ++i) stops.push_back(Stop(L"S" + std::to_wstring(i)));
    return UsePlan(std::move(stops));
}

void RoutePlanningTest::Run(CGUICommand* command) {
    Queue(command);
    Pump();
}

void RoutePlanningTest::RunOnce(CGUICommand* command) {
    Queue(command);
    Handler().Process();
}

std::vector<std::string> RoutePlanningTest::Queued() {
    std::vector<std::string> names;
    for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
        names.push_back(Describe(command));
    }
    return names;
}

}  // namespace routeplanningtest
