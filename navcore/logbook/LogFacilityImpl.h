#pragma once
// The driver's logbook: trips of start, intermediate and end records, each written as a
// tab-separated line of the trip text file and, with signing on, as a signed record. A
// trip's end turns the whole text file into the workbook. Position fixes accumulate the
// distance and the section's top speed; losing the fix suspends the trip.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/routing/events/EventSource.h"
#include "foundation/crypto/RsaKey.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"
#include "foundation/threads/RecursiveLock.h"
#include "navcore/core/ILogFacility.h"
#include "navcore/logbook/ILogbookCore.h"
#include "navcore/logbook/LogbookFigures.h"
#include "navcore/logbook/LogbookColumnTitles.h"
#include "navcore/logbook/SignedRecordFile.h"

class IGPSPosition;
struct LogbookRecordValues;

class LogFacilityImpl final : public ILogFacility {
public:
    using FlagEvents = EventSource<bool>;
    // Listeners approve a deferred start by setting the flag.
    using ApprovalEvents = EventSource<bool*>;

    enum StartMode : int32_t { kStartNow = 0, kStartAtFix = 1, kStartWithRoute = 2 };
    enum class RecordKind { kStart, kIntermediate, kEnd };

    explicit LogFacilityImpl(std::unique_ptr<ILogbookCore> core);
    ~LogFacilityImpl() override;
    LogFacilityImpl(const LogFacilityImpl&) = delete;
    LogFacilityImpl& operator=(const LogFacilityImpl&) = delete;

    // True when the start record was written now. Refused while recording, without a
    // path or routing, and for an immediate start without a fix.
    bool StartTrip(const wchar_t* path, const wchar_t* comment, uint32_t mileage, const wchar_t* purpose,
                   int32_t startMode, bool autoIntermediate, int32_t category);
    bool AddIntermediatePoint(const wchar_t* comment, const wchar_t* purpose, int32_t category);
    // The end record, then the workbook; the export's result.
    bool EndTrip(const wchar_t* comment, const wchar_t* purpose);
    bool SetColumnTitles(const LogbookColumnTitles& titles);
    bool GetTripInfo(std::wstring& comment, uint32_t& mileage, std::wstring& purpose);
    bool IsRecording() const { return recording_.load(); }
    bool HasPositionFix() const;
    // A path switches signing to `enable` (null switches it off); a code of at least 13
    // characters sets the identification.
    void SetSigning(bool enable, const wchar_t* signedPath, const char* code);
    bool IsSigningEnabled() const { return signing_.load(); }

    void OnPositionSource(quor::IntfPtr<IGPSPosition> source) override;
    void OnRouteState(bool active) override;
    void OnDestinationReached() override;

    FlagEvents& FixStateChanged() { return fixStateChanged_; }
    FlagEvents& RecordingStarted() { return recordingStarted_; }
    FlagEvents& RecordingStopped() { return recordingStopped_; }
    ApprovalEvents& StartApprovalList() { return startApproval_; }

    const std::array<uint8_t, 8>& IdentificationBytes() const { return identification_; }
    int32_t PendingStartMode() const { return pendingStartMode_; }
    // Tests: how the signed file is written.
    void SetSignedFileWriteForTesting(SignedFileWrite write) { signedWrite_ = std::move(write); }
    // Tests: how a line is appended to the trip text (path, line).
    using TripTextWrite = std::function<bool(const std::wstring&, const std::wstring&)>;
    void SetTripTextWriteForTesting(TripTextWrite write) { textWrite_ = std::move(write); }

private:
    void ResetTrip();
    bool TryStartTrip();
    void SetSuspended(bool suspended);
    void AccumulateDistance(float longitude, float latitude);
    bool WriteTripRecord(RecordKind kind, const std::wstring& comment, const std::wstring& purpose, int32_t category);
    void WriteHeaderLine(std::wstring& line) const;
    // Durations and distance since the previous record; the start record begins the trip.
    double AdvanceSection(RecordKind kind, uint64_t recordTime, ElapsedDuration& section, ElapsedDuration& trip);
    void AppendSigned(const LogbookRecordValues& record);
    uint32_t CurrentMileage() const;
    bool ExportWorkbook();

    FlagEvents fixStateChanged_;
    FlagEvents recordingStarted_;
    FlagEvents recordingStopped_;
    ApprovalEvents startApproval_;

    int32_t pendingStartMode_ = -1;
    std::atomic<bool> recording_{false};
    bool suspended_ = false;
    mutable RecursiveLock lock_;
    quor::IntfPtr<IGPSPosition> positionSource_;
    std::atomic<int> fixKind_{0};
    float lastLongitude_ = 0.0f;
    float lastLatitude_ = 0.0f;
    double totalDistance_ = 0.0;
    double distanceAtLastRecord_ = 0.0;
    int32_t maximumSpeed_ = 0;
    std::unique_ptr<ILogbookCore> core_;
    std::wstring textPath_;
    std::wstring comment_;
    uint32_t mileageAtStart_ = 0;
    std::wstring purpose_;
    bool autoIntermediate_ = true;
    int32_t category_ = 0;
    uint64_t tripStartTime_ = 0;
    uint64_t lastRecordTime_ = 0;
    LogbookColumnTitles titles_;
    bool usesMiles_ = false;
    std::atomic<bool> signing_{false};
    std::wstring signedPath_;
    std::array<uint8_t, 8> identification_{};
    RsaKey signatureKey_;
    SignedFileWrite signedWrite_;
    TripTextWrite textWrite_;
};

// The logbook over the core's link, for the facade's creator hook.
quor::RefCntPtr<ILogFacility> CreateLogFacility(const quor::IntfPtr<IRariDidCoreLink>& link);
// Makes the facades constructed from now on create this logbook.
void RegisterLogFacilityCreator();
