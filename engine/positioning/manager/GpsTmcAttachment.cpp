/*
 * Pairs the shared receiver with a reader cloned from it; a copy shares the receiver but clones
 * its own reader.
 */
#include "engine/positioning/manager/GpsTmcAttachment.h"

#include <new>

#include "engine/tmc/device/GpsTmcReceiver.h"

GpsTmcAttachment::GpsTmcAttachment(const quor::RefCntPtr<GpsTmcReceiver>& receiver)
    : receiver_(receiver), reader_(receiver ? receiver->Clone() : nullptr) {}

GpsTmcAttachment::~GpsTmcAttachment() = default;

std::unique_ptr<PositionerAttachment> GpsTmcAttachment::Clone() const {
    std::unique_ptr<GpsTmcAttachment> copy(new (std::nothrow) GpsTmcAttachment(receiver_));
    // A null reader is a failure only when there was a receiver to clone.
    if (copy == nullptr || (receiver_ && copy->reader_ == nullptr)) return nullptr;
    return copy;
}
