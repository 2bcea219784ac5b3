/*
 * Runs the read, parse and deliver cycle for every input module, with an optional format detection
 * before it. Init comes first, since it loads the sentence format and stores the profile path that
 * detection reads its candidates from. Fixes and status codes go through this class's own
 * delegates to the base class's lists and from there to the service's listeners. Other threads
 * steer the loop through the stop event, which stays set until the next Run, and through the
 * paused flag with its resume event. Configuration calls change the detection settings, which take
 * effect when a run starts.
 */
#include "engine/positioning/sources/ParserSource.h"

#include <algorithm>

#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/config/ParserRecord.h"
#include "engine/positioning/nmea/detect/FormatDetector.h"
#include "foundation/errors/ErrorComponents.h"
#include "platform/time/Clock.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/profile/Profile.h"

namespace {

void RecordSourceError(int code, int severity) {
    SetThreadErrorInfo(errc::kParserSources, code, severity, L"", L"", -1);
}

}  // namespace

// The two delegates link the inner lists to NotifyFix and NotifyStatus; without them nothing
// delivered here would reach the service's listeners. They hold this object's address, which the
// deleted copy operations keep valid.
ParserSource::ParserSource() : parser_(CreateSentenceParser()) {
    RecordSourceError(0, 0);
    (void)fixDelegates_.Add(MakeListenerDelegate<GpsFix>(this, [this](GpsFix fix) { NotifyFix(fix); }));
    (void)statusDelegates_.Add(MakeListenerDelegate<int>(this, [this](int status) { NotifyStatus(status); }));
}

ParserSource::~ParserSource() = default;

bool ParserSource::Init(const std::wstring& profilePath) {
    RecordSourceError(0, 0);
    profilePath_ = profilePath;
    if (profilePath.empty()) {
        RecordSourceError(11, 1);
        return false;
    }
    std::wstring section;
    // The value read is itself the name of a section in the same profile, and the parser loads its
    // format from there.
    ProfileGetString(section, L"Default Sensor Gps Parser", L"ParserFormat1", profilePath, L"NMEA");
    parser_->LoadFromProfile(profilePath, section);
    parser_->Reset();
    return true;
}

bool ParserSource::StartRawLog(const wchar_t* path) { return parser_->OpenRawLog(path); }

void ParserSource::StopRawLog() { parser_->CloseRawLog(); }

void ParserSource::WriteSentences(const GpsFix& fix, std::wstring& out) { parser_->WriteSentences(fix, out); }

void ParserSource::SetAutoDetect(bool enabled, int32_t timeLimitSeconds) {
    autoDetect_ = enabled;
    autoDetectTimeout_ = timeLimitSeconds;
}

namespace {

constexpr wchar_t kParserSection[] = L"Default Sensor Gps Parser";

// Type and section must both match, because the callers then cast the record to ParserRecord
// without a further check.
bool IsParserRecord(const ConfigRecord& record) {
    return record.GetRecordType() == kConfigRecordParser && record.GetSectionName() == kParserSection;
}

}  // namespace

void ParserSource::RecordWrongRecord() { RecordSourceError(2, 1); }

bool ParserSource::IsSerialConnectionRecord(const ConfigRecord& record) {
    return record.GetRecordType() == kConfigRecordConnection && record.GetSectionName() == kSerialConnectionSection;
}

const IErrorInfo* ParserSource::GetErrorInfo() const { return GetThreadErrorInfo(); }

std::vector<ParserSource::ConfigPair> ParserSource::ConfigPairs() const {
    return {{kParserSection, kConfigRecordParser, 0}};
}

bool ParserSource::AttachConfig(const quor::RefCntPtr<PosSysConfig>& config) {
    std::lock_guard lock(configMutex_);
    config_ = config;
    if (!config_) {
        RecordSourceError(5, 2);
        return false;
    }
    // ConfigPairs is virtual, so the records a module adds are registered here together with the
    // parser record.
    for (const ConfigPair& pair : ConfigPairs()) {
        (void)config_->RegisterListener(pair.name, pair.type, pair.kind, this, true);
    }
    return true;
}

// The service pointer is kept after unregistering, so error 5 comes only when no service was
// attached.
bool ParserSource::DetachConfig() {
    std::lock_guard lock(configMutex_);
    if (!config_) {
        RecordSourceError(5, 2);
        return false;
    }
    for (const ConfigPair& pair : ConfigPairs()) (void)config_->UnregisterListener(pair.name, pair.type, this);
    return true;
}

