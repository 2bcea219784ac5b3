/*
 * Turns posted actions and scripted happenings into result and event messages by way of a small
 * state machine for pairing, calls, search and phone-book transfers. Both kinds of input become
 * jobs for the notifier; a job changes the state and appends its messages to the output list it is
 * given. Delays are scheduled steps whose ids are kept in the state, so that leaving a state can
 * cancel its step. The notifier shares mutex_, which guards this state, and code running in jobs
 * expects it to be held already. connected_, pending_ and lastPhone_ are indexes into phones_,
 * which only grows until Reset clears it.
 */
#include "platform/bluetooth/SimulatedHandsFreeLink.h"

#include <algorithm>

#include "platform/bluetooth/LinkInput.h"
#include "platform/bluetooth/MPCodes.h"

namespace platform {

namespace {

constexpr uint8_t kStatusOk = 0;
constexpr size_t kAddressSize = 6;

// The result carries the code of the action it answers, and byte 0 of the data is the status in
// every result built here.
void AddResult(std::vector<MPMessage>& out, uint32_t action, std::vector<uint8_t> data) {
    MPMessage message;
    message.kind = MPMessageKind::Response;
    message.code = action;
    message.data = std::move(data);
    out.push_back(std::move(message));
}

void AddEvent(std::vector<MPMessage>& out, uint32_t code, std::vector<uint8_t> data = {}) {
    MPMessage message;
    message.kind = MPMessageKind::Event;
    message.code = code;
    message.data = std::move(data);
    out.push_back(std::move(message));
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string Text(const std::vector<uint8_t>& data) { return {data.begin(), data.end()}; }

}  // namespace

SimulatedHandsFreeLink& SimulatedHandsFreeLink::Instance() {
    // Never destroyed: the hardware library may still stop it while the process exits.
    static SimulatedHandsFreeLink* const link = new SimulatedHandsFreeLink();
    return *link;
}

SimulatedHandsFreeLink::SimulatedHandsFreeLink() = default;

// Queued jobs and timed steps capture this, so the handler has to be stopped before the members
// go.
SimulatedHandsFreeLink::~SimulatedHandsFreeLink() { StopHandler(); }

// --- The hands-free library's interface ---

void SimulatedHandsFreeLink::Attach(IMPObserver* observer) { notifier_.Attach(observer); }

void SimulatedHandsFreeLink::Detach(IMPObserver* observer) { notifier_.Detach(observer); }

bool SimulatedHandsFreeLink::StartHandler() { return notifier_.Start(); }

void SimulatedHandsFreeLink::StopHandler() {
    // Stopping ends the session but keeps phones, link keys, lastPhone_ and pending FailNext
    // entries, so a restarted handler can reconnect without a PIN.
    notifier_.Stop([this] { DropSessionLocked(); });
}

void SimulatedHandsFreeLink::Post(MPMessagePtr action) {
    if (!action) return;
    // Shared ownership keeps the job's lambda copyable, which a captured unique owner would not,
    // and the message lives as long as any copy of the job.
    std::shared_ptr<MPMessage> message(action.release(), MPMsgFactory::Deleter{});
    std::lock_guard lock(mutex_);
    // Logged when posted, not when run: the log also holds actions that fail later or are still
    // queued. Logging and queueing under one lock keeps both in the same order.
    actionLog_.push_back(message->code);
    notifier_.PostLocked([this, message](Out& out) { RunActionLocked(*message, out); });
}

bool SimulatedHandsFreeLink::OpenVolume() {
    std::lock_guard lock(mutex_);
    volumeOpen_ = true;
    return true;
}

void SimulatedHandsFreeLink::CloseVolume() {
    std::lock_guard lock(mutex_);
    volumeOpen_ = false;
}

bool SimulatedHandsFreeLink::GetVolume(unsigned& volume) const {
    std::lock_guard lock(mutex_);
    // When closed, the caller's variable is left untouched.
    if (!volumeOpen_) return false;
    volume = volume_;
    return true;
}

bool SimulatedHandsFreeLink::SetVolume(unsigned volume) {
    std::lock_guard lock(mutex_);
    // Accepts 1 to 15 only; a volume of 0 can come from SetSpeakerVolume, which checks neither the
    // range nor whether the control is open.
    if (!volumeOpen_ || volume == 0 || volume > kMaxVolume) return false;
    volume_ = volume;
    return true;
}

void SimulatedHandsFreeLink::SetSpeakerVolume(unsigned volume) {
    std::lock_guard lock(mutex_);
    volume_ = volume;
}

// Scripted happenings share the queue with Post but do not appear in the action log.
void SimulatedHandsFreeLink::Enqueue(Job job) {
    std::lock_guard lock(mutex_);
    notifier_.PostLocked(std::move(job));
}

void SimulatedHandsFreeLink::DropSessionLocked() {
    // The waiting steps must go together with the state they use: TransferStep, for one,
    // dereferences transfer_ without a check. The ids are zeroed as well, 0 meaning that no step
    // is waiting; those of pending_ and transfer_ vanish with their objects.
    notifier_.ClearStepsLocked();
    pending_.reset();
    connected_.reset();
    ringStep_ = 0;
    answerStep_ = 0;
    call_ = CallState::Idle;
    audioOnDevice_ = false;
    searching_ = false;
    searchStep_ = 0;
    transfer_.reset();
}

// --- Actions ---

void SimulatedHandsFreeLink::RunActionLocked(const MPMessage& action, Out& out) {
    const uint32_t code = action.code;
    // A scripted failure comes before any check of the action and is used up by it. After
    // FailNext(BT_MP_ACTION_PLACECALL, 5) the next call attempt answers {5} and dials nothing; the
    // one after that runs normally.
    auto failure = failures_.find(code);
    if (failure != failures_.end()) {
        AddResult(out, code, {failure->second});
        failures_.erase(failure);
        return;
    }
    auto ok = [&] { AddResult(out, code, {kStatusOk}); };
    auto fail = [&] { AddResult(out, code, {kStatusFailed}); };
    switch (code) {
        case BT_MP_ACTION_PLACECALL:
            PlaceCall(action, out);
            return;
        case BT_MP_ACTION_ENDCALL:
            // A ringing call cannot be ended here; it has to be accepted or rejected.
            if (!ConnectedLocked() || (call_ != CallState::Outgoing && call_ != CallState::Active)) return fail();
            ok();
            CallOver(out);
            return;
        case BT_MP_ACTION_MAKEDTMF:
            // One tone per action, and only during an outgoing or active call.
            if (!ConnectedLocked() || (call_ != CallState::Outgoing && call_ != CallState::Active) ||
                action.data.size() != 1 || !IsValidTone(static_cast<char>(action.data[0]))) {
                return fail();
            }
            tones_ += static_cast<char>(action.data[0]);
            return ok();
        case BT_MP_ACTION_ACCEPTCALL:
            // No connection check is needed: only RingNow sets Incoming, it requires a connection,
            // and every path that drops the connection sets the call back to Idle.
            if (call_ != CallState::Incoming) return fail();
            ok();
            return Answered(out);
        case BT_MP_ACTION_REJECTCALL:
            if (call_ != CallState::Incoming) return fail();
            ok();
            call_ = CallState::Idle;
            return AddEvent(out, BT_MP_EVENT_CALLSETUP, {BT_CALLSETUP_NONE});
        case BT_MP_ACTION_AUDIOCONNECT:
            if (!ConnectedLocked()) return fail();
            ok();
            audioOnDevice_ = true;
            return AddEvent(out, BT_MP_EVENT_AUDIOCONNECT_COMPLETE);
        case BT_MP_ACTION_AUDIODISCONNECT:
            if (!ConnectedLocked()) return fail();
            ok();
            audioOnDevice_ = false;
            return AddEvent(out, BT_MP_EVENT_AUDIODISCONNECT_COMPLETE);
        case BT_MP_ACTION_CONNECTTOMP:
            return ConnectToMP(action, out);
        case BT_MP_ACTION_DISCONNECTFROMMP:
            if (!ConnectedLocked()) return fail();
            ok();
            return Disconnect(out);
        case BT_MP_ACTION_GETTELEINFOS: {
            // Without a connection the phone book comes from the phone connected last, so a
            // transfer can be requested after a disconnect. It fails if no phone was ever
            // connected, the phone is out of range or a transfer is running.
            const std::optional<size_t> phone = connected_ ? connected_ : lastPhone_;
            if (transfer_ || !phone || !phones_[*phone].inRange) return fail();
            ok();
            StartTransfer(*phone);
            return;
        }
        case BT_MP_ACTION_CANCELTELEINFOS:
            if (!transfer_) return fail();
            // The step is cancelled before transfer_ goes, since it would dereference it. A
            // cancelled transfer sends no finish event.
            CancelLocked(transfer_->step);
            transfer_.reset();
            return ok();
        case BT_MP_ACTION_GETPREFERENCE:
            // Status first, then the ready flag and the mode: a ready link in mode 2 answers {0,
            // 1, 2, 1, 1}.
            return AddResult(out, code, {kStatusOk, static_cast<uint8_t>(ready_ ? 1 : 0), mode_, 1, 1});
        case BT_MP_ACTION_SETMODE:
            if (action.data.size() != 1 || action.data[0] > 2) return fail();
            mode_ = action.data[0];
            return ok();
        case BT_MP_ACTION_CANCELCONNECTION:
            if (!pending_) return fail();
            ok();
            return Refuse(out);
        case BT_MP_ACTION_SETDEVICENAME: {
            // The name ends at the first zero byte, or at the end of the data if there is none, so
            // a terminator is not stored.
            const auto end = std::find(action.data.begin(), action.data.end(), 0);
            deviceName_.assign(action.data.begin(), end);
            return ok();
        }
        case BT_MP_ACTION_GETDEVICENAMEANDID:
            if (!ConnectedLocked()) return fail();
            return AddResult(out, code, NameAndId(phones_[*connected_]));
        case BT_MP_ACTION_INPUTPINCODE:
            return InputPin(action, out);
        case BT_MP_ACTION_SEARCHDEVICE:
            if (searching_) return fail();
            ok();
            return StartSearch(out);
        case BT_MP_ACTION_CANCELSEARCH:
            if (!searching_) return fail();
            CancelLocked(searchStep_);
            searching_ = false;
            ok();
            // A cancelled search reports the same completion event as one that ran through all
            // phones.
            return AddEvent(out, BT_MP_EVENT_NOTIFY_DEVICE_NAME_AND_ID_COMPLETE);
        case BT_MP_ACTION_GETBTVERSION:
            return AddResult(out, code, {kStatusOk, kVersionMajor, kVersionMinor});
        case BT_MP_ACTION_RESET: {
            ok();
            // Read before DropSessionLocked clears connected_. Unlike Reset(), this action keeps
            // phones, link keys and mode, and a pairing attempt, search or transfer ends without
            // an event of its own.
            const bool wasConnected = ConnectedLocked();
            DropSessionLocked();
            if (wasConnected) AddEvent(out, BT_MP_EVENT_DISCONNECTION);
            return;
        }
        case BT_MP_ACTION_DELLINKKEY: {
            if (action.data.size() != kAddressSize) return fail();
            BluetoothAddress address{};
            std::copy(action.data.begin(), action.data.end(), address.begin());
            // The all-zero address deletes the keys of all phones. Deleting a key that does not
            // exist also succeeds.
            if (address == BluetoothAddress{}) {
                linkKeys_.clear();
            } else {
                linkKeys_.erase(address);
            }
            return ok();
        }
        default:
            return fail();
    }
}

// Reads six bytes from address, so callers check the length first. With duplicate addresses the
// first phone added wins.
std::optional<size_t> SimulatedHandsFreeLink::FindPhoneLocked(const uint8_t* address) const {
    for (size_t i = 0; i < phones_.size(); ++i) {
        if (std::equal(phones_[i].address.begin(), phones_[i].address.end(), address)) return i;
    }
    return std::nullopt;
}

// Layout: status, six address bytes, a flag for a known name, the name, a zero byte. A phone named
// "Demo" gives 13 bytes, one without a name 9. Search events use the same record, status byte
// included.
std::vector<uint8_t> SimulatedHandsFreeLink::NameAndId(const SimulatedPhone& phone) const {
    std::vector<uint8_t> record{kStatusOk};
    record.insert(record.end(), phone.address.begin(), phone.address.end());
    record.push_back(phone.name.empty() ? 0 : 1);
    record.insert(record.end(), phone.name.begin(), phone.name.end());
    record.push_back(0);
    return record;
}

// --- Connections ---

void SimulatedHandsFreeLink::ConnectToMP(const MPMessage& action, Out& out) {
    const uint32_t code = action.code;
    const std::optional<size_t> found =
        action.data.size() == kAddressSize ? FindPhoneLocked(action.data.data()) : std::nullopt;
    // Only one attempt or connection at a time; a second request fails and leaves the first alone.
    if (!found || pending_ || ConnectedLocked()) return AddResult(out, code, {kStatusFailed});
    AddResult(out, code, {kStatusOk});
    const size_t index = *found;
    const SimulatedPhone& phone = phones_[index];
    if (!phone.inRange) {
        // pending_ has to exist before the step is scheduled, because the step's id is stored
        // inside it. Range is tested before link keys, so even a paired phone runs into the page
        // timeout.
        pending_ = Pending{index, false, 0};
        pending_->step = ScheduleLocked(kPageTimeoutMs, [this](Out& o) {
            // This step is already running; zeroing its id keeps Refuse from cancelling it.
            pending_->step = 0;
            Refuse(o);
        });
    } else if (linkKeys_.count(phone.address) != 0) {
        // A phone with a link key connects at once, without a PIN.
        Establish(index, out);
    } else if (phone.pinEntry == PinEntry::OnDevice) {
        // No step is scheduled: the attempt stays open until a PIN arrives, it is cancelled or the
        // session is dropped.
        pending_ = Pending{index, true, 0};
        AddEvent(out, BT_MP_EVENT_REQUEST_PINCODE_FROM_MP);
    } else {
        // The user types the PIN on the phone; the phone answers by itself.
        pending_ = Pending{index, false, 0};
        // Only the delay is simulated; the phone's PIN is not compared on this path.
        pending_->step = ScheduleLocked(phone.answerDelayMs, [this, index](Out& o) {
            pending_->step = 0;
            Establish(index, o);
        });
        AddEvent(out, BT_MP_EVENT_REQUEST_PINCODE_TO_MP);
    }
}

void SimulatedHandsFreeLink::InputPin(const MPMessage& action, Out& out) {
    const std::string pin = Text(action.data);
    // A malformed PIN fails but leaves the attempt open for another try. A well-formed wrong one
    // is accepted as an action and then ends the attempt with a refusal.
    if (!pending_ || !pending_->awaitingPin || !IsValidPin(pin)) {
        return AddResult(out, action.code, {kStatusFailed});
    }
    AddResult(out, action.code, {kStatusOk});
    if (pin == phones_[pending_->phone].pin) {
        // The index is passed by value, as Establish resets pending_ before using it.
        Establish(pending_->phone, out);
    } else {
        Refuse(out);
    }
}

// Common end of every successful connection: with a known key, with the right PIN, or after the
// phone's delay. The attempt's step is cancelled so that it cannot fire into the new connection.
void SimulatedHandsFreeLink::Establish(size_t index, Out& out) {
    if (pending_) CancelLocked(pending_->step);
    pending_.reset();
    connected_ = index;
    lastPhone_ = index;
    const SimulatedPhone& phone = phones_[index];
    // Kept after a disconnect, so the next connection skips the PIN until the key is deleted or
    // Reset runs.
    linkKeys_.insert(phone.address);
    AddEvent(out, BT_MP_EVENT_CONNECTION_ESTABLISHMENT);
    AddEvent(out, BT_MP_EVENT_WAITING);
    if (!phone.ringNumber.empty()) {
        // The number is copied into the step, because AddPhone may reallocate phones_ before it
        // rings. RingNow drops the ring if another call is going on by then.
        ringStep_ = ScheduleLocked(phone.ringAfterMs, [this, number = phone.ringNumber](Out& o) {
            ringStep_ = 0;
            RingNow(number, o);
        });
    }
}

// Shared by the page timeout, a wrong PIN and a cancelled attempt.
void SimulatedHandsFreeLink::Refuse(Out& out) {
    if (pending_) CancelLocked(pending_->step);
    pending_.reset();
    AddEvent(out, BT_MP_EVENT_CONNECTION_REFUSED);
}

void SimulatedHandsFreeLink::Disconnect(Out& out) {
    // Both steps belong to the connection. Answered does not check for one, so a step left waiting
    // would make a call active on a closed link. A running search or phone-book transfer goes on.
    CancelLocked(ringStep_);
    CancelLocked(answerStep_);
    call_ = CallState::Idle;
    audioOnDevice_ = false;
    connected_.reset();
    AddEvent(out, BT_MP_EVENT_DISCONNECTION);
}

// --- Calls ---

void SimulatedHandsFreeLink::PlaceCall(const MPMessage& action, Out& out) {
    const std::string number = Text(action.data);
    if (!ConnectedLocked() || call_ != CallState::Idle || !IsValidDialString(number)) {
        return AddResult(out, action.code, {kStatusFailed});
    }
    AddResult(out, action.code, {kStatusOk});
    // Only accepted numbers are recorded, in the order dialled.
    dialled_.push_back(number);
    call_ = CallState::Outgoing;
    AddEvent(out, BT_MP_EVENT_CALLSETUP, {BT_CALLSETUP_OUTGOING});
    AddEvent(out, BT_MP_EVENT_PHONENUMBER, Bytes(number));
    // The other party picks up after the phone's answerDelayMs, 3000 ms by default, unless the
    // call ends or the link drops first.
    answerStep_ = ScheduleLocked(phones_[*connected_].answerDelayMs, [this](Out& o) {
        answerStep_ = 0;
        Answered(o);
    });
}

// Reached from an accepted incoming call and from the answer step of an outgoing one; either way
// the audio moves to the device.
void SimulatedHandsFreeLink::Answered(Out& out) {
    call_ = CallState::Active;
    audioOnDevice_ = true;
    AddEvent(out, BT_MP_EVENT_SPEAKING);
    AddEvent(out, BT_MP_EVENT_AUDIOCONNECT_COMPLETE);
    AddEvent(out, BT_MP_EVENT_CALLSETUP, {BT_CALLSETUP_NONE});
}

void SimulatedHandsFreeLink::CallOver(Out& out) {
    // An outgoing call may end before it is answered; its answer step would otherwise turn the
    // idle state into an active call.
    CancelLocked(answerStep_);
    call_ = CallState::Idle;
    AddEvent(out, BT_MP_EVENT_WAITING);
    // Hanging up an active call thus also reports the audio leaving, while an unanswered one
    // normally gives only the waiting event.
    if (audioOnDevice_) {
        audioOnDevice_ = false;
        AddEvent(out, BT_MP_EVENT_AUDIODISCONNECT_COMPLETE);
    }
}

void SimulatedHandsFreeLink::RingNow(const std::string& number, Out& out) {
    // Checked when the ring happens, not when it was scripted; an unsuitable ring is dropped
    // without an event.
    if (!ConnectedLocked() || call_ != CallState::Idle || !IsValidDialString(number)) return;
    call_ = CallState::Incoming;
    AddEvent(out, BT_MP_EVENT_CALLSETUP, {BT_CALLSETUP_INCOMING});
    AddEvent(out, BT_MP_EVENT_INCOMINGCALL);
    AddEvent(out, BT_MP_EVENT_PHONENUMBER, Bytes(number));
}

// --- Search and phone book ---

void SimulatedHandsFreeLink::StartSearch(Out& /*out*/) {
    searching_ = true;
    searchNext_ = 0;
    searchStep_ = ScheduleLocked(kSearchStepMs, [this](Out& o) { SearchStep(o); });
}

void SimulatedHandsFreeLink::SearchStep(Out& out) {
    // Reports one phone in range per step and uses a further step for the end: two such phones
    // appear at 1000 and 2000 ms, completion at 3000 ms. Range and list are read afresh each time,
    // so changes during a search count.
    searchStep_ = 0;
    while (searchNext_ < phones_.size() && !phones_[searchNext_].inRange) ++searchNext_;
    if (searchNext_ == phones_.size()) {
        searching_ = false;
        return AddEvent(out, BT_MP_EVENT_NOTIFY_DEVICE_NAME_AND_ID_COMPLETE);
    }
    AddEvent(out, BT_MP_EVENT_NOTIFY_DEVICE_NAME_AND_ID, NameAndId(phones_[searchNext_]));
    ++searchNext_;
    searchStep_ = ScheduleLocked(kSearchStepMs, [this](Out& o) { SearchStep(o); });
}

// Returns false and changes nothing while another transfer runs. The cards are joined into one
// copied text, so chunks may cut across card borders and later changes to phones_ have no effect.
bool SimulatedHandsFreeLink::StartTransfer(size_t index) {
    if (transfer_) return false;
    const SimulatedPhone& phone = phones_[index];
    Transfer transfer;
    for (const std::string& card : phone.vCards) transfer.text += card;
    // A chunk of 0 would never advance the offset and the transfer would never finish.
    transfer.chunk = std::max<size_t>(1, phone.chunkSize);
    transfer_ = std::move(transfer);
    transfer_->step = ScheduleLocked(kTransferStepMs, [this](Out& o) { TransferStep(o); });
    return true;
}

void SimulatedHandsFreeLink::TransferStep(Out& out) {
    // transfer_ is set here, because whatever resets it also cancels or clears the step. With 450
    // bytes and chunks of 200, the steps at 100, 200 and 300 ms send 200, 200 and 50 bytes, the
    // last one also the finish event. An empty phone book sends only the finish event.
    Transfer& transfer = *transfer_;
    transfer.step = 0;
    if (transfer.offset < transfer.text.size()) {
        const size_t size = std::min(transfer.chunk, transfer.text.size() - transfer.offset);
        const auto begin = transfer.text.begin() + static_cast<std::ptrdiff_t>(transfer.offset);
        AddEvent(out, BT_MP_EVENT_TELEINFOS, std::vector<uint8_t>(begin, begin + static_cast<std::ptrdiff_t>(size)));
        transfer.offset += size;
    }
    if (transfer.offset < transfer.text.size()) {
        transfer.step = ScheduleLocked(kTransferStepMs, [this](Out& o) { TransferStep(o); });
    } else {
        // The reference above dangles from here on, so transfer must not be used any more.
        transfer_.reset();
        AddEvent(out, BT_MP_EVENT_TELEINFOSFINISH);
    }
}

// --- Scripting ---

void SimulatedHandsFreeLink::Reset() {
    // Called before the lock is taken, since the notifier works with the same non-recursive mutex.
    StopHandler();
    std::lock_guard lock(mutex_);
    // The session's indexes must not outlive the phones cleared below.
    DropSessionLocked();
    notifier_.ClearLocked();
    phones_.clear();
    linkKeys_.clear();
    failures_.clear();
    ready_ = true;
    mode_ = 0;
    volumeOpen_ = false;
    volume_ = kStartVolume;
    lastPhone_.reset();
    actionLog_.clear();
    tones_.clear();
    dialled_.clear();
    deviceName_.clear();
}

void SimulatedHandsFreeLink::AddPhone(const SimulatedPhone& phone) {
    std::lock_guard lock(mutex_);
    phones_.push_back(phone);
}

void SimulatedHandsFreeLink::SetPhoneInRange(const BluetoothAddress& address, bool inRange) {
    std::lock_guard lock(mutex_);
    // An unknown address is ignored. An existing connection stays up; the new range counts for
    // later connection attempts, search steps and phone-book requests.
    if (auto index = FindPhoneLocked(address.data())) phones_[*index].inRange = inRange;
}

void SimulatedHandsFreeLink::SetReady(bool ready) {
    std::lock_guard lock(mutex_);
    ready_ = ready;
}

void SimulatedHandsFreeLink::FailNext(uint32_t action, uint8_t status) {
    std::lock_guard lock(mutex_);
    // One entry per action: a second call before the action runs replaces the status and does not
    // add another failure.
    failures_[action] = status;
}

void SimulatedHandsFreeLink::Ring(const std::string& number) {
    Enqueue([this, number](Out& out) { RingNow(number, out); });
}

void SimulatedHandsFreeLink::CallerGivesUp() {
    Enqueue([this](Out& out) {
        // Tested when the job runs, so an accept or reject queued earlier wins and this does
        // nothing.
        if (call_ != CallState::Incoming) return;
        call_ = CallState::Idle;
        AddEvent(out, BT_MP_EVENT_CALLSETUP, {BT_CALLSETUP_NONE});
    });
}

void SimulatedHandsFreeLink::RemoteHangUp() {
    Enqueue([this](Out& out) {
        // Ends the call as ENDCALL does, but without a result, as no action asked for it.
        if (call_ == CallState::Outgoing || call_ == CallState::Active) CallOver(out);
    });
}

void SimulatedHandsFreeLink::PushVCards(const BluetoothAddress& address) {
    Enqueue([this, address](Out&) {
        // Needs neither a connection nor the phone in range; the push is dropped if a transfer is
        // already running.
        if (auto index = FindPhoneLocked(address.data())) StartTransfer(*index);
    });
}

// --- Inspection ---

std::vector<uint32_t> SimulatedHandsFreeLink::ActionLog() const {
    // Returns a copy made under the lock, since Post may append from another thread at any time.
    std::lock_guard lock(mutex_);
    return actionLog_;
}

int SimulatedHandsFreeLink::HandlerStarts() const {
    std::lock_guard lock(mutex_);
    return notifier_.StartsLocked();
}

bool SimulatedHandsFreeLink::HandlerRunning() const {
    std::lock_guard lock(mutex_);
    return notifier_.RunningLocked();
}

bool SimulatedHandsFreeLink::VolumeOpen() const {
    std::lock_guard lock(mutex_);
    return volumeOpen_;
}

std::string SimulatedHandsFreeLink::Tones() const {
    std::lock_guard lock(mutex_);
    return tones_;
}

std::vector<std::string> SimulatedHandsFreeLink::Dialled() const {
    std::lock_guard lock(mutex_);
    return dialled_;
}

std::string SimulatedHandsFreeLink::DeviceName() const {
    std::lock_guard lock(mutex_);
    return deviceName_;
}

bool SimulatedHandsFreeLink::HasLinkKey(const BluetoothAddress& address) const {
    std::lock_guard lock(mutex_);
    return linkKeys_.count(address) != 0;
}

uint8_t SimulatedHandsFreeLink::Mode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

bool SimulatedHandsFreeLink::HasTimedSteps() const {
    std::lock_guard lock(mutex_);
    return notifier_.HasStepsLocked();
}

bool SimulatedHandsFreeLink::WaitUntilIdle(uint32_t realTimeoutMs) const {
    // mutex_ is not taken here: jobs run under it, so holding it while waiting would keep the
    // queue from emptying.
    return notifier_.WaitUntilIdle(realTimeoutMs);
}

}  // namespace platform
