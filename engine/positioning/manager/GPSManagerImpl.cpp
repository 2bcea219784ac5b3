/*
 * Runs the positioning service according to a GPS mode and passes its positions on as snapshot
 * objects. A configuration becomes sections of the service's configuration plus a stop and a start
 * command; Enable, port detection and recorded replays all go through these steps. In the other
 * direction OnPosition arrives on the service's thread, updates the gradient, replaces the current
 * object and raises the listeners. The current object is shared between the threads under
 * positionLock_, while the map and restart flags are atomics.
 */
#include "engine/positioning/manager/GPSManagerImpl.h"

#include <vector>

#include "engine/positioning/config/ConnectionRecord.h"
#include "engine/positioning/config/PositionerRecord.h"
#include "engine/positioning/config/SensorRecord.h"
#include "engine/positioning/configservice/PosSysConfig.h"
#include "engine/positioning/manager/GpsTmcAttachment.h"
#include "engine/positioning/manager/WholeMetres.h"
#include "engine/positioning/ports/GpsPortDetector.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/errors/DebugTrace.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/profile/ProfileReader.h"

namespace {

// Abandon compares for equality, so an error of severity 1 lets the caller go on and one of
// severity 2 makes it give up.
constexpr int kSevere = 2;
constexpr const wchar_t* kGpsSection = L"GPS";
constexpr const wchar_t* kSensorSection = L"Default Sensor Gps";
constexpr const wchar_t* kSerialSection = L"Default Sensor Gps Serial";
constexpr const wchar_t* kPositionerSection = L"Default Positioner";
constexpr const wchar_t* kGPSManagerImplMatchedLogPrefix = L"GPS_Matched_Log_";
constexpr const wchar_t* kRawLogPrefix = L"GPS_Log_";

// The source type of the positioner section for each mode.
int SourceTypeOf(int32_t mode) {
    switch (mode) {
        case GpsModeConfig::kSerial:
        case GpsModeConfig::kSerialAndTmc:
            return IPositioningService::kSerialPortSource;
        case GpsModeConfig::kCombinedTmc:
            return IPositioningService::kConnectionSource;
        default:
            return IPositioningService::kGpsDriverSource;
    }
}

}  // namespace

GPSManagerImpl::GPSManagerImpl(const quor::IntfPtr<GpsCoreLink>& coreLink)
    : RariDidComponent(quor::IntfPtr<IRariDidCoreLink>(coreLink)), link_(coreLink) {
    // With a closed core the object exists but listens to nothing, and its log flags stay false.
    if (!IsCoreOpen()) return;
    const std::wstring ini = Link()->GetIniPath();
    const CountedPtr<ProfileReader> reader = ProfileReader::GetInstance();
    if (reader && reader->OpenFile(ini, L"")) {
        autoLog_ = reader->GetInt(ini, kGpsSection, L"AutoLog", 0) != 0;
        matchedLog_ = reader->GetInt(ini, kGpsSection, L"MatchedLog", 0) != 0;
        reader->CloseFile(ini);
    }
    portNames_.AddOptionalNames(ini);
    (void)Link()->GetTMCManager(true);
    if (IPositioningService::PositionListeners* listeners = Link()->GetServerPositionListeners()) {
        (void)listeners->Add(*this, &GPSManagerImpl::OnPosition);
    }
    const IPositioningServicePtr service = Service();
    if (const quor::IntfPtr<PosSysConfig> config = ConfigOf(service)) {
        (void)config->Load(L"spgps.ini", L"PosSys");
    }
}

GPSManagerImpl::~GPSManagerImpl() {
    // No position may reach a manager on its way out.
    GetConnectionList().DisconnectAll();
    if (!IsCoreOpen()) return;
    // The service thread may be handing a position over right now; it must leave
    // OnPosition before the members it touches are gone.
    if (IPositioningService::PositionListeners* listeners = Link()->GetServerPositionListeners()) {
        listeners->AwaitNotifications();
    }
    if (const IPositioningServicePtr service = Service()) {
        (void)service->StopSourceLog();
        (void)service->DisableMatchedLog();
    }
}

