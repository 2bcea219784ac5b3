/*
 * Drives RdsTmcReceiver against a simulated tuner and a virtual clock, so no radio and no real
 * waiting are involved. The tests script stations or send single events; the simulator hands them
 * over on its own thread, and the receiver queues groups as text lines or relays the other events
 * to listeners. Because of that thread, a test waits for delivery, or for a condition, before it
 * looks at what arrived. Station groups come as the clock is advanced, while tuner commands can be
 * checked as soon as the call returns. The last two tests put a stream receiver, and then a tuner
 * controller as well, on top of the receiver.
 */
#include "engine/tmc/device/RdsTmcReceiver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/tmc/rds/RdsStreamReceiver.h"
#include "engine/tmc/rds/TunerController.h"
#include "foundation/pointers/RefCntPtr.h"
#include "platform/time/Clock.h"
#include "platform/tuner/TunerSimulator.h"
#include "tests/engine/tmc/rds/RdsTestListeners.h"
#include "tests/support/writers/RdsGroupWriter.h"

namespace {

using platform::TunerCommand;
using platform::TunerGroup;
using platform::TunerSimulator;
using platform::TunerStation;
using rdstest::Drive;
using rdstest::MakeDelegate;
using rdstest::Recorder;
using rdstest::WaitUntil;
using rdstest::Worker;
using testsupport::RdsBlocks;
using testsupport::RdsGroupWriter;

TunerGroup AsGroup(const RdsBlocks& b) { return {b.a, b.b, b.c, b.d}; }

// The event codes 101, 102 and 103 differ so that a test can tell from a decoded message which
// group it came from and whether the order was kept.
std::vector<TunerGroup> ThreeMessages(uint16_t pi) {
    std::vector<TunerGroup> groups;
    for (uint16_t event : {101, 102, 103}) groups.push_back(AsGroup(RdsGroupWriter::SingleGroup(pi, {2, 0, 0, 3, event, 12345})));
    return groups;
}

// The two stations every test tunes between.
void ScriptStations(TunerSimulator& tuner, std::vector<TunerGroup> firstGroups, std::vector<TunerGroup> secondGroups) {
    // Frequencies count in steps of 100 kHz, so 1015 is 101.5 MHz. The tests rely on an opened
    // receiver standing on this first station, with 1043 as the other one to go to.
    tuner.AddStation({1015, 0xD249, L"TEST FM", {}, 10, TunerSimulator::kStatusReceiving, std::move(firstGroups)});
    tuner.AddStation({1043, 0xD31A, L"", {954, 1012}, 10, TunerSimulator::kStatusReceiving, std::move(secondGroups)});
}

// Members are built in the order they are declared: the simulator is installed before the receiver
// is created, and the clock, declared first, outlives both.
class RdsTmcReceiverTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The receiver lets go of the tuner before the simulator is uninstalled. Some tests have
        // closed it themselves by then, so Close has to bear a second call.
        receiver->Close();
        TunerSimulator::Uninstall();
    }
    RdsByteSource& Source() { return *receiver.Get(); }
    std::string ReadAll() {
        std::string text;
        uint8_t buffer[100];
        // Read gives 0 for an empty queue and -1 when closed. Both end the loop, so a closed
        // receiver yields an empty text just like an empty one.
        for (int32_t n; (n = Source().Read(buffer, sizeof buffer)) > 0;) text.append(buffer, buffer + n);
        return text;
    }

    platform::VirtualClock clock;
    std::shared_ptr<TunerSimulator> tuner = TunerSimulator::Install();
    quor::RefCntPtr<RdsTmcReceiver> receiver{new RdsTmcReceiver};
};

TEST_F(RdsTmcReceiverTest, TranslatesControllerCodesIntoLibraryCommands) {
    struct Row {
        int32_t code, value, command;
    };
    // Each row is controller code, value, expected library command. Codes without a command of
    // their own (2, 50, -1) fall back to 0, the command that code 1 uses to tune to a frequency.
    // The value passes through unchanged: {2, 7, 0} must arrive as command 0 with value 7, so the
    // band check does not apply to code 2.
    const Row rows[] = {{0, 0, 9},  {16, 0, 1}, {17, 0, 2},      {32, 0, 3}, {33, 0, 4},  {48, 0, 5},  {49, 0, 6},
                        {64, 0, 7}, {65, 0, 8}, {1, 1043, 0}, {2, 7, 0},  {50, 0, 0}, {-1, 0, 0}};
    ScriptStations(*tuner, {}, {});
    ASSERT_TRUE(receiver->Open());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(RdsTmcReceiver::TranslateCommand(row.code), row.command);
        ASSERT_TRUE(receiver->Tune(row.code, row.value));
        EXPECT_EQ(tuner->Commands().back(), (TunerCommand{row.command, row.value}));
    }
}