bool ParserSource::QueryConfig(ConfigRecord& record) {
    // Modules try their own records first and pass the others on to here, so a record that fails
    // this test belongs to nobody.
    if (!IsParserRecord(record)) {
        RecordWrongRecord();
        return false;
    }
    auto& parser = static_cast<ParserRecord&>(record);
    (void)parser.autoDetectEnabled.Accept(autoDetect_ ? 1 : 0);
    (void)parser.autoDetectTimeout.Accept(autoDetectTimeout_);
    return true;
}

bool ParserSource::ApplyConfig(const ConfigRecord& record) {
    if (!IsParserRecord(record)) {
        RecordWrongRecord();
        return false;
    }
    const auto& parser = static_cast<const ParserRecord&>(record);
    // Any value above zero switches detection on; zero and negative values switch it off.
    if (parser.autoDetectEnabled.active) autoDetect_ = parser.autoDetectEnabled.value > 0;
    if (parser.autoDetectTimeout.active) autoDetectTimeout_ = parser.autoDetectTimeout.value;
    return true;
}

// The flag is written under its mutex and the event set only on resuming. The loop reads the flag
// on each pass, so a pause takes effect before the next read, not in the middle of one.
void ParserSource::SetPaused(bool paused) {
    std::lock_guard lock(pausedMutex_);
    paused_ = paused;
    if (!paused) resumeEvent_.Set();
}

void ParserSource::SignalStop() {
    stopEvent_.Set();
    resumeEvent_.Set();
}

// More than a query: when a stop is pending it also reports lost input and closes the module, so
// callers can simply return. The event stays set, and later checks see the stop too.
bool ParserSource::StopRequested() {
    if (platform::WaitForSingleObject(&stopEvent_, 0) != platform::kWaitObject0) return false;
    DeliverNoData();
    (void)Close();
    return true;
}

// On true the callers leave without calling StopRequested, since the close and the no-data fix are
// already done here.
bool ParserSource::Reconnect() {
    (void)Close();
    parser_->Reset();
    DeliverStatus(kStatusReconnecting);
    DeliverNoData();
    RestartTimer();
    return platform::WaitForSingleObject(&stopEvent_, 2000) == platform::kWaitObject0;
}

void ParserSource::DeliverFix(const GpsFix& fix) { fixDelegates_.Notify(fix); }

void ParserSource::DeliverStatus(int status) { statusDelegates_.Notify(status); }

// Lost input is reported as an ordinary fix whose hdop holds the no-data marker, so fix listeners
// learn of it without following the status codes.
void ParserSource::DeliverNoData() {
    GpsFix fix;
    fix.hdop = GpsFix::kHdopNoData;
    DeliverFix(fix);
}

namespace {

// Bytes held for the parser while a format is being detected: enough for a whole cycle,
// cut at a sentence start so that the parser never begins inside a sentence.
constexpr size_t kDetectionBytesKept = 4096;

// With 5000 bytes held, the first 904 go, and then everything before the next '$'. If the tail has
// no '$', exactly 4096 bytes stay.
void KeepDetectionTail(std::vector<uint8_t>& bytes) {
    if (bytes.size() <= kDetectionBytesKept) return;
    auto from = bytes.end() - static_cast<std::ptrdiff_t>(kDetectionBytesKept);
    const auto start = std::find(from, bytes.end(), static_cast<uint8_t>('$'));
    if (start != bytes.end()) from = start;
    bytes.erase(bytes.begin(), from);
}

}  // namespace

