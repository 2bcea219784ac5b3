// The GPS manager's replays: recorded receiver streams through the combined receiver,
// GPS logs through the demo-file source.
#include "engine/positioning/config/PositionerRecord.h"
#include "engine/positioning/config/SimulationRecord.h"
#include "engine/positioning/configservice/PosSysConfig.h"
#include "engine/positioning/manager/GPSManagerImpl.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr const wchar_t* kReplayPositionerSection = L"Default Positioner";
constexpr const wchar_t* kSimulationSection = L"Default Simulation";

// A recorded receiver stream: the extension after the last dot of the file name is "rds"
// in any case.
bool IsRecording(const std::wstring& file) {
    const size_t dot = file.rfind(L'.');
    if (dot == std::wstring::npos) return false;
    const std::wstring extension = file.substr(dot + 1);
    return extension.size() == 3 && platform::EqualsNoCase(extension, L"rds");
}

}  // namespace

bool GPSManagerImpl::StartReplay(const std::wstring& file) {
    if (!IsCoreOpen()) return false;
    return IsRecording(file) ? ReplayRecording(file) : ReplayDemoFile(file);
}

bool GPSManagerImpl::ReplayRecording(const std::wstring& file) {
    if (!platform::EqualsNoCase(file, kSimulateFile)) {
        DisconnectTmc();
        // Without the copy an older recording would play under this one's name.
        if (!platform::CopyFile(file, kSimulateFile, false)) {
            NotifyReplayState(kReplayFailed);
            return false;
        }
    }
    GpsModeConfig config;
    config.mode = GpsModeConfig::kCombinedTmc;
    config.gpsPort = 0;
    config.tmcPort = 0;
    config.baudRate = kReceiverBaudRate;
    // A recording after another keeps the configuration from before the first.
    if (!userConfig_) userConfig_ = config_;
    ApplyConfiguration(config);
    replay_ = true;
    return true;
}

bool GPSManagerImpl::ReplayDemoFile(const std::wstring& file) {
    const IPositioningServicePtr service = Service();
    const quor::IntfPtr<PosSysConfig> sections = ConfigOf(service);
    if (!service || !sections) return false;
    RestartScope restart(restartPending_);
    restart.Begin();
    if (Abandon(*service, service->Command(IPositioningService::kStop))) return false;
    DisconnectTmc();
    enabled_ = false;
    NotifyReplayState(kReplayPreparing);

    PositionerRecord positioner(kReplayPositionerSection);
    (void)positioner.sourceSelection.Accept(IPositioningService::kDemoFileSource);
    SimulationRecord simulation(kSimulationSection);
    (void)simulation.demoFileName.Set(file);
    bool failed = Abandon(*service, sections->Set(positioner)) || Abandon(*service, sections->Set(simulation));
    if (!failed) {
        EnableMatchedLog(*service);
        failed = Abandon(*service, service->Command(IPositioningService::kStart));
    }
    if (failed) {
        NotifyReplayState(kReplayFailed);
        return false;
    }
    StartSourceLog(*service);
    NotifyReplayState(kReplayRunning);
    replay_ = true;
    return true;
}

bool GPSManagerImpl::EndReplay() {
    if (!IsCoreOpen()) return false;
    if (!replay_) return false;
    RestartScope restart(restartPending_);
    restart.Begin();
    // A recording's start raised the flag for the receiver it borrowed; the user's own
    // source is stopped all the same and has to start again.
    const bool wasEnabled = enabled_ && !userConfig_;
    // Enabled for a moment, so that Enable (false) stops the replay's source.
    enabled_ = true;
    (void)Enable(false);
    enabled_ = wasEnabled;
    const bool result = Enable(true);
    replay_ = false;
    return result;
}

void GPSManagerImpl::SetReplaySpeed(float speed) {
    if (!IsCoreOpen() || !replay_) return;
    if (const quor::IntfPtr<PosSysConfig> sections = ConfigOf(Service())) {
        SimulationRecord simulation(kSimulationSection);
        (void)simulation.speed.Accept(speed);
        (void)sections->Set(simulation);
    }
}

float GPSManagerImpl::GetReplaySpeed() {
    if (!IsCoreOpen() || !replay_) return -1.0f;
    const quor::IntfPtr<PosSysConfig> sections = ConfigOf(Service());
    SimulationRecord simulation(kSimulationSection);
    if (!sections || !sections->Get(simulation)) return -1.0f;
    return simulation.speed.value;
}

void GPSManagerImpl::SetReplayPosition(int position) {
    if (!IsCoreOpen() || !replay_) return;
    if (const quor::IntfPtr<PosSysConfig> sections = ConfigOf(Service())) {
        SimulationRecord simulation(kSimulationSection);
        (void)simulation.replayPosition.Accept(position);
        (void)sections->Set(simulation);
    }
}

int GPSManagerImpl::GetReplayPosition() {
    if (!IsCoreOpen() || !replay_) return -1;
    const quor::IntfPtr<PosSysConfig> sections = ConfigOf(Service());
    SimulationRecord simulation(kSimulationSection);
    if (!sections || !sections->Get(simulation)) return -1;
    return simulation.replayPosition.value;
}

uint32_t GPSManagerImpl::ReplayAndWait(const std::wstring& file, uint32_t timeoutMs) {
    fixEvent_.Reset();
    (void)StartReplay(file);
    return platform::WaitForSingleObject(&fixEvent_, timeoutMs);
}
