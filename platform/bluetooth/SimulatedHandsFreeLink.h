#pragma once
// Simulator of the hands-free library's link to the phone. One notifier thread (the
// handler) carries out the posted actions in order and tells the subject's observers the
// outcome: an action's result comes before the events it causes. Steps that take time on a
// real link (paging, a phone answering, a search, a phone-book transfer) wait on the
// platform clock, so tests advance a virtual clock instead of sleeping. Tests script the
// phones and what happens on them and read back what the link was asked to do.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/bluetooth/LinkNotifier.h"
#include "platform/bluetooth/MPMessage.h"
#include "platform/bluetooth/SimulatedPhone.h"

namespace platform {

class SimulatedHandsFreeLink {
public:
    static constexpr uint32_t kPageTimeoutMs = 5000;   // an out-of-range phone is given up
    static constexpr uint32_t kSearchStepMs = 1000;    // between two devices found
    static constexpr uint32_t kTransferStepMs = 100;   // between two phone-book chunks
    static constexpr unsigned kMaxVolume = 15;
    static constexpr unsigned kStartVolume = 9;
    static constexpr uint8_t kVersionMajor = 1;
    static constexpr uint8_t kVersionMinor = 2;
    static constexpr uint8_t kStatusFailed = 1;

    // The process-wide link, made on first use.
    static SimulatedHandsFreeLink& Instance();

    SimulatedHandsFreeLink();
    ~SimulatedHandsFreeLink();
    SimulatedHandsFreeLink(const SimulatedHandsFreeLink&) = delete;
    SimulatedHandsFreeLink& operator=(const SimulatedHandsFreeLink&) = delete;

    // --- The hands-free library's interface ---
    void Attach(IMPObserver* observer);
    void Detach(IMPObserver* observer);
    // Starts the notifier thread; false when it cannot run.
    bool StartHandler();
    // Ends the notifier thread: once this returns no observer is called any more. Called
    // on the notifier thread itself, the thread ends when the running call returns.
    void StopHandler();
    // Queues the action for the notifier thread; never waits for it. Null is ignored.
    void Post(MPMessagePtr action);
    bool OpenVolume();
    void CloseVolume();
    // False while the volume control is closed.
    bool GetVolume(unsigned& volume) const;
    // False (no change) while closed, for 0 and above the maximum.
    bool SetVolume(unsigned volume);
    unsigned MaxVolume() const { return kMaxVolume; }

    // --- Scripting. Settings take effect at once; the happenings on the phone (a ring, a
    // hang-up, a push) run on the notifier thread in order with the actions posted. ---
    // Back to a fresh link: handler stopped, no observers, phones, keys, logs or scripts.
    void Reset();
    void AddPhone(const SimulatedPhone& phone);
    void SetPhoneInRange(const BluetoothAddress& address, bool inRange);
    // Byte 1 of the preference record.
    void SetReady(bool ready);
    // The speaker volume the phone side reports, 0 included (a phone may report it muted).
    void SetSpeakerVolume(unsigned volume);
    // The next result of that action carries this status and the action has no effect.
    void FailNext(uint32_t action, uint8_t status);
    // The connected phone rings with a call from that number.
    void Ring(const std::string& number);
    // The caller of a ringing call hangs up before it is answered.
    void CallerGivesUp();
    // The other party ends the active or outgoing call.
    void RemoteHangUp();
    // The phone at that address sends its vCards unasked.
    void PushVCards(const BluetoothAddress& address);

    // --- Inspection ---
    std::vector<uint32_t> ActionLog() const;  // codes of the actions posted
    int HandlerStarts() const;
    bool HandlerRunning() const;
    bool VolumeOpen() const;
    std::string Tones() const;           // tones sent during calls
    std::vector<std::string> Dialled() const;  // numbers dialled
    std::string DeviceName() const;      // the name given by SETDEVICENAME
    bool HasLinkKey(const BluetoothAddress& address) const;
    uint8_t Mode() const;
    // True while a timed step is waiting for the clock.
    bool HasTimedSteps() const;
    // True once no action is queued and no step is due (a test may then advance the clock).
    bool WaitUntilIdle(uint32_t realTimeoutMs = 10000) const;

private:
    enum class CallState : uint8_t { Idle, Outgoing, Incoming, Active };
    using Out = LinkNotifier::Out;
    using Job = LinkNotifier::Job;
    struct Pending {
        size_t phone;
        bool awaitingPin;  // PIN on the device, not yet given
        uint64_t step;     // the page timeout or the phone typing its PIN
    };
    struct Transfer {
        std::string text;
        size_t offset = 0;
        size_t chunk = 0;
        uint64_t step = 0;
    };

    void Enqueue(Job job);
    uint64_t ScheduleLocked(uint32_t delayMs, Job run) { return notifier_.ScheduleLocked(delayMs, std::move(run)); }
    void CancelLocked(uint64_t& step) { notifier_.CancelLocked(step); }

    // Under mutex_:
    // Ends connection, pairing attempt, call, search and transfer without telling anyone.
    void DropSessionLocked();
    void RunActionLocked(const MPMessage& action, Out& out);
    std::optional<size_t> FindPhoneLocked(const uint8_t* address) const;
    bool ConnectedLocked() const { return connected_.has_value(); }

    void ConnectToMP(const MPMessage& action, Out& out);
    void InputPin(const MPMessage& action, Out& out);
    void Establish(size_t phone, Out& out);
    void Refuse(Out& out);
    void Disconnect(Out& out);
    void RingNow(const std::string& number, Out& out);
    void PlaceCall(const MPMessage& action, Out& out);
    void Answered(Out& out);
    void CallOver(Out& out);
    void StartSearch(Out& out);
    void SearchStep(Out& out);
    bool StartTransfer(size_t phone);
    void TransferStep(Out& out);
    std::vector<uint8_t> NameAndId(const SimulatedPhone& phone) const;

    mutable std::mutex mutex_;
    LinkNotifier notifier_{mutex_};

    std::vector<SimulatedPhone> phones_;
    std::set<BluetoothAddress> linkKeys_;
    std::map<uint32_t, uint8_t> failures_;
    bool ready_ = true;
    uint8_t mode_ = 0;
    bool volumeOpen_ = false;
    unsigned volume_ = kStartVolume;

    std::optional<Pending> pending_;
    std::optional<size_t> connected_;
    std::optional<size_t> lastPhone_;  // the phone of the last connection
    uint64_t ringStep_ = 0;
    CallState call_ = CallState::Idle;
    bool audioOnDevice_ = false;
    uint64_t answerStep_ = 0;
    bool searching_ = false;
    size_t searchNext_ = 0;
    uint64_t searchStep_ = 0;
    std::optional<Transfer> transfer_;

    std::vector<uint32_t> actionLog_;
    std::string tones_;
    std::vector<std::string> dialled_;
    std::string deviceName_;
};

}  // namespace platform