TEST_F(RdsTmcReceiverTest, RefusesTuningOutsideTheBandAndWhileClosed) {
    ScriptStations(*tuner, {}, {});
    uint8_t byte = 0;
    EXPECT_FALSE(receiver->Tune(48, 0));
    EXPECT_FALSE(receiver->Tune(1, 1043));
    EXPECT_FALSE(receiver->IsReady());
    EXPECT_EQ(receiver->GetRdsHealth(), -1);
    // A closed receiver answers -1, which a reader can tell from the 0 of an open receiver with
    // nothing queued.
    EXPECT_EQ(Source().Read(&byte, 1), -1);
    ASSERT_TRUE(receiver->Open());
    // A second Open is refused, but the receiver stays open and ready from the first.
    EXPECT_FALSE(receiver->Open());
    EXPECT_TRUE(receiver->IsReady());
    // 874 and 1081 lie one step outside the accepted range of 875 to 1080. A refused frequency
    // must not reach the tuner at all, hence the empty command list below.
    for (int32_t frequency : {0, 874, 1081, -1043}) EXPECT_FALSE(receiver->Tune(1, frequency)) << frequency;
    EXPECT_TRUE(tuner->Commands().empty());
    // Each tuning's frequency report comes on the simulator's thread: wait for it, else the
    // report of 875 may arrive after the tuning to 1080.
    for (int32_t frequency : {875, 1080}) {
        EXPECT_TRUE(receiver->Tune(1, frequency)) << frequency;
        ASSERT_TRUE(tuner->WaitUntilDelivered());
    }
    // Retune goes back to the frequency last reported, returns it and sends it as an ordinary
    // command 0.
    EXPECT_EQ(receiver->Retune(), 1080);
    EXPECT_EQ(tuner->Commands().back(), (TunerCommand{0, 1080}));
}

TEST_F(RdsTmcReceiverTest, StatusAndHealthFollowTheLibrary) {
    ScriptStations(*tuner, {}, {});
    ASSERT_TRUE(receiver->Open());
    EXPECT_EQ(receiver->GetFrequency(), 1015);
    // Pairs of library status and the receiver's own: 2 becomes 0, 4 becomes 2, and the other
    // values tried here become 1.
    const std::pair<int32_t, int32_t> statuses[] = {{2, 0}, {4, 2}, {3, 1}, {1, 1}, {0, 1}};
    for (const auto& [library, ours] : statuses) {
        tuner->SetStatus(library);
        EXPECT_EQ(receiver->GetStatus(), ours) << library;
    }
    tuner->SetRdsHealth(7);
    EXPECT_EQ(receiver->GetRdsHealth(), 7);
    ASSERT_TRUE(receiver->Tune(1, 900));  // nothing there
    // With no station at 900 the health is -1, although the simulator was set to 7 just before.
    EXPECT_EQ(receiver->GetRdsHealth(), -1);
    EXPECT_EQ(receiver->GetStatus(), 0);
}

TEST_F(RdsTmcReceiverTest, RdsDataCountsFromTheLastTuning) {
    ScriptStations(*tuner, ThreeMessages(0xD249), ThreeMessages(0xD31A));
    // The closing false makes the station send its groups once. The count then stops at 3, so the
    // exact comparison below cannot miss it between two looks.
    tuner->AddStation({1000, 0xD249, L"ONCE", {}, 10, TunerSimulator::kStatusReceiving, ThreeMessages(0xD249), false});
    ASSERT_TRUE(receiver->Open());
    ASSERT_TRUE(receiver->Tune(1, 1000));  // the station that sends its groups once
    EXPECT_FALSE(receiver->HasRdsData());
    ASSERT_TRUE(Drive(clock, [&] { return tuner->GroupsPlayed() == 3; }));
    // A played group is not yet a delivered one: it still has to pass through the simulator's
    // thread.
    ASSERT_TRUE(tuner->WaitUntilDelivered());
    EXPECT_TRUE(receiver->HasRdsData());
    ASSERT_TRUE(receiver->Tune(1, 1043));
    // Tuning clears the flag. The clock stands still here, so no group of the new station can have
    // set it again.
    EXPECT_FALSE(receiver->HasRdsData());
    ASSERT_TRUE(Drive(clock, [&] { return receiver->HasRdsData(); }));
}

