/*
 * Runs a TmcMessageService with its worker thread against archives written to a temporary device
 * root, and checks what listeners, statistics and lookups report. The test thread puts records in;
 * the worker decodes them and notifies the recorder, so checks on its results first wait for a
 * recorder count or a statistics total. Records carry the receiver setting of the current Open,
 * hence Open comes before Make. Expiry is driven by the virtual clock, without real waiting.
 */
#include "engine/tmc/service/TmcMessageService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <mutex>

#include "engine/tmc/TmcConstants.h"
#include "platform/time/Clock.h"
#include "tests/engine/tmc/TmcTestFixture.h"
#include "tests/engine/tmc/service/TmcServiceRecorder.h"

namespace {

using namespace tmctest;

constexpr uint64_t kMinute = 60000;

class TmcMessageServiceTest : public ::testing::Test {
protected:
    // Closed while the recorder still listens.
    ~TmcMessageServiceTest() override { service->Close(); }

    bool Open(int language = 1) {
        return service->Open(kDataFolder, kProgramFolder, {}, {}, language);
    }
    void Put(const RdsTmcRecord& record) { service->PutComponentData(&record); }
    // Stamps the record with the receiver setting in force at this moment. One made before a
    // reopen keeps the earlier tag and is later counted as staleDropped.
    RdsTmcRecord Make(uint16_t event, uint16_t location, uint8_t extent = 3, uint8_t persistence = 2) {
        return Record(event, location, extent, 0, persistence, service->GetReceiverSetting());
    }

    // Members are destroyed in reverse order: the clock and the root outlive the service, while
    // the recorder, whose callbacks the service holds, goes first. The destructor body runs before
    // all of that, which is why Close belongs there.
    platform::VirtualClock clock;
    TempDeviceRoot root;
    quor::RefCntPtr<TmcMessageService> service = TmcMessageService::Create();
    ServiceRecorder recorder{*service};
};

TEST_F(TmcMessageServiceTest, RecordBecomesMessage) {
    WriteArchives(root);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(service->IsOpen());
    Put(Make(kStationary, 12345));
    ASSERT_TRUE(recorder.WaitAdded(1));
    EXPECT_EQ(recorder.Added(), std::vector<int>{1});
    const TmcMessagePtr m = service->GetMessage(1);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetLocations().size(), 5u);
    EXPECT_EQ(m->GetBoundingRect(), (GeoRect{8.4f, 48.85f, 8.7f, 49.0f}));
    ASSERT_NE(m->GetEvent(), nullptr);
    EXPECT_EQ(m->GetEvent()->GetEventInfo(), (TmcEventInfo{-1, 0, 10}));
    EXPECT_FALSE(m->IsBlocking());
    EXPECT_FALSE(m->IsPrimaryStyle());
    ASSERT_EQ(m->GetEvents().size(), 1u);
    EXPECT_EQ(m->GetEvents()[0].GetIconName(), L"jam.bmp");
    EXPECT_EQ(m->GetFirstText(), L"Pforzheim-West - Karlsruhe-Nord");
    EXPECT_EQ(m->GetSecondText(), L"A8");
    EXPECT_EQ(m->GetText(0), L"");
    EXPECT_EQ(m->GetText(9), L"");
    EXPECT_FALSE(service->GetMessage(99));
}

