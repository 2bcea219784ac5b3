/*
 * Commands report their creation, runs and deletion to the probe that made them, and the probe
 * answers queries by name from those records. The probe must outlive its commands, because their
 * destructors still write to it.
 */
#include "tests/support/gui/framework/CommandProbe.h"

#include <algorithm>

namespace testsupport {

ProbeCommand::ProbeCommand(CommandProbe& probe, std::string name, int32_t priority)
    : CGUICommand(priority), probe_(probe), name_(std::move(name)) {
    probe_.live_.push_back(this);
}

ProbeCommand::~ProbeCommand() {
    auto& live = probe_.live_;
    // live_ holds plain pointers, so a command must take itself out before In can touch it again.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    probe_.deleted_.push_back(name_);
}

void ProbeCommand::RepeatFor(int passes) {
    repeats_ = passes;
    SetExecuteOnce(passes <= 0);
}

void ProbeCommand::Do() {
    probe_.runLog_.push_back(name_);
    ++probe_.runs_[name_];
    // After RepeatFor(2) the first run leaves 1 and the second reaches 0 and sets the flag. The
    // action runs later and may call RepeatFor again.
    if (repeats_ > 0 && --repeats_ == 0) SetExecuteOnce(true);
    if (action_) action_(*this);
    if (throws_) throw 1;
}

ProbeCommand* CommandProbe::Make(const std::string& name, int32_t priority) {
    return new ProbeCommand(*this, name, priority);
}

std::vector<std::string> CommandProbe::In(CGUICommandHandler::Queue queue) const {
    std::vector<std::string> names;
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    for (ProbeCommand* command : live_) {
        if (handler && handler->FindQueue(command) == queue) names.push_back(command->Name());
    }
    return names;
}

int CommandProbe::Runs(const std::string& name) const {
    const auto it = runs_.find(name);
    return it == runs_.end() ? 0 : it->second;
}

bool CommandProbe::Deleted(const std::string& name) const {
    return std::find(deleted_.begin(), deleted_.end(), name) != deleted_.end();
}

}  // namespace testsupport
