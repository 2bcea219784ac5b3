/*
 * Turns the text of a position receiver into fixes and fixes back into text, with a ParserFormat
 * doing the framing, splitting and field lookup. Feed passes bytes to the format until a cycle of
 * sentences is complete; the caller then takes the values with ParseFix and calls Reset before
 * feeding the rest. WriteSentences goes the other way through the same field texts, so it
 * overwrites what was last received. Format work runs under formatLock_, while the raw log has its
 * own lock, so that slow file writes don't hold up parsing.
 */
#include "engine/positioning/nmea/SentenceParser.h"

#include <new>

#include "engine/routing/position/GpsFix.h"
#include "platform/files/File.h"
#include "platform/time/Clock.h"

// The allocation may fail and leave format_ null, which is why the methods below test it before
// use.
SentenceParser::SentenceParser() : format_(new (std::nothrow) ParserFormat()) {}

SentenceParser::~SentenceParser() { CloseRawLog(); }

void SentenceParser::LoadFromProfile(const std::wstring& file, const std::wstring& section) {
    RecursiveLockGuard guard(formatLock_);
    if (!format_) return;
    format_->LoadFromProfile(file, section);
    // Progress and buffered bytes belong to the old delimiters and templates; kept, they could
    // join half an old sentence to a new one.
    format_->ResetProgress();
    format_->ClearReceiveBuffer();
}

void SentenceParser::LoadFromRecord(const ParserRecord& record) {
    RecursiveLockGuard guard(formatLock_);
    if (format_) format_->LoadFromRecord(record);
}

// The format is shared with its other holders, so they see the cleared progress and buffer too. A
// null format is accepted and leaves the parser idle.
void SentenceParser::SetFormat(const CountedPtr<ParserFormat>& format) {
    RecursiveLockGuard guard(formatLock_);
    format_ = format;
    if (!format_) return;
    format_->ResetProgress();
    format_->ClearReceiveBuffer();
}

namespace {

// A field of the format whose text is empty: the receiver sent nothing in it.
bool IsEmptyField(const ParserFormat& format, const wchar_t* name) {
    // A name the format doesn't know counts as not empty, so a format without coordinates isn't
    // taken for a receiver without a fix.
    const TemplateField* field = format.FindField(name);
    return field != nullptr && field->text.empty();
}

// The dilution code of a receiver without a fix: below -3, keeping a reported dilution.
float NoFixDilution(float hdop) { return hdop >= 0.0f ? GpsFix::kHdopNoFix - hdop : GpsFix::kHdopNoFix; }

}  // namespace

// The lock covers only the copying of the pointer; calls made through the returned format run
// outside it.
CountedPtr<ParserFormat> SentenceParser::GetFormat() {
    RecursiveLockGuard guard(formatLock_);
    return format_;
}

void SentenceParser::Reset() {
    RecursiveLockGuard guard(formatLock_);
    if (format_) format_->ResetProgress();
}

size_t SentenceParser::Feed(const uint8_t* bytes, size_t count) {
    // Null input consumes nothing, whereas a missing format reports all bytes as consumed, so that
    // a caller looping until everything is fed comes to an end.
    if (bytes == nullptr) return 0;
    RecursiveLockGuard guard(formatLock_);
    // Without a format nothing can come of these bytes.
    return format_ ? format_->Feed(bytes, count) : count;
}

bool SentenceParser::IsComplete() {
    RecursiveLockGuard guard(formatLock_);
    return format_ && format_->IsComplete();
}

