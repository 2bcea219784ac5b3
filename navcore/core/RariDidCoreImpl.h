#pragma once
// The process-wide facade of the navigation engine: it makes the map and application
// sides and the audio player, opens the engine by making the onboard server, creates the
// held components on request and wires their events to each other, and closes the engine
// again. It has no lock of its own: it is made, opened and closed on the GUI thread.
#include <cstdint>
#include <string>

#include "engine/guidance/speech/SpeechCoreLink.h"
#include "engine/render/junction/Forward.h"
#include "engine/render/schematic/Forward.h"
#include "foundation/components/IRariDidCore.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"
#include "navcore/core/CoreCreators.h"

class RariDidCoreLink;

class RariDidCoreImpl final : public IRariDidCore, public SpeechCoreLink::Core {
public:
    using Ptr = quor::RefCntPtr<RariDidCoreImpl>;

    static constexpr uint32_t kCacheKilobytes = 1024;
    static constexpr const wchar_t* kIniName = L"RariDid.ini";
    static constexpr const wchar_t* kGpsIniName = L"spgps.ini";

    // Made on the first call; null once ReleaseInstance has run, for good.
    static Ptr GetInstance();
    static void ReleaseInstance();
    static bool HasInstance();
    // Tests: a released core may be made again.
    static void ResetForTesting();

    // Empty names take the defaults; an empty directory is the program's folder.
    RariDidCoreImpl(uint32_t cacheKilobytes, const std::wstring& applicationDirectory, const std::wstring& iniName,
                    const std::wstring& gpsIniName, const CoreCreators& creators = GetCoreCreators());
    ~RariDidCoreImpl() override;
    RariDidCoreImpl(const RariDidCoreImpl&) = delete;
    RariDidCoreImpl& operator=(const RariDidCoreImpl&) = delete;

    bool Open() override;
    bool Close() override;
    bool IsOpen() const override { return static_cast<bool>(onboardServer_); }
    quor::IntfPtr<ILogFacility> GetLogFacility(bool create) override;
    quor::IntfPtr<ITMCManager> GetTMCManager(bool create) override;
    quor::IntfPtr<IAddressSearch> GetAddressSearch(bool create) override;
    quor::IntfPtr<IMapControl> GetMapControl(bool create) override;
    quor::IntfPtr<IGPSManager> GetGPSManager(bool create) override;
    quor::IntfPtr<IRouting> GetRouting(bool create) override;
    quor::IntfPtr<IPOIWarner> GetPOIWarner(bool create) override;
    quor::IntfPtr<ISchematicViewDrawer> GetSchematicViewDrawer() override;
    quor::IntfPtr<IJunctionViewDrawer> GetJunctionViewDrawer() override;
    quor::IntfPtr<IAppFunctionality> GetAppFunctionality() override;
    MapFunctionality* GetMapFunctionality() override { return mapFunctionality_.get(); }
    quor::IntfPtr<ITargetStorage> CreateTargetStorage(const wchar_t* filePath, const wchar_t* archivePath) override;
    quor::IntfPtr<IExtendedTargetStorage> CreateExtendedTargetStorage(const wchar_t* filePath,
                                                                    const wchar_t* archivePath) override;
    quor::IntfPtr<IRouteStorage> CreateRouteStorage(const wchar_t* path) override;
    quor::IntfPtr<IRouteManager> CreateRouteManager() override;
    quor::IntfPtr<ITarget> CreateTarget() override;
    std::wstring GetVersion() override { return L"6.0.78"; }
    std::wstring GetBuild() override { return L"build-166"; }
    std::wstring GetBuildDate() override { return L"20080826151420"; }
    quor::IntfPtr<IAudioPlayer> GetAudioPlayer() override;
    void OnMapClosing() override;
    void OnMapOpened() override;
    bool ReportError(const IErrorInfo* error) override;

    // What the link and the speech output read; none of these creates anything.
    IGPSManager* GetGPSManager() override { return gpsManager_.Get(); }
    ITMCManager* GetTMCManager() override { return tmcManager_.Get(); }
    Onboard::IOnboardServer* GetServer() const { return onboardServer_.Get(); }
    const CoreCreators::DrawerRef& GetMapDrawerRef() const { return mapDrawer_; }
    IAudioPlayer* GetAudioPlayerObject() const { return audioPlayer_.Get(); }
    IAppFunctionality* GetAppObject() const;
    RoutingPart* GetRoutingPart() const { return routing_.Get(); }
    MapControlPart* GetMapControlPart() const { return mapControl_.Get(); }
    const std::wstring& GetIniPath() const { return rariDidIniPath_; }
    const std::wstring& GetGpsIniPath() const { return gpsIniPath_; }
    const CoreCreators& Creators() const { return creators_; }
    // A new handle on the link, as the components are given it.
    quor::IntfPtr<IRariDidCoreLink> GetLinkHandle() const;
    template <class Interface>
    quor::IntfPtr<Interface> LinkAs() const;

private:
    template <class Held>
    static bool Store(quor::RefCntPtr<Held>& member, quor::RefCntPtr<Held> made, const wchar_t* announcement);
    template <class Part>
    bool Ensure(const quor::RefCntPtr<Part>& member, bool create, bool (RariDidCoreImpl::*make)());
    template <class Drawer, class Creator>
    quor::IntfPtr<Drawer> ViewDrawer(quor::IntfPtr<Drawer>& member, const Creator& creator,
                                     const wchar_t* announcement);
    bool CreateLogFacility();
    bool CreateTmcManager();
    bool CreateAddressSearch();
    bool CreateMapControl();
    bool CreateGpsManager();
    bool CreateRouting();
    bool CreatePoiWarner();

    // The connections among the components (RariDidCoreWiring.cpp).
    void WireLogFacility();
    void WireMapControl();
    void WireGpsManager();
    void WireRouting();
    void WirePoiWarner();
    void ConnectRoutingToLogbook();
    void ConnectRoutingToMapControl();
    void Unwire();

    const CoreCreators creators_;
    quor::RefCntPtr<ILogFacility> logFacility_;
    quor::RefCntPtr<IGPSManager> gpsManager_;
    quor::RefCntPtr<ITMCManager> tmcManager_;
    quor::RefCntPtr<IAddressSearch> addressSearch_;
    quor::RefCntPtr<MapControlPart> mapControl_;
    quor::RefCntPtr<RoutingPart> routing_;
    quor::RefCntPtr<IPOIWarner> poiWarner_;
    int32_t savedPoiWarnerState_ = 0;
    ISchematicViewDrawerPtr schematicViewDrawer_;
    IJunctionViewDrawerPtr junctionViewDrawer_;
    std::unique_ptr<MapFunctionality> mapFunctionality_;
    quor::RefCntPtr<AppPart> appFunctionality_;
    CoreCreators::DrawerRef mapDrawer_;
    IDatasetsPtr dataSets_;
    quor::RefCntPtr<Onboard::IOnboardServer> onboardServer_;
    quor::RefCntPtr<IAudioPlayer> audioPlayer_;
    quor::RefCntPtr<RariDidCoreLink> coreLink_;
    std::wstring rariDidIniPath_;
    std::wstring gpsIniPath_;
};
