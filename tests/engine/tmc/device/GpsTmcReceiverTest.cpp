/*
 * Runs a receiver that takes one mixed stream, from a recording file or a serial port, and serves
 * it as two byte sources: sentences on the GPS side, groups on the RDS side. A reader thread fills
 * the queues, so the tests wait for the expected byte counts before they read. A virtual clock
 * sets the pace of the recording and the age of the last group, and the tuner calls are checked on
 * the same object.
 */
#include "engine/tmc/device/GpsTmcReceiver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/pointers/RefCntPtr.h"
#include "platform/serial/SerialPortTable.h"
#include "platform/time/Clock.h"
#include "tests/engine/tmc/rds/RdsTestListeners.h"
#include "tests/support/writers/GpsTmcRecordingWriter.h"
#include "tests/support/PtyReceiver.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using rdstest::WaitUntil;
using testsupport::GpsTmcRecordingWriter;
using testsupport::RdsGroupWriter;
using Request = GpsTmcReceiver::TuneRequest;

// The noise covers a line of plain text and one of 17 hex digits, one too many for a group.
// Neither may show up on either side.
GpsTmcRecordingWriter MixedRecording() {
    GpsTmcRecordingWriter w;
    w.Sentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
        .Group(RdsGroupWriter::SingleGroup(0xD249, {2, 0, 0, 3, 101, 12345}))
        .Noise("TMC INIT OK\r\n")
        .Sentence("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W")
        .Noise("0123456789ABCDEF0\n")
        .Group(RdsGroupWriter::ServiceInfoLocationTable(0xD249, 1))
        .Sentence("GPVTG,084.4,T,,M,022.4,N,041.5,K");
    return w;
}

// A piece must not exceed the 64 bytes of the buffer. Reading ends at the first empty read, so the
// data has to be queued beforehand.
std::string ReadAll(GpsTmcByteSource& source, int32_t piece) {
    std::string text;
    uint8_t buffer[64];
    for (int32_t n; (n = source.Read(buffer, piece)) > 0;) text.append(buffer, buffer + n);
    return text;
}

std::string ReadAll(RdsByteSource& source) {
    std::string text;
    uint8_t buffer[64];
    for (int32_t n; (n = source.Read(buffer, sizeof buffer)) > 0;) text.append(buffer, buffer + n);
    return text;
}

// Reads the first 32 bytes of the sentences through the receiver and the rest through a
// clone, the groups through the RDS side, and checks both against the recording.
void ExpectBothSides(GpsTmcReceiver& receiver, const GpsTmcRecordingWriter& w) {
    ASSERT_TRUE(WaitUntil([&] {
        return receiver.QueuedSentenceBytes() >= w.Sentences().size() && receiver.QueuedRdsBytes() >= w.Groups().size();
    })) << receiver.QueuedSentenceBytes() << " sentence and " << receiver.QueuedRdsBytes() << " group bytes";
    // The receiver is both kinds of byte source, each with its own Read, so the side has to be
    // chosen through the base type.
    GpsTmcByteSource& gps = receiver;
    // The clone is made before the first read and yet has to continue at byte 32, which shows that
    // it shares the read position with the receiver instead of starting over.
    const std::unique_ptr<GpsTmcByteSource> clone = gps.Clone();
    uint8_t first[32];
    ASSERT_EQ(gps.Read(first, 32), 32);
    EXPECT_EQ(std::string(first, first + 32) + ReadAll(*clone, 32), w.Sentences());
    EXPECT_EQ(ReadAll(static_cast<RdsByteSource&>(receiver)), w.Groups());
}

TEST(GpsTmcReceiverTest, RecordingFeedsSentencesAndGroupsAndLoops) {
    platform::VirtualClock clock;
    TempDeviceRoot root;
    const GpsTmcRecordingWriter w = MixedRecording();
    // At ten bits on the line per byte, 38400 baud is 3840 bytes a second, or 384 in 100 ms. A
    // longer recording would need more than one piece, and the single step of 100 ms below would
    // not start it again.
    ASSERT_LT(w.Str().size(), 384u);  // one piece at 38400 baud
    root.WriteFile(L"\\Card\\gpstmc.rec", w.Str());
    quor::RefCntPtr<GpsTmcReceiver> receiver(new GpsTmcReceiver);
    ASSERT_TRUE(receiver->Open(L"\\Card\\gpstmc.rec", 38400));
    // A receiver that is already open refuses to open again and keeps running, as the reads below
    // show.
    EXPECT_FALSE(receiver->Open(L"\\Card\\gpstmc.rec", 38400));
    ExpectBothSides(*receiver, w);
    rdstest::Step(clock, 100);  // the next piece starts the recording again
    ExpectBothSides(*receiver, w);

    receiver->Close();
    uint8_t buffer[8];
    // A closed receiver answers differently on its two sides: no bytes for the sentences, -1 for
    // the groups.
    EXPECT_EQ(static_cast<GpsTmcByteSource&>(*receiver).Read(buffer, 8), 0);
    EXPECT_EQ(static_cast<RdsByteSource&>(*receiver).Read(buffer, 8), -1);
    EXPECT_FALSE(receiver->IsReady());
}

