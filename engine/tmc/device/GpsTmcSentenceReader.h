#pragma once
// A reader of the GPS sentences that the combined GPS and TMC receiver queues. The receiver
// and every clone read one shared queue, so a clone reads on where another reader stopped;
// once the receiver closes, every reader gets 0.
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/tmc/GpsTmcByteSource.h"
#include "engine/tmc/device/TmcLineQueue.h"

struct GpsTmcSentenceChannel {
    TmcLineQueue queue;
    std::atomic<bool> open{false};
};

class GpsTmcSentenceReader final : public GpsTmcByteSource {
public:
    explicit GpsTmcSentenceReader(std::shared_ptr<GpsTmcSentenceChannel> channel) : channel_(std::move(channel)) {}

    [[nodiscard]] int32_t Read(uint8_t* buffer, int32_t capacity) override {
        if (!channel_ || !channel_->open.load()) return 0;
        return channel_->queue.Read(buffer, capacity);
    }
    std::unique_ptr<GpsTmcByteSource> Clone() const override {
        return std::unique_ptr<GpsTmcByteSource>(new (std::nothrow) GpsTmcSentenceReader(channel_));
    }

private:
    std::shared_ptr<GpsTmcSentenceChannel> channel_;
};
