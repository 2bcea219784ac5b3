/*
 * Drives a file receiver, in most tests from a worker thread while a virtual clock decides when
 * its pauses end. A test writes a replay file under a temporary device root, opens it, then steps
 * the clock and polls Tell() to learn which read the worker has finished. The recorder collects
 * the messages, statuses and rejections that the receiver hands to its listeners. Mask, tag and
 * options are set before the worker starts, and it is joined before the final totals are compared.
 */
#include "engine/tmc/rds/RdsFileReceiver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/File.h"
#include "platform/time/Clock.h"
#include "tests/engine/tmc/rds/RdsTestListeners.h"
#include "tests/support/writers/RdsGroupWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using rdstest::Drive;
using rdstest::Recorder;
using rdstest::Step;
using rdstest::WaitUntil;
using rdstest::Worker;
using testsupport::RdsGroupWriter;

// Sixteen digits and a line feed make 17 bytes, so reads of eight end at 8, 16 and 17, and the
// last one-byte read is what completes the message.
const std::string kSingleLine = "D249800A18653039\n";

}  // namespace

TEST(RdsFileReceiverTest, ReplaysTheFileEightBytesAtATimeAgainAndAgain) {
    platform::VirtualClock clock;
    TempDeviceRoot root;
    root.WriteFile(L"\\replay.txt", "D249800A18653039\r\n");  // 18 bytes
    RdsFileReceiver receiver;
    Recorder recorder(receiver, &clock);
    ASSERT_TRUE(receiver.OpenFile(L"\\replay.txt"));
    // Declared last, so that a failed ASSERT, which returns from the test, destroys the worker
    // before the recorder, receiver and clock.
    Worker worker(receiver);

    for (size_t loop = 1; loop <= 3; ++loop) {
        for (int64_t position : {8, 16, 18}) {
            Step(clock, RdsFileReceiver::kReadPauseMs);
            ASSERT_TRUE(WaitUntil([&] { return receiver.Tell() == position; })) << loop << " " << position;
        }
        // The third read completed the message: it waits out the delivery pause first.
        Step(clock, RdsDecodingReceiver::kDeliveryPauseMs);
        ASSERT_TRUE(recorder.WaitForMessages(loop));
        // The next read finds the end: back to the start, with a fresh decoder (else the
        // repeated line would be dropped as a repetition).
        Step(clock, RdsFileReceiver::kReadPauseMs);
        ASSERT_TRUE(WaitUntil([&] { return receiver.Tell() == 0; })) << loop;
    }
    worker.StopAndJoin();
    const std::vector<RdsTmcRecord> messages = recorder.Messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].event, 101);
    EXPECT_EQ(messages[0].sourceTag, 1);
    EXPECT_EQ(messages[2], messages[0]);
    // Reaching the end of the file is no read failure: three rewinds leave no status.
    EXPECT_TRUE(recorder.Statuses().empty());
}

TEST(RdsFileReceiverTest, WithoutAFileItReportsOnceAndWaits) {
    platform::VirtualClock clock;
    TempDeviceRoot root;
    RdsFileReceiver receiver;
    Recorder recorder(receiver, &clock);
    Worker worker(receiver);

    // Started before any file: one pass, one failed read, status 4.
    Step(clock, RdsFileReceiver::kReadPauseMs);
    ASSERT_TRUE(recorder.WaitForStatuses(1));
    EXPECT_EQ(recorder.Statuses(), std::vector<int32_t>{RdsReceiverBase::kStatusReadFailed});

    // A missing file: status 3 on the caller's thread, and the worker keeps waiting.
    EXPECT_FALSE(receiver.OpenFile(L"\\missing.txt"));
    EXPECT_EQ(recorder.Statuses(),
              (std::vector<int32_t>{RdsReceiverBase::kStatusReadFailed, RdsReceiverBase::kStatusOpenFailed}));
    // A minute without a file must not bring another read-failed status; the count of 2 at the end
    // of the test covers this stretch too.
    clock.Advance(60000);
    EXPECT_EQ(receiver.Tell(), -1);

    // A file that exists wakes it.
    root.WriteFile(L"\\replay.txt", kSingleLine);
    ASSERT_TRUE(receiver.OpenFile(L"\\replay.txt"));
    Step(clock, RdsFileReceiver::kReadPauseMs);
    ASSERT_TRUE(WaitUntil([&] { return receiver.Tell() == 8; }));
    worker.StopAndJoin();
    EXPECT_EQ(recorder.Statuses().size(), 2u);
}

TEST(RdsFileReceiverTest, StopDuringTheDeliveryPauseDropsTheMessage) {
    platform::VirtualClock clock;
    TempDeviceRoot root;
    root.WriteFile(L"\\replay.txt", kSingleLine);  // read as 8, 8 and 1 bytes
    RdsFileReceiver receiver;
    Recorder recorder(receiver, &clock);
    ASSERT_TRUE(receiver.OpenFile(L"\\replay.txt"));
    Worker worker(receiver);
    for (int64_t position : {8, 16, 17}) {
        Step(clock, RdsFileReceiver::kReadPauseMs);
        ASSERT_TRUE(WaitUntil([&] { return receiver.Tell() == position; }));
    }
    // The worker must already be asleep when the clock moves. Otherwise its pause would count from
    // the later time, and the stop would not fall in the last millisecond.
    ASSERT_TRUE(clock.WaitForWaiters(1));  // in the delivery pause
    clock.Advance(RdsDecodingReceiver::kDeliveryPauseMs - 1);
    worker.StopAndJoin();
    EXPECT_TRUE(recorder.Messages().empty());
}