// Reads the field texts as they stand and doesn't test IsComplete, so calling it in mid-cycle
// mixes new values with those of the previous cycle.
void SentenceParser::ParseFix(GpsFix& fix) {
    RecursiveLockGuard guard(formatLock_);
    fix.tickCount = platform::GetTickCount();
    fix.fixReserved16 = -1;
    if (!format_) return;
    const ParserFormat& f = *format_;
    const bool nmea = f.GetType() == ParserFormatType::Nmea;

    // A date or time that can't be read is zeroed as a whole, so no part of an earlier fix remains
    // in it.
    if (!f.GetDigitPairs(L"utcdate", fix.utcDay, fix.utcMonth, fix.utcYear)) {
        fix.utcDay = fix.utcMonth = fix.utcYear = 0;
    }
    if (!f.GetDigitPairs(L"utctime", fix.utcHour, fix.utcMinute, fix.utcSecond)) {
        fix.utcHour = fix.utcMinute = fix.utcSecond = 0;
    }
    uint32_t seconds = 0;
    fix.utcTime = f.GetTimeStamp(L"utctime", seconds) ? seconds : 0;

    // Stays -1 until both coordinates have converted; a longitude alone is stored but doesn't make
    // the position valid.
    fix.positionState = -1;
    // Empty coordinates would convert to 0/0; a receiver without a fix sends them so (a void
    // RMC), and a later sentence of the same cycle may still report a quality. Such a cycle
    // has no position and is no fix, and no earlier position shows through.
    const bool noPositionSent = IsEmptyField(f, L"longitude") || IsEmptyField(f, L"latitude");
    float degrees = 0.0f;
    if (noPositionSent) {
        fix.longitude = 0.0f;
        fix.latitude = 0.0f;
    } else if (f.GetCoordinate(L"longitude", degrees)) {
        fix.longitude = degrees;
        if (f.GetCoordinate(L"latitude", degrees)) {
            fix.latitude = degrees;
            fix.positionState = 0;
        }
    }
    // NMEA coordinates carry no sign, the letter does: 13.4 with W becomes -13.4. The test for a
    // positive value keeps an already negative coordinate from being turned back.
    if (nmea) {
        std::wstring hemisphere;
        // Only the upper-case letters name a hemisphere; 0 has none.
        if (f.GetText(L"ew", hemisphere) && fix.longitude > 0.0f && hemisphere[0] == L'W') fix.longitude = -fix.longitude;
        if (f.GetText(L"ns", hemisphere) && fix.latitude > 0.0f && hemisphere[0] == L'S') fix.latitude = -fix.latitude;
    }

    float altitude = 0.0f;
    fix.altitude = f.GetFloat(L"altitude", altitude) ? altitude : GpsFix::kUnknownAltitude;
    int32_t value = 0;
    if (f.GetInt(L"course", value)) {
        fix.course = static_cast<int16_t>(value);
        fix.courseState = 0;
    } else {
        fix.courseState = -1;
    }
    if (f.GetInt(L"speed", value)) {
        fix.speed = static_cast<int16_t>(value);
        fix.speedState = 0;
    } else {
        fix.speedState = -1;
    }
    fix.satellites = f.GetInt(L"satellites", value) ? static_cast<int16_t>(value) : int16_t{-1};

    float hdop = 0.0f;
    if (nmea) {
        fix.hdop = f.GetFloat(L"hdop", hdop) ? hdop : GpsFix::kHdopUnknown;
        if (f.GetInt(L"quality", value)) {
            fix.fixQuality = static_cast<int16_t>(value);
            // No fix: the dilution moves below -3 so that it reads as "no fix" everywhere.
            if (value == 0) fix.hdop = NoFixDilution(fix.hdop);
        }
    } else {
        // In this family the "quality" field holds the dilution, and 0 counts as not reported.
        fix.hdop = f.GetFloat(L"quality", hdop) && hdop != 0.0f ? hdop : GpsFix::kHdopUnknown;
    }
    if (noPositionSent) {
        fix.fixQuality = 0;
        // Skips a dilution that quality 0 has already moved: a second pass would see a negative
        // number and lose the reported value.
        if (fix.hdop > GpsFix::kHdopNoFix) fix.hdop = NoFixDilution(fix.hdop);
    }
}

