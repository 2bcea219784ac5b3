/*
 * Speaks phrases and plays sound files through the core link's audio player, and keeps the volume,
 * mute and advice parameters that go with it. Speak is the shared path: event sounds and the
 * lead-in of a sound file pass through it. The player is looked up through the link on each call,
 * so a missing link or player makes a call do nothing. Parameter setters change params_ under
 * lock_ and push a copy to the onboard server after letting go of it. Player events travel the
 * other way, through PlayerDelegate to playerEventListeners_.
 */
#include "engine/guidance/speech/AppFunctionality.h"

#include <algorithm>
#include <array>

#include "engine/guidance/speech/IAudioPlayer.h"
#include "engine/guidance/speech/SpeechCoreLink.h"
#include "engine/addressdb/database/IAddressDatabase.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/server/IOnboardServer.h"
#include "foundation/components/FunctionListenerDelegate.h"
#include "foundation/errors/DebugTrace.h"

namespace {

constexpr const wchar_t* kBeep = L"[Beep]";
constexpr const wchar_t* kEndOfText = L"[EOF]";
constexpr int kMaxVolume = 100;

struct EventSound {
    const wchar_t* text;
    bool stopFirst;
};
// By event type; the attention sound may join what is playing.
constexpr std::array<EventSound, 6> kEventSounds = {{
    {L"[lauter]", true},
    {L"[leiser]", true},
    {L"[Attention]", false},
    {L"[TMCOnRoute]", true},
    {L"[TrafficJamCollideWithRoute]", true},
    {L"[Attention][Radar]", true},
}};

}  // namespace

// Our registration on the player's list: passes its events on and counts itself out when
// the list lets go of it.
class AppFunctionality::PlayerDelegate final : public ListenerDelegate<bool> {
public:
    explicit PlayerDelegate(AppFunctionality& owner) : owner_(owner) {}
    void Detach() override { --owner_.playerDelegates_; }
    void Invoke(bool playing) override { owner_.OnPlayerEvent(playing); }
    // The owner's address identifies the registration; RemovePlayerDelegates builds its key from
    // the same address.
    const void* GetTarget() const override { return &owner_; }

private:
    // A plain reference, so the owner must outlive the registration; its destructor takes the
    // delegates off the list before the members go.
    AppFunctionality& owner_;
};

AppFunctionality::AppFunctionality(const quor::IntfPtr<IRariDidCoreLink>& coreLink) : RariDidComponent(coreLink) {
    DebugTrace(L"Constructor AppFunctionality\n");
    soundDirectory_ = GetProgramDirectory() + L"sound";
}

AppFunctionality::~AppFunctionality() {
    DebugTrace(L"Destructor AppFunctionality\n");
    if (IAudioPlayer* player = Player()) {
        // Removal comes before the wait: the other way round, a new notification could still enter
        // a delegate once the wait was over.
        RemovePlayerDelegates(*player);
        // The player's thread may be inside our delegate right now.
        player->GetPlaybackListeners().AwaitNotifications();
    }
}

// Null when the core link is missing or of another class, so callers test the result.
SpeechCoreLink* AppFunctionality::Link() const { return dynamic_cast<SpeechCoreLink*>(CoreLink().Get()); }

IAudioPlayer* AppFunctionality::Player() const {
    SpeechCoreLink* link = Link();
    return link != nullptr ? link->GetAudioPlayer() : nullptr;
}

// ---- Speaking ----

void AppFunctionality::Speak(const wchar_t* text, bool stopFirst, bool noBeep, bool evenWhenMuted) {
    if (!IsCoreOpen() || text == nullptr) return;
    RecursiveLockGuard guard(lock_);
    IAudioPlayer* player = Player();
    if (player == nullptr || voiceReady_ == 0) return;
    // With fse set, "[Attention]" becomes "[Beep][Attention][EOF]". A replacement text takes the
    // place of the whole phrase, beep included, and still gets the end mark.
    std::wstring spoken = params_.fse != 0 && !noBeep ? kBeep + std::wstring(text) : std::wstring(text);
    if (!replacementText_.empty()) spoken = replacementText_;
    spoken += kEndOfText;
    // Tested before Stop, so a suppressed announcement does not cut off one that is playing.
    if (mute_ != 0 && !evenWhenMuted) return;
    if (stopFirst) (void)player->Stop();
    // Done before the phrases are handed over, so the new volume is set when they start.
    if (autoVolume_ != 0) ApplyAutoVolume();
    (void)DebugTrace(L"***Speak: %ls\n", spoken.c_str());
    (void)player->PlayPhrases(spoken);
}