TEST_F(RdsTmcReceiverTest, GroupsAreQueuedAsLinesAndReadInPieces) {
    ScriptStations(*tuner, {}, {});
    ASSERT_TRUE(receiver->Open());
    tuner->SendGroup({0xD249, 0x800A, 0x1865, 0x3039});
    ASSERT_TRUE(tuner->WaitUntilDelivered());
    uint8_t buffer[32] = {};
    // A group becomes 16 hex digits and a line feed, 17 bytes. Reading 5 leaves the other 12 in
    // the queue, and the next read returns those 12 although its buffer has room for 32.
    ASSERT_EQ(Source().Read(buffer, 5), 5);
    EXPECT_EQ(std::string(buffer, buffer + 5), "D2498");
    ASSERT_EQ(Source().Read(buffer, sizeof buffer), 12);
    EXPECT_EQ(std::string(buffer, buffer + 12), "00A18653039\n");
    EXPECT_EQ(Source().Read(buffer, sizeof buffer), 0);
    tuner->SendGroup({0xD249, 0x800A, 0x1865, 0x3039});
    ASSERT_TRUE(tuner->WaitUntilDelivered());
    receiver->Close();  // empties the queue
    EXPECT_EQ(Source().Read(buffer, sizeof buffer), -1);
    ASSERT_TRUE(receiver->Open());
    // The line queued before Close must not turn up after reopening: 0 means open and empty.
    EXPECT_EQ(Source().Read(buffer, sizeof buffer), 0);
}

TEST_F(RdsTmcReceiverTest, FloodingTunerKeepsTheQueueWithinItsBound) {
    ScriptStations(*tuner, ThreeMessages(0xD249), {});
    tuner->SetGroupIntervalMs(1);
    ASSERT_TRUE(receiver->Open());
    // The playing simulator must already wait on the clock, or the jump could be over before its
    // first wait begins.
    ASSERT_TRUE(clock.WaitForWaiters(1));
    // One group per millisecond makes 20000 groups of 17 bytes, 340000 bytes offered to the queue.
    clock.Advance(20000);
    ASSERT_TRUE(WaitUntil([&] { return tuner->GroupsPlayed() >= 20000; }));
    EXPECT_LE(receiver->QueuedBytes(), tmc::kLineQueueBytes);
    EXPECT_EQ(receiver->QueuedBytes() % (tmc::kGroupDigits + 1), 0u);
    // Only whole lines were pushed out: what is left is whole lines, nearly the bound.
    const std::string text = ReadAll();
    const size_t line = tmc::kGroupDigits + 1;
    ASSERT_EQ(text.size() % line, 0u);
    // Old lines give way just as far as the new one needs. With a bound of 1000 bytes, for
    // example, 58 lines of 17 would stay: 986 bytes, more than 1000 - 17 = 983.
    EXPECT_GT(text.size(), tmc::kLineQueueBytes - line);
    for (size_t at = 0; at < text.size(); at += line) ASSERT_EQ(text[at + line - 1], '\n') << at;
}

TEST_F(RdsTmcReceiverTest, RelaysTheLibrarysEventsBounded) {
    ASSERT_TRUE(receiver->Open());  // no stations: nothing but the frequency
    // Lets the frequency report caused by Open pass before the listeners are added; otherwise it
    // would be the first entry of the log.
    ASSERT_TRUE(tuner->WaitUntilDelivered());
    std::mutex mutex;
    std::vector<std::wstring> log;
    // Listeners are called on the simulator's thread while the test reads the log on its own, so
    // both sides take the mutex.
    auto add = [&](std::wstring entry) {
        std::lock_guard lock(mutex);
        log.push_back(std::move(entry));
    };
    receiver->StationListeners().Add(MakeDelegate<const TmcStationEvent*>(&log, [&](const TmcStationEvent* s) {
        add(L"station " + std::to_wstring(s->frequency) + L" " + std::to_wstring(s->piCode) + L" " + s->name);
    }));
    receiver->AlternativeFrequencyListeners().Add(MakeDelegate<const std::vector<int32_t>*>(
        &log, [&](const std::vector<int32_t>* list) { add(L"alternatives " + std::to_wstring(list->size())); }));
    receiver->TextListeners().Add(MakeDelegate<const wchar_t*>(&log, [&](const wchar_t* t) { add(L"text " + std::wstring(t)); }));
    receiver->FrequencyListeners().Add(MakeDelegate<int32_t>(&log, [&](int32_t f) { add(L"frequency " + std::to_wstring(f)); }));
    receiver->ReceptionFlagListeners().Add(MakeDelegate<uint8_t>(&log, [&](uint8_t f) { add(L"flag " + std::to_wstring(f)); }));

    tuner->SendFrequency(1015);
    tuner->SendStation(1015, 0xD249, std::wstring(70, L'N'));
    // A station code above 16 bits drops the whole event instead of being cut to 0xD31A, so the
    // log has no entry for it.
    tuner->SendStation(1043, 0x1D31A, L"TOO BIG");
    tuner->SendAlternativeFrequencies(std::vector<int32_t>(30, 954));
    tuner->SendText(std::wstring(100, L't'));
    tuner->SendReceptionFlag(1);
    ASSERT_TRUE(tuner->WaitUntilDelivered());
    std::lock_guard lock(mutex);
    // Over-long data is shortened, not dropped: 70 and 100 characters become 64, and 30
    // frequencies become 25. 53833 is 0xD249 in decimal.
    EXPECT_EQ(log, (std::vector<std::wstring>{L"frequency 1015", L"station 1015 53833 " + std::wstring(64, L'N'),
                                              L"alternatives 25", L"text " + std::wstring(64, L't'), L"flag 1"}));
}

