#pragma once
// The navigation core's traffic-message manager as lower layers call it: routing tells it
// about calculations, positioning hands receivers over, the voice settings tell it the
// language changed. The manager itself is built above the engine.
#include <string>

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
};
