/*
 * Builds action messages that hold their own copy of the caller's bytes, and frees them through a
 * local unique_ptr, for which a null pointer is harmless.
 */
#include "platform/bluetooth/MPMessage.h"

namespace platform {

MPMsgFactory::Ptr MPMsgFactory::CreateAction(uint32_t action, const uint8_t* data, uint32_t length) {
    if (!data && length != 0) return nullptr;
    auto message = std::make_unique<MPMessage>();
    message->kind = MPMessageKind::Action;
    message->code = action;
    if (length != 0) message->data.assign(data, data + length);
    return Ptr(message.release());
}

void MPMsgFactory::DeleteMsg(MPMessage* message) { std::unique_ptr<MPMessage> owned(message); }

}  // namespace platform
