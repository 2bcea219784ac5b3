#pragma once
// The junction picture of the road ahead, one for the process as every advice points to
// it. Generators on different threads rewrite it while advices are read, so it is written
// and read whole under a lock; an advice keeps the copy it read when it was made.
#include <memory>

#include "engine/routing/component/JunctionViewRecord.h"

class JunctionViewHolder {
public:
    JunctionViewHolder();
    ~JunctionViewHolder();
    JunctionViewHolder(const JunctionViewHolder&) = delete;
    JunctionViewHolder& operator=(const JunctionViewHolder&) = delete;

    // The one every record points to.
    static JunctionViewHolder& Process();

    void Write(const JunctionViewRecord& record);
    JunctionViewRecord Read() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
