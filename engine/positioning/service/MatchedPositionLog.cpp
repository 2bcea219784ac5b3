/*
 * Writes matched positions as sentences, using a file and a sentence parser that exist together
 * between Open and Close. The on/off switch, the file name and the templates are kept apart from
 * them, so they can be set before a file is open. One recursive lock covers all of it, which lets
 * Open call Close while holding it.
 */
#include "engine/positioning/service/MatchedPositionLog.h"

#include "engine/positioning/config/PosSysVocabulary.h"
#include "engine/positioning/config/PositionerRecord.h"
#include "engine/positioning/nmea/SentenceParser.h"
#include "engine/positioning/ports/GpsLogNames.h"
#include "engine/routing/position/PositionInfo.h"
#include "platform/files/File.h"

namespace {

constexpr wchar_t kMatchedLogPrefix[] = L"MM";

// The sentences are ASCII; the file keeps one byte per character and LF line ends.
std::string ToLogText(const std::wstring& sentences) {
    std::string text;
    text.reserve(sentences.size());
    for (size_t i = 0; i < sentences.size(); ++i) {
        const wchar_t c = sentences[i];
        // Drops a carriage return only in front of a line feed: "A\r\nB" becomes "A\nB", while a
        // lone one stays.
        if (c == L'\r' && i + 1 < sentences.size() && sentences[i + 1] == L'\n') continue;
        text.push_back(static_cast<char>(c <= 0xFF ? c : L'?'));
    }
    return text;
}

}  // namespace

MatchedPositionLog::MatchedPositionLog() : templates_(possys::kDefaultParser) {}

MatchedPositionLog::~MatchedPositionLog() = default;

void MatchedPositionLog::Enable(const wchar_t* fileName) {
    RecursiveLockGuard guard(lock_);
    fileName_ = fileName != nullptr ? fileName : L"";
    CompleteLogPath(fileName_, kMatchedLogPrefix);
    enabled_ = true;
}

void MatchedPositionLog::Disable() {
    RecursiveLockGuard guard(lock_);
    fileName_.clear();
    enabled_ = false;
}

bool MatchedPositionLog::Open() {
    RecursiveLockGuard guard(lock_);
    // Comes before the check of the switch, so a file left open after Disable is closed here too.
    Close();
    if (!enabled_) return true;
    file_ = platform::File::Open(fileName_, platform::kGenericWrite, platform::kShareRead,
                                 platform::Creation::CreateAlways);
    if (file_ == nullptr) {
        // The file name stays, but later calls to Open succeed without trying again until Enable
        // is called.
        enabled_ = false;
        return false;
    }
    writer_ = CreateSentenceParser();
    // Templates taken while the log was closed reach the new writer here.
    if (writer_) writer_->LoadFromRecord(templates_);
    return true;
}

void MatchedPositionLog::Close() {
    RecursiveLockGuard guard(lock_);
    file_.reset();
    writer_ = CountedPtr<SentenceParser>();
}

void MatchedPositionLog::TakeTemplates(const PositionerRecord& record) {
    RecursiveLockGuard guard(lock_);
    if (record.logTemplates.empty()) return;
    // An active first template drops the whole kept set. If only the second is active, just slot 1
    // is replaced and the others stay.
    if (record.logTemplates[0].IsActive()) templates_.Reset();
    for (size_t i = 0; i < record.logTemplates.size() && i < templates_.inputs.size(); ++i) {
        const ConfigStringParam& item = record.logTemplates[i];
        if (item.IsActive()) (void)templates_.inputs[i].Set(item.GetValue());
    }
    // A log already open uses the new templates from its next position on.
    if (writer_) writer_->LoadFromRecord(templates_);
}

void MatchedPositionLog::Write(const PositionInfo& position) {
    RecursiveLockGuard guard(lock_);
    if (!enabled_ || file_ == nullptr || !writer_) return;
    // Works on a copy in which only the coordinates are replaced; the other values remain those of
    // the fix.
    GpsFix fix = position;
    fix.longitude = position.matchedPoint.x;
    fix.latitude = position.matchedPoint.y;
    std::wstring sentences;
    writer_->WriteSentences(fix, sentences);
    const std::string text = ToLogText(sentences);
    if (text.empty()) return;
    uint32_t written = 0;
    (void)file_->Write(text.data(), static_cast<uint32_t>(text.size()), &written);
}

bool MatchedPositionLog::IsEnabled() {
    RecursiveLockGuard guard(lock_);
    return enabled_;
}

bool MatchedPositionLog::IsOpen() {
    RecursiveLockGuard guard(lock_);
    return file_ != nullptr;
}

std::wstring MatchedPositionLog::GetFileName() {
    RecursiveLockGuard guard(lock_);
    return fileName_;
}
