/*
 * Checks when a stream receiver reads its byte source, how far apart it delivers messages and how
 * it reports failures and rejected services. A scripted source plays back chunks or bare results
 * on the worker thread and notes the virtual time of its reads. The test thread fills the script,
 * installs the source, moves the clock and waits for reads, statuses or messages. The source's
 * mutex guards the state both threads touch. Recorded times are compared after the worker has been
 * joined.
 */
#include "engine/tmc/rds/RdsStreamReceiver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/tmc/rds/RdsFileReceiver.h"
#include "foundation/pointers/RefCntPtr.h"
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

// A tuner queue that follows a script: each read takes the next entry (text, or a bare
// result 0 or -1); once the script is used up the queue stays empty.
class ScriptedSource final : public RdsByteSource {
public:
    struct Entry {
        std::string text;
        int32_t result = 0;  // used when text is empty
    };
    explicit ScriptedSource(platform::VirtualClock& clock) : clock_(clock) {}

    void Add(std::string text) { std::lock_guard lock(mutex_); script_.push_back({std::move(text), 0}); }
    void AddResult(int32_t result) { std::lock_guard lock(mutex_); script_.push_back({"", result}); }
    // The text split into reads of the given sizes, repeated.
    void AddChunked(const std::string& text, std::vector<size_t> sizes) {
        // The sizes are used in turn and the last chunk is cut to what remains: 17 bytes with {8}
        // become 8, 8 and 1. The list must not be empty and its sizes must be above 0, or the loop
        // would not advance.
        for (size_t at = 0, i = 0; at < text.size(); ++i) {
            const size_t n = std::min(sizes[i % sizes.size()], text.size() - at);
            Add(text.substr(at, n));
            at += n;
        }
    }

    int32_t Read(uint8_t* buffer, int32_t maximum) override {
        std::lock_guard lock(mutex_);
        // Noted before the script is looked at, so that empty and failed reads count too.
        readTimes_.push_back(clock_.Now());
        if (script_.empty()) return 0;
        Entry entry = script_.front();
        script_.pop_front();
        if (entry.text.empty()) return entry.result;
        // A scripted chunk has to fit one read, since the entry is already off the queue and no
        // remainder is kept.
        EXPECT_LE(entry.text.size(), static_cast<size_t>(maximum));
        std::copy(entry.text.begin(), entry.text.end(), buffer);
        // Holds only what was handed out, which is what a raw log must equal.
        delivered_ += entry.text;
        return static_cast<int32_t>(entry.text.size());
    }

    size_t Reads() { std::lock_guard lock(mutex_); return readTimes_.size(); }
    std::vector<uint64_t> ReadTimes() { std::lock_guard lock(mutex_); return readTimes_; }
    std::string Delivered() { std::lock_guard lock(mutex_); return delivered_; }

private:
    platform::VirtualClock& clock_;
    std::mutex mutex_;
    std::deque<Entry> script_;
    std::vector<uint64_t> readTimes_;
    std::string delivered_;
};

quor::IntfPtr<RdsByteSource> AsInterface(const quor::RefCntPtr<ScriptedSource>& source) {
    return quor::MakeIntfPtr<RdsByteSource>(source);
}

std::string ThreeMessages() {
    // The events differ, so that no group is dropped as a repetition of the one before.
    RdsGroupWriter text;
    for (uint16_t event : {101, 102, 103})
        text.Group(RdsGroupWriter::SingleGroup(0xD249, {2, 0, 0, 3, event, 12345}));
    return text.Str();
}

}  // namespace

