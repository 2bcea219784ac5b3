/*
 * Runs a worker that samples the tuner, decides whether to stay, try an alternative frequency or
 * search, and carries the decision out. Commands, tuner events and search requests change the
 * shared state under lock_, and those that call for a new decision set wake_. Evaluate decides and
 * Run acts within one hold of the lock; quality changes are collected there and told after its
 * release. searchPending_ joins the two sides: Run sets it when it asks for a search, and a
 * station report or a new command clears it.
 */
#include "engine/tmc/rds/TunerController.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/rds/TunerInput.h"
#include "platform/time/Clock.h"

// Listens to one of the tuner's lists on behalf of the controller. All delegates of one
// controller share its address as their target, so one removal finds them all.
template <class Arg>
class TunerController::TunerDelegate final : public ListenerDelegate<Arg> {
public:
    using Handler = void (*)(TunerController&, Arg);
    TunerDelegate(TunerController& owner, Handler handler) : owner_(owner), handler_(handler) {
        owner_.DelegateAttached(this);
    }
    void Detach() override { owner_.DelegateDetached(this); }
    // The handlers are captureless lambdas held as plain function pointers, so the controller has
    // to be passed in as an argument.
    void Invoke(Arg argument) override { handler_(owner_, argument); }
    const void* GetTarget() const override { return &owner_; }

private:
    TunerController& owner_;
    Handler handler_;
};

namespace {

// Finds the controller's delegates in a list: only its target matters.
template <class Arg>
class TargetKey final : public ListenerDelegate<Arg> {
public:
    explicit TargetKey(const void* target) : target_(target) {}
    void Detach() override {}
    void Invoke(Arg) override {}
    const void* GetTarget() const override { return target_; }

private:
    const void* target_;
};

}  // namespace

// Counting from construction gives the first station the full kNoDataMs before missing data can
// cause a search.
TunerController::TunerController() : wake_(false, false), stop_(false, false), lastFound_(platform::GetTickCount()) {}

TunerController::~TunerController() {
    RecursiveLockGuard guard(lock_);
    // Has to come before the tuner is released, because the lists are reached through tuner_.
    Unsubscribe();
    tuner_ = nullptr;
}

void TunerController::Run() {
    // Makes the first pass evaluate at once instead of after kEvaluateMs.
    wake_.Set();
    size_t position = 0;
    uint32_t timeout = kEvaluateMs;
    for (;;) {
        platform::Waitable* const events[] = {&stop_, &wake_};
        // A timeout and a wake are treated alike: both lead to an evaluation.
        if (platform::WaitForMultipleObjects(2, events, false, timeout) == platform::kWaitObject0) return;
        Evaluation evaluation;
        bool searchStarted = false;
        {
            RecursiveLockGuard guard(lock_);
            if (!tuner_) {
                // Nothing to poll, so the worker sleeps until SetTuner sets wake_; the continue
                // also releases the lock.
                timeout = platform::kInfinite;
                continue;
            }
            evaluation = Evaluate();
            switch (evaluation.result) {
                case kResultStay:
                    // With automatic_ off there is no polling, and the next evaluation needs a
                    // wake_.
                    timeout = automatic_ ? kEvaluateMs : platform::kInfinite;
                    break;
                case kResultNextAlternative:
                    // An entry of -1 ends the list early. With three usable entries, three results
                    // tune to them in turn; the fourth tunes to nothing, counts a round and goes
                    // back to index 0.
                    if (position < alternatives_.size() && alternatives_[position] != -1) {
                        (void)tuner_->Tune(kModeTune, alternatives_[position]);
                        ++position;
                    } else {
                        ++rounds_;
                        position = 0;
                    }
                    // After the fifth round the list is emptied, so the next poor evaluation finds
                    // no alternatives and chooses a search.
                    if (rounds_ == kMaxRounds) alternatives_.clear();
                    samples_.clear();
                    timeout = kEvaluateMs;
                    break;
                case kResultSearch: {
                    // Holding a PI code is no search of its own, so an ordinary one is asked for.
                    // mode_ stays kModeHoldPi, and the station found is compared with the wanted
                    // code again.
                    const bool accepted = tuner_->Tune(mode_ == kModeHoldPi ? kModeSearch : mode_, 0);
                    alternatives_.clear();
                    rounds_ = 0;
                    statusOneCount_ = 0;
                    // Zeroes match the (0, 0) told to the listeners below, so the next evaluation
                    // reports a change against what they last heard.
                    lastHealth_ = 0;
                    lastStatus_ = 0;
                    samples_.clear();
                    // Set for a refused search too: when the wait runs out without a station,
                    // Evaluate goes to PendingResult, which in kModeSearch asks for the search
                    // again.
                    searchPending_ = true;
                    if (accepted) {
                        timeout = automatic_ ? kSearchWaitMs : platform::kInfinite;
                        searchStarted = true;
                    } else {
                        timeout = kRefusedSearchWaitMs;
                    }
                    break;
                }
                default:
                    timeout = kEvaluateMs;
                    break;
            }
        }
        if (evaluation.quality) NotifyQuality(*evaluation.quality);
        // Comes after the measured quality, so listeners end on the same zeroes that lastHealth_
        // and lastStatus_ hold.
        if (searchStarted) NotifyQuality(TunerQuality{0, 0});
    }
}

