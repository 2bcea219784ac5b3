/*
 * Records a trip as lines of tab-separated text, with signed binary records beside them when
 * signing is on, and exports the text to a workbook at the end. A start either writes its record
 * at once or stays pending until a position or route event completes it, subject to an approval
 * event. Position events also add up distance, track the top speed and suspend or resume the
 * recording. Every record is composed in WriteTripRecord, which also closes the current section.
 * Trip calls and event handlers share one recursive lock, which is still held while events are
 * raised.
 */
#include "navcore/logbook/LogFacilityImpl.h"

#include <algorithm>
#include <cwchar>
#include <new>

#include "engine/routing/position/GPSPositionData.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/position/PositionStreetInfo.h"
#include "foundation/errors/DebugTrace.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/paths/CreateDirectoryPath.h"
#include "foundation/paths/PathHelpers.h"
#include "navcore/core/CoreCreators.h"
#include "navcore/logbook/IdentificationCode.h"
#include "navcore/logbook/LogbookFigures.h"
#include "navcore/logbook/LogbookRecord.h"
#include "navcore/logbook/RecordPairJournal.h"
#include "navcore/logbook/RecordSignatureKey.h"
#include "navcore/logbook/TripTextFile.h"
#include "navcore/logbook/WorkbookExport.h"
#include "platform/files/File.h"
#include "platform/time/Clock.h"