TEST(RdsStreamReceiverTest, PausesASecondWhenEmptyAndFiveAfterAFailure) {
    platform::VirtualClock clock;
    quor::RefCntPtr<ScriptedSource> source(new ScriptedSource(clock));
    source->AddResult(-1);
    source->AddResult(0);
    source->AddChunked("D249800A18653039\n", {8});
    RdsStreamReceiver receiver;
    Recorder recorder(receiver, &clock);
    Worker worker(receiver);

    // No source, and a null one changes nothing: the worker waits without reading.
    receiver.SetSource(nullptr);
    // This minute must leave no trace: the first read is expected at exactly start, with no pause
    // carried over.
    clock.Advance(60000);
    const uint64_t start = clock.Now();
    receiver.SetSource(AsInterface(source));

    ASSERT_TRUE(WaitUntil([&] { return source->Reads() == 1; }));
    ASSERT_TRUE(recorder.WaitForStatuses(1));
    EXPECT_EQ(recorder.Statuses()[0], RdsReceiverBase::kStatusReadFailed);
    // The pause is stepped in two parts, so that one ending a millisecond early would show as an
    // earlier read time.
    Step(clock, RdsStreamReceiver::kFailurePauseMs - 1);
    Step(clock, 1);
    ASSERT_TRUE(WaitUntil([&] { return source->Reads() == 2; }));  // the empty read
    Step(clock, RdsStreamReceiver::kEmptyPauseMs - 1);
    Step(clock, 1);
    // Then the three chunks of the line, one right after the other, and the delivery.
    ASSERT_TRUE(WaitUntil([&] { return source->Reads() == 5; }));
    Step(clock, RdsDecodingReceiver::kDeliveryPauseMs);
    ASSERT_TRUE(recorder.WaitForMessages(1));
    worker.StopAndJoin();

    const std::vector<uint64_t> times = source->ReadTimes();
    ASSERT_GE(times.size(), 5u);
    // The failure pause takes 5000, the empty pause 1000, and the three chunks are then read at
    // one instant. The delivery pause adds another 1000, hence the message at start + 7000.
    const std::vector<uint64_t> expected{start, start + 5000, start + 6000, start + 6000, start + 6000};
    // The worker may go on to read the used-up script before it stops, so only the first five
    // reads are compared.
    EXPECT_EQ(std::vector<uint64_t>(times.begin(), times.begin() + 5), expected);
    EXPECT_EQ(recorder.MessageTimes(), std::vector<uint64_t>{start + 7000});
    EXPECT_EQ(recorder.Statuses().size(), 1u);
}

TEST(RdsStreamReceiverTest, AtMostOneMessageASecondReachesTheListeners) {
    platform::VirtualClock clock;
    quor::RefCntPtr<ScriptedSource> source(new ScriptedSource(clock));
    // The three lines, 51 bytes, are available at once. The first ends at byte 17, inside the
    // third chunk, so the 7 bytes behind it have to be kept through the delivery pause.
    source->AddChunked(ThreeMessages(), {8});
    RdsStreamReceiver receiver;
    Recorder recorder(receiver, &clock);
    receiver.SetSource(AsInterface(source));
    Worker worker(receiver);
    for (size_t n = 1; n <= 3; ++n) {
        Step(clock, RdsDecodingReceiver::kDeliveryPauseMs - 1);
        Step(clock, 1);
        ASSERT_TRUE(recorder.WaitForMessages(n));
    }
    worker.StopAndJoin();
    EXPECT_EQ(recorder.MessageTimes(), (std::vector<uint64_t>{1000, 2000, 3000}));
    const std::vector<RdsTmcRecord> messages = recorder.Messages();
    EXPECT_EQ(messages[2].event, 103);
}

