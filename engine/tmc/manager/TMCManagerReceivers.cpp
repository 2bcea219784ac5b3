// The traffic manager's sources: the receiver on a port, a replay, and the tuner.
#include <utility>

#include "engine/routing/server/IOnboardServer.h"
#include "engine/tmc/device/GpsTmcReceiver.h"
#include "engine/tmc/device/RdsTmcReceiver.h"
#include "engine/tmc/manager/TMCManagerImpl.h"
#include "engine/tmc/rds/RdsFileReceiver.h"
#include "engine/tmc/rds/RdsStreamReceiver.h"
#include "engine/tmc/rds/TmcTunerControl.h"
#include "engine/tmc/rds/TunerController.h"

namespace {

constexpr wchar_t kSerialPrefix[] = L"COM";
constexpr wchar_t kRecordingPort[] = L"0";

// The comparison is case-sensitive and accepts longer text such as "COM1".
bool StartsWithCom(const std::wstring& text) { return text.rfind(kSerialPrefix, 0) == 0; }

// Null for an empty component as well as for one of another type, so callers need a single check.
TmcTunerControl* TunerControlOf(const quor::RefCntPtr<TmcComponent>& component) {
    return dynamic_cast<TmcTunerControl*>(component.Get());
}

}  // namespace

// Opens the receiver for the link's device type and hands it out twice, as byte source and as
// tuner. On success it is also stored in its member, which is how DetachReceiver finds it to
// close; on failure nothing is stored and both outputs stay as they were.
bool TMCManagerImpl::OpenReceiver(const std::wstring& port, const std::wstring& portPrefix,
                                  quor::IntfPtr<RdsByteSource>& source, quor::IntfPtr<ITmcTuner>& tuner) {
    if (link_->GetDeviceType() == TmcCoreLink::kDeviceGpsTmc) {
        quor::RefCntPtr<GpsTmcReceiver> receiver = link_->GetGpsTmcReceiver();
        if (!receiver) return false;
        receiver->Close();
        const std::wstring prefix = StartsWithCom(portPrefix) ? portPrefix : std::wstring(kSerialPrefix);
        // Port "0" selects the recording file instead of a device. Otherwise port "3" with an
        // empty prefix becomes "COM3:", and a prefix that does not start with "COM" is replaced by
        // it.
        const std::wstring name = port == kRecordingPort ? std::wstring(kRecordingPath) : prefix + port + L":";
        if (!receiver->Open(name, GpsTmcReceiver::kBaudRate)) return false;
        source = quor::MakeIntfPtr<RdsByteSource>(receiver);
        tuner = quor::MakeIntfPtr<ITmcTuner>(receiver);
        std::lock_guard guard(lock_);
        gpsReceiver_ = std::move(receiver);
        return true;
    }
    quor::RefCntPtr<RdsTmcReceiver> receiver = link_->GetRdsTmcReceiver();
    if (!receiver) return false;
    // The receiver comes from the link and may still be open; it refuses a second Open.
    receiver->Close();
    if (!receiver->Open()) return false;
    source = quor::MakeIntfPtr<RdsByteSource>(receiver);
    tuner = quor::MakeIntfPtr<ITmcTuner>(receiver);
    std::lock_guard guard(lock_);
    rdsReceiver_ = std::move(receiver);
    return true;
}

