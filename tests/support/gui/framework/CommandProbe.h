#pragma once
// Test commands that record their runs, throw or repeat on request, and a probe that
// knows them by name: which queue each is in, how often each ran, which were deleted.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICommandHandler.h"

namespace testsupport {

class CommandProbe;

class ProbeCommand : public CGUICommand {
public:
    ProbeCommand(CommandProbe& probe, std::string name, int32_t priority);
    ~ProbeCommand() override;
    void Do() override;

    const std::string& Name() const { return name_; }
    // Throws an int from the next runs while set.
    void SetThrows(bool on) { throws_ = on; }
    // Runs this many more passes (clearing the execute-once flag) before retiring.
    void RepeatFor(int passes);
    // Called inside Do, after the run is recorded.
    void OnRun(std::function<void(ProbeCommand&)> action) { action_ = std::move(action); }

private:
    CommandProbe& probe_;
    std::string name_;
    bool throws_ = false;
    int repeats_ = 0;
    std::function<void(ProbeCommand&)> action_;
};

class CommandProbe {
public:
    // A new command, registered (idle) with the handler; the handler owns it.
    ProbeCommand* Make(const std::string& name, int32_t priority = 0);
    // The names of the live commands in a queue, in the probe's order of creation.
    std::vector<std::string> In(CGUICommandHandler::Queue queue) const;
    int Runs(const std::string& name) const;
    bool Deleted(const std::string& name) const;
    // Every run in order.
    const std::vector<std::string>& RunLog() const { return runLog_; }
    void ClearRunLog() { runLog_.clear(); }

private:
    friend class ProbeCommand;
    std::vector<ProbeCommand*> live_;
    std::vector<std::string> runLog_;
    std::map<std::string, int> runs_;
    std::vector<std::string> deleted_;
};

}  // namespace testsupport
