/*
 * Builds the surroundings in which the input formatters are tested and records what they ask of
 * the shell. SetUp installs a small text table, a dialog table and recording functions for the
 * message box, list box and search commands; each one stores its arguments and returns a command
 * made by the probe. Tests then start a search or select a result and compare the recorded lists.
 * TearDown must remove these functions, because they capture the fixture.
 */
#include "tests/app/formatters/input/InputTestKit.h"

#include "app/formatters/input/SearchInputState.h"
#include "app/formatters/input/SelectionSearchHooks.h"
#include "app/shell/CDialogManager.h"
#include "app/shell/CFormatter.h"
#include "engine/routing/plan/IRouteManager.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "tests/support/writers/ShellStartupFilesWriter.h"

namespace inputtest {

// Keeps only the position and reports success; the target is not stored, so the plan does not
// grow.
bool RecordingPlan::Insert(ITargetPtr, int position) {
    positions.push_back(position);
    return true;
}

// Appends levels under an existing result, from the top down, and returns the lowest. Without
// levels it returns the parent itself.
GeoResultPtr Below(const GeoResultPtr& parent, std::initializer_list<searchtest::Level> levels) {
    GeoResultPtr leaf = parent;
    for (const searchtest::Level& level : levels) {
        GeoResultPtr result = searchtest::Chain({level});
        result->SetParent(leaf);
        leaf = result;
    }
    return leaf;
}

void InputTest::SetUp() {
    SearchTest::SetUp();
    OverrideSearchInputServicesForTesting(&searches);
    SearchInputState::Instance().ResetForTesting();
    // Starts with default-constructed hooks instead of the standing ones, which TearDown puts
    // back.
    SearchSelectionHooks() = SelectionSearchHooks();
    auto table = std::make_unique<CGUILocalisationHandler::TextTable>();
    const std::pair<int, const char*> texts[] = {
        {29, "Choose"},        {305, "Which entry?"}, {306, "Which street?"}, {307, "No %s found"},
        {357, "OK"},           {555, "No location"},  {668, "Choose a state"}, {1037, "No POIs"},
    };
    // Only these eight texts exist during a test, so a formatter that needs another one requires a
    // new line here.
    for (const auto& [id, text] : texts) (*table)[id] = std::make_unique<CGUIString>(text);
    CGUILocalisationHandler::GetInstance()->InstallTexts(std::move(table));

    testsupport::DialogTableWriter dialogs;
    // Every dialog gets its own root, kRootBase plus its index, so a recorded root tells which
    // dialog was meant: index 3 has kRootBase + 3.
    for (int32_t i = 0; i < CDialogManager::kEntryCount; ++i) dialogs.Entry({i, "d.dlg", kRootBase + i});
    WriteDisk("DialogInfo.xml", dialogs.Build());
    CDialogManager::ReadDialogFilenames(CGUIString("DialogInfo.xml"));

    upper::messageBoxRequest.Fill([this](const upper::MessageBoxRequest& request) {
        boxes.push_back(request);
        return probe.Make("Box");
    });
    upper::listBoxRequester.Fill([this](const upper::ListBoxRequest& request) {
        lists.push_back(request);
        // The formatter is kept apart from the copied request, so that a test can still use it
        // after the list box was asked for.
        listFormatters.emplace_back(request.formatter);
        return probe.Make("List");
    });
    upper::navExecSearchDiaFillerCmdFor.Fill([this](int32_t root) {
        refreshRoots.push_back(root);
        return probe.Make("Refresh");
    });
    upper::zorvatExecSearchDiaFillerCmdFor.Fill([this](int32_t root, int32_t refillOnly, int32_t step) {
        refills.push_back({root, refillOnly, step});
        return probe.Make("Refill");
    });
    upper::zorvatListSelectionCmd.Fill([this](const std::array<int32_t, 9>& ids) {
        listSelections.push_back(ids);
        return probe.Make("ListSelection");
    });
}

void InputTest::TearDown() {
    // These functions hold a pointer to this fixture, so a call after its end would reach a
    // destroyed object.
    upper::messageBoxRequest.Clear();
    upper::listBoxRequester.Clear();
    upper::navExecSearchDiaFillerCmdFor.Clear();
    upper::zorvatExecSearchDiaFillerCmdFor.Clear();
    upper::zorvatListSelectionCmd.Clear();
    // The recorded requests and their formatters are released before the base tears down what they
    // may still refer to.
    lists.clear();
    listFormatters.clear();
    SearchSelectionHooks() = StandingSelectionSearchHooks();
    CDialogManager::Clear();
    OverrideSearchInputServicesForTesting(nullptr);
    SearchInputState::Instance().ResetForTesting();
    SearchTest::TearDown();
}

void InputTest::StartSearch(int type, int count) {
    manager->StartNewSearch(SearchRequestPtr(new TypedRequest(type, count)));
}

void InputTest::Select(const GeoResultPtr& result) { manager->SetSelectedResult(result); }

GeoResultPtr InputTest::Selected() { return manager->GetSelectedGeoResult(); }

std::vector<std::string> InputTest::BoxTexts() const {
    std::vector<std::string> texts;
    // Copies character by character without converting an encoding, which is enough for the ASCII
    // texts installed above.
    for (const upper::MessageBoxRequest& box : boxes) texts.push_back(std::string(box.text.begin(), box.text.end()));
    return texts;
}

std::shared_ptr<RecordingPlan> InputTest::UsePlan() {
    auto plan = std::make_shared<RecordingPlan>();
    // The interface pointer shares ownership with the returned pointer, so the test can read the
    // positions recorded by the very plan the controller uses.
    controller->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(plan.get(), plan));
    return plan;
}

}  // namespace inputtest
