// The application controller's update-command lists: raising an event whose list holds 100
// commands (queued on the command handler, which then runs them), and unregistering 200
// commands spread over the 19 lists. The peer is what one would write plainly: a vector of
// 19 vectors under a mutex, searched list by list with a linear find and erase.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

#include "app/shell/controller/CNavAppController.h"
#include "bench/RatioReporter.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICommandHandler.h"

namespace {

constexpr int kEventCount = CNavAppController::kEventCount;
constexpr int kRaised = CNavAppController::kEventSearch;
constexpr int kRaisedCommands = 100;
constexpr int kSweptCommands = 200;

class NoCommand final : public CGUICommand {
public:
    void Do() override {}
};

class PlainLists {
public:
    void Register(int event, CGUICommand* command) {
        std::lock_guard<std::mutex> guard(mutex_);
        lists_[static_cast<size_t>(event)].push_back(command);
    }
    bool Unregister(CGUICommand* command) {
        std::lock_guard<std::mutex> guard(mutex_);
        for (int event = 1; event < kEventCount; ++event) {
            auto& list = lists_[static_cast<size_t>(event)];
            auto found = std::find(list.begin(), list.end(), command);
            if (found != list.end()) {
                list.erase(found);
                return true;
            }
        }
        return false;
    }
    void Raise(int event) {
        std::lock_guard<std::mutex> guard(mutex_);
        CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
        for (CGUICommand* command : lists_[static_cast<size_t>(event)]) handler->AddCommand(command);
    }

private:
    std::mutex mutex_;
    std::array<std::vector<CGUICommand*>, kEventCount> lists_;
};

// The handler owns the commands; they stay registered with it across iterations.
std::vector<CGUICommand*> MakeCommands(int count) {
    CGUICommandHandler* handler = CGUICommandHandler::CreateInstance();
    std::vector<CGUICommand*> commands;
    for (int i = 0; i < count; ++i) {
        auto* command = new NoCommand();
        handler->RegisterCommand(command);
        commands.push_back(command);
    }
    return commands;
}

void RunQueued() {
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    while (handler->GetQueueLength(CGUICommandHandler::Queue::Waiting) > 0) handler->Process();
}

CountedPtr<CNavAppController> Controller() {
    CNavAppController::ResetForTesting();
    return CNavAppController::GetInstance();
}

// The events the swept commands sit on: every list from 1 on in turn.
int SweepEvent(int index) { return 1 + index % (kEventCount - 1); }

// Fillers go in the order their dialogs drop them, not in the order they came: one fixed
// shuffle for both sides.
std::vector<CGUICommand*> SweepOrder(std::vector<CGUICommand*> commands) {
    std::mt19937 random(119);
    std::shuffle(commands.begin(), commands.end(), random);
    return commands;
}

void BM_ControllerRaise(benchmark::State& state) {
    CountedPtr<CNavAppController> controller = Controller();
    for (CGUICommand* command : MakeCommands(kRaisedCommands)) controller->RegisterUpdateCommand(kRaised, command);
    for (auto _ : state) {
        controller->RaiseEvent(kRaised);
        RunQueued();
    }
    state.SetItemsProcessed(state.iterations() * kRaisedCommands);
    CGUICommandHandler::DeleteInstance();
}
BENCHMARK(BM_ControllerRaise);

void BM_PlainRaise(benchmark::State& state) {
    PlainLists lists;
    for (CGUICommand* command : MakeCommands(kRaisedCommands)) lists.Register(kRaised, command);
    for (auto _ : state) {
        lists.Raise(kRaised);
        RunQueued();
    }
    state.SetItemsProcessed(state.iterations() * kRaisedCommands);
    CGUICommandHandler::DeleteInstance();
}
BENCHMARK(BM_PlainRaise);

// Registration (which queues some commands at once) is outside the measured time; the
// queued commands are run there too.
void BM_ControllerUnregisterSweep(benchmark::State& state) {
    CountedPtr<CNavAppController> controller = Controller();
    const std::vector<CGUICommand*> commands = MakeCommands(kSweptCommands);
    const std::vector<CGUICommand*> order = SweepOrder(commands);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kSweptCommands; ++i) controller->RegisterUpdateCommand(SweepEvent(i), commands[i]);
        RunQueued();
        state.ResumeTiming();
        for (CGUICommand* command : order) benchmark::DoNotOptimize(controller->UnregisterUpdateCommand(command));
    }
    state.SetItemsProcessed(state.iterations() * kSweptCommands);
    CGUICommandHandler::DeleteInstance();
}
BENCHMARK(BM_ControllerUnregisterSweep);

void BM_PlainUnregisterSweep(benchmark::State& state) {
    PlainLists lists;
    const std::vector<CGUICommand*> commands = MakeCommands(kSweptCommands);
    const std::vector<CGUICommand*> order = SweepOrder(commands);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kSweptCommands; ++i) lists.Register(SweepEvent(i), commands[i]);
        state.ResumeTiming();
        for (CGUICommand* command : order) benchmark::DoNotOptimize(lists.Unregister(command));
    }
    state.SetItemsProcessed(state.iterations() * kSweptCommands);
    CGUICommandHandler::DeleteInstance();
}
BENCHMARK(BM_PlainUnregisterSweep);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv,
        {{"raise an event with 100 commands (and run them)", "BM_ControllerRaise", "BM_PlainRaise"},
         {"unregister 200 commands over 19 lists", "BM_ControllerUnregisterSweep", "BM_PlainUnregisterSweep"}});
}
