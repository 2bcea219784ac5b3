#pragma once
// The navigation core's traffic-message manager: routing tells it about calculations,
// positioning hands receivers over, the voice settings tell it the language changed, and
// the GUI reads its messages and status and drives the tuner. The manager itself is built
// above the engine. The operations past the first five answer here as a manager without
// receiver and messages would, so that stand-ins of the lower layers stay small.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tmc/TmcListeners.h"
#include "engine/tmc/TmcManagerTypes.h"
#include "engine/tmc/TmcMessage.h"

class IRouteCalculationDrawer;

// Over the messages that FindMessages found.
class TmcMessageIterator {
public:
    virtual ~TmcMessageIterator() = default;
    virtual bool IsValid() const = 0;
    // Null past the end.
    virtual TmcMessagePtr Current() const = 0;
    virtual void Next() = 0;
};

class ITMCManager {
public:
    virtual ~ITMCManager() = default;

    // A route calculation begins: the messages noted for the old route are released and
    // traffic monitoring is switched off until the new route is there.
    virtual void OnCalculationStart() = 0;
    // A route is active: traffic monitoring resumes in the configured mode.
    virtual void OnRouteAvailable() = 0;
    // Replaces the current receiver by one on the port; true when a receiver was connected.
    [[nodiscard]] virtual bool ConnectReceiver(const std::wstring& port, bool logRawData,
                                               const std::wstring& portPrefix) = 0;
    // Stops and detaches the connected receiver, if any.
    virtual void DisconnectReceiver() = 0;
    // The voice changed: re-read what depends on the language.
    virtual void OnLanguageChanged() = 0;

    // The entry of a message key; false (out emptied) when there is none.
    [[nodiscard]] virtual bool GetMessage(int32_t /*key*/, TmcMessageRef& out) {
        out = nullptr;
        return false;
    }
    // 1 automatic recalculation, 2 only on request.
    virtual void SetRecalculationMode(int /*mode*/) {}
    virtual int GetMessageMode() { return 1; }
    // Kind 1 to 0: the onboard server lifts the avoidance.
    [[nodiscard]] virtual bool ReleaseMessage(int32_t /*key*/) { return false; }
    // Kind 0 to 1 when the onboard server applies it; its answer (the route is affected).
    [[nodiscard]] virtual bool AvoidMessage(int32_t /*key*/) { return false; }
    virtual void RecalculateAroundTraffic(IRouteCalculationDrawer* /*drawer*/) {}
    // Frequency (100 kHz units), reception quality 0-10, station name, PI code.
    virtual void GetTunerInfo(int32_t& frequency, int32_t& quality, std::wstring& name, int32_t& piCode) {
        frequency = 0;
        quality = 0;
        name.clear();
        piCode = 0;
    }
    // Kept for the tuner's start when no tuner is ready (then false).
    [[nodiscard]] virtual bool ControlTuner(int32_t /*command*/, int32_t /*flag*/, int32_t /*value*/) { return false; }
    [[nodiscard]] virtual bool StartReplay(const std::wstring& /*path*/) { return false; }
    virtual TmcStatus GetStatus() { return {}; }
    // The entries whose group meets the mask; null while paused.
    virtual TmcEntryIteratorPtr GetMessageList(int /*mask*/) { return nullptr; }
    // Guidance ended (false) or began (true).
    virtual void OnGuidanceStateChanged(bool /*active*/) {}
    virtual void Pause(bool /*paused*/) {}
    // Stops reception and stores the last station.
    virtual void Close() {}
    // Messages whose rectangle meets the area (min lon, min lat, max lon, max lat) and whose
    // events include one of the codes.
    virtual std::unique_ptr<TmcMessageIterator> FindMessages(const GeoRect& /*area*/,
                                                             const std::vector<uint16_t>& /*events*/) {
        return nullptr;
    }

    // Notified on the manager's own thread: the status (a pointer to the state) and the
    // route messages the driver is to hear about.
    TmcListeners<const int32_t*>& StatusListeners() { return statusListeners_; }
    TmcListeners<const TmcMessageChangeList*>& MessageListeners() { return messageListeners_; }

protected:
    void NotifyStatusListeners(const int32_t* state) { statusListeners_.Notify(state); }
    void NotifyMessageListeners(const TmcMessageChangeList* changes) { messageListeners_.Notify(changes); }

private:
    TmcListeners<const int32_t*> statusListeners_;
    TmcListeners<const TmcMessageChangeList*> messageListeners_;
};