TEST(GpsTmcReceiverTest, MissingRecordingDoesNotOpen) {
    TempDeviceRoot root;
    GpsTmcReceiver receiver;
    EXPECT_FALSE(receiver.Open(L"\\Card\\none.rec", 38400));
    EXPECT_FALSE(receiver.Open(L"COM9:", 38400));  // no such port configured
    EXPECT_FALSE(receiver.IsOpen());
}

// The receiver on COM7:, a pseudo-terminal the test writes to.
class GpsTmcSerialTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.Ok());
        ASSERT_TRUE(platform::SetSerialPortTable({{7, {pty.SlavePath()}}}));
    }
    // The body runs before the members are destroyed, so the temporary root still exists while the
    // port table is emptied. Clearing it keeps COM7: out of later tests.
    ~GpsTmcSerialTest() override { (void)platform::SetSerialPortTable({}); }

    TempDeviceRoot root;  // the port table lists its ports in the registry
    testsupport::PtyReceiver pty;
};

TEST_F(GpsTmcSerialTest, SerialLineFeedsBothSidesAndTunerAnswersFollowTheGroups) {
    platform::VirtualClock clock;
    {
        quor::RefCntPtr<GpsTmcReceiver> receiver(new GpsTmcReceiver);
        ASSERT_TRUE(receiver->Open(L"COM7:", 38400));
        EXPECT_EQ(pty.SlaveBaud(), 38400u);
        EXPECT_TRUE(receiver->IsReady());
        // Status 1 means open without recent groups, and 2 means groups are arriving; the health
        // goes from 0 to 10 along with it.
        EXPECT_EQ(receiver->GetStatus(), 1);
        EXPECT_EQ(receiver->GetRdsHealth(), 0);

        const GpsTmcRecordingWriter w = MixedRecording();
        ASSERT_TRUE(pty.Send(w.Str()));
        ExpectBothSides(*receiver, w);
        // The reader thread queues the groups before it marks them seen.
        EXPECT_TRUE(WaitUntil([&] { return receiver->GetStatus() == 2; }));
        EXPECT_EQ(receiver->GetRdsHealth(), 10);
        EXPECT_TRUE(receiver->HasRdsData());

        ASSERT_TRUE(receiver->Tune(48, 0));
        // Tuning withdraws the data flag at once, while the status below stays at 2 until the last
        // group is too old.
        EXPECT_FALSE(receiver->HasRdsData());
        EXPECT_FALSE(receiver->Tune(1, 1081));
        ASSERT_TRUE(receiver->Tune(1, 1043));
        EXPECT_EQ(receiver->Retune(), 1043);
        EXPECT_EQ(receiver->GetFrequency(), 1043);
        // The refused request leaves no entry, and Retune is counted separately without adding
        // one.
        EXPECT_EQ(receiver->TuneRequests(), (std::vector<Request>{{48, 0}, {1, 1043}}));
        EXPECT_EQ(receiver->RetuneCount(), 1);

        // The clock has stood still since the groups arrived, so their age is exactly what is
        // advanced here: one millisecond under the limit still counts as fresh, the limit itself
        // does not.
        clock.Advance(tmc::kRdsFreshMs - 1);
        EXPECT_EQ(receiver->GetStatus(), 2);
        clock.Advance(1);
        EXPECT_EQ(receiver->GetStatus(), 1);
        EXPECT_EQ(receiver->GetRdsHealth(), 0);
    }
}

TEST_F(GpsTmcSerialTest, DamagedStreamGivesOnlyWholeLines) {
    {
        GpsTmcReceiver receiver;
        ASSERT_TRUE(receiver.Open(L"COM7:", 38400));
        std::string noise = "$" + std::string(10 * 1024, 'x') + "\r" + std::string(300, '\0') + "\n";
        // 37 is odd, so the 256 steps give every byte value once. The "$" (0x24) comes right after
        // 0xFF and not after a line end, so it starts no sentence.
        for (int i = 0; i < 256; ++i) noise += static_cast<char>((i * 37) & 0xFF);
        ASSERT_TRUE(pty.Send(noise + "\n$GPGGA,1*00\rD249800A18653039\r"));
        // The group is last in the stream, so once its 17 bytes are queued the sentence before it
        // has been sorted too. An exact count also shows that the noise produced no group.
        ASSERT_TRUE(WaitUntil([&] { return receiver.QueuedRdsBytes() == 17; }));
        EXPECT_EQ(ReadAll(static_cast<GpsTmcByteSource&>(receiver), 32), "$GPGGA,1*00\r\n");
    }
}

}  // namespace