IPositioningServicePtr GPSManagerImpl::Service() const {
    return IsCoreOpen() ? Link()->GetPositioningService() : IPositioningServicePtr();
}

quor::IntfPtr<PosSysConfig> GPSManagerImpl::ConfigOf(const IPositioningServicePtr& service) {
    return service ? service->GetConfiguration() : quor::IntfPtr<PosSysConfig>();
}

// A failure without error information, or with a lesser severity, also gives false, so the caller
// carries on as after a success. The information is read from the service even when the failed
// call was made on its configuration, so this has to run directly after the call it judges.
bool GPSManagerImpl::Abandon(const IPositioningService& service, bool succeeded) {
    if (succeeded) return false;
    const IErrorInfo* info = service.GetErrorInfo();
    return info != nullptr && info->GetSeverity() == kSevere;
}

void GPSManagerImpl::DisconnectTmc() {
    // Passing false avoids making a TMC manager just to disconnect it.
    if (ITMCManager* tmc = Link()->GetTMCManager(false)) tmc->DisconnectReceiver();
}

void GPSManagerImpl::EnableMatchedLog(IPositioningService& service) {
    if (matchedLog_) (void)service.EnableMatchedLog(MakeGpsLogName(kGPSManagerImplMatchedLogPrefix, Link()).c_str());
}

void GPSManagerImpl::StartSourceLog(IPositioningService& service) {
    if (autoLog_) (void)service.StartSourceLog(MakeGpsLogName(kRawLogPrefix, Link()).c_str());
}

void GPSManagerImpl::Publish(const GPSPositionPtr& position) {
    {
        // The lock covers only the swap and is released before the listeners run, so a slow
        // listener does not block HasFix or GetPositionObject on another thread. Listeners receive
        // the object passed in, not current_, which may already have been replaced.
        RecursiveLockGuard guard(positionLock_);
        current_ = position;
    }
    GetPositionListeners().Raise(quor::MakeIntfPtr<IGPSPosition>(position));
}

void GPSManagerImpl::OnPosition(const PositionInfo& position) {
    // Matched on the map that is closing: worthless once the new one is open.
    if (mapChanging_.load()) return;
    const int state = position.GetFixState();
    // The gradient is updated before the object is made, so a fix carries the slope that includes
    // its own point. Without a fix the last gradient is handed out unchanged.
    if (state == PositionInfo::kFixStateFix) UpdateGradient(position.matchedPoint, WholeMetres(position.altitude));
    Publish(MakeGpsPosition(CoreLink(), state, position, gradient_.Get()));
    // Set after the publication, so a thread woken in ReplayAndWait finds the position already
    // current.
    if (state == PositionInfo::kFixStateFix) fixEvent_.Set();
}

void GPSManagerImpl::SetGpsConfiguration(const GpsModeConfig& config) {
    // An explicit configuration replaces the one kept for a replay, so ending the replay will not
    // bring the older one back. The argument must not refer to userConfig_, which is emptied
    // before the argument is read; Enable passes config_, which is untouched here.
    userConfig_.reset();
    ApplyConfiguration(config);
}

void GPSManagerImpl::RestoreUserConfiguration() {
    if (!userConfig_) return;
    config_ = *userConfig_;
    userConfig_.reset();
}

