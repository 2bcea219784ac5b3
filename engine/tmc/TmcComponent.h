#pragma once
// A traffic-data component that works on a thread of its own (the RDS receivers, the tuner
// controller). The runner that owns the thread calls Run, which returns once Stop was called.
#include <cstdint>

class TmcComponent {
public:
    TmcComponent() = default;
    virtual ~TmcComponent() = default;
    TmcComponent(const TmcComponent&) = delete;
    TmcComponent& operator=(const TmcComponent&) = delete;

    virtual void Run() = 0;
    // May be called from any thread; Run notices it within one of its waits.
    virtual void Stop() = 0;
    // Stamps the records from now on with the message service's receiver setting, so the
    // service takes them as current. Components that make no records ignore it.
    virtual void SetReceiverSetting(int32_t /*setting*/) {}
    // The live component's source was found unusable (its station's service is rejected):
    // the auxiliary component reacts, the tuner controller by searching another station.
    virtual void OnSourceEvent() {}
};
