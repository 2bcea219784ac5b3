/*
 * Makes GUI objects for a handful of fixed IDs and records each request. The three loaders log
 * first and decide afterwards, so requests that end in null or in an exception show up in Asked()
 * too.
 */
#include "tests/support/gui/framework/TestUserFactory.h"

#include <memory>
#include <stdexcept>

#include "gui/framework/CGUIAttachedBehaviour.h"
#include "gui/framework/CGUIObject.h"
#include "tests/support/gui/framework/CommandProbe.h"

namespace testsupport {

namespace {

// The unique_ptr frees the object if ReadFromStream throws. After a good read, release() hands the
// bare pointer to the caller, who then has to own it.
template <typename T>
T* ReadMade(std::unique_ptr<T> made) {
    made->ReadFromStream();
    return made.release();
}

}  // namespace

CGUIObject* TestUserFactory::LoadControl(int32_t controlId) {
    asked_.push_back("Control " + std::to_string(controlId));
    switch (controlId) {
        case kPlainControlId: return ReadMade(std::make_unique<CGUIObject>());
        case kFailingId: throw std::runtime_error("user control failed");
        default: return nullptr;
    }
}

CGUIAttachedBehaviour* TestUserFactory::LoadBehaviour(int32_t behaviourId) {
    asked_.push_back("Behaviour " + std::to_string(behaviourId));
    if (behaviourId == kFailingId) throw std::runtime_error("user behaviour failed");
    return behaviourId == kBehaviourId ? new CGUIAttachedBehaviour() : nullptr;
}

CGUICommand* TestUserFactory::LoadCommand(int32_t commandId) {
    asked_.push_back("Command " + std::to_string(commandId));
    // Tested before the probe, so the failing ID throws even in a factory built without one, while
    // kCommandId then gives null.
    if (commandId == kFailingId) throw std::runtime_error("user command failed");
    if (commandId != kCommandId || !probe_) return nullptr;
    return probe_->Make("command " + std::to_string(commandId));
}

}  // namespace testsupport
