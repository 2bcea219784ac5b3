/*
 * Runs LogFacilityImpl against a faked core and reads back the files it writes: the trip text, the
 * signed file and the workbook. The tests feed positions, route states and arrivals into the On...
 * handlers and start and end trips, while the fixture notes the raised events as short codes in
 * events_. Records are appended to the text as they occur, and EndTrip exports that text to the
 * workbook; signed records are added once SetSigning has been given a file. Time comes from a
 * virtual clock, and state_ is shared with the fake core, so a test can change routing or units
 * while the logbook exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/geo/GeoDistance.h"
#include "navcore/logbook/LogFacilityImpl.h"
#include "navcore/logbook/TripTextFile.h"
#include "platform/files/File.h"
#include "platform/time/Clock.h"
#include "tests/navcore/logbook/ErrorLines.h"
#include "tests/navcore/logbook/LogbookFakes.h"
#include "tests/navcore/logbook/SignedRecordVerifier.h"
#include "tests/navcore/logbook/WorkbookReader.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using logbooktest::Position;
constexpr int kFix = IGPSPosition::kFix;
constexpr const wchar_t* kLogbookWorkbook = L"\\Log\\trips.xls";
// The trip text lies beside the workbook, under its name plus ".tmp", and stays there after the
// export.
constexpr const wchar_t* kLogbookText = L"\\Log\\trips.xls.tmp";

class LogFacilityTest : public ::testing::Test {
protected:
    LogFacilityTest()
        : state_(std::make_shared<logbooktest::CoreState>()),
          logbook_(std::make_unique<logbooktest::FakeLogbookCore>(state_)) {
        Listen(logbook_.FixStateChanged(), 'F');
        Listen(logbook_.RecordingStarted(), 'S');
        Listen(logbook_.RecordingStopped(), 'T');
        root_.MakeDirectory(L"\\Log");
    }
    // The delegates capture this and write to events_, which is declared after logbook_ and
    // therefore destroyed before it. They are removed here so that no late event can reach the
    // dead vector.
    ~LogFacilityTest() override {
        for (auto* e : {&logbook_.FixStateChanged(), &logbook_.RecordingStarted(), &logbook_.RecordingStopped()}) {
            e->RemoveTarget(this);
        }
        logbook_.StartApprovalList().RemoveTarget(this);
    }

    void Listen(LogFacilityImpl::FlagEvents& events, char name) {
        // An entry is the letter plus the flag: "F1" is a fix gained, "T0" a stop raised with
        // false.
        ASSERT_TRUE(events.AddCall(this, [this, name](bool value) { events_.push_back(std::string(1, name) + (value ? "1" : "0")); }));
    }
    void Approve(bool approve) {
        ASSERT_TRUE(logbook_.StartApprovalList().AddCall(this, [approve](bool* flag) { *flag = approve; }));
    }
    // Mode 0 starts at once, 1 at the next fix, 2 when there is a route. A deferred start returns
    // false just like a refused one; PendingStartMode tells them apart. The true passed on asks
    // for a record at each arrival.
    bool Start(int32_t mode = 0, uint32_t mileage = 1000, const wchar_t* comment = L"Kunde", int32_t category = 3) {
        return logbook_.StartTrip(kLogbookWorkbook, comment, mileage, L"Dienst", mode, true, category);
    }
    // The trip text, one entry per line (empty lines kept).
    std::vector<std::wstring> Lines() {
        std::vector<std::wstring> lines;
        TripTextReader reader;
        // A file that cannot be opened gives an empty list, so a test that needs to know whether
        // the file exists checks that separately.
        if (!reader.Open(kLogbookText)) return lines;
        std::u16string line;
        while (reader.ReadLine(line)) lines.emplace_back(line.begin(), line.end());
        return lines;
    }
    static std::vector<std::wstring> Fields(const std::wstring& line) {
        std::vector<std::wstring> out;
        size_t start = 0;
        // Text after the last tab is a field as well, even when empty: "a", tab, "b", tab gives
        // "a", "b" and "". A line whose columns each end in a tab has one field more than columns.
        for (size_t at; (at = line.find(L'\t', start)) != std::wstring::npos; start = at + 1) {
            out.push_back(line.substr(start, at - start));
        }
        out.push_back(line.substr(start));
        return out;
    }

    TempDeviceRoot root_;
    platform::VirtualClock clock_;
    // Clock and state are declared before logbook_, whose initialiser already uses state_, so they
    // are built first and destroyed after it.
    std::shared_ptr<logbooktest::CoreState> state_;
    LogFacilityImpl logbook_;
    std::vector<std::string> events_;
};

TEST_F(LogFacilityTest, StartIsRefusedAndChangesNothing) {
    // Before any fix, without a path, without routing.
    EXPECT_FALSE(Start(0));
    logbook_.OnPositionSource(Position(kFix));
    EXPECT_FALSE(logbook_.StartTrip(nullptr, L"c", 0, L"p", 0, true, 0));
    state_->hasRouting = false;
    EXPECT_FALSE(Start(0));
    EXPECT_FALSE(Start(1));
    state_->hasRouting = true;
    // No deferred start has been accepted yet. Start(1) without routing must be refused outright
    // and not left waiting for a fix.
    EXPECT_EQ(logbook_.PendingStartMode(), -1);
    EXPECT_FALSE(platform::FileExists(kLogbookText));

    ASSERT_TRUE(Start(0));
    const std::vector<std::wstring> before = Lines();
    EXPECT_FALSE(Start(0, 5));  // while recording
    std::wstring comment;
    uint32_t mileage = 0;
    std::wstring purpose;
    ASSERT_TRUE(logbook_.GetTripInfo(comment, mileage, purpose));
    // The refused call passed 5; the running trip must keep its 1000.
    EXPECT_EQ(mileage, 1000u);
    EXPECT_EQ(Lines(), before);
    // The header of the running trip is already in the text, so new titles would no longer match
    // its columns.
    EXPECT_FALSE(logbook_.SetColumnTitles(LogbookColumnTitles{}));
}

TEST_F(LogFacilityTest, DeferredStartsNeedApproval) {
    // At the next fix, nobody approving: the start is dropped when the fix comes.
    logbook_.OnPositionSource(Position(0));
    EXPECT_FALSE(Start(1));
    EXPECT_EQ(logbook_.PendingStartMode(), 1);
    events_.clear();
    logbook_.OnPositionSource(Position(kFix));
    // A dropped start leaves 0, not the -1 of a logbook that never had one waiting.
    EXPECT_EQ(logbook_.PendingStartMode(), 0);
    EXPECT_FALSE(logbook_.IsRecording());
    EXPECT_EQ(events_, (std::vector<std::string>{"F1"}));

    // With a route, approved: the start record is written when the route comes.
    Approve(true);
    // The fix from above still holds but there is no route yet, so this start has to wait.
    EXPECT_FALSE(Start(2));
    EXPECT_EQ(logbook_.PendingStartMode(), 2);
    events_.clear();
    logbook_.OnRouteState(true);
    EXPECT_TRUE(logbook_.IsRecording());
    EXPECT_EQ(events_, (std::vector<std::string>{"S1"}));
    EXPECT_EQ(Lines().size(), 2u);  // header and start record
}

TEST_F(LogFacilityTest, AnApprovedStartWithoutPositionWritesNothing) {
    Approve(true);
    // Approval and route are both there, so the position is the only thing missing.
    state_->routeActive = true;
    EXPECT_FALSE(Start(2));
    EXPECT_FALSE(logbook_.IsRecording());
    EXPECT_FALSE(platform::FileExists(kLogbookText));
    EXPECT_TRUE(events_.empty());
}

TEST_F(LogFacilityTest, ApprovedStartAtTheNextFix) {
    Approve(true);
    EXPECT_FALSE(Start(1));
    logbook_.OnPositionSource(Position(kFix));
    EXPECT_TRUE(logbook_.IsRecording());
    // The fix that starts the trip is reported as "S1" alone. When the start is dropped instead,
    // as in the test above, the same fix gives "F1".
    EXPECT_EQ(events_, (std::vector<std::string>{"S1"}));
}

TEST_F(LogFacilityTest, FixChangesAreReportedWhileIdle) {
    for (int fix : {0, 2, 2, 1, 0}) logbook_.OnPositionSource(Position(fix));
    logbook_.OnPositionSource(quor::IntfPtr<IGPSPosition>());  // no source: nothing at all
    // The first 0 changes nothing, the first 2 gives "F1", and the repeated 2 is silent. Then 2 to
    // 1 and 1 to 0 are two separate changes, each reported as "F0".
    EXPECT_EQ(events_, (std::vector<std::string>{"F1", "F0", "F0"}));
    EXPECT_FALSE(logbook_.HasPositionFix());
}

TEST_F(LogFacilityTest, ArrivalsWriteIntermediateRecordsWhenAsked) {
    logbook_.OnPositionSource(Position(kFix));
    // With false for the arrival records, the call below must leave just the header and the start
    // record.
    ASSERT_TRUE(logbook_.StartTrip(kLogbookWorkbook, L"Kunde", 0, L"Dienst", 0, false, 1));
    logbook_.OnDestinationReached();
    EXPECT_EQ(Lines().size(), 2u);
    ASSERT_TRUE(logbook_.EndTrip(L"", L""));
    ASSERT_TRUE(Start(0, 0, L"Meier"));
    logbook_.OnDestinationReached();
    const std::vector<std::wstring> lines = Lines();
    ASSERT_EQ(lines.size(), 6u);  // header, start, end; header, start, the arrival
    EXPECT_EQ(Fields(lines.back())[0], L"Intermediate point");
    // A record written on arrival takes the comment given when the trip started.
    EXPECT_EQ(Fields(lines.back())[1], L"Meier");
}

TEST_F(LogFacilityTest, EndWithoutTripDoesNothing) {
    EXPECT_FALSE(logbook_.EndTrip(L"c", L"p"));
    EXPECT_FALSE(logbook_.AddIntermediatePoint(L"c", L"p", 1));
    EXPECT_FALSE(platform::FileExists(kLogbookWorkbook));
    EXPECT_TRUE(events_.empty());
}

TEST_F(LogFacilityTest, DistanceCountsRealMovesOnly) {
    logbook_.OnPositionSource(Position(kFix, 13.0f, 52.0f));
    ASSERT_TRUE(Start(0));
    logbook_.OnPositionSource(Position(kFix, 13.0f, 52.0f));  // sets the reference only
    float lat = 52.0f;
    for (int i = 0; i < 20; ++i) {
        lat += 0.00001f;  // about 1.1 m: never counted, but the reference follows
        logbook_.OnPositionSource(Position(kFix, 13.0f, lat));
    }
    // Taken from the accumulated float and not worked out as 52.0002, because each small addition
    // is rounded. The twenty steps come to more than 20 m, which must not appear in the total.
    const float fromLat = lat;
    logbook_.OnPositionSource(Position(kFix, 13.0f, lat + 0.005f, 1));  // at 1 km/h: not even the reference
    logbook_.OnPositionSource(Position(kFix, 13.0f, lat + 0.01f, 80));
    // One straight move of 0.01 degrees, about 1.11 km. Had the slow position in between become
    // the reference without being counted, only half, about 0.56 km, would be recorded.
    const double expected = GeoDistance(13.0f, fromLat, 13.0f, lat + 0.01f);

    events_.clear();
    logbook_.OnPositionSource(Position(0));
    logbook_.OnPositionSource(Position(0));
    EXPECT_FALSE(logbook_.AddIntermediatePoint(L"c", L"p", 1));  // suspended
    logbook_.OnPositionSource(Position(kFix, 13.0f, lat + 0.01f, 80));
    // Losing the fix during a trip suspends it and getting it back resumes it. The flag 0 sets
    // these events apart from a real start or stop, and the second position without a fix raises
    // nothing.
    EXPECT_EQ(events_, (std::vector<std::string>{"T0", "S0"}));

    ASSERT_TRUE(logbook_.AddIntermediatePoint(L"c", L"p", 1));
    const std::vector<std::wstring> fields = Fields(Lines().back());
    // Distance (total) in km with a decimal comma.
    wchar_t text[32];
    std::swprintf(text, 32, L"%.2f", expected * 0.001);
    std::wstring comma = text;
    // swprintf writes a point here, while the trip text uses a comma.
    comma[comma.find(L'.')] = L',';
    EXPECT_EQ(fields[11], comma);
    EXPECT_EQ(fields[13], L"80");  // the section's top speed
}

// Reads the signed file back and gives the deciphered records.
std::vector<std::vector<uint8_t>> SignedRecords(const TempDeviceRoot& root, const std::wstring& path) {
    const logbooktest::VerifiedFile read = logbooktest::VerifySignedFile(root.ReadFile(path), logbooktest::kDefaultInverse);
    std::vector<std::vector<uint8_t>> records;
    for (const auto& e : read.entries) {
        // A record counts only if the file as a whole and its own entry verify, so damage shows up
        // as missing records.
        if (read.ok && e.valid) records.push_back(e.record);
    }
    return records;
}

// The fixed fields after the four texts of a record.
struct RecordTail {
    uint8_t kind = 0;
    std::u16string category;
    uint32_t stamp = 0;
    int32_t section = 0, trip = 0;
    // The tests use index 0 for the distance, 2 for the average speed and 3 for the top speed.
    // With miles set to 1 they are already converted.
    float figures[6] = {};
    uint8_t miles = 0;
    std::vector<uint8_t> id;
};

// Walks through a record front to back; at is the next unread byte, so the order of the steps is
// the record's layout. First come the kind, a text, four bytes stepped over, the category and two
// more texts. Then follow three 4-byte times, six floats, the miles flag and seven identification
// bytes.
RecordTail ParseRecord(const std::vector<uint8_t>& r) {
    RecordTail t;
    size_t at = 0;
    t.kind = r.at(at++);
    auto text = [&r, &at]() {
        // A text is a 16-bit count of bytes followed by that many bytes of 16-bit characters.
        // u"-1" has the count 4 and moves at on by 6.
        const size_t bytes = logbooktest::Le16(r, at);
        std::u16string s;
        for (size_t i = 0; i < bytes; i += 2) s.push_back(static_cast<char16_t>(logbooktest::Le16(r, at + 2 + i)));
        at += 2 + bytes;
        return s;
    };
    text();
    at += 4;
    t.category = text();
    text();
    text();
    t.stamp = logbooktest::Le32(r, at);
    t.section = static_cast<int32_t>(logbooktest::Le32(r, at + 4));
    t.trip = static_cast<int32_t>(logbooktest::Le32(r, at + 8));
    at += 12;
    for (float& f : t.figures) {
        const uint32_t bits = logbooktest::Le32(r, at);
        // Copies the bit pattern, since a cast would convert the number instead.
        std::memcpy(&f, &bits, 4);
        at += 4;
    }
    t.miles = r.at(at++);
    t.id.assign(r.begin() + static_cast<long>(at), r.begin() + static_cast<long>(at + 7));
    return t;
}

TEST_F(LogFacilityTest, RecordLinesInMilesWithTitlesLeftOut) {
    state_->miles = true;
    LogbookColumnTitles titles;
    // A column with an empty title is left out of the header and of the records alike, which
    // leaves 14 columns here.
    titles.titles[LogbookColumnTitles::kPurpose].clear();
    titles.titles[LogbookColumnTitles::kLat].clear();
    ASSERT_TRUE(logbook_.SetColumnTitles(titles));
    // Set before the start, so that the start record is signed as well and the file ends up with
    // two records.
    logbook_.SetSigning(true, L"\\Log\\signed.dat", "0123456789ABC");

    logbook_.OnPositionSource(Position(kFix, 13.0f, 52.0f, 50, L"", L"B 96"));
    ASSERT_TRUE(Start(0, 1000));
    logbook_.OnPositionSource(Position(kFix, 13.0f, 52.0f, 100, L"", L"B 96"));
    logbook_.OnPositionSource(Position(kFix, 13.0f, 52.1f, 100, L"", L"B 96"));  // about 11.1 km
    // 25 hours are 90000 seconds. The length beyond one day shows that the duration runs on to
    // 25:00:00 while the time of day wraps to 01:00:00.
    clock_.Advance(25ull * 3600 * 1000);  // a section of a day and an hour
    ASSERT_TRUE(logbook_.EndTrip(L"Ende", L"Heim"));

    const std::vector<std::wstring> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);  // header, start, end
    EXPECT_EQ(lines[0],
              L"Points\tComments\tMileage\tCity\tStreet\tDate\tTime\tDuration (section)\tDuration (total)\t"
              L"Distance (section)\tDistance (total)\tAverage speed\tMax. speed\tLon\t");
    const std::vector<uint8_t> raw = root_.ReadFile(kLogbookText);
    EXPECT_EQ(std::vector<uint8_t>(raw.end() - 2, raw.end()), (std::vector<uint8_t>{'\n', 0}));  // the end's line feed
    const double metres = GeoDistance(13.0f, 52.0f, 13.0f, 52.1f);
    const double miles = metres * 0.0006214;
    const auto comma = [](double v) {
        wchar_t text[32];
        std::swprintf(text, 32, L"%.2f", v);
        std::wstring s = text;
        s[s.find(L'.')] = L',';
        return s;
    };
    // Distance over time in km/h: 3600 / 90000 is 0.04, times about 11.1 km gives roughly 0.44.
    // The conversion to miles comes after this.
    const float average = static_cast<float>(3600.0 / 90000 * metres * 0.001);
    const std::vector<std::wstring> end = Fields(lines[2]);
    ASSERT_EQ(end.size(), 15u);  // 14 columns, each with its tab
    EXPECT_EQ(end[0], L"End");
    EXPECT_EQ(end[1], L"Ende");
    // The mileage given at the start plus the whole miles driven: about 6.9 miles count as 6, so
    // 1006.
    EXPECT_EQ(end[2], std::to_wstring(1000 + static_cast<uint32_t>(miles)));
    EXPECT_EQ(end[3], L"Berlin");
    EXPECT_EQ(end[4], L"B 96");  // the second road stands in for a missing street name
    EXPECT_EQ(end[5], L"02.01.2026");
    EXPECT_EQ(end[6], L"01:00:00");
    EXPECT_EQ(end[7], L"25:00:00");
    EXPECT_EQ(end[8], L"25:00:00");
    EXPECT_EQ(end[9], comma(miles));
    EXPECT_EQ(end[10], comma(miles));
    EXPECT_EQ(end[11], comma(average * 0.6214f));
    // The fraction is cut off, not rounded: 100 km/h is 62.14 mph and appears as 62. The signed
    // record holds the same cut value, as a float.
    EXPECT_EQ(end[12], std::to_wstring(static_cast<int32_t>(100 * 0.6214f)));
    EXPECT_EQ(end[13], L"13.00000");
    EXPECT_EQ(end[14], L"");
    const std::vector<std::wstring> start = Fields(lines[1]);
    EXPECT_EQ(start[7], L"00:00:00");
    EXPECT_EQ(start[9], L"0,00");

    const auto records = SignedRecords(root_, L"\\Log\\signed.dat");
    ASSERT_EQ(records.size(), 2u);
    const RecordTail tail = ParseRecord(records[1]);
    EXPECT_EQ(tail.kind, 255);
    // The end record has no category of its own and carries -1; the start record holds the 3 that
    // Start passes by default.
    EXPECT_EQ(tail.category, u"-1");
    EXPECT_EQ(tail.section, 90000);
    EXPECT_EQ(tail.trip, 90000);
    // The stamps count seconds, so they lie exactly one section apart.
    EXPECT_EQ(tail.stamp, ParseRecord(records[0]).stamp + 90000);
    EXPECT_FLOAT_EQ(tail.figures[0], static_cast<float>(miles));
    EXPECT_FLOAT_EQ(tail.figures[2], average * 0.6214f);
    EXPECT_EQ(tail.figures[3], static_cast<float>(static_cast<int32_t>(100 * 0.6214f)));
    EXPECT_EQ(tail.miles, 1);
    EXPECT_EQ(tail.id, (std::vector<uint8_t>{0x00, 0x44, 0x32, 0x14, 0xC7, 0x42, 0x54}));
    EXPECT_EQ(ParseRecord(records[0]).category, u"3");
}

TEST_F(LogFacilityTest, SigningCodesAndOversizedRecords) {
    logbook_.SetSigning(true, L"\\Log\\signed.dat", "0123456789AB");  // 12 characters: no identification
    EXPECT_TRUE(logbook_.IsSigningEnabled());
    EXPECT_EQ(logbook_.IdentificationBytes(), (std::array<uint8_t, 8>{}));
    logbook_.OnPositionSource(Position(kFix));
    // The length of a text in a signed record is a 16-bit byte count, at most 65535, so 80000
    // bytes cannot be stored. The trip must start all the same.
    const std::wstring huge(40000, L'x');  // 80000 bytes: no signed record, the line still goes out
    ASSERT_TRUE(Start(0, 0, huge.c_str()));
    EXPECT_FALSE(platform::FileExists(L"\\Log\\signed.dat"));
    EXPECT_EQ(Lines().size(), 2u);
    ASSERT_TRUE(logbook_.AddIntermediatePoint(L"short", L"p", 2));
    // Only the short record is there: the oversized one left nothing behind, and signing goes on
    // after it.
    EXPECT_EQ(SignedRecords(root_, L"\\Log\\signed.dat").size(), 1u);
    logbook_.SetSigning(true, nullptr, nullptr);
    // A null path switches signing off even though the first argument is true.
    EXPECT_FALSE(logbook_.IsSigningEnabled());
}

// A record goes to the signed file and to the trip text as one step: a save killed (here:
// an exception out of the text write) or refused between the two leaves neither file with
// the record once the logbook is opened again, and the log says so.
TEST_F(LogFacilityTest, ARecordInterruptedBetweenItsFilesIsTakenOutOfBoth) {
    constexpr const wchar_t* kSigned = L"\\Log\\signed.dat";
    // A type local to this test, so the catch below cannot swallow any other exception.
    struct Killed {};
    struct Case {
        const char* name;
        LogFacilityImpl::TripTextWrite write;
        bool reopened;  // the repair is the next open's
    };
    const Case cases[] = {
        {"killed before the text line", [](const std::wstring&, const std::wstring&) -> bool { throw Killed{}; }, true},
        {"killed after the text line",
         [](const std::wstring& path, const std::wstring& line) -> bool {
             (void)AppendTripText(path, line);
             throw Killed{};
         },
         true},
        {"text line refused", [](const std::wstring&, const std::wstring&) { return false; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has to begin without files from the one before. The result is ignored because
        // in the first round there is nothing to delete.
        for (const wchar_t* file : {kSigned, kLogbookText}) (void)platform::DeleteFile(file);
        // Lives through both logbooks of a case, so the single error expected below may come from
        // either.
        logbooktest::ErrorLines errors;
        std::vector<uint8_t> signedBefore;
        std::vector<uint8_t> textBefore;
        {
            LogFacilityImpl book(std::make_unique<logbooktest::FakeLogbookCore>(state_));
            book.SetSigning(true, kSigned, nullptr);
            book.OnPositionSource(Position(kFix));
            ASSERT_TRUE(book.StartTrip(kLogbookWorkbook, L"Kunde", 1000, L"Dienst", 0, true, 3));
            signedBefore = root_.ReadFile(kSigned);
            textBefore = root_.ReadFile(kLogbookText);
            // Exchanged only after the start, so the start record reaches both files normally and
            // the intermediate point is the one interrupted.
            book.SetTripTextWriteForTesting(c.write);
            try {
                // The check counts for the refused write only. In the killed cases the exception
                // leaves before it, and the end of the block then destroys the logbook with its
                // work half done.
                EXPECT_FALSE(book.AddIntermediatePoint(L"lost", L"p", 2));
            } catch (const Killed&) {
            }
        }
        if (c.reopened) {
            // The signed file has already grown, so the signed record is written before the text
            // line and a repair is really needed.
            EXPECT_GT(root_.ReadFile(kSigned).size(), signedBefore.size());
            LogFacilityImpl next(std::make_unique<logbooktest::FakeLogbookCore>(state_));
            // Giving the next logbook the signed file is enough to repair both files; no trip has
            // to be started.
            next.SetSigning(true, kSigned, nullptr);
        }
        EXPECT_EQ(root_.ReadFile(kSigned), signedBefore);
        EXPECT_EQ(root_.ReadFile(kLogbookText), textBefore);
        EXPECT_EQ(SignedRecords(root_, kSigned).size(), 1u);
        // The step file beside the signed file must be gone once the record has been taken out.
        EXPECT_FALSE(platform::FileExists(L"\\Log\\signed.step"));
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_NE(errors.lines[0].find("was taken out of both"), std::string::npos) << errors.lines[0];
    }
}

// The copies a killed backup left behind go when the logbook opens the signed file again.
TEST_F(LogFacilityTest, OpeningTheSignedFileRemovesStaleCopiesOfItsBackup) {
    root_.WriteFile(L"\\Log\\signed.bak.qelmo-copy-a1B2c3", std::string(1000, 'x'));
    root_.WriteFile(L"\\Log\\signed.dat.qelmo-copy-Zz9Yy8", std::string(1000, 'x'));
    // Has the same form but belongs to another file name, so it has to stay.
    root_.WriteFile(L"\\Log\\other.bak.qelmo-copy-a1B2c3", std::string("kept"));
    logbook_.SetSigning(true, L"\\Log\\signed.dat", nullptr);
    EXPECT_FALSE(platform::FileExists(L"\\Log\\signed.bak.qelmo-copy-a1B2c3"));
    EXPECT_FALSE(platform::FileExists(L"\\Log\\signed.dat.qelmo-copy-Zz9Yy8"));
    EXPECT_TRUE(platform::FileExists(L"\\Log\\other.bak.qelmo-copy-a1B2c3"));
}

TEST_F(LogFacilityTest, EveryTripStaysInTheTextAndTheWorkbookIsReplacedWhole) {
    logbook_.OnPositionSource(Position(kFix));
    ASSERT_TRUE(Start(0));
    ASSERT_TRUE(logbook_.EndTrip(L"a", L"b"));
    EXPECT_EQ(events_.back(), "T1");
    ASSERT_TRUE(Start(0));
    ASSERT_TRUE(logbook_.EndTrip(L"c", L"d"));
    std::string error;
    auto book = logbooktest::ReadWorkbook(root_.ReadFile(kLogbookWorkbook), error);
    ASSERT_TRUE(book.has_value()) << error;
    size_t headers = 0;
    // Cells are keyed by row and column. A header row is recognised by "Points" in column 0, and
    // each match adds 1.
    for (const auto& [cell, text] : book->cells) headers += cell.second == 0 && text == u"Points";
    EXPECT_EQ(headers, 2u);  // one header per trip
    // Rows 0 to 2 are the first trip's header, start and end, rows 3 to 5 the second's. Row 5,
    // column 1 is thus the comment of the second end.
    EXPECT_EQ(book->cells.at({5, 1}), u"c");

    // A text that cannot be exported: the last good workbook stays as it is.
    const std::vector<uint8_t> good = root_.ReadFile(kLogbookWorkbook);
    std::vector<uint8_t> text = root_.ReadFile(kLogbookText);
    // The text uses two bytes per character, so a single extra byte leaves half a character and
    // shifts whatever is appended after it.
    text.push_back('x');
    root_.WriteFile(kLogbookText, text);
    ASSERT_TRUE(Start(0));
    // The trip's end reports the failed export through its result.
    EXPECT_FALSE(logbook_.EndTrip(L"e", L"f"));
    EXPECT_EQ(root_.ReadFile(kLogbookWorkbook), good);
    // The half-made replacement must not be left beside the workbook either.
    EXPECT_FALSE(platform::FileExists(L"\\Log\\trips.xls.new"));
}

}  // namespace