TEST_F(RdsTmcReceiverTest, StreamReceiverGetsOneRecordASecond) {
    // The station sends its three messages once, 100 ms apart.
    tuner->AddStation({1015, 0xD249, L"TEST FM", {}, 10, TunerSimulator::kStatusReceiving, ThreeMessages(0xD249), false});
    ASSERT_TRUE(receiver->Open());
    RdsStreamReceiver stream;
    Recorder recorder(stream, &clock);
    stream.SetSource(quor::MakeIntfPtr<RdsByteSource>(receiver));
    Worker worker(stream);
    // The receiver found nothing at 0 and pauses a second; the groups come meanwhile.
    ASSERT_TRUE(clock.WaitForWaiters(2));
    // Groups come at 100, 200 and 300 ms. The stream receiver sleeps until 1000, so all three
    // lines must still be queued; the next 700 ms end its pause.
    clock.Advance(300);
    ASSERT_TRUE(WaitUntil([&] { return receiver->QueuedBytes() == 3 * (tmc::kGroupDigits + 1); }));
    clock.Advance(700);
    ASSERT_TRUE(WaitUntil([&] { return receiver->QueuedBytes() < 3 * (tmc::kGroupDigits + 1); }));
    for (size_t n = 1; n <= 3; ++n) {
        // One waiter is enough now: the station has sent all its groups, so the simulator no
        // longer waits on the clock.
        ASSERT_TRUE(clock.WaitForWaiters(1));  // the receiver holds a completed message
        clock.Advance(RdsDecodingReceiver::kDeliveryPauseMs);
        ASSERT_TRUE(recorder.WaitForMessages(n));
    }
    worker.StopAndJoin();
    const std::vector<RdsTmcRecord> messages = recorder.Messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].event, 101);
    EXPECT_EQ(messages[2].event, 103);
    // Reading starts at 1000 and one pause of 1000 ms precedes each message, which gives 2000,
    // 3000 and 4000 although the groups came within 300 ms.
    EXPECT_EQ(recorder.MessageTimes(), (std::vector<uint64_t>{2000, 3000, 4000}));
}

TEST_F(RdsTmcReceiverTest, RejectedServiceMakesAWiredControllerSearch) {
    ScriptStations(*tuner, {AsGroup(RdsGroupWriter::ServiceInfoLocationTable(0xD249, 0))},
                   {AsGroup(RdsGroupWriter::ServiceInfoLocationTable(0xD31A, 1))});
    ASSERT_TRUE(receiver->Open());
    ASSERT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(100);  // the first station's service group: location table 0
    ASSERT_TRUE(WaitUntil([&] { return receiver->QueuedBytes() == tmc::kGroupDigits + 1; }));

    TunerController controller;
    controller.SetTuner(quor::MakeIntfPtr<ITmcTuner>(receiver));
    RdsStreamReceiver stream;
    Recorder recorder(stream, &clock);
    // This is the one link between the two: a rejection by the stream becomes a search request to
    // the controller. Without it the controller would stay on 1015.
    stream.ServiceRejectedListeners().Add(MakeDelegate<TmcNoValue>(&controller, [&](TmcNoValue) { controller.RequestSearch(); }));
    stream.SetSource(quor::MakeIntfPtr<RdsByteSource>(receiver));
    {
        Worker controllerWorker(controller);
        // Waiting for the controller to settle shows that it sends nothing by itself, so the
        // search command below can be put down to the rejection.
        ASSERT_TRUE(clock.WaitForWaiters(2));  // held: good reception on 1015
        EXPECT_TRUE(tuner->Commands().empty());
        Worker streamWorker(stream);
        ASSERT_TRUE(WaitUntil([&] {
            const std::vector<TunerCommand> commands = tuner->Commands();
            // Looks through the whole list, as further commands may follow the search before this
            // thread looks again.
            return std::find(commands.begin(), commands.end(), TunerCommand{5, 0}) != commands.end();
        }));
        EXPECT_GE(recorder.Rejections(), 1);
        ASSERT_TRUE(WaitUntil([&] { return tuner->CurrentFrequency() == 1043; }));
    }
    receiver->Close();  // no relay may reach the controller any more
}

}  // namespace