namespace {

constexpr const wchar_t* kTextSuffix = L".tmp";
// The new workbook is written beside the old one and replaces it only when complete.
constexpr const wchar_t* kWorkbookTempSuffix = L".new";
constexpr double kMinimumStep = 1.5;  // metres; shorter steps are GPS noise
constexpr int32_t kMinimumSpeed = 1;  // km/h
constexpr uint64_t kRecordEpochFileTime = 116444736000000000ull;
// A Windows file time counts ticks of 100 ns, ten million to the second.
constexpr uint64_t kRecordTicksPerSecond = 10000000;
constexpr wchar_t kRecordTab = L'\t';
constexpr wchar_t kRecordLineFeed = L'\n';

template <class... Args>
std::wstring Format(const wchar_t* format, Args... args) {
    wchar_t buffer[64];
    // swprintf returns a negative value when the text does not fit, so an oversized value becomes
    // empty rather than cut off.
    const int n = std::swprintf(buffer, sizeof buffer / sizeof buffer[0], format, args...);
    return n > 0 ? std::wstring(buffer, static_cast<size_t>(n)) : std::wstring();
}

// Two digits are a minimum, so 100 hours, 5 minutes and 9 seconds give 100:05:09.
std::wstring Duration(const ElapsedDuration& d) { return Format(L"%.2d:%.2d:%.2d", d.hours, d.minutes, d.seconds); }

std::wstring Text(const wchar_t* text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

}  // namespace

LogFacilityImpl::LogFacilityImpl(std::unique_ptr<ILogbookCore> core) : core_(std::move(core)) {
    ResetTrip();
    DebugTrace(L"Constructor LogFacilityImpl\n");
}

LogFacilityImpl::~LogFacilityImpl() { DebugTrace(L"Destructor LogFacilityImpl\n"); }

// Clears what belongs to one trip. The pending start mode, position source, fix kind, column
// titles and signing setup stay, because they are set independently of a trip.
void LogFacilityImpl::ResetTrip() {
    // Zero for both coordinates means "no previous position" to AccumulateDistance.
    lastLongitude_ = lastLatitude_ = 0.0f;
    totalDistance_ = distanceAtLastRecord_ = 0.0;
    textPath_.clear();
    comment_.clear();
    purpose_.clear();
    mileageAtStart_ = 0;
    recording_ = false;
    suspended_ = false;
    autoIntermediate_ = true;
    maximumSpeed_ = 0;
    category_ = 0;
    tripStartTime_ = lastRecordTime_ = 0;
}

bool LogFacilityImpl::HasPositionFix() const { return fixKind_.load() == IGPSPosition::kFix; }

// False can mean that the request was refused or that the start is only deferred. In the second
// case the texts and the start mode stay stored for OnPositionSource or OnRouteState to use.
bool LogFacilityImpl::StartTrip(const wchar_t* path, const wchar_t* comment, uint32_t mileage, const wchar_t* purpose,
                                int32_t startMode, bool autoIntermediate, int32_t category) {
    RecursiveLockGuard guard(lock_);
    // All refusals come before ResetTrip, so a refused call leaves a running trip or a pending
    // start untouched.
    if (recording_ || path == nullptr || (startMode == kStartNow && !HasPositionFix()) || !core_->HasRouting()) {
        return false;
    }
    ResetTrip();
    textPath_ = path;
    comment_ = Text(comment);
    mileageAtStart_ = mileage;
    purpose_ = Text(purpose);
    pendingStartMode_ = startMode;
    autoIntermediate_ = autoIntermediate;
    category_ = category;
    (void)CreateDirectoryPath(GetDirectoryPart(textPath_));

    bool recording = false;
    if (startMode == kStartNow) {
        recording = WriteTripRecord(RecordKind::kStart, comment_, purpose_, category_);
    } else if (startMode == kStartAtFix) {
        if (HasPositionFix()) recording = TryStartTrip();
    } else if (startMode == kStartWithRoute) {
        if (core_->IsRouteActive()) recording = TryStartTrip();
    }
    // Set only from the result of the write: a trip whose start record could not be written is not
    // recording.
    recording_ = recording;
    if (recording) recordingStarted_.Raise(true);
    return recording;
}

// Asks for approval, then writes the start record. When approval is given but the write fails, the
// pending mode remains, so the next matching event asks and tries again.
bool LogFacilityImpl::TryStartTrip() {
    // Stays false unless a handler sets it through the pointer, so without a handler no deferred
    // start takes place.
    bool approved = false;
    startApproval_.Raise(&approved);
    if (approved) return WriteTripRecord(RecordKind::kStart, comment_, purpose_, category_);
    // Neutral here: the event handlers look only for the two deferred modes.
    pendingStartMode_ = kStartNow;  // the deferred start is dropped
    return false;
}

bool LogFacilityImpl::AddIntermediatePoint(const wchar_t* comment, const wchar_t* purpose, int32_t category) {
    RecursiveLockGuard guard(lock_);
    if (!recording_ || suspended_) return false;
    // The new texts and category replace the trip's own and stay even if the write fails;
    // GetTripInfo and OnDestinationReached use them afterwards.
    comment_ = Text(comment);
    purpose_ = Text(purpose);
    category_ = category;
    return WriteTripRecord(RecordKind::kIntermediate, comment_, purpose_, category_);
}

// Works while suspended too. The result is that of the export alone: if the end record cannot be
// written, the lines already in the text file are still exported.
bool LogFacilityImpl::EndTrip(const wchar_t* comment, const wchar_t* purpose) {
    RecursiveLockGuard guard(lock_);
    if (!recording_) return false;
    recording_ = false;
    // Matches no start mode, so a later fix or route cannot begin another trip by itself.
    pendingStartMode_ = -1;
    (void)WriteTripRecord(RecordKind::kEnd, Text(comment), Text(purpose), -1);
    const bool exported = ExportWorkbook();
    // True marks the end of the trip; SetSuspended raises the same event with false for a pause.
    recordingStopped_.Raise(true);
    return exported;
}

// For a trip path ending in "trip.xls" this reads trip.xls.tmp, writes trip.xls.new and renames
// that to trip.xls. An export that is incomplete but not failed still replaces the workbook, yet
// returns false.
bool LogFacilityImpl::ExportWorkbook() {
    const std::wstring temporary = textPath_ + kWorkbookTempSuffix;
    (void)platform::DeleteFile(temporary);  // left by an export that did not finish
    WorkbookExportStatus status = WorkbookExportStatus::kFailed;
    const bool complete = ExportTextToWorkbook(textPath_ + kTextSuffix, temporary, &status);
    // The rename is not attempted after a failed export, so the previous workbook survives.
    if (status == WorkbookExportStatus::kFailed || !platform::MoveFile(temporary, textPath_)) {
        (void)platform::DeleteFile(temporary);
        return false;
    }
    return complete;
}

bool LogFacilityImpl::SetColumnTitles(const LogbookColumnTitles& titles) {
    RecursiveLockGuard guard(lock_);
    // The titles decide which columns exist, and the header is written once at the start; a change
    // in mid-trip would shift later lines against it.
    if (recording_) return false;
    titles_ = titles;
    return true;
}

bool LogFacilityImpl::GetTripInfo(std::wstring& comment, uint32_t& mileage, std::wstring& purpose) {
    RecursiveLockGuard guard(lock_);
    if (!recording_) return false;
    comment = comment_;
    mileage = CurrentMileage();
    purpose = purpose_;
    return true;
}

// A null path switches signing off whatever enable says, but keeps the stored path and key. With a
// path, the leftovers are repaired even when enable is false.
void LogFacilityImpl::SetSigning(bool enable, const wchar_t* signedPath, const char* code) {
    RecursiveLockGuard guard(lock_);
    if (signedPath != nullptr) {
        signedPath_ = signedPath;
        (void)CreateDirectoryPath(GetDirectoryPart(signedPath_));
        // What a killed save left: the copies of its backup, and a record in one file only.
        (void)platform::RemoveStaleCopies(signedPath_);
        (void)platform::RemoveStaleCopies(SignedRecordBackupPath(signedPath_));
        (void)RepairInterruptedRecordPair(signedPath_);
        // Loaded only when signing is enabled; otherwise the previous key stays.
        if (enable) signatureKey_ = RecordSignatureKey::Load(core_->GetIniPath());
        signing_ = enable;
    } else {
        signing_ = false;
    }
    // Independent of the path. A code that cannot be decoded leaves the earlier identification in
    // place.
    if (code != nullptr) (void)DecodeIdentificationCode(code, identification_);
}

void LogFacilityImpl::OnPositionSource(quor::IntfPtr<IGPSPosition> source) {
    if (!source) return;
    RecursiveLockGuard guard(lock_);
    const int status = source->GetFixKind();
    if (recording_) {
        if (status == IGPSPosition::kFix) {
            SetSuspended(false);
            if (const GPSPositionData* data = source->GetData()) {
                // At or below the minimum speed the reference position stays put too, so the next
                // moving position is measured from the last moving one.
                if (data->speed > kMinimumSpeed) AccumulateDistance(data->longitude, data->latitude);
                if (data->speed > maximumSpeed_) maximumSpeed_ = data->speed;
            }
        } else {
            SetSuspended(true);
        }
    } else if (status == IGPSPosition::kFix && pendingStartMode_ == kStartAtFix) {
        // Source and fix kind must be stored before TryStartTrip: WriteTripRecord refuses to work
        // without a source, and an approval handler may ask for the fix.
        positionSource_ = source;
        fixKind_ = status;
        const bool recording = TryStartTrip();
        recording_ = recording;
        if (recording) {
            recordingStarted_.Raise(true);
        } else {
            fixStateChanged_.Raise(true);
        }
        return;
    } else {
        const int previous = positionSource_ ? positionSource_->GetFixKind() : 0;
        if (previous != status) fixStateChanged_.Raise(status == IGPSPosition::kFix);
    }
    // Replaced only after the comparison above, which needs the old source.
    positionSource_ = source;
    fixKind_ = status;
}

void LogFacilityImpl::SetSuspended(bool suspended) {
    // Positions arrive repeatedly with the same status; only a change may raise an event.
    if (suspended == suspended_) return;
    suspended_ = suspended;
    if (suspended) {
        recordingStopped_.Raise(false);
    } else {
        recordingStarted_.Raise(false);
    }
}

void LogFacilityImpl::OnRouteState(bool active) {
    RecursiveLockGuard guard(lock_);
    // Route and fix must both be there at this moment. A route that becomes active without a fix
    // does not start the trip when the fix comes later; that takes another route event.
    if (recording_ || !active || pendingStartMode_ != kStartWithRoute || !HasPositionFix()) return;
    const bool recording = TryStartTrip();
    recording_ = recording;
    if (recording) recordingStarted_.Raise(true);
}

void LogFacilityImpl::OnDestinationReached() {
    RecursiveLockGuard guard(lock_);
    if (!autoIntermediate_) return;
    const std::wstring comment = comment_;
    const std::wstring purpose = purpose_;
    (void)AddIntermediatePoint(comment.c_str(), purpose.c_str(), category_);
}

// The first position only sets the reference. Later ones always move it, even when their step is
// too short to count: steps of 1.0, 1.0 and 2.0 metres add 2.0, not 4.0.
void LogFacilityImpl::AccumulateDistance(float longitude, float latitude) {
    if (lastLongitude_ == 0.0f && lastLatitude_ == 0.0f) {
        lastLongitude_ = longitude;
        lastLatitude_ = latitude;
        return;
    }
    if (longitude == lastLongitude_ && latitude == lastLatitude_) return;
    const double step = GeoDistance(lastLongitude_, lastLatitude_, longitude, latitude);
    if (step > kMinimumStep) totalDistance_ += step;
    lastLongitude_ = longitude;
    lastLatitude_ = latitude;
}

uint32_t LogFacilityImpl::CurrentMileage() const {
    // The driven part is cut to whole units: 1000 at the start and 12.7 driven give 1012.
    return mileageAtStart_ + static_cast<uint32_t>(ToDistanceUnit(totalDistance_, usesMiles_));
}

// Builds one text line and one binary record from the same values. The result tells only whether
// the text was written; a failed signature is not reported.
bool LogFacilityImpl::WriteTripRecord(RecordKind kind, const std::wstring& comment, const std::wstring& purpose,
                                      int32_t category) {
    if (!positionSource_) return false;
    const auto& t = titles_.titles;
    using Col = LogbookColumnTitles;
    std::wstring line;
    if (kind == RecordKind::kStart) {
        // Read once per trip, so that all its records use the same unit even if the setting
        // changes.
        usesMiles_ = core_->UsesImperialUnits();
        WriteHeaderLine(line);
    }
    // The line feed goes before each record, closing the header or the previous record. Only the
    // end record adds one behind itself.
    line += kRecordLineFeed;
    auto column = [&line, &t](size_t index, const std::wstring& value, bool tab = true) {
        // A column with an empty title is left out here as in the header. An empty value under a
        // present title still gets its tab, which keeps the following cells in place.
        if (t[index].empty()) return;
        line += value;
        if (tab) line += kRecordTab;
    };

    const GPSPositionData* data = positionSource_->GetData();
    const PositionStreetInfo* street = positionSource_->GetStreetInfo();
    LogbookRecordValues record;
    record.kind = kind == RecordKind::kStart          ? LogbookRecordValues::kStart
                  : kind == RecordKind::kIntermediate ? LogbookRecordValues::kIntermediate
                                                      : LogbookRecordValues::kEnd;
    record.comment = comment;
    record.mileage = static_cast<int32_t>(CurrentMileage());
    record.category = category;
    if (street != nullptr) {
        record.city = street->areaText;
        // Roads without a name are shown by their number text.
        record.street = street->name.empty() ? street->numberText : street->name;
    }
    record.longitude = data != nullptr ? data->longitude : 0.0f;
    record.latitude = data != nullptr ? data->latitude : 0.0f;
    record.usesMiles = usesMiles_;
    std::copy_n(identification_.begin(), record.identification.size(), record.identification.begin());

    column(Col::kPoints, t[kind == RecordKind::kStart ? Col::kStart
                           : kind == RecordKind::kIntermediate ? Col::kIntermediate
                                                               : Col::kEnd]);
    column(Col::kComments, comment);
    column(Col::kMileage, UseDecimalComma(Format(L"%d", record.mileage)));
    column(Col::kPurpose, purpose);
    column(Col::kCity, record.city);
    column(Col::kStreet, record.street);

    // One reading of the local clock for the whole record.
    const platform::SystemTime now = platform::GetLocalTime();
    uint64_t recordTime = kRecordEpochFileTime;
    // A failed conversion falls back to the epoch, which makes the time stamp below 0.
    if (!platform::SystemTimeToFileTime(now, recordTime)) recordTime = kRecordEpochFileTime;
    record.timeStamp = static_cast<uint32_t>((recordTime - kRecordEpochFileTime) / kRecordTicksPerSecond);
    ElapsedDuration section;
    ElapsedDuration trip;
    // Must run once per record and before the distances below are read: it closes the section, and
    // for a start record it sets the total back to zero.
    const double sectionDistance = AdvanceSection(kind, recordTime, section, trip);
    record.sectionSeconds = section.TotalSeconds();
    record.tripSeconds = trip.TotalSeconds();
    column(Col::kDate, Format(L"%.2d.%.2d.%.4d", now.day, now.month, now.year));
    column(Col::kTime, Format(L"%.2d:%.2d:%.2d", now.hour, now.minute, now.second));
    column(Col::kSectionDuration, Duration(section));
    column(Col::kTotalDuration, Duration(trip));

    record.sectionDistance = static_cast<float>(ToDistanceUnit(sectionDistance, usesMiles_));
    record.totalDistance = static_cast<float>(ToDistanceUnit(totalDistance_, usesMiles_));
    // Formatted from the record's rounded float, so the text and the signed record show the same
    // figure.
    column(Col::kSectionDistance, UseDecimalComma(Format(L"%.2f", static_cast<double>(record.sectionDistance))));
    column(Col::kTotalDistance, UseDecimalComma(Format(L"%.2f", static_cast<double>(record.totalDistance))));

    float average = AverageSpeed(sectionDistance, section);
    // Position samples can miss the peak, so the maximum is lifted to the section's average:
    // sampled 50 and average 52.8 give 52. This has to precede the unit conversion, as
    // maximumSpeed_ is kept unconverted.
    if (static_cast<int32_t>(average) > maximumSpeed_) maximumSpeed_ = static_cast<int32_t>(average);
    average = ToSpeedUnit(average, usesMiles_);
    const auto maximum = static_cast<int32_t>(ToSpeedUnit(static_cast<float>(maximumSpeed_), usesMiles_));
    record.averageSpeed = average;
    record.maximumSpeed = static_cast<float>(maximum);
    column(Col::kAverageSpeed, UseDecimalComma(Format(L"%.2f", static_cast<double>(average))));
    column(Col::kMaxSpeed, Format(L"%d\t", maximum), false);
    column(Col::kLon, Format(L"%.5f", static_cast<double>(record.longitude)));
    // The last column carries no tab, just as in the header.
    column(Col::kLat, Format(L"%.5f", static_cast<double>(record.latitude)), false);
    // The top speed belongs to one section, so the next one starts from zero.
    maximumSpeed_ = 0;
    if (kind == RecordKind::kEnd) line += kRecordLineFeed;

    const std::wstring textFile = textPath_ + kTextSuffix;
    const auto appendText = [this, &textFile, &line] {
        // A writer set in textWrite_ takes the place of the normal append.
        return textWrite_ ? textWrite_(textFile, line) : AppendTripText(textFile, line);
    };
    if (!signing_) return appendText();
    // The two appends are one step: should the second not happen, the first is taken back,
    // now or at the next open.
    const bool journaled = BeginRecordPair(signedPath_, textFile);
    // The signed record goes first; if the text append then fails, the journal lets the repair
    // take it back. Without a journal both appends are still tried, but nothing is undone.
    AppendSigned(record);
    const bool written = appendText();
    if (journaled) {
        if (written) EndRecordPair(signedPath_);
        else (void)RepairInterruptedRecordPair(signedPath_);
    }
    return written;
}

void LogFacilityImpl::WriteHeaderLine(std::wstring& line) const {
    using Col = LogbookColumnTitles;
    const auto& t = titles_.titles;
    // Walks the titles in index order, so the column calls in WriteTripRecord must keep to that
    // same order.
    for (size_t i = Col::kPoints; i <= Col::kLat; ++i) {
        if ((i >= Col::kStart && i <= Col::kEnd) || t[i].empty()) continue;  // values, not columns
        line += t[i];
        if (i != Col::kLat) line += kRecordTab;
    }
}

// Returns the distance since the previous record and makes this record the start of the next
// section. With records at 08:00, 08:30 after 20 km and 09:00 after 35 km, the last gets a section
// of 30 minutes and 15 km and a trip of one hour. A start record leaves both durations as passed
// in.
double LogFacilityImpl::AdvanceSection(RecordKind kind, uint64_t recordTime, ElapsedDuration& section,
                                       ElapsedDuration& trip) {
    if (kind == RecordKind::kStart) {
        tripStartTime_ = lastRecordTime_ = recordTime;
        totalDistance_ = distanceAtLastRecord_ = 0.0;
        return 0.0;
    }
    // Zero means that no start time is known; the duration then keeps its initial value.
    if (tripStartTime_ != 0) trip = ElapsedTime(recordTime, tripStartTime_);
    if (lastRecordTime_ != 0) section = ElapsedTime(recordTime, lastRecordTime_);
    const double sectionDistance = totalDistance_ - distanceAtLastRecord_;
    distanceAtLastRecord_ = totalDistance_;
    lastRecordTime_ = recordTime;
    return sectionDistance;
}

void LogFacilityImpl::AppendSigned(const LogbookRecordValues& record) {
    std::vector<uint8_t> bytes;
    // A failure leaves the text line to stand alone, as the missing signature shows.
    if (BuildLogbookRecord(record, bytes)) {
        (void)SignAndAppendRecord(signedPath_, bytes.data(), bytes.size(), signatureKey_, signedWrite_);
    }
}

quor::RefCntPtr<ILogFacility> CreateLogFacility(const quor::IntfPtr<IRariDidCoreLink>& link) {
    // The nothrow form yields a null pointer, not an exception, when there is no memory for the
    // facility object itself.
    return quor::RefCntPtr<ILogFacility>(new (std::nothrow) LogFacilityImpl(MakeLinkLogbookCore(link)));
}

void RegisterLogFacilityCreator() { SetLogFacilityCreator(CreateLogFacility); }
