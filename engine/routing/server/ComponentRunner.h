#pragma once
// Runs one traffic-data component on a thread of its own. The finished event is the only
// synchronisation with that thread: it is signalled while no thread runs.
#include <memory>

#include "engine/tmc/TmcComponent.h"
#include "foundation/pointers/RefCntPtr.h"
#include "platform/threads/Sync.h"
#include "platform/threads/Thread.h"

using TmcComponentPtr = quor::RefCntPtr<TmcComponent>;

class ComponentRunner {
public:
    ComponentRunner();
    // Stops a running component.
    ~ComponentRunner();
    ComponentRunner(const ComponentRunner&) = delete;
    ComponentRunner& operator=(const ComponentRunner&) = delete;

    // Stops a running thread first. False when no thread could be made (or no component).
    [[nodiscard]] bool Start();
    void Stop();
    // Refused while the thread runs.
    [[nodiscard]] bool SetComponent(TmcComponentPtr component);
    const TmcComponentPtr& GetComponent() const { return component_; }
    bool IsRunning() const;

private:
    static uint32_t ThreadMain(void* self);

    TmcComponentPtr component_;
    mutable platform::Event finished_{true, true};
    std::unique_ptr<platform::ThreadObject> thread_;
};