// Builds the chain from receiver through live stream to tuner control. The old source is torn down
// first, so a failed attempt leaves the manager without a source, not with the previous one.
bool TMCManagerImpl::ConnectReceiver(const std::wstring& port, bool logRawData, const std::wstring& portPrefix) {
    DisconnectReceiver();
    // The server stops the replay component when the live one is asked for.
    StopReplay();
    Onboard::IOnboardServer* server = Server();
    if (server == nullptr) return false;
    quor::IntfPtr<RdsByteSource> source;
    quor::IntfPtr<ITmcTuner> tuner;
    bool ok = OpenReceiver(port, portPrefix, source, tuner);
    quor::RefCntPtr<TmcComponent> live = ok ? server->GetTmcLiveComponent() : nullptr;
    auto* stream = dynamic_cast<RdsStreamReceiver*>(live.Get());
    quor::RefCntPtr<TmcComponent> auxiliary = stream != nullptr ? server->GetTmcAuxComponent() : nullptr;
    TmcTunerControl* control = TunerControlOf(auxiliary);
    // This one check covers the steps before it: if the receiver did not open, `live` is null, so
    // `stream`, `auxiliary` and `control` are null too.
    ok = control != nullptr;
    {
        // Recorded before the steps below, so that a failing one is undone by the detach.
        std::lock_guard guard(lock_);
        live_ = live;
        auxiliary_ = auxiliary;
    }
    if (ok) {
        stream->SetSource(source);
        // A raw log that was asked for but cannot be started fails the whole connection.
        if (logRawData) ok = stream->StartRawLog(kRawLogPath);
    }
    if (!ok) {
        DetachReceiver();
        notifier_.PostStatus();
        return false;
    }
    // The tuner is handed over only once nothing further can fail.
    control->SetTuner(tuner);
    Listen(control->TunerEvents().QualityListeners(),
           [](TMCManagerImpl& self, TunerQuality quality) { self.OnQuality(quality); });
    Listen(control->TunerEvents().StationListeners(),
           [](TMCManagerImpl& self, const TmcStationEvent* station) { self.OnStation(station); });
    {
        std::lock_guard guard(lock_);
        source_ = Source::Receiver;
        // The state is "connected" until a quality report brings tuner status 2, which GetStatus
        // turns into "receiving".
        tunerStatus_ = 0;
    }
    (void)DeliverPendingCommand();
    notifier_.PostStatus();
    return true;
}

void TMCManagerImpl::DisconnectReceiver() {
    bool wasConnected = false;
    {
        std::lock_guard guard(lock_);
        // Read before the detach resets the source, so that listeners are told only if a receiver
        // was really connected.
        wasConnected = source_ == Source::Receiver;
    }
    DetachReceiver();
    if (wasConnected) notifier_.PostStatus();
}

// Undoes a complete or a half-made connection; parts that were never set are skipped. It posts no
// status itself, which leaves that to its callers and lets the destructor use it quietly.
void TMCManagerImpl::DetachReceiver() {
    quor::RefCntPtr<TmcComponent> live;
    quor::RefCntPtr<TmcComponent> auxiliary;
    quor::RefCntPtr<GpsTmcReceiver> gps;
    quor::RefCntPtr<RdsTmcReceiver> rds;
    {
        std::lock_guard guard(lock_);
        // The members are emptied under the lock and the calls made on the local copies after it,
        // so a second detach finds nothing left to do.
        live = std::move(live_);
        auxiliary = std::move(auxiliary_);
        gps = std::move(gpsReceiver_);
        rds = std::move(rdsReceiver_);
        live_ = nullptr;
        auxiliary_ = nullptr;
        gpsReceiver_ = nullptr;
        rdsReceiver_ = nullptr;
        if (source_ == Source::Receiver) source_ = Source::None;
        tunerStatus_ = 0;
    }
    if (TmcTunerControl* control = TunerControlOf(auxiliary)) {
        // Users go before what they use: the listeners, then the tuner, then the stream's source,
        // and the receiver is closed last.
        StopListening(control->TunerEvents().QualityListeners());
        StopListening(control->TunerEvents().StationListeners());
        control->SetTuner(nullptr);
    }
    if (auto* stream = dynamic_cast<RdsStreamReceiver*>(live.Get())) {
        stream->StopRawLog();
        stream->SetSource(nullptr);
    }
    if (gps) gps->Close();
    if (rds) rds->Close();
}

bool TMCManagerImpl::StartReplay(const std::wstring& path) {
    DisconnectReceiver();
    StopReplay();
    Onboard::IOnboardServer* server = Server();
    if (server == nullptr) return false;
    quor::RefCntPtr<TmcComponent> replay = server->GetTmcReplayComponent();
    auto* file = dynamic_cast<RdsFileReceiver*>(replay.Get());
    if (file == nullptr) return false;
    {
        std::lock_guard guard(lock_);
        replay_ = replay;
        // Set before listening and opening, because OnReplayStatus ignores reports while the
        // source is not a replay, and OpenFile could report a failure at once.
        source_ = Source::Replay;
        replayFailed_ = false;
    }
    Listen(file->StatusListeners(), [](TMCManagerImpl& self, int32_t code) { self.OnReplayStatus(code); });
    const bool opened = file->OpenFile(path);
    if (!opened) {
        std::lock_guard guard(lock_);
        // The replay stays attached after a failed open; the next StopReplay releases it.
        replayFailed_ = true;
    }
    notifier_.PostStatus();
    return opened;
}