void AppFunctionality::ApplyAutoVolume() {
    SpeechCoreLink* link = Link();
    SpeechCoreLink::Core* core = link != nullptr ? link->GetCore() : nullptr;
    IGPSManager* gps = core != nullptr ? core->GetGPSManager() : nullptr;
    // Without a GPS manager, a fix or position data the volume stays as it was, and the
    // announcement is still spoken.
    if (gps == nullptr) return;
    const quor::IntfPtr<IGPSPosition> position = gps->GetPositionObject();
    if (!position || position->GetFixKind() != IGPSPosition::kFix) return;
    const GPSPositionData* data = position->GetData();
    if (data == nullptr) return;
    const int speed = static_cast<int16_t>(data->speed);
    // Without a base volume each announcement would add its step to the last raised
    // volume and climb to the maximum; the player's volume before the first raise is the
    // base.
    if (baseVolume_ < 0) baseVolume_ = GetVolume();
    // GetVolume returns the base here, not the raised volume: from base 50 a step of 20 gives 70,
    // and a later step of 10 gives 60, not 80.
    SetPlayerVolume(GetVolume() + autoVolumeTable_.GetVolumeForSpeed(speed));
}

void AppFunctionality::PlayEventSound(int type) {
    // The type is the index into kEventSounds: 2 speaks "[Attention]" over what is playing, 5
    // stops it first, and -1 or 6 is ignored.
    if (type < 0 || type >= static_cast<int>(kEventSounds.size())) return;
    const EventSound& sound = kEventSounds[static_cast<size_t>(type)];
    Speak(sound.text, sound.stopFirst, false, false);
}

bool AppFunctionality::PlaySoundFile(const wchar_t* file, const wchar_t* secondText) {
    if (!IsCoreOpen() || file == nullptr) return false;
    RecursiveLockGuard guard(lock_);
    IAudioPlayer* player = Player();
    if (player == nullptr || voiceReady_ == 0 || mute_ != 0) return false;
    // The empty text makes Speak send "[Beep][EOF]" ahead of the file, or the replacement text if
    // one is set. Speak takes lock_ again, which works because the lock is recursive.
    if (params_.fse != 0) Speak(L"", false, false, false);
    return secondText != nullptr ? player->PlayArchiveFile(file, secondText) : player->PlayFile(file);
}

void AppFunctionality::SetReplacementText(const wchar_t* text) {
    RecursiveLockGuard guard(lock_);
    // Null and the empty text both switch the replacement off.
    replacementText_ = text != nullptr ? text : L"";
}

void AppFunctionality::StopSpeech() {
    if (!IsCoreOpen()) return;
    if (IAudioPlayer* player = Player()) (void)player->Stop();
}

// ---- Volume and mute ----

void AppFunctionality::SetPlayerVolume(int percent) {
    // Callers may pass a sum beyond the range: 90 plus a step of 20 is set as 100. Listeners and
    // lastVolume_ get the clamped value, and only when a player with a ready voice is there.
    const int volume = std::clamp(percent, 0, kMaxVolume);
    IAudioPlayer* player = Player();
    if (voiceReady_ == 0 || player == nullptr) return;
    (void)player->SetVolume(volume);
    lastVolume_ = volume;
    volumeListeners_.Notify(volume);
}

void AppFunctionality::SetVolume(int percent) {
    if (!IsCoreOpen()) return;
    RecursiveLockGuard guard(lock_);
    // Zero or less mutes and leaves baseVolume_ alone; a positive value ends the mute and, with
    // automatic volume on, becomes the new base for the speed steps.
    if (percent <= 0) {
        mute_ = 1;
    } else {
        mute_ = 0;
        if (autoVolume_ != 0) baseVolume_ = percent;
    }
    SetPlayerVolume(percent);
}

int AppFunctionality::GetVolume() {
    if (!IsCoreOpen()) return -1;
    RecursiveLockGuard guard(lock_);
    // While automatic volume is on, callers see the base and not the volume raised for speed; -1
    // means that no volume can be given.
    if (autoVolume_ != 0 && baseVolume_ >= 0) return baseVolume_;
    IAudioPlayer* player = Player();
    return voiceReady_ != 0 && player != nullptr ? player->GetVolume() : -1;
}

void AppFunctionality::SetAutoVolume(uint8_t on) {
    RecursiveLockGuard guard(lock_);
    autoVolume_ = on;
}

uint8_t AppFunctionality::IsAutoVolume() {
    RecursiveLockGuard guard(lock_);
    return autoVolume_;
}

void AppFunctionality::SetAutoVolumeTable(const CAutoVolumeTable& table) {
    RecursiveLockGuard guard(lock_);
    autoVolumeTable_ = table;
}

bool AppFunctionality::SetVolumeMode(int mode) {
    if (!IsCoreOpen()) return false;
    RecursiveLockGuard guard(lock_);
    IAudioPlayer* player = Player();
    return voiceReady_ != 0 && player != nullptr && player->SetVolumeMode(mode);
}

