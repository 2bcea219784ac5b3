#pragma once
// The three traffic-data components the server hands out, each on its own runner: the
// replay component (recorded data from a file), the live component (the manager's live
// source) and the auxiliary component. Replay and live exclude each other: asking for one
// stops and releases the other. The message service hears every record of the replay or
// live component, which stamps its records with the open service's receiver setting. The
// auxiliary component hears the live component's rejected-service notices.
#include <functional>
#include <mutex>

#include "engine/routing/server/ComponentRunner.h"
#include "engine/tmc/service/TmcMessageService.h"
#include "foundation/pointers/RefCntPtr.h"

class RdsReceiverBase;

class TmcDataComponents {
public:
    // Makes one component; empty when memory is short.
    using Factory = std::function<TmcComponentPtr()>;
    struct Factories {
        Factory replay;
        Factory live;
        Factory auxiliary;
    };
    // The file receiver, the stream receiver and the tuner controller.
    static Factories DefaultFactories();

    explicit TmcDataComponents(Factories factories = DefaultFactories());
    // Stops the three runners.
    ~TmcDataComponents();
    TmcDataComponents(const TmcDataComponents&) = delete;
    TmcDataComponents& operator=(const TmcDataComponents&) = delete;

    TmcComponentPtr GetTmcReplayComponent();
    TmcComponentPtr GetTmcLiveComponent();
    TmcComponentPtr GetTmcAuxComponent();

    // The service the replay and live components feed (empty: none). Moves the service's
    // registration on an existing replay or live component to the new one.
    void SetMessageService(quor::RefCntPtr<TmcMessageService> service);

private:
    struct Slot {
        TmcComponentPtr component;
        ComponentRunner runner;
    };
    void Release(Slot& slot);
    TmcComponentPtr Provide(Slot& slot, const Factory& factory);
    void Register(const TmcComponentPtr& component);
    void Unregister(const TmcComponentPtr& component);
    // Between the live and the auxiliary component, when both exist.
    void ConnectAuxiliary();
    void DisconnectAuxiliary();

    Factories factories_;
    std::recursive_mutex lock_;
    quor::RefCntPtr<TmcMessageService> service_;
    Slot replay_;
    Slot live_;
    Slot auxiliary_;
};
