#pragma once
// The application's user factory for GUI tests: knows a few control, behaviour and command
// IDs, answers some with none and fails on others, and logs what it was asked for
// ("Control 500").
#include <cstdint>
#include <string>
#include <vector>

#include "gui/framework/CGUIFactory.h"

namespace testsupport {

class CommandProbe;

class TestUserFactory : public CGUIFactory {
public:
    static constexpr int32_t kPlainControlId = 500;  // a plain object reading its attributes
    static constexpr int32_t kBehaviourId = 600;     // an attached behaviour reading nothing
    static constexpr int32_t kCommandId = 700;       // a probe command "command 700"
    static constexpr int32_t kNoneId = 900;          // answered with none for every kind
    static constexpr int32_t kFailingId = 666;       // throws std::runtime_error for every kind

    // Commands are made on the probe when one is given.
    explicit TestUserFactory(CommandProbe* probe = nullptr) : probe_(probe) {}

    CGUIObject* LoadControl(int32_t controlId) override;
    CGUIAttachedBehaviour* LoadBehaviour(int32_t behaviourId) override;
    CGUICommand* LoadCommand(int32_t commandId) override;

    const std::vector<std::string>& Asked() const { return asked_; }

private:
    CommandProbe* probe_;
    std::vector<std::string> asked_;
};

}  // namespace testsupport