// Appends to out, and leaves it untouched without a format or for the Ifos type.
void SentenceParser::WriteSentences(const GpsFix& fix, std::wstring& out) {
    RecursiveLockGuard guard(formatLock_);
    if (!format_ || format_->GetType() == ParserFormatType::Ifos) return;
    ParserFormat& f = *format_;
    f.SetTimeOfDay(L"utctime", fix.utcTime);
    // The sign moves into the letter and the number is written positive: -13.4 gives W and 13.4,
    // while 0 counts as east and north.
    const bool east = fix.longitude >= 0.0f;
    f.SetText(L"ew", east ? L"E" : L"W");
    f.SetCoordinate(L"longitude", east ? fix.longitude : -fix.longitude);
    const bool north = fix.latitude >= 0.0f;
    f.SetText(L"ns", north ? L"N" : L"S");
    f.SetCoordinate(L"latitude", north ? fix.latitude : -fix.latitude);
    f.SetFloat(L"altitude", fix.altitude, "%f");
    f.SetInt(L"course", fix.course, "%d");
    f.SetInt(L"speed", fix.speed, "%d");
    f.SetInt(L"satellites", fix.satellites, "%d");
    float hdop = fix.hdop;
    // Reverses NoFixDilution: kHdopNoFix - 1.5 is written as 1.5 again, and the missing fix shows
    // only in the quality field.
    if (hdop <= GpsFix::kHdopNoFix) hdop = GpsFix::kHdopNoFix - hdop;
    f.SetFloat(L"hdop", hdop, "%.2f");
    f.SetInt(L"quality", fix.fixQuality, "%d");
    // Goes by input number because a reader's cycle counts as complete only when the templates
    // arrive in that order. A number without a template is skipped.
    for (uint32_t i = 1; i <= f.GetTemplateCount(); ++i) {
        std::wstring sentence;
        if (f.BuildInput(static_cast<int32_t>(i), sentence)) out += sentence;
    }
}

bool SentenceParser::OpenRawLog(const wchar_t* path) {
    RecursiveLockGuard guard(rawLogLock_);
    // The previous log is closed first, so a null path or a failed open leaves no log at all.
    rawLog_.reset();
    if (path == nullptr) return false;
    rawLog_ = platform::File::Open(path, platform::kGenericWrite, platform::kShareRead,
                                   platform::Creation::OpenAlways);
    if (!rawLog_) return false;
    // OpenAlways keeps existing content and starts at its beginning; without the seek new bytes
    // would overwrite the old log. If the seek fails, the file is closed for the same reason.
    if (rawLog_->Seek(0, platform::SeekOrigin::End) < 0) {
        rawLog_.reset();
        return false;
    }
    return true;
}

void SentenceParser::CloseRawLog() {
    RecursiveLockGuard guard(rawLogLock_);
    if (!rawLog_) return;
    (void)rawLog_->Flush();
    rawLog_.reset();
}

void SentenceParser::WriteRawLog(const uint8_t* bytes, size_t count) {
    RecursiveLockGuard guard(rawLogLock_);
    if (!rawLog_ || bytes == nullptr) return;
    while (count > 0) {
        // Write takes a 32-bit length, so larger blocks go out in parts of at most 1 GiB.
        const uint32_t part = count > 0x40000000u ? 0x40000000u : static_cast<uint32_t>(count);
        uint32_t written = 0;
        // Stopping at zero written bytes keeps a full device from causing an endless loop; the
        // rest of the block is dropped.
        if (!rawLog_->Write(bytes, part, &written) || written == 0) break;
        bytes += written;
        count -= written;
    }
    (void)rawLog_->Flush();
}

CountedPtr<SentenceParser> CreateSentenceParser() {
    CountedPtr<SentenceParser> parser(new (std::nothrow) SentenceParser());
    // A parser whose format could not be allocated is given up here, so callers need only one null
    // test.
    if (parser && !parser->GetFormat()) return nullptr;
    return parser;
}
