// The journal of a record pair read back at the next open, whatever state it was left in.
#include "navcore/logbook/RecordPairJournal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/File.h"
#include "tests/navcore/logbook/ErrorLines.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/RecordPairJournalWriter.h"

namespace {

constexpr const wchar_t* kJournalSigned = L"\\Log\\signed.dat";
constexpr const wchar_t* kJournalText = L"\\Log\\trips.xls.tmp";
constexpr const wchar_t* kJournalFile = L"\\Log\\signed.step";

std::vector<uint8_t> JournalBytes(uint64_t signedSize, uint64_t textSize, const std::wstring& textPath) {
    return testsupport::RecordPairJournalBytes(signedSize, textSize, textPath);
}

std::vector<uint8_t> JournalWithOddByte(std::vector<uint8_t> bytes) {
    bytes.push_back(1);
    return bytes;
}

TEST(RecordPairJournalTest, TheNextOpenCutsBackOrReportsAndAlwaysRemovesTheJournal) {
    struct Case {
        const char* name;
        std::vector<uint8_t> journal;  // empty: none
        RecordPairRepair result;
        size_t signedAfter;
        size_t textAfter;
        bool logged;
    };
    const Case cases[] = {
        {"no journal", {}, RecordPairRepair::kNone, 20, 30, false},
        {"whole journal", JournalBytes(12, 18, kJournalText), RecordPairRepair::kCutBack, 12, 18, true},
        {"cut inside the sizes", std::vector<uint8_t>(5, 1), RecordPairRepair::kNone, 20, 30, false},
        {"sizes without a path", JournalBytes(12, 18, L""), RecordPairRepair::kNone, 20, 30, false},
        {"odd path bytes", JournalWithOddByte(JournalBytes(12, 18, kJournalText)), RecordPairRepair::kNone, 20, 30, false},
        {"files shorter than it says", JournalBytes(12, 40, kJournalText), RecordPairRepair::kDiffering, 12, 30, true},
        // Only a trip text is followed: any other path changes no file.
        {"a path that is no trip text", JournalBytes(12, 18, L"\\s.dat"), RecordPairRepair::kDiffering, 20, 30, true},
        {"a path that climbs", JournalBytes(12, 18, L"..\\x.tmp"), RecordPairRepair::kDiffering, 20, 30, true},
        {"a text that is gone", JournalBytes(20, 30, L"\\x.tmp"), RecordPairRepair::kDiffering, 20, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDeviceRoot root;
        root.WriteFile(kJournalSigned, std::string(20, 's'));
        root.WriteFile(kJournalText, std::string(30, 't'));
        if (!c.journal.empty()) root.WriteFile(kJournalFile, c.journal);
        logbooktest::ErrorLines errors;
        EXPECT_EQ(RepairInterruptedRecordPair(kJournalSigned), c.result);
        EXPECT_EQ(root.ReadFile(kJournalSigned).size(), c.signedAfter);
        EXPECT_EQ(root.ReadFile(kJournalText).size(), c.textAfter);
        EXPECT_FALSE(platform::FileExists(kJournalFile));
        EXPECT_EQ(errors.lines.size(), c.logged ? 1u : 0u);
    }
}

TEST(RecordPairJournalTest, APairBegunAndEndedLeavesNoJournal) {
    TempDeviceRoot root;
    root.WriteFile(kJournalText, std::string(30, 't'));
    EXPECT_EQ(RecordPairJournalPath(kJournalSigned), kJournalFile);
    ASSERT_TRUE(BeginRecordPair(kJournalSigned, kJournalText));
    root.WriteFile(kJournalSigned, std::string(20, 's'));  // the signed file did not exist before
    EXPECT_TRUE(platform::FileExists(kJournalFile));
    EndRecordPair(kJournalSigned);
    EXPECT_FALSE(platform::FileExists(kJournalFile));
    EXPECT_EQ(RepairInterruptedRecordPair(kJournalSigned), RecordPairRepair::kNone);
    ASSERT_TRUE(BeginRecordPair(kJournalSigned, kJournalText));
    root.WriteFile(kJournalText, std::string(31, 't'));
    EXPECT_EQ(RepairInterruptedRecordPair(kJournalSigned), RecordPairRepair::kCutBack);
    EXPECT_EQ(root.ReadFile(kJournalText).size(), 30u);
    EXPECT_EQ(root.ReadFile(kJournalSigned).size(), 20u);
}

}  // namespace
