/*
 * Connects the platform's tuner library to the traffic code. Commands go down to the library under
 * the lock, while the library calls back with groups, stations, texts and frequencies, which are
 * handled without it. Raw groups become text lines in a queue that Read empties; the other
 * callbacks are bounded where needed and passed to the listeners. The open flag gates both ends of
 * the queue, and the data flag tells whether a group has arrived since the last tuning.
 */
#include "engine/tmc/device/RdsTmcReceiver.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/rds/TunerInput.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"

namespace {

constexpr int kErrorNoTunerLibrary = 10;
constexpr int kErrorTunerOpenFailed = 11;
constexpr int kSeverityErrorTuner = 2;

struct CommandTranslation {
    int32_t code;
    int32_t command;
};
// Pairs of our command code and the library's, so 32 is sent as 3. Codes without a pair are sent
// as the library's tune command.
constexpr CommandTranslation kCommandTranslations[] = {{0, 9},  {16, 1}, {17, 2}, {32, 3}, {33, 4},
                                                       {48, 5}, {49, 6}, {64, 7}, {65, 8}};

}  // namespace

RdsTmcReceiver::~RdsTmcReceiver() { Close(); }

bool RdsTmcReceiver::Open() {
    RecursiveLockGuard guard(lock_);
    if (library_) return false;
    std::shared_ptr<platform::TmcTunerLibrary> library = platform::GetTmcTunerLibrary();
    if (!library) {
        SetThreadErrorInfo(errc::kTrafficMessages, kErrorNoTunerLibrary, kSeverityErrorTuner, L"no tuner library",
                           nullptr, __LINE__);
        return false;
    }
    // Reset before the library opens, because it receives this object and may call back from then
    // on; a later reset could wipe fresh values.
    rdsData_.store(false);
    lastFrequency_.store(0);
    queue_.Clear();
    if (!library->Open(this)) {
        SetThreadErrorInfo(errc::kTrafficMessages, kErrorTunerOpenFailed, kSeverityErrorTuner,
                           L"tuner library not opened", nullptr, __LINE__);
        return false;
    }
    // The library is kept only once it has opened, so a failed Open can be repeated. Groups that
    // arrive before the open flag is set are dropped.
    library_ = std::move(library);
    open_.store(true);
    return true;
}

void RdsTmcReceiver::Close() {
    std::shared_ptr<platform::TmcTunerLibrary> library;
    {
        RecursiveLockGuard guard(lock_);
        open_.store(false);
        // Moving the pointer out under the lock lets just one of several Close calls close the
        // library; a second call finds null and only clears the queue and flag.
        library = std::move(library_);
    }
    // Outside our lock: a relay still running may be calling us.
    if (library) library->Close();
    // Cleared after the library has closed, so that a group queued by a late callback does not
    // remain for the next session.
    queue_.Clear();
    rdsData_.store(false);
}

int32_t RdsTmcReceiver::TranslateCommand(int32_t code) {
    for (const CommandTranslation& t : kCommandTranslations) {
        if (t.code == code) return t.command;
    }
    return platform::TmcTunerLibrary::kCommandTune;
}

bool RdsTmcReceiver::IsReady() {
    RecursiveLockGuard guard(lock_);
    return library_ && library_->IsReady();
}

bool RdsTmcReceiver::Tune(int32_t command, int32_t value) {
    RecursiveLockGuard guard(lock_);
    if (!library_) return false;
    if (command == kTuneToFrequency && !IsTunableFrequency(value)) return false;
    // Cleared before the command, since a group of the new station may arrive while it still runs;
    // clearing afterwards would lose that sign. A refused command puts the old value back, as the
    // station has not changed.
    const bool hadData = rdsData_.exchange(false);
    if (!library_->Command(TranslateCommand(command), value)) {
        rdsData_.store(hadData);
        return false;
    }
    if (command == kTuneToFrequency) lastFrequency_.store(value);
    return true;
}