TEST(RdsStreamReceiverTest, RawLogReplaysThroughAFileReceiverWithTheSameRecords) {
    platform::VirtualClock clock;
    TempDeviceRoot root;
    quor::RefCntPtr<ScriptedSource> source(new ScriptedSource(clock));
    // Uneven chunks cut the lines at changing places. The text in front is no group, and the tail
    // is an unfinished one that must give no record.
    source->AddChunked("noise\r\n" + ThreeMessages() + "D2498", {5, 8, 3, 1});
    std::vector<RdsTmcRecord> live;
    {
        RdsStreamReceiver receiver;
        // Started before the source is set, so that the first bytes are logged as well.
        ASSERT_TRUE(receiver.StartRawLog(L"\\raw.txt"));
        Recorder recorder(receiver, &clock);
        receiver.SetSource(AsInterface(source));
        Worker worker(receiver);
        ASSERT_TRUE(Drive(clock, [&] { return recorder.Messages().size() == 3; }));
        worker.StopAndJoin();
        receiver.StopRawLog();
        live = recorder.Messages();
    }
    const std::vector<uint8_t> logged = root.ReadFile(L"\\raw.txt");
    // Compared with the bytes handed out and not with the script, because the worker may be
    // stopped before it has read the tail.
    EXPECT_EQ(std::string(logged.begin(), logged.end()), source->Delivered());

    RdsFileReceiver replay;
    Recorder recorder(replay, &clock);
    ASSERT_TRUE(replay.OpenFile(L"\\raw.txt"));
    Worker worker(replay);
    // The file starts over at its end, so more than three messages may arrive; only the first
    // three are compared.
    ASSERT_TRUE(Drive(clock, [&] { return recorder.Messages().size() >= 3; }));
    worker.StopAndJoin();
    const std::vector<RdsTmcRecord> replayed = recorder.Messages();
    EXPECT_EQ(std::vector<RdsTmcRecord>(replayed.begin(), replayed.begin() + 3), live);
}

TEST(RdsStreamReceiverTest, SourceClaimingMoreThanAskedForCountsAsFailed) {
    class Boastful final : public RdsByteSource {
    public:
        // Claims more bytes than the buffer was offered for and writes none, so the receiver must
        // refuse the count before it uses the data.
        int32_t Read(uint8_t*, int32_t maximum) override { return maximum + 100; }
    };
    platform::VirtualClock clock;
    RdsStreamReceiver receiver;
    Recorder recorder(receiver, &clock);
    receiver.SetSource(quor::MakeIntfPtr<RdsByteSource>(quor::RefCntPtr<Boastful>(new Boastful)));
    Worker worker(receiver);
    // No clock step is needed, as the status is reported before the failure pause ends.
    ASSERT_TRUE(recorder.WaitForStatuses(1));
    worker.StopAndJoin();
    EXPECT_EQ(recorder.Statuses()[0], RdsReceiverBase::kStatusReadFailed);
}

TEST(RdsStreamReceiverTest, RejectedServiceReachesBothRejectedServiceLists) {
    platform::VirtualClock clock;
    quor::RefCntPtr<ScriptedSource> source(new ScriptedSource(clock));
    // The station's service has table 0 (encrypted): rejected whatever the mask.
    source->AddChunked(RdsGroupWriter::Line(RdsGroupWriter::ServiceInfoLocationTable(0xD249, 0)), {8});
    RdsStreamReceiver receiver;
    Recorder recorder(receiver, &clock);
    std::mutex mutex;
    std::condition_variable changed;
    int further = 0;
    receiver.SourceRejectedListeners().Add(rdstest::MakeDelegate<TmcNoValue>(&further, [&](TmcNoValue) {
        // Runs on the worker thread, hence the lock around the counter that the test thread waits
        // on.
        std::lock_guard lock(mutex);
        ++further;
        changed.notify_all();
    }));
    receiver.SetSource(AsInterface(source));
    Worker worker(receiver);
    {
        std::unique_lock lock(mutex);
        // The predicate is checked under the lock, so a rejection that came before the wait is not
        // missed. The bound is real time, not virtual.
        ASSERT_TRUE(changed.wait_for(lock, rdstest::kRealBound, [&] { return further >= 1; }));
    }
    worker.StopAndJoin();
    EXPECT_GE(recorder.Rejections(), 1);
    // Compared after the join, when neither count can change; earlier, one list might have been
    // notified and the other not yet. The join also allows the counter to be read without the
    // lock.
    EXPECT_EQ(recorder.Rejections(), further);
    EXPECT_TRUE(recorder.Messages().empty());
}