void TunerController::Stop() { stop_.Set(); }

// Needs lock_ held and a tuner present, as Run ensures. A pending search or command is settled
// first, without sampling. Otherwise status 0 or poor health leads away from the station, status 1
// is tolerated for a while, status 2 goes on to NoDataOrKeep, and other values stay.
TunerController::Evaluation TunerController::Evaluate() {
    Evaluation evaluation;
    if (searchPending_ || commandPending_) {
        evaluation.result = PendingResult();
        return evaluation;
    }
    const int32_t health = tuner_->GetRdsHealth();
    const int32_t status = tuner_->GetStatus();
    if (health != lastHealth_ || status != lastStatus_) {
        lastHealth_ = health;
        lastStatus_ = status;
        evaluation.quality = TunerQuality{health, status};
    }
    size_t poorRecent = 0;
    size_t poorAll = 0;
    if (status == 2) {
        // Health is sampled at status 2 only. At one evaluation a second, 300 samples cover about
        // five minutes.
        samples_.push_front(health);
        if (samples_.size() > kMaxSamples) samples_.pop_back();
        for (size_t i = 0; i < samples_.size(); ++i) {
            if (samples_[i] >= kPoorHealth) continue;
            ++poorAll;
            if (i < kRecentSamples) ++poorRecent;
        }
    }
    holding_ = false;
    // Reception counts as poor when the newest 30 samples are all below 3, or when 90 of up to 300
    // are. The first catches a steady loss after about half a minute, the second reception that
    // comes and goes. Clearing the samples lets the next frequency be judged on its own.
    if (status == 0 || poorRecent == kRecentSamples || poorAll >= kPoorSampleLimit) {
        samples_.clear();
        lastResult_ = alternatives_.empty() ? kResultSearch : kResultNextAlternative;
        evaluation.result = lastResult_;
        return evaluation;
    }
    if (status == 1) {
        // Six evaluations at status 1 stay and the seventh moves on; reaching status 2 sets the
        // count back to zero.
        if (++statusOneCount_ <= kStatusOneLimit) {
            lastResult_ = kResultStay;
        } else {
            samples_.clear();
            statusOneCount_ = 0;
            lastResult_ = alternatives_.empty() ? kResultSearch : kResultNextAlternative;
        }
        evaluation.result = lastResult_;
        return evaluation;
    }
    lastResult_ = kResultStay;
    if (status != 2) return evaluation;
    statusOneCount_ = 0;
    evaluation.result = NoDataOrKeep();
    return evaluation;
}

