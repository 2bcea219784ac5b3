/*
 * Guards one shared record with a critical section: Write and Read each copy the whole record
 * inside it, so a reader gets one complete write.
 */
#include "engine/guidance/advice/JunctionViewHolder.h"

#include "platform/threads/Sync.h"

struct JunctionViewHolder::State {
    mutable platform::CriticalSection lock;
    JunctionViewRecord record;
};

JunctionViewHolder::JunctionViewHolder() : state_(std::make_unique<State>()) {}
// Defined here because unique_ptr can delete State only where the type is complete.
JunctionViewHolder::~JunctionViewHolder() = default;

JunctionViewHolder& JunctionViewHolder::Process() {
    static JunctionViewHolder holder;
    return holder;
}

void JunctionViewHolder::Write(const JunctionViewRecord& record) {
    state_->lock.Enter();
    state_->record = record;
    state_->lock.Leave();
}

JunctionViewRecord JunctionViewHolder::Read() const {
    state_->lock.Enter();
    const JunctionViewRecord copy = state_->record;
    state_->lock.Leave();
    return copy;
}