void GPSManagerImpl::ApplyConfiguration(const GpsModeConfig& config) {
    // Stored before the checks, so a configuration that cannot be applied now is still the one a
    // later Enable (true) uses.
    config_ = config;
    if (config.mode < GpsModeConfig::kSerial || config.mode > GpsModeConfig::kDriverAndTmc || !IsCoreOpen()) return;
    const IPositioningServicePtr service = Service();
    const quor::IntfPtr<PosSysConfig> sections = ConfigOf(service);
    if (!service || !sections) return;

    // The sensor and serial sections are written while the old source still runs; a severe error
    // up to here leaves that source running.
    if (Abandon(*service, sections->Set(SensorRecord(kSensorSection)))) return;
    SerialConnectionRecord serial(kSerialSection);
    (void)serial.baudRate.Accept(config.baudRate);
    (void)serial.port.Accept(config.gpsPort);
    (void)serial.portPrefix.Set(config.portPrefix);
    if (Abandon(*service, sections->Set(serial))) return;
    // HasFix answers false from here until a position with a fix is published again.
    ClearCurrentPosition();

    // The scope lowers the flag on every return below, the early ones included.
    RestartScope restart(restartPending_);
    restart.Begin();
    if (Abandon(*service, service->Command(IPositioningService::kStop))) return;
    // The stop has ended a running replay too. When one recording follows another, listeners hear
    // the end of the first here, and ReplayRecording sets replay_ again afterwards.
    if (replay_) {
        replay_ = false;
        NotifyReplayState(kReplayEnded);
    }
    DisconnectTmc();

    PositionerRecord positioner(kPositionerSection);
    (void)positioner.sourceSelection.Accept(SourceTypeOf(config.mode));
    ITMCManager* tmc = Link()->GetTMCManager(false);
    if (config.mode == GpsModeConfig::kCombinedTmc) {
        positioner.SetAttachment(std::make_unique<GpsTmcAttachment>(Link()->GetGpsTmcReceiver()));
        // In this mode the positions come through the TMC manager's receiver as well, so a missing
        // manager or a failed connection ends the start, unlike in the branch below.
        if (tmc == nullptr || !tmc->ConnectReceiver(std::to_wstring(config.gpsPort), autoLog_, config.portPrefix)) return;
    } else if (tmc != nullptr && config.mode != GpsModeConfig::kSerial) {
        // Traffic messages are a bonus: positioning starts whether the TMC receiver came up or not.
        (void)tmc->ConnectReceiver(std::to_wstring(config.EffectiveTmcPort()), autoLog_, config.portPrefix);
    }
    if (Abandon(*service, sections->Set(positioner))) return;

    EnableMatchedLog(*service);
    if (Abandon(*service, service->Command(IPositioningService::kStart))) return;
    StartSourceLog(*service);
    enabled_ = true;
}

// Fills the result only on success and does not apply it. Once probing begins the previous source
// has been switched off and stays off, whatever the outcome, so the caller has to configure or
// enable again.
bool GPSManagerImpl::DetectGpsPort(GpsModeConfig& result, int mode, PortDetectionListener* listener, bool bluetooth,
                                   uint16_t port, const wchar_t* prefix) {
    if (!IsCoreOpen()) return false;
    std::vector<int> ports;
    if (port == kAnyPort) {
        (void)BuildCandidatePorts(ports, bluetooth, portNames_);
    } else {
        ports.push_back(port);
    }
    // Leaves before Enable (false), so having no candidates does not interrupt a running source.
    if (ports.empty()) return false;
    if (listener != nullptr) listener->AdjustPortList(ports);
    (void)Enable(false);

    bool found = false;
    if (bluetooth && port != kAnyPort) {
        // A bluetooth receiver answers only once paired: probing it would fail.
        result.gpsPort = port;
        result.SetPortPrefix(prefix);
        result.baudRate = kReceiverBaudRate;
        found = true;
    } else {
        GpsPortDetector detector;
        if (detector.Run(listener, ports, {38400, 4800, 9600, 19200, 57600})) {
            result.gpsPort = static_cast<uint16_t>(detector.GetPort());
            // The fastest rate in the list, 57600, still fits 16 bits, whose limit is 65535.
            result.baudRate = static_cast<uint16_t>(detector.GetBaudRate());
            found = true;
        }
    }
    if (!found) return false;
    (void)DebugTrace(L"GPS detected on:\nPort: %s%d:\nBaud: \tCBR_%d\n", result.portPrefix, result.gpsPort,
                     result.baudRate);
    if (mode == GpsModeConfig::kCombinedTmc) {
        result.mode = GpsModeConfig::kCombinedTmc;
        // The combined receiver has a fixed rate: a port detected at 4800 is still reported with
        // 38400.
        result.baudRate = kReceiverBaudRate;
    } else if (mode == GpsModeConfig::kSerialAndTmc) {
        result.mode = GpsModeConfig::kSerialAndTmc;
        // A TMC port is proposed only when the current configuration has none, and it never equals
        // the GPS port: GPS on 4 gives TMC 1, GPS on 1 gives TMC 2. Enable (false) above may
        // already have put the user's configuration back into config_.
        if (config_.tmcPort == 0) result.tmcPort = result.gpsPort == 1 ? 2 : 1;
    } else {
        result.mode = GpsModeConfig::kSerial;
    }
    return true;
}