TEST_F(TmcMessageServiceTest, ChangeCancelAndIgnoredRecords) {
    WriteArchives(root);
    ASSERT_TRUE(Open());
    Put(Make(kStationary, 12345));
    ASSERT_TRUE(recorder.WaitAdded(1));
    Put(Make(kQueuing, 12345));
    ASSERT_TRUE(recorder.WaitChanged(1));
    // A change gives the message a new id: another event at the same location turns 1 into 2, and
    // id 1 can no longer be found.
    EXPECT_EQ(recorder.Changed(), (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_FALSE(service->GetMessage(1));
    Put(Make(kCleared, 12345));
    ASSERT_TRUE(recorder.WaitRemoved(1));
    EXPECT_EQ(recorder.Removed(), std::vector<int>{2});

    RdsTmcRecord stale = Make(kStationary, 12345);
    stale.sourceTag += 1;
    Put(stale);
    Put(Make(kStationary, 999));  // unknown location
    Put(Make(1999, 12345));       // unknown event
    // Ignored records reach no listener, so the wait goes by the processed total: three handled
    // before plus these three make 6.
    ASSERT_TRUE(WaitProcessed(*service, 6));
    const TmcServiceStats stats = service->GetStats();
    EXPECT_EQ(stats.staleDropped, 1u);
    EXPECT_EQ(stats.undecodable, 2u);
    EXPECT_EQ(recorder.Added().size(), 1u);
    EXPECT_EQ(recorder.Removed().size(), 1u);
    EXPECT_EQ(recorder.Changed().size(), 1u);
}

TEST_F(TmcMessageServiceTest, EnumerateTellsEveryMessageOnceInModeThreeOnly) {
    WriteArchives(root);
    ASSERT_TRUE(Open());
    Put(Make(kStationary, 12345));
    Put(Make(kStationary, 12347));
    ASSERT_TRUE(recorder.WaitAdded(2));
    service->Enumerate(1);
    EXPECT_TRUE(recorder.Enumerated().empty());
    // The ids are read without a wait, so this relies on Enumerate notifying the listeners before
    // it returns.
    service->Enumerate(TmcMessageService::kEnumerateAll);
    EXPECT_EQ(recorder.Enumerated(), (std::vector<int>{1, 2}));
}

TEST_F(TmcMessageServiceTest, UnrepeatedMessageExpiresRepeatedOneStays) {
    WriteArchives(root);
    ASSERT_TRUE(Open());
    Put(Make(kStationary, 12345, 3, 0));  // 15 minutes
    Put(Make(kStationary, 12347, 1, 0));
    ASSERT_TRUE(recorder.WaitAdded(2));
    // Location 12347 is repeated every 10 minutes, inside its 15-minute life, so its end moves to
    // 25, 35 and 45 minutes. Message 1 ends at 15 and is gone once the clock reads 20. Each round
    // waits for its refresh; otherwise the clock could run past the end before the worker has seen
    // the repeat.
    for (int round = 1; round <= 3; ++round) {
        clock.Advance(10 * kMinute);
        Put(Make(kStationary, 12347, 1, 0));
        ASSERT_TRUE(rdstest::WaitUntil([&] { return service->GetStats().refreshed >= static_cast<size_t>(round); }));
    }
    ASSERT_TRUE(recorder.WaitRemoved(1));
    EXPECT_EQ(recorder.Removed(), std::vector<int>{1});
    EXPECT_TRUE(service->GetMessage(2));
    EXPECT_EQ(recorder.Changed().size(), 0u);
}

TEST_F(TmcMessageServiceTest, MissingLocationArchiveFailsOpen) {
    root.WriteFile(std::wstring(kProgramFolder) + L"\\Events_Eng.SFS", EventWriter().EventArchive());
    EXPECT_FALSE(Open());
    EXPECT_FALSE(service->IsOpen());
}

TEST_F(TmcMessageServiceTest, ArchivesFoundInTheOtherFolder) {
    // Locations in the program folder, events in the data folder.
    root.WriteFile(std::wstring(kProgramFolder) + L"\\EUC2SFN.SFS", LocationWriter().LocationArchive());
    root.WriteFile(std::wstring(kDataFolder) + L"\\Events_Eng.SFS", EventWriter().EventArchive());
    EXPECT_TRUE(Open());
}

TEST_F(TmcMessageServiceTest, LanguageChoosesTheEventArchive) {
    struct Case {
        bool english;
        int language;
        const wchar_t* text;
    } const cases[] = {
        {true, 2, L"Stau"},
        {false, 1, L"Stau"},  // no English: German
        {true, 21, L"stationary traffic"},
        {true, 9, L"stationary traffic"},
    };
    size_t added = 0;
    for (const Case& c : cases) {
        WriteArchives(root, c.english, true);
        // The root lasts through all cases, so the English archive of the first case has to be
        // overwritten. With unreadable content in its place, Open must fall back to German instead
        // of failing.
        if (!c.english) root.WriteFile(std::wstring(kProgramFolder) + L"\\Events_Eng.SFS", std::string("not an archive"));
        ASSERT_TRUE(Open(c.language)) << c.language;
        Put(Make(kStationary, 12345, 0));
        ASSERT_TRUE(recorder.WaitAdded(++added));
        const TmcMessagePtr m = service->GetMessage(recorder.Added().back());
        ASSERT_TRUE(m);
        EXPECT_EQ(m->GetText(7).substr(0, std::wcslen(c.text)), c.text) << c.language;
    }
}

TEST_F(TmcMessageServiceTest, CloseRemovesEverythingAndANewOpenDropsOldRecords) {
    WriteArchives(root);
    ASSERT_TRUE(Open());
    const RdsTmcRecord first = Make(kStationary, 12345);
    Put(first);
    Put(Make(kStationary, 12347));
    ASSERT_TRUE(recorder.WaitAdded(2));
    service->Close();
    EXPECT_FALSE(service->IsOpen());
    // Read without a wait, because Close has told the removals by the time it returns. Sorting
    // keeps the check independent of their order.
    std::vector<int> removed = recorder.Removed();
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<int>{1, 2}));
    EXPECT_FALSE(service->GetMessage(1));
    Put(first);  // closed: ignored
    ASSERT_TRUE(Open());
    EXPECT_NE(service->GetReceiverSetting(), first.sourceTag);
    Put(first);
    // Totals run on across the reopen: two records from before Close plus the stale one make 3.
    ASSERT_TRUE(WaitProcessed(*service, 3));
    EXPECT_EQ(service->GetStats().staleDropped, 1u);
    Put(Make(kStationary, 12345));
    ASSERT_TRUE(recorder.WaitAdded(3));
    EXPECT_EQ(recorder.Added().back(), 3);  // ids are not reused
}