// False covers a stop, an expired time limit, candidates that did not load and a detector that
// ended without a format; Run handles them all alike.
bool ParserSource::DetectFormat() {
    FormatDetector detector;
    if (!detector.LoadCandidates(profilePath_)) return false;
    const uint64_t start = platform::MonotonicMs();
    std::vector<uint8_t> held;
    uint8_t buffer[kReadBufferSize];
    const int32_t limit = autoDetectTimeout_;
    // A negative limit means no limit, and 60 allows 60000 ms. The product is formed in 64 bits,
    // so large limits do not overflow. The time is checked only between passes, so a blocking read
    // can run past it.
    while (limit < 0 || platform::MonotonicMs() - start <= static_cast<uint64_t>(limit) * 1000u) {
        if (StopRequested()) return false;
        if (!Open()) {
            RecordSourceError(6, 1);
            (void)platform::WaitForSingleObject(&stopEvent_, 1000);
            continue;
        }
        if (StopRequested()) return false;  // see Run
        if (!WaitForData()) continue;
        const int n = Read(buffer, kReadBufferSize);
        if (n < 0) {
            RecordSourceError(7, 1);
            if (Reconnect()) return false;
            continue;
        }
        // An empty read only means that nothing has come yet, whereas Run reconnects on it.
        if (n == 0) continue;
        AfterRead();
        held.insert(held.end(), buffer, buffer + n);
        KeepDetectionTail(held);
        parser_->WriteRawLog(buffer, static_cast<size_t>(n));
        // Feed stays false until the detector has made up its mind; only then does GetDetected
        // tell whether a format was found.
        if (!detector.Feed(buffer, static_cast<size_t>(n))) continue;
        CountedPtr<ParserFormat> format;
        if (!detector.GetDetected(format)) {
            DeliverNoData();
            return false;
        }
        parser_->SetFormat(format);
        // Feeding stops after each completed fix: deliver it, then feed the rest.
        for (size_t done = 0; done < held.size();) {
            const size_t used = parser_->Feed(held.data() + done, held.size() - done);
            done += used;
            if (parser_->IsComplete()) {
                GpsFix fix;
                parser_->ParseFix(fix);
                parser_->Reset();
                DeliverFix(fix);
            } else if (used == 0) {
                // No progress and no fix would repeat forever. If 300 bytes are held and the first
                // fix ends at 120, the next turn feeds the other 180. AfterFix is not called here,
                // so these fixes are not paced.
                break;
            }
        }
        // The detector selects once: with the format known, normal reading takes over
        // even when the held bytes did not complete a fix.
        return true;
    }
    return false;
}

void ParserSource::Run() {
    GpsFix fix;
    // A stop from an earlier run is still set and would end this one at once.
    stopEvent_.Reset();
    if (autoDetect_ && !DetectFormat()) {
        DeliverStatus(kStatusDetectionFailed);
        RecordSourceError(10, 1);
        return;
    }
    // Drops a sentence that detection left half parsed, so normal reading starts afresh.
    parser_->Reset();
    RestartTimer();
    uint8_t buffer[kReadBufferSize];
    while (!StopRequested()) {
        if (!Open()) {
            RecordSourceError(6, 1);
            (void)platform::WaitForSingleObject(&stopEvent_, 1000);
            continue;
        }
        // A stop given while the line was being opened found nothing to cancel: without
        // this look the read below would wait out its whole time-out.
        if (StopRequested()) return;
        bool paused = false;
        {
            std::lock_guard lock(pausedMutex_);
            paused = paused_;
        }
        if (paused) {
            // The resume event may still be set from an earlier call; the wait then returns at
            // once, and the next pass finds the flag still set and waits again. The reset keeps
            // text from before the pause from joining text after it.
            parser_->Reset();
            (void)platform::WaitForSingleObject(&resumeEvent_, platform::kInfinite);
            RestartTimer();
            continue;
        }
        if (!WaitForData()) continue;
        const int n = Read(buffer, kReadBufferSize);
        if (n <= 0) {
            RecordSourceError(7, 1);
            if (Reconnect()) return;
            continue;
        }
        parser_->WriteRawLog(buffer, static_cast<size_t>(n));
        const size_t length = static_cast<size_t>(n);
        // Feeding stops after each completed fix: deliver it, then feed the rest.
        size_t done = parser_->Feed(buffer, length);
        AfterRead();
        for (;;) {
            if (parser_->IsComplete()) {
                // The module paces while the completed data still sits in the parser; parsing and
                // delivery follow the wait.
                AfterFix();
                parser_->ParseFix(fix);
                // Clears the completed state, or the next turn would deliver the same fix again.
                parser_->Reset();
                DeliverFix(fix);
            }
            // Tested after delivery, so a fix completed by the last byte of a read still goes out.
            if (done >= length) break;
            // A stop leaves the rest of the read unparsed: its fixes would only pace again.
            if (platform::WaitForSingleObject(&stopEvent_, 0) == platform::kWaitObject0) break;
            const size_t used = parser_->Feed(buffer + done, length - done);
            // A feed that takes nothing but leaves a fix complete goes round once more to deliver
            // it; with neither, the rest of the read is dropped.
            if (used == 0 && !parser_->IsComplete()) break;
            done += used;
        }
    }
}