void TMCManagerImpl::StopReplay() {
    quor::RefCntPtr<TmcComponent> replay;
    {
        std::lock_guard guard(lock_);
        replay = std::move(replay_);
        replay_ = nullptr;
        // With the source reset first, a failure reported while the file is being closed no longer
        // counts.
        if (source_ == Source::Replay) source_ = Source::None;
    }
    if (auto* file = dynamic_cast<RdsFileReceiver*>(replay.Get())) {
        StopListening(file->StatusListeners());
        file->CloseFile();
    }
}

void TMCManagerImpl::OnReplayStatus(int32_t code) {
    // Only the two failure codes change the state; others pass without a status post.
    if (code != RdsReceiverBase::kStatusOpenFailed && code != RdsReceiverBase::kStatusReadFailed) return;
    {
        std::lock_guard guard(lock_);
        if (source_ != Source::Replay) return;
        replayFailed_ = true;
    }
    notifier_.PostStatus();
}

// Keeps the command and tries to deliver it at once. There is one slot, so a newer command
// replaces one still waiting. False can thus mean "kept for later" as well as "refused by the
// tuner".
bool TMCManagerImpl::ControlTuner(int32_t command, int32_t flag, int32_t value) {
    {
        std::lock_guard guard(lock_);
        pending_ = PendingCommand{command, flag, value};
        // Noted even if the tuner is not ready, so GetTunerInfo shows the wish and Close can save
        // it. A PI code of 0 is accepted here, a frequency of 0 is not.
        if (command == TunerController::kModeHoldPi && value >= 0 && value <= 0xFFFF) piCode_ = value;
        if (command == TunerController::kModeTune && value > 0) frequency_ = value;
    }
    return DeliverPendingCommand();
}

// Called after a command, after connecting and at each quality report, so a command given before
// the tuner is ready goes out later. Once handed over it is not repeated, even if the tuner
// answered false.
bool TMCManagerImpl::DeliverPendingCommand() {
    quor::RefCntPtr<TmcComponent> auxiliary;
    PendingCommand command;
    {
        std::lock_guard guard(lock_);
        if (!pending_) return false;
        auxiliary = auxiliary_;
        command = *pending_;
    }
    TmcTunerControl* control = TunerControlOf(auxiliary);
    if (control == nullptr || !control->IsTunerReady()) return false;
    const bool done = control->Command(command.command, command.flag != 0, command.value);
    // The lock was free during the call, so ControlTuner may have replaced the command. If A was
    // delivered while B came in, the fields differ and B stays.
    std::lock_guard guard(lock_);
    // A newer command stays kept for the next chance.
    if (pending_ && pending_->command == command.command && pending_->flag == command.flag &&
        pending_->value == command.value)
        pending_.reset();
    return done;
}

void TMCManagerImpl::OnQuality(TunerQuality quality) {
    {
        std::lock_guard guard(lock_);
        // A value out of range counts as no quality instead of being clamped: 12 gives 0, not 10.
        quality_ = quality.health >= 0 && quality.health <= kMaxQuality ? quality.health : 0;
        tunerStatus_ = quality.status;
    }
    (void)DeliverPendingCommand();
    notifier_.PostStatus();
}

void TMCManagerImpl::OnStation(const TmcStationEvent* station) {
    if (station == nullptr) return;
    std::lock_guard guard(lock_);
    // The frequency is taken unchecked, and Close tests its range before saving. An invalid PI
    // code keeps the last good one, while a missing name clears the old station name.
    frequency_ = station->frequency;
    if (station->piCode >= 0 && station->piCode <= 0xFFFF) piCode_ = station->piCode;
    station_ = station->name != nullptr ? station->name : L"";
}

void TMCManagerImpl::GetTunerInfo(int32_t& frequency, int32_t& quality, std::wstring& name, int32_t& piCode) {
    // All four values are read under one lock, so they are not mixed from two station events.
    std::lock_guard guard(lock_);
    frequency = frequency_;
    quality = quality_;
    name = station_;
    piCode = piCode_;
}