int32_t RdsTmcReceiver::Retune() {
    RecursiveLockGuard guard(lock_);
    if (!library_) return 0;
    int32_t frequency = lastFrequency_.load();
    // The frequency last tuned or reported comes first and the library's current one is the
    // fallback. If neither can be tuned, no command is sent and the data flag stays.
    if (!IsTunableFrequency(frequency)) frequency = library_->CurrentFrequency();
    if (!IsTunableFrequency(frequency)) return frequency;
    rdsData_.store(false);
    (void)library_->Command(platform::TmcTunerLibrary::kCommandTune, frequency);
    lastFrequency_.store(frequency);
    return frequency;
}

int32_t RdsTmcReceiver::GetFrequency() {
    RecursiveLockGuard guard(lock_);
    return library_ ? library_->CurrentFrequency() : 0;
}

int32_t RdsTmcReceiver::GetStatus() {
    RecursiveLockGuard guard(lock_);
    // Without a library the status is taken as 0 and goes through the same mapping; every value
    // other than the two named ones becomes 1.
    const int32_t status = library_ ? library_->Status() : 0;
    if (status == platform::TmcTunerLibrary::kStatusNoReception) return 0;
    if (status == platform::TmcTunerLibrary::kStatusReceiving) return 2;
    return 1;
}

int32_t RdsTmcReceiver::GetRdsHealth() {
    RecursiveLockGuard guard(lock_);
    return library_ ? library_->RdsHealth() : -1;
}

bool RdsTmcReceiver::HasRdsData() { return rdsData_.load(); }

int32_t RdsTmcReceiver::Read(uint8_t* buffer, int32_t maximum) {
    // Tells a closed receiver (-1) apart from an open one whose queue is empty.
    if (!open_.load()) return -1;
    return queue_.Read(buffer, maximum);
}

void RdsTmcReceiver::OnRawGroup(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    if (!open_.load()) return;
    // Room for 16 digits, the line feed and the terminating zero, 18 characters in all. Each block
    // is 16 bits wide and fills exactly four digits: 0x1A becomes "001A".
    char line[tmc::kGroupDigits + 2];
    (void)std::snprintf(line, sizeof line, "%04X%04X%04X%04X\n", a, b, c, d);
    // Pushes 17 characters: the line feed belongs to the line, the terminating zero does not.
    queue_.Push(std::string_view(line, tmc::kGroupDigits + 1));
    rdsData_.store(true);
}

void RdsTmcReceiver::OnStation(int32_t frequency, int32_t piCode, const wchar_t* name) {
    // A code that is no station is dropped before anything is stored, so the remembered frequency
    // keeps its value.
    if (!IsPiCode(piCode)) return;
    lastFrequency_.store(frequency);
    const std::wstring kept = BoundedText(name, tmc::kMaxStationNameLength);
    // The event points into the local copy of the name, so the pointer is valid only during
    // Notify; a listener that needs the name later must copy it.
    const TmcStationEvent event{frequency, piCode, kept.c_str()};
    StationListeners().Notify(&event);
}

void RdsTmcReceiver::OnAlternativeFrequencies(const int32_t* frequencies, size_t count) {
    // Null is treated as an empty list, and listeners are still told. From a list of 30, the first
    // 25 are passed on.
    if (frequencies == nullptr) count = 0;
    const std::vector<int32_t> list(frequencies, frequencies + std::min(count, tmc::kMaxAlternativeFrequencies));
    AlternativeFrequencyListeners().Notify(&list);
}

void RdsTmcReceiver::OnText(const wchar_t* text) {
    const std::wstring kept = BoundedText(text, tmc::kMaxTunerTextLength);
    // As with the station name, the text lives only until Notify returns.
    TextListeners().Notify(kept.c_str());
}

void RdsTmcReceiver::OnFrequency(int32_t frequency) {
    // Remembered before the listeners run, so a Retune made from one of them already uses the new
    // frequency if it is tunable.
    lastFrequency_.store(frequency);
    FrequencyListeners().Notify(frequency);
}

void RdsTmcReceiver::OnReceptionFlag(uint8_t flag) { ReceptionFlagListeners().Notify(flag); }