// Settles a new command, or a search whose wait ran out. Clearing commandPending_ handles a
// command once, while searchPending_ is left for OnStation or Command to clear.
int TunerController::PendingResult() {
    commandPending_ = false;
    (void)tuner_->Retune();
    switch (mode_) {
        case kModeHoldPi:
            // -1 marks an unknown PI code. Wanted 54035 against current 54036 searches; with
            // either side unknown there is nothing to compare and the station is kept.
            return wantedPi_ != -1 && currentPi_ != -1 && wantedPi_ != currentPi_ ? kResultSearch : kResultStay;
        case kModeStay:
            // Together with the stay result this makes Run stop polling.
            automatic_ = false;
            return kResultStay;
        case kModeKeep:
        case kModeTune:
            // Under automatic control a single tune or keep falls back to search mode, so a later
            // loss of reception passes kModeSearch to the tuner rather than the old command.
            if (automatic_) mode_ = kModeSearch;
            return kResultStay;
        default:
            return kResultSearch;
    }
}

int TunerController::NoDataOrKeep() {
    if (mode_ == kModeHoldPi) {
        lastResult_ = wantedPi_ != -1 && currentPi_ != -1 && wantedPi_ != currentPi_ ? kResultSearch : kResultStay;
        return lastResult_;
    }
    // Both must hold: no data now, and five minutes since the last accepted station report. The
    // unsigned difference survives the wrap of the tick count: found at 4294967000 and now at 704
    // gives 1000 ms.
    if (!tuner_->HasRdsData() && platform::GetTickCount() - lastFound_ > kNoDataMs) {
        holding_ = false;
        lastResult_ = kResultSearch;
        return lastResult_;
    }
    // Lets OnAlternativeFrequencies accept lists, which are of use only for a station being kept.
    holding_ = true;
    return lastResult_;
}

int32_t TunerController::GetHealth() {
    RecursiveLockGuard guard(lock_);
    return tuner_ ? tuner_->GetRdsHealth() : 0;
}

int32_t TunerController::GetStatus() {
    RecursiveLockGuard guard(lock_);
    return tuner_ ? tuner_->GetStatus() : 0;
}

bool TunerController::IsTunerReady() {
    RecursiveLockGuard guard(lock_);
    return tuner_ ? tuner_->IsReady() : false;
}

bool TunerController::Command(int32_t mode, bool automatic, int32_t value) {
    RecursiveLockGuard guard(lock_);
    if (!tuner_) return false;
    mode_ = mode;
    automatic_ = automatic;
    lastResult_ = kResultStay;
    samples_.clear();
    rounds_ = 0;
    statusOneCount_ = 0;
    // A command overrides a running search; commandPending_ then sends the next evaluation through
    // PendingResult.
    searchPending_ = false;
    if (mode == kModeHoldPi || mode == kModeTune) {
        holding_ = true;
        if (mode == kModeTune) {
            (void)tuner_->Tune(kModeTune, value);
        } else {
            // The station already received takes precedence; value counts only while no PI code is
            // known.
            wantedPi_ = currentPi_ != -1 ? currentPi_ : value;
        }
    } else {
        holding_ = false;
        alternatives_.clear();
    }
    commandPending_ = true;
    wake_.Set();
    return true;
}

void TunerController::SetTuner(quor::IntfPtr<ITmcTuner> tuner) {
    RecursiveLockGuard guard(lock_);
    // Works on the old tuner, so it must run before tuner_ is replaced.
    Unsubscribe();
    ForgetReception();
    tuner_ = std::move(tuner);
    if (tuner_) {
        Subscribe();
        wake_.Set();
    }
}

void TunerController::SetAutomatic(bool automatic) {
    RecursiveLockGuard guard(lock_);
    automatic_ = automatic;
}

void TunerController::RequestSearch() {
    RecursiveLockGuard guard(lock_);
    // The station is being left already, so another request would add nothing.
    if (searchPending_) return;
    ForgetReception();
    if (automatic_) {
        commandPending_ = true;
        wake_.Set();
    }
}

void TunerController::ForgetReception() {
    lastResult_ = kResultStay;
    holding_ = false;
    samples_.clear();
    alternatives_.clear();
    rounds_ = 0;
    statusOneCount_ = 0;
}

