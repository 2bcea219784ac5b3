#pragma once
// Speech output: owns the device's voice (language and voice files), the sound folder, the
// volume with its speed-dependent part and the mute state. It frames the advice texts and
// queues them on the core's audio player, plays event sounds and sound files, and hands the
// guidance parameters that follow the voice and the units to the onboard server. Until the
// core is open nothing reaches the player or the server; OnCoreOpened opens the stored
// voice.
#include <atomic>
#include <cstdint>
#include <string>

#include "engine/guidance/speech/CAutoVolumeTable.h"
#include "engine/mapdb/advice/AdviceParams.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/VoiceInfo.h"
#include "foundation/components/LockedListenerList.h"
#include "foundation/components/RariDidComponent.h"
#include "foundation/threads/RecursiveLock.h"

class IAudioPlayer;
class SpeechCoreLink;

class AppFunctionality final : public IAppFunctionality, public RariDidComponent {
public:
    // The volume handed to the player (0 while muted).
    using VolumeListeners = LockedListenerList<int>;
    // The player's events, passed on as they come, on the player's thread.
    using PlayerEventListeners = LockedListenerList<bool>;

    // Event sounds (PlayEventSound).
    static constexpr int kSoundLouder = 0;
    static constexpr int kSoundQuieter = 1;
    static constexpr int kSoundAttention = 2;
    static constexpr int kSoundTrafficOnRoute = 3;
    static constexpr int kSoundTrafficJamOnRoute = 4;
    static constexpr int kSoundSpeedCamera = 5;

    explicit AppFunctionality(const quor::IntfPtr<IRariDidCoreLink>& coreLink);
    ~AppFunctionality() override;

    bool LoadPoiCategories(const wchar_t* path) override;
    void SelectVoice(int languageId, int variantId) override;
    void SetVoice(const VoiceInfo& voice) override;
    void GetVoice(VoiceInfo& out) override;
    int GetVoiceLanguageId() override;
    void SetImperialUnits(int value) override;
    bool IsImperialUnits() override;
    void SetAltArchive(uint8_t on) override;
    uint8_t GetAltArchive() override;
    void PlayEventSound(int type) override;
    bool PlaySoundFile(const wchar_t* file, const wchar_t* secondText) override;
    void SetReplacementText(const wchar_t* text) override;
    void SetVolume(int percent) override;
    int GetVolume() override;
    void SetAutoVolume(uint8_t on) override;
    uint8_t IsAutoVolume() override;
    void SetAutoVolumeTable(const CAutoVolumeTable& table) override;
    bool SetVolumeMode(int mode) override;
    int GetVolumeMode() override;
    void StopSpeech() override;
    void SetMute(uint8_t on) override;
    uint8_t IsMute() override;
    std::wstring GetProgramDirectory() override;
    void SetSoundDirectory(const wchar_t* path) override;
    void ReleaseMapData() override;

    void Speak(const wchar_t* text, bool stopFirst, bool noBeep, bool evenWhenMuted) override;
    void SetRouteType(int routeType) override;
    int VoiceLanguage(int languageId, std::wstring& name) override;

    // The interface language (not the voice's), set by the shell; -1 until then.
    int GetCurrentLanguage() const { return currentLanguage_.load(); }
    void SetCurrentLanguage(int language) { currentLanguage_.store(language); }

    // Called by the navigation core at the end of its opening.
    void OnCoreOpened();
    // Replaces the process-wide program folder (with its trailing backslash); the sound
    // folder follows it.
    void SetProgramDirectory(const std::wstring& path);
    // Tests: the process-wide folder forgotten, so that the program path gives it again.
    static void ResetProgramDirectoryForTesting();

    VolumeListeners& GetVolumeListeners() { return volumeListeners_; }
    PlayerEventListeners& GetPlayerEventListeners() { return playerEventListeners_; }
    const AdviceParams& GetAdviceParams() const { return params_; }

private:
    class PlayerDelegate;

    SpeechCoreLink* Link() const;
    IAudioPlayer* Player() const;
    void SetPlayerVolume(int percent);
    void ApplyAutoVolume();
    void OpenVoice(const std::wstring& fileName);
    // Hands the parameters to the onboard server. Called without the lock: the server
    // speaks its advices under its own lock, through Speak, which takes ours.
    void PushParams(const AdviceParams& params);
    void TellVoiceChanged(int effectiveId, bool languageChanged, bool voiceChanged);
    void AddPlayerDelegate(IAudioPlayer& player);
    void RemovePlayerDelegates(IAudioPlayer& player);
    void OnPlayerEvent(bool playing);

    VolumeListeners volumeListeners_;
    PlayerEventListeners playerEventListeners_;
    // Delegates of ours on the player's list; they count themselves out when detached.
    std::atomic<int> playerDelegates_{0};
    std::atomic<int> currentLanguage_{-1};
    // Callers come from the GUI thread and routing's task thread.
    mutable RecursiveLock lock_;
    uint8_t voiceReady_ = 0;
    AdviceParams params_;
    int32_t baseVolume_ = -1;
    CAutoVolumeTable autoVolumeTable_;
    uint8_t autoVolume_ = 0;
    std::wstring soundDirectory_;
    int32_t lastVolume_ = 100;
    // Its variant id holds the effective voice id: the variant's, else the language's.
    VoiceInfo voice_;
    uint8_t mute_ = 0;
    std::wstring replacementText_;
};
