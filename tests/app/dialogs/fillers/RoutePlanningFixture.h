#pragma once
// What the route-planning list and command tests share: the formatter kit (GUI root, command
// handler, controller over the fake core), texts "T1" ... "T1200", the route-planning
// dialog built in code (root 53 with list 67, templates 56 and 57, buttons 1059 and 1057),
// a route plan of scripted stops that records its edits, and the slots of the classes built
// elsewhere filled with stubs named after their arguments, the message boxes recorded.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routing/targets/ITarget.h"
#include "tests/support/NullRouteManager.h"
#include "tests/support/NullTarget.h"
#include "tests/support/formatters/FormatterKit.h"

class CGUIButton;
class CGUICommand;
class CGUICompositeObject;
class CNavGenericButton;
class CNavGenericButtonExt;
class CNavScrollableList;

namespace routeplanningtest {

// A stop whose display lines are its name and, when given, a second line; kind 2 (the
// current position) shows the core's own lines instead.
class StopTarget final : public testsupport::NullTarget {
public:
    StopTarget(std::wstring first, std::wstring second, int kind) : first_(std::move(first)), second_(std::move(second)), kind_(kind) {}
    const wchar_t* GetName() const override { return first_.c_str(); }
    int GetKind() const override { return kind_; }
    bool SetKind(int kind, const GeoPoint*) override {
        kind_ = kind;
        return true;
    }
    bool HasAncestor(int type) override { return type == kSecondLineKind && !second_.empty(); }
    const wchar_t* GetAncestorName(int type) override { return type == kSecondLineKind ? second_.c_str() : nullptr; }

private:
    static constexpr int kSecondLineKind = 10;
    std::wstring first_;
    std::wstring second_;
    int kind_;
};

ITargetPtr Stop(const std::wstring& first, const std::wstring& second = L"");
// The current position without a fix: "T340" over "T341".
ITargetPtr CurrentPositionStop();

class RecordingPlan final : public testsupport::NullRouteManager {
public:
    int GetCount() override { return static_cast<int>(targets.size()); }
    ITargetPtr GetAt(unsigned index) override { return index < targets.size() ? targets[index] : nullptr; }
    // "Insert(kind,position)"; -1 appends.
    bool Insert(ITargetPtr target, int position) override;
    bool RemoveAt(unsigned index, bool reset) override;
    void Clear() override;

    std::vector<ITargetPtr> targets;
    std::vector<std::string> calls;
};

// One recorded message box.
struct Box {
    std::wstring text;
    std::wstring button;
    CGUICommand* command = nullptr;
    std::wstring secondButton;
    CGUICommand* secondCommand = nullptr;
};

// What a stubbed slot made.
class StubCommand final : public CGUICommand {
public:
    explicit StubCommand(std::string what) : CGUICommand(0), description(std::move(what)) {}
    void Do() override {}
    std::string description;
};

// The kind of a command as the tests name it, with its arguments where the class tells them
// ("switch 6>99 0", "stop navigation -> switch 6>3 106", a probe's name); " once" marks one
// queued for a single run.
std::string Describe(CGUICommand* command);

class RoutePlanningTest : public testsupport::FormatterKitTest {
protected:
    static constexpr int32_t kDialogRoot = 53;
    static constexpr int32_t kList = 67;
    static constexpr int32_t kStyleTemplate = 56;
    static constexpr int32_t kButtonTemplate = 57;
    static constexpr int32_t kStartButton = 1059;
    static constexpr int32_t kDeleteButton = 1057;
    // Buttons are 30 pixels high, four on the page.
    static constexpr int32_t kRowHeight = 30;

    void SetUp() override;
    void TearDown() override;

    // The dialog's objects.
    CGUIObject* Object(int32_t id) { return root->GetObjectByID(id); }
    CNavScrollableList& List() { return *list_; }
    CNavGenericButtonExt* ButtonAt(int32_t index);
    // The object goes from the dialog (deleted).
    void Remove(int32_t id);

    // The controller's route plan becomes these stops.
    RecordingPlan& UsePlan(std::vector<ITargetPtr> stops);
    // A plan of count one-line stops "S1" ...
    RecordingPlan& UsePlanOf(int count);

    // Queues the command and pumps the handler until nothing waits.
    void Run(CGUICommand* command);
    // Queues the command and runs one pass: what it queued waits afterwards.
    void RunOnce(CGUICommand* command);
    // What waits in the command handler, in order.
    std::vector<std::string> Queued();

    std::vector<Box> boxes;
    // The descriptions of the stubs made, in order.
    std::vector<std::string> made;

private:
    CNavScrollableList* list_ = nullptr;
    quor::RefCntPtr<RecordingPlan> plan_;
};

}  // namespace routeplanningtest