void TunerController::OnAlternativeFrequencies(const std::vector<int32_t>* frequencies) {
    RecursiveLockGuard guard(lock_);
    if (!holding_ || frequencies == nullptr || frequencies->empty() || !tuner_) return;
    const size_t kept = std::min(frequencies->size(), tmc::kMaxAlternativeFrequencies);
    alternatives_.assign(frequencies->begin(), frequencies->begin() + static_cast<std::ptrdiff_t>(kept));
    // The current frequency goes last, so each round ends where it began; the list can hold one
    // entry more than kMaxAlternativeFrequencies.
    alternatives_.push_back(tuner_->GetFrequency());
    rounds_ = 0;
}

void TunerController::OnStation(int32_t frequency, int32_t piCode, const wchar_t* name) {
    // Not a station a tuner can receive: nothing to account for or tell.
    if (!IsPiCode(piCode)) return;
    {
        RecursiveLockGuard guard(lock_);
        // With PI code 0, a report at 1075 leaves the search pending and one at 1076 ends it.
        if (piCode != 0 || frequency > kSearchRangeEnd) {
            searchPending_ = false;
            lastFound_ = platform::GetTickCount();
            currentPi_ = piCode;
            // Cuts short the search wait of up to a minute.
            if (automatic_) wake_.Set();
        }
    }
    const TmcStationEvent station{frequency, piCode, name};
    // Told outside the lock's scope, and also when the report did not end a search. The event
    // lives on this stack, so its pointer is good only during the call.
    NotifyStation(&station);
}

void TunerController::OnText(const wchar_t* text) { NotifyText(text); }

void TunerController::OnFrequency(int32_t frequency) { NotifyFrequency(frequency); }

void TunerController::OnReceptionFlag(uint8_t flag) { NotifyReceptionFlag(flag); }

void TunerController::Subscribe() {
    ITmcTuner& tuner = *tuner_.Get();
    using Station = TunerDelegate<const TmcStationEvent*>;
    using Alternatives = TunerDelegate<const std::vector<int32_t>*>;
    (void)tuner.StationListeners().Add(std::make_unique<Station>(*this, [](TunerController& c, const TmcStationEvent* s) {
        if (s != nullptr) c.OnStation(s->frequency, s->piCode, s->name);
    }));
    (void)tuner.AlternativeFrequencyListeners().Add(std::make_unique<Alternatives>(
        *this, [](TunerController& c, const std::vector<int32_t>* list) { c.OnAlternativeFrequencies(list); }));
    (void)tuner.TextListeners().Add(std::make_unique<TunerDelegate<const wchar_t*>>(
        *this, [](TunerController& c, const wchar_t* text) { c.OnText(text); }));
    (void)tuner.FrequencyListeners().Add(std::make_unique<TunerDelegate<int32_t>>(
        *this, [](TunerController& c, int32_t frequency) { c.OnFrequency(frequency); }));
    (void)tuner.ReceptionFlagListeners().Add(std::make_unique<TunerDelegate<uint8_t>>(
        *this, [](TunerController& c, uint8_t flag) { c.OnReceptionFlag(flag); }));
}

void TunerController::Unsubscribe() {
    if (!tuner_) return;
    ITmcTuner& tuner = *tuner_.Get();
    // A temporary key of each list's argument type is enough, since delegates are matched by the
    // controller's address.
    tuner.StationListeners().Remove(TargetKey<const TmcStationEvent*>(this));
    tuner.AlternativeFrequencyListeners().Remove(TargetKey<const std::vector<int32_t>*>(this));
    tuner.TextListeners().Remove(TargetKey<const wchar_t*>(this));
    tuner.FrequencyListeners().Remove(TargetKey<int32_t>(this));
    tuner.ReceptionFlagListeners().Remove(TargetKey<uint8_t>(this));
}

void TunerController::DelegateAttached(const void* delegate) {
    std::lock_guard lock(delegatesMutex_);
    ownedDelegates_.push_back(delegate);
}

void TunerController::DelegateDetached(const void* delegate) {
    std::lock_guard lock(delegatesMutex_);
    ownedDelegates_.erase(std::remove(ownedDelegates_.begin(), ownedDelegates_.end(), delegate), ownedDelegates_.end());
}