int AppFunctionality::GetVolumeMode() {
    if (!IsCoreOpen()) return 0;
    RecursiveLockGuard guard(lock_);
    IAudioPlayer* player = Player();
    return voiceReady_ != 0 && player != nullptr ? player->GetVolumeMode() : 0;
}

void AppFunctionality::SetMute(uint8_t on) {
    if (!IsCoreOpen()) return;
    RecursiveLockGuard guard(lock_);
    if (on == mute_) return;
    // Muting also ends what is playing. The player's own volume is not changed here: listeners are
    // told 0 on muting and GetVolume's answer on unmuting, and a repeated value tells them
    // nothing.
    if (on != 0) StopSpeech();
    mute_ = on;
    volumeListeners_.Notify(on != 0 ? 0 : GetVolume());
}

uint8_t AppFunctionality::IsMute() {
    RecursiveLockGuard guard(lock_);
    return mute_;
}

// ---- Guidance parameters ----

void AppFunctionality::PushParams(const AdviceParams& params) {
    // Called without lock_ and with the caller's copy, so the server's work does not hold up other
    // users of the lock. If the server cannot be reached, the change stays in params_ and goes out
    // with the next successful push.
    SpeechCoreLink* link = IsCoreOpen() ? Link() : nullptr;
    Onboard::IOnboardServer* server = link != nullptr ? link->GetOnboardServer() : nullptr;
    if (server != nullptr) (void)server->SetAdviceParams(&params);
}

void AppFunctionality::SetImperialUnits(int value) {
    AdviceParams pushed;
    {
        RecursiveLockGuard guard(lock_);
        // Sets the plain profile, 0 or 1; a SetRouteType call afterwards carries the unit over
        // into the profile it picks.
        params_.routeProfile = value == 1 ? 1 : 0;
        pushed = params_;
    }
    PushParams(pushed);
}

bool AppFunctionality::IsImperialUnits() {
    RecursiveLockGuard guard(lock_);
    // Odd profiles are the imperial ones, matching the sums formed in SetRouteType.
    return params_.routeProfile == 1 || params_.routeProfile == 3 || params_.routeProfile == 5;
}

void AppFunctionality::SetAltArchive(uint8_t on) {
    AdviceParams pushed;
    {
        RecursiveLockGuard guard(lock_);
        params_.fse = on;
        pushed = params_;
    }
    PushParams(pushed);
}

uint8_t AppFunctionality::GetAltArchive() {
    RecursiveLockGuard guard(lock_);
    return params_.fse;
}

void AppFunctionality::SetRouteType(int routeType) {
    constexpr int kTruckRoute = 9;
    constexpr int kPedestrianRoute = 12;
    AdviceParams pushed;
    {
        RecursiveLockGuard guard(lock_);
        // A profile is an even base plus the unit: 0 for other routes, 2 for truck, 4 for
        // pedestrian. From profile 1, route type 9 gives 3, and route type 12 after that gives 5
        // with foot set. The unit must be read before routeProfile is overwritten.
        const int imperial = params_.routeProfile == 0 || params_.routeProfile == 2 || params_.routeProfile == 4 ? 0 : 1;
        // Cleared for each type, so that leaving a pedestrian route does not keep the mark.
        params_.foot = 0;
        if (routeType == kTruckRoute) {
            params_.routeProfile = 2 + imperial;
        } else if (routeType == kPedestrianRoute) {
            params_.foot = 1;
            params_.routeProfile = 4 + imperial;
        } else {
            params_.routeProfile = imperial;
        }
        pushed = params_;
    }
    PushParams(pushed);
}

void AppFunctionality::ReleaseMapData() {
    if (!IsCoreOpen()) return;
    SpeechCoreLink* link = Link();
    if (link == nullptr) return;
    if (Onboard::IOnboardServer* server = link->GetOnboardServer()) {
        // The handle holds a reference to the database while its search cache is reset.
        const quor::RefCntPtr<IAddressDatabase> database = server->GetAddressDatabase();
        if (database) database->ResetSearchCache();
    }
    // Runs even when there is no server or address database.
    link->ReleaseAddressCaches();
}

// ---- Player delegates ----

void AppFunctionality::AddPlayerDelegate(IAudioPlayer& player) {
    auto delegate = std::unique_ptr<ListenerDelegate<bool>>(new (std::nothrow) PlayerDelegate(*this));
    if (delegate == nullptr) return;
    // Counted in before Add, because a refusal calls Detach at once and takes the count down
    // again.
    ++playerDelegates_;
    // A refused delegate is detached, which counts it out again.
    (void)player.GetPlaybackListeners().Add(std::move(delegate));
}

void AppFunctionality::RemovePlayerDelegates(IAudioPlayer& player) {
    // The count is not touched here; it falls in Detach, as the list lets go of each delegate.
    player.GetPlaybackListeners().Remove(ListenerTargetKey<bool>(this));
}

void AppFunctionality::OnPlayerEvent(bool playing) { playerEventListeners_.Notify(playing); }
