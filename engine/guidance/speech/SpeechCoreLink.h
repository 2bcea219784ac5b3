#pragma once
// The navigation core's link as speech output needs it. Every service may be missing (core
// closed, component not created); none is owned, and each is fetched again for every
// operation.
#include "foundation/components/IRariDidCoreLink.h"

class IAudioPlayer;
class IGPSManager;
class ITMCManager;
class MapFunctionality;
namespace Onboard {
class IOnboardServer;
}

class SpeechCoreLink : public virtual IRariDidCoreLink {
public:
    // The core facade's components that speech output reads; none is created by asking.
    class Core {
    public:
        virtual ~Core() = default;
        virtual IGPSManager* GetGPSManager() = 0;
        virtual MapFunctionality* GetMapFunctionality() = 0;
        virtual ITMCManager* GetTMCManager() = 0;
    };

    virtual IAudioPlayer* GetAudioPlayer() = 0;
    virtual Onboard::IOnboardServer* GetOnboardServer() = 0;
    // Null once the facade has let go of the link.
    virtual Core* GetCore() = 0;
    // Drops the address-database objects that the link keeps for the searches.
    virtual void ReleaseAddressCaches() = 0;
};