// Switching on returns true once the configuration has been handed over; whether the source
// started is told by IsEnabled. Switching off does nothing when enabled_ is false, which is why
// EndReplay raises the flag first.
bool GPSManagerImpl::Enable(bool on) {
    if (!IsCoreOpen()) return false;
    if (on) {
        if (!enabled_) SetGpsConfiguration(config_);
        return true;
    }
    if (!enabled_) return true;
    const IPositioningServicePtr service = Service();
    if (!service || Abandon(*service, service->Command(IPositioningService::kStop))) return false;
    DisconnectTmc();
    // An empty position without a fix replaces the last one, so neither HasFix nor the listeners
    // hold on to a fix from the stopped source.
    Publish(MakeGpsPosition(CoreLink(), IGPSPosition::kNoFix, PositionInfo(), 0));
    enabled_ = false;
    // After a recording this puts the user's own configuration back, so the Enable (true) in
    // EndReplay starts that source and not the recording again.
    RestoreUserConfiguration();
    if (replay_) {
        replay_ = false;
        NotifyReplayState(kReplayEnded);
    }
    return true;
}

bool GPSManagerImpl::SetPaused(bool pause) {
    if (!IsCoreOpen()) return false;
    const IPositioningServicePtr service = Service();
    const quor::IntfPtr<PosSysConfig> sections = ConfigOf(service);
    if (!service || !sections) return false;
    PositionerRecord positioner(kPositionerSection);
    (void)sections->Get(positioner);
    // With no source selected there is nothing to pause or resume, which counts as success.
    if (positioner.sourceSelection.value == IPositioningService::kNoSource) return true;
    return !Abandon(*service, service->Command(pause ? IPositioningService::kPause : IPositioningService::kResume));
}

bool GPSManagerImpl::HasFix() {
    if (!IsCoreOpen()) return false;
    RecursiveLockGuard guard(positionLock_);
    return current_ && current_->GetFixKind() == IGPSPosition::kFix;
}

quor::IntfPtr<IGPSPosition> GPSManagerImpl::GetPositionObject() {
    if (!IsCoreOpen()) return nullptr;
    RecursiveLockGuard guard(positionLock_);
    // The object is an immutable snapshot, so the caller can read it after the lock is released
    // while newer positions are published.
    return quor::MakeIntfPtr<IGPSPosition>(current_);
}

void GPSManagerImpl::GetCurrentPosition(PositionInfo& out) {
    RecursiveLockGuard guard(positionLock_);
    // Without a current position the output keeps what the caller put in it.
    if (current_) current_->CopyPositionInfo(out);
}

void GPSManagerImpl::ClearCurrentPosition() {
    RecursiveLockGuard guard(positionLock_);
    current_ = nullptr;
}

bool GPSManagerImpl::SetRouteCalculationMode(bool on) {
    const IPositioningServicePtr service = Service();
    if (!service) return false;
    // Unlike in SetPaused, every failure of the command is reported, whatever its severity.
    return service->Command(on ? IPositioningService::kPause : IPositioningService::kResume);
}