TEST_F(TmcMessageServiceTest, FullQueueDropsTheOldest) {
    WriteArchives(root);
    ASSERT_TRUE(Open());
    // Keep the worker busy inside a notification while the queue fills.
    std::mutex gate;
    std::unique_lock<std::mutex> closed(gate);
    // Stops the worker at the gate that the test holds. The recorder registered earlier and has to
    // be told before this listener blocks, otherwise the wait for the first message would time
    // out.
    service->AddedListeners().Add(rdstest::MakeDelegate<TmcMessagePtr>(&gate, [&](TmcMessagePtr) {
        std::lock_guard<std::mutex> wait(gate);
    }));
    Put(Make(kStationary, 12345));
    ASSERT_TRUE(recorder.WaitAdded(1));
    // The first record has already left the queue, so capacity + 10 records go into an empty one
    // and the 10 oldest fall out. Of those left, one adds the message for 12347 and capacity - 1
    // refresh it.
    for (size_t i = 0; i < tmc::kRecordQueueCapacity + 10; ++i) Put(Make(kStationary, 12347));
    closed.unlock();
    ASSERT_TRUE(WaitProcessed(*service, 1 + tmc::kRecordQueueCapacity));
    const TmcServiceStats stats = service->GetStats();
    EXPECT_EQ(stats.queueDropped, 10u);
    EXPECT_EQ(stats.received, 1 + tmc::kRecordQueueCapacity + 10);
    EXPECT_EQ(stats.added, 2u);
    EXPECT_EQ(stats.refreshed, tmc::kRecordQueueCapacity - 1);
}

}  // namespace
