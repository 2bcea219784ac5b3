#pragma once
// What the positioner section carries in the combined receiver's mode: a counted reference
// that keeps the receiver, and a reader of its GPS sentences for the connection source.
#include <memory>

#include "engine/positioning/config/PositionerAttachment.h"
#include "engine/tmc/GpsTmcByteSource.h"
#include "foundation/pointers/RefCntPtr.h"

class GpsTmcReceiver;

class GpsTmcAttachment final : public PositionerAttachment {
public:
    explicit GpsTmcAttachment(const quor::RefCntPtr<GpsTmcReceiver>& receiver);
    ~GpsTmcAttachment() override;

    std::unique_ptr<PositionerAttachment> Clone() const override;
    // Null when the reader could not be made.
    const GpsTmcByteSource* GetByteSource() const override { return reader_.get(); }

private:
    quor::RefCntPtr<GpsTmcReceiver> receiver_;
    std::unique_ptr<GpsTmcByteSource> reader_;
};