TEST(RdsFileReceiverTest, RejectedServiceIsReportedAndItsMessagesHeldBack) {
    platform::VirtualClock clock;
    TempDeviceRoot root;
    // In the first line block C is 0040, and bits 11 to 6 hold the table number: 0x40 >> 6 = 1.
    // The line is 17 bytes long, so the service is known from the third read on, before the
    // message is complete at byte 34.
    root.WriteFile(L"\\replay.txt", RdsGroupWriter()
                                         .Text("D24930100040CD46\n")  // table 1
                                         .Text(kSingleLine)
                                         .Str());
    RdsFileReceiver receiver;
    // Bit n of the mask stands for table n, so 4 accepts table 2 and rejects table 1.
    receiver.SetServiceMask(4);
    EXPECT_TRUE(receiver.TestServiceMask(6));
    EXPECT_FALSE(receiver.TestServiceMask(8));
    Recorder recorder(receiver, &clock);
    ASSERT_TRUE(receiver.OpenFile(L"\\replay.txt"));
    Worker worker(receiver);
    // No delivery pause is stepped between 34 and 0, since a message that is held back is not
    // waited for.
    for (int64_t position : {8, 16, 24, 32, 34, 0}) {
        Step(clock, RdsFileReceiver::kReadPauseMs);
        ASSERT_TRUE(WaitUntil([&] { return receiver.Tell() == position; })) << position;
    }
    worker.StopAndJoin();
    EXPECT_GE(recorder.Rejections(), 1);
    EXPECT_TRUE(recorder.Messages().empty());
}

TEST(RdsFileReceiverTest, DecoderSettingsGoThroughTheReceiver) {
    platform::VirtualClock clock;
    TempDeviceRoot root;
    root.WriteFile(L"\\replay.txt", "D24930100040CD46\n" + kSingleLine);
    RdsFileReceiver receiver;
    receiver.SetSourceTag(7);
    receiver.SetServiceMask(2);  // table 1 accepted
    receiver.SetOption(0x1234);
    EXPECT_EQ(receiver.GetOption(), 0x1234u);
    receiver.SetUserValue(99);
    EXPECT_EQ(receiver.GetUserValue(), 99u);
    Recorder recorder(receiver, &clock);
    ASSERT_TRUE(receiver.OpenFile(L"\\replay.txt"));
    EXPECT_EQ(receiver.Seek(17), 17);
    EXPECT_EQ(receiver.Tell(), 17);
    // A refused seek returns -1. The seek to 0 that follows is needed so that the service line,
    // the first 17 bytes, is read before the message and gives the mask a table to accept.
    EXPECT_EQ(receiver.Seek(-1), -1);
    ASSERT_EQ(receiver.Seek(0), 0);
    Worker worker(receiver);
    ASSERT_TRUE(Drive(clock, [&] { return recorder.Messages().size() >= 1; }));
    worker.StopAndJoin();
    const RdsTmcRecord message = recorder.Messages()[0];
    EXPECT_EQ(message.sourceTag, 7);
    EXPECT_EQ(message.locationTableNumber, 1);
    EXPECT_EQ(recorder.Rejections(), 0);
    receiver.CloseFile();
    EXPECT_EQ(receiver.Tell(), -1);
}

TEST(RdsFileReceiverTest, AdoptedFileIsReplayed) {
    platform::VirtualClock clock;
    TempDeviceRoot root;
    root.WriteFile(L"\\replay.txt", kSingleLine);
    RdsFileReceiver receiver;
    Recorder recorder(receiver, &clock);
    receiver.SetFileHandle(platform::File::Open(L"\\replay.txt", platform::kGenericRead, platform::kShareRead,
                                                platform::Creation::OpenExisting));
    ASSERT_EQ(receiver.Tell(), 0);
    Worker worker(receiver);
    ASSERT_TRUE(Drive(clock, [&] { return recorder.Messages().size() == 1; }));
    worker.StopAndJoin();
    EXPECT_TRUE(recorder.Statuses().empty());
    receiver.SetFileHandle(nullptr);
    EXPECT_EQ(receiver.Tell(), -1);
}

TEST(RdsFileReceiverTest, StatusListenerMayRemoveItselfWhileNotified) {
    TempDeviceRoot root;
    RdsFileReceiver receiver;
    int selfCalls = 0, otherCalls = 0;
    int self = 0, other = 0;  // listener identities
    // Remove finds a listener by its identity pointer, not by its function: this delegate has an
    // empty body but names the same &self as the one added next.
    auto selfDelegate = rdstest::MakeDelegate<int32_t>(&self, [](int32_t) {});
    receiver.StatusListeners().Add(rdstest::MakeDelegate<int32_t>(&self, [&](int32_t) {
        ++selfCalls;
        receiver.StatusListeners().Remove(*selfDelegate);
        EXPECT_EQ(receiver.StatusListeners().Count(), 2u) << "removal waits for the notification";
    }));
    receiver.StatusListeners().Add(rdstest::MakeDelegate<int32_t>(&other, [&](int32_t) { ++otherCalls; }));

    // The status is reported on the calling thread, so when OpenFile returns both listeners have
    // run and the postponed removal is done. The plain int counters need no lock for the same
    // reason.
    EXPECT_FALSE(receiver.OpenFile(L"\\missing.txt"));
    EXPECT_EQ(receiver.StatusListeners().Count(), 1u);
    EXPECT_FALSE(receiver.OpenFile(L"\\missing.txt"));
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(otherCalls, 2);
}

TEST(RdsFileReceiverTest, StopBeforeTheWorkerStartsIsNotLost) {
    RdsFileReceiver receiver;
    // The request has to outlast the start of the worker. If starting cleared it, Join would not
    // return, as no file is opened here.
    receiver.Stop();
    Worker worker(receiver);
    worker.Join();  // returns at once instead of waiting for a file
}
