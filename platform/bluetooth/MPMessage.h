#pragma once
// The hands-free library's messages as they travel between it and the hardware library:
// actions go to the link, responses (an action's result, status in data byte 0) and
// events come back to the observers of its message subject.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

enum class MPMessageKind : uint8_t { Action, Response, Event };

struct MPMessage {
    MPMessageKind kind = MPMessageKind::Action;
    // The action code for actions and responses, the event code for events.
    uint32_t code = 0;
    std::vector<uint8_t> data;
};

// Actions are made and freed only here, so that the library that made a message frees it.
class MPMsgFactory {
public:
    struct Deleter {
        void operator()(MPMessage* message) const { MPMsgFactory::DeleteMsg(message); }
    };
    using Ptr = std::unique_ptr<MPMessage, Deleter>;

    // A null data pointer with a non-zero length gives no message.
    static Ptr CreateAction(uint32_t action, const uint8_t* data, uint32_t length);
    static void DeleteMsg(MPMessage* message);
};

using MPMessagePtr = MPMsgFactory::Ptr;

// An observer attached to the link's message subject; called on the link's notifier thread.
class IMPObserver {
public:
    virtual ~IMPObserver() = default;
    virtual void Update(const MPMessage& message) = 0;
};

}  // namespace platform
