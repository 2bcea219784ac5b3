/*
 * Feeds RDS groups as lines of 16 hexadecimal digits to the group decoder and compares the TMC
 * records that come out. A group is four 16-bit blocks; it may set the station's service
 * information, complete a single-group message or extend a multi-group one. Feed stops once a
 * message is complete, so the caller takes the record and then feeds the rest. The decoder keeps
 * state between calls: the unfinished line, the last group, the message under way and the current
 * station's service. Tests use a fresh decoder or Reset() where earlier input must not count.
 */
#include "engine/tmc/rds/RdsGroupDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/support/writers/RdsGroupWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::RdsBlocks;
using testsupport::RdsGroupWriter;
using testsupport::RdsMultiMessage;
using testsupport::RdsSingleMessage;

constexpr uint16_t kPi = 0xD249;

// Feeds the whole text as a receiver does and collects copies of every message.
std::vector<RdsTmcRecord> FeedAll(RdsGroupDecoder& decoder, const std::string& text) {
    std::vector<RdsTmcRecord> records;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    size_t done = 0;
    while (done < text.size()) {
        // Feed may return before the end of the text, right after a completed message, so the loop
        // goes on from the bytes it reports as used.
        const size_t used = decoder.Feed(bytes + done, text.size() - done);
        // Zero used bytes would repeat the same call forever, so the helper fails the test and
        // returns what it has.
        if (used == 0) {
            ADD_FAILURE() << "Feed consumed nothing";
            break;
        }
        done += used;
        // Copied before the next Feed, so the result does not depend on storage that belongs to
        // the decoder.
        if (decoder.IsMessageReady()) records.push_back(*decoder.TakeMessage());
    }
    return records;
}

size_t FeedOnce(RdsGroupDecoder& decoder, const std::string& text) {
    return decoder.Feed(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Free-format bits of a record, most significant first.
uint32_t FreeBits(const RdsTmcRecord& record, size_t at, size_t width) {
    // Bit 0 is the top bit of byte 0. FreeBits(record, 4, 5) takes the low four bits of byte 0 and
    // then the top bit of byte 1. The width must not exceed 32, the size of the result.
    uint32_t value = 0;
    for (size_t i = at; i < at + width; ++i)
        value = (value << 1) | ((record.freeFormatBits[i / 8] >> (7 - i % 8)) & 1u);
    return value;
}

// The record for D249 800A 1865 3039. The top digit of D249 gives country 13. In 800A bit 3 marks
// a single group and the low three bits give 2. 1865 is 0 0 011 00001100101 in binary: diversion
// 0, direction 0, extent 3, event 101. 3039 is location 12345. The source tag is left for the
// caller to set.
RdsTmcRecord ExpectedSingle() {
    RdsTmcRecord r;
    r.piCode = kPi;
    r.countryCode = 13;
    r.singleGroup = true;
    r.durationPersistence = 2;
    r.extent = 3;
    r.event = 101;
    r.location = 12345;
    return r;
}

const std::string kDecoderSingleLine = "D249800A18653039\n";

}  // namespace

TEST(RdsGroupDecoderTest, TextInputsGiveTheirRecords) {
    struct Case {
        const char* name;
        std::string text;
        size_t records;
    };
    // Only a run of exactly 16 digits closed by a separator counts as a group; longer runs are not
    // cut down to 16. A line equal to the last group is dropped as a repetition. The NUL case
    // passes its length, 18, since the string would otherwise end at the NUL, and its literal is
    // cut in two because \018 would be read as the octal escape \01 and an 8.
    const Case cases[] = {
        {"one line", kDecoderSingleLine, 1},
        {"lower case", "d249800a18653039\n", 1},
        {"other separators", " D249800A18653039\r\n", 1},
        {"same line twice", kDecoderSingleLine + kDecoderSingleLine, 1},
        {"15 digits", "D249800A1865303\n", 0},
        {"17 digits", "D249800A186530391\n", 0},
        {"G inside the run", "D249800A1865G039\n", 0},
        {"empty line", "\n", 0},
        {"no separator yet", "D249800A18653039", 0},
        {"split by a NUL", std::string("D249800A\0" "18653039\n", 18), 0},
    };
    for (const Case& c : cases) {
        RdsGroupDecoder decoder;
        const std::vector<RdsTmcRecord> records = FeedAll(decoder, c.text);
        ASSERT_EQ(records.size(), c.records) << c.name;
        for (const RdsTmcRecord& r : records) {
            RdsTmcRecord expected = ExpectedSingle();
            // A decoder on which SetSourceTag was not called tags its records with 1.
            expected.sourceTag = 1;
            EXPECT_EQ(r, expected) << c.name;
        }
    }
}

TEST(RdsGroupDecoderTest, FeedStopsRightAfterTheCompletingSeparator) {
    RdsGroupDecoder decoder;
    EXPECT_EQ(FeedOnce(decoder, kDecoderSingleLine), 17u);
    EXPECT_TRUE(decoder.IsMessageReady());
    const RdsTmcRecord* first = decoder.TakeMessage();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sourceTag, 1);
    EXPECT_FALSE(decoder.IsMessageReady());
    EXPECT_EQ(decoder.TakeMessage(), nullptr);

    // Another message, so that it is not taken for a repetition.
    const std::string lineB = RdsGroupWriter::Line(RdsGroupWriter::SingleGroup(kPi, {1, 0, 1, 2, 200, 7}));
    const std::string lineA = RdsGroupWriter::Line(RdsGroupWriter::SingleGroup(kPi, {3, 1, 0, 1, 300, 8}));
    decoder.SetSourceTag(7);
    // Both lines are passed but only the first is consumed, so a second message cannot replace one
    // that has not been taken. The caller has to offer lineB again.
    EXPECT_EQ(FeedOnce(decoder, lineA + lineB), lineA.size());
    const RdsTmcRecord* a = decoder.TakeMessage();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->sourceTag, 7);
    EXPECT_EQ(a->event, 300);
    EXPECT_EQ(a->diversion, 1);
    EXPECT_EQ(a->durationPersistence, 3);
    EXPECT_EQ(FeedOnce(decoder, lineB), lineB.size());
    ASSERT_TRUE(decoder.IsMessageReady());
    EXPECT_EQ(decoder.TakeMessage()->location, 7);

    // A line that completes nothing is consumed whole.
    const std::string service = RdsGroupWriter::Line(RdsGroupWriter::ServiceInfoLocationTable(kPi, 1));
    // Service information sets state but makes no message, so Feed runs on through the two empty
    // lines.
    EXPECT_EQ(FeedOnce(decoder, service + "\n\n"), service.size() + 2);
}

TEST(RdsGroupDecoderTest, ServiceInformationAndTheAcceptedServiceMask) {
    RdsGroupDecoder decoder;
    EXPECT_FALSE(decoder.HasServiceInfo());
    EXPECT_FALSE(decoder.IsServiceAccepted());

    FeedAll(decoder, "D24930100040CD46\n");
    EXPECT_TRUE(decoder.HasServiceInfo());
    EXPECT_TRUE(decoder.IsServiceAccepted()) << "mask 0 accepts every service with a table";

    // The mask is compared with the remembered table when the question is asked: no group is fed
    // again before mask 2 accepts the same service.
    decoder.SetServiceMask(4);
    EXPECT_FALSE(decoder.IsServiceAccepted());
    EXPECT_TRUE(decoder.TestServiceMask(6));
    EXPECT_FALSE(decoder.TestServiceMask(8));
    decoder.SetServiceMask(2);  // bit 1 for table 1
    EXPECT_TRUE(decoder.IsServiceAccepted());

    // Table 0 marks an encrypted service: rejected whatever the mask.
    for (uint32_t mask : {0u, 1u, 0xFFFFFFFFu}) {
        RdsGroupDecoder encrypted;
        // Mask 1 sets bit 0, the bit that would stand for table 0, and even that does not accept
        // it.
        encrypted.SetServiceMask(mask);
        FeedAll(encrypted, "D24930100000CD46\n");
        EXPECT_TRUE(encrypted.HasServiceInfo());
        EXPECT_FALSE(encrypted.IsServiceAccepted()) << mask;
    }

    decoder.Reset();
    EXPECT_FALSE(decoder.HasServiceInfo());
    EXPECT_FALSE(decoder.IsServiceAccepted());

    decoder.SetOption(0x1234);
    EXPECT_EQ(decoder.GetOption(), 0x1234u);
}

TEST(RdsGroupDecoderTest, ServiceFieldsReachTheRecordsAndGoWithTheStation) {
    // The two ignored groups would show if they were used: 0x0040 and 0x0080 stand for tables 1
    // and 2, whereas the record must keep 58. The first differs in the application number in block
    // D, the second in the version bit 0x0800 of block B. The last group carries another station's
    // message, so the change of station and the record without service fields are tested together.
    RdsGroupWriter text;
    text.Group(RdsGroupWriter::ServiceInfoLocationTable(kPi, 58))
        .Group(RdsGroupWriter::ServiceInfoServiceId(kPi, 33))
        .Group({kPi, 0x3010, 0x0040, 0x1234})  // another application: ignored
        .Group({kPi, 0x3810, 0x0080, 0xCD46})  // version B: ignored
        .Group(RdsGroupWriter::SingleGroup(kPi, {2, 0, 0, 3, 101, 12345}))
        .Group(RdsGroupWriter::SingleGroup(0x1234, {2, 0, 0, 3, 102, 1}));
    RdsGroupDecoder decoder;
    const std::vector<RdsTmcRecord> records = FeedAll(decoder, text.Str());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].locationTableNumber, 58);
    EXPECT_EQ(records[0].serviceId, 33);
    // The other station has not told its service yet.
    EXPECT_EQ(records[1].piCode, 0x1234);
    EXPECT_EQ(records[1].countryCode, 1);
    EXPECT_EQ(records[1].locationTableNumber, 0);
    EXPECT_EQ(records[1].serviceId, 0);
    EXPECT_FALSE(decoder.HasServiceInfo());
}

TEST(RdsGroupDecoderTest, MultiGroupMessageTakesTheServiceInformationCurrentWhenItCompletes) {
    // The label 4 with its value 5 fits one chunk of 28 free-format bits, so a first group and one
    // later group are enough.
    const std::vector<RdsBlocks> g = RdsGroupWriter::MultiGroup(kPi, {1, 0, 3, 101, 12345, {{4, 5}}});
    ASSERT_EQ(g.size(), 2u);
    RdsGroupWriter text;
    // The table is announced while the first message is under way, then changed while the
    // second one is.
    text.Group(g[0])
        .Group(RdsGroupWriter::ServiceInfoLocationTable(kPi, 5))
        .Group(RdsGroupWriter::ServiceInfoServiceId(kPi, 9))
        .Group(g[1])
        .Group(g[0])
        .Group(RdsGroupWriter::ServiceInfoLocationTable(kPi, 7))
        .Group(g[1]);
    RdsGroupDecoder decoder;
    const std::vector<RdsTmcRecord> records = FeedAll(decoder, text.Str());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].locationTableNumber, 5);
    EXPECT_EQ(records[0].serviceId, 9);
    EXPECT_EQ(records[1].locationTableNumber, 7);
    // A new table number leaves the service identifier as it was, since the two arrive in separate
    // groups.
    EXPECT_EQ(records[1].serviceId, 9);
}

TEST(RdsGroupDecoderTest, TuningInformationAndOtherGroupsGiveNothing) {
    RdsGroupDecoder decoder;
    // Blocks C and D are those of the valid single-group line; only block B differs. 801A sets bit
    // 4, 880A sets the version bit, and 200A has another group type in its top four bits.
    EXPECT_TRUE(FeedAll(decoder, "D249801A18653039\n"  // 8A tuning information
                                 "D249880A18653039\n"  // 8B
                                 "D249200A18653039\n")  // 2A
                    .empty());
}

TEST(RdsGroupDecoderTest, MultiGroupMessageCarriesItsFreeFormatBits) {
    RdsGroupDecoder decoder;
    // In 8001 bit 3 is clear, so the low three bits are the continuity index, 1. Bit 15 of 9865
    // marks the first group. In 4428 bit 14 marks the second group and bits 13 and 12 say that 0
    // groups are to come; the other 12 bits and the 16 of block D form a 28-bit chunk. It starts
    // 0100 00101, which is label 4 with value 5.
    const std::vector<RdsTmcRecord> records = FeedAll(decoder, "D249800198653039\nD249800144280000\n");
    ASSERT_EQ(records.size(), 1u);
    const RdsTmcRecord& r = records[0];
    EXPECT_FALSE(r.singleGroup);
    EXPECT_EQ(r.continuityIndex, 1);
    EXPECT_EQ(r.durationPersistence, 0);
    EXPECT_EQ(r.direction, 0);
    EXPECT_EQ(r.extent, 3);
    EXPECT_EQ(r.event, 101);
    EXPECT_EQ(r.location, 12345);
    ASSERT_EQ(r.freeFormatBitCount, 28);
    EXPECT_EQ(FreeBits(r, 0, 4), 4u);
    EXPECT_EQ(FreeBits(r, 4, 5), 5u);

    // Five groups, with labels spread over four chunks.
    RdsMultiMessage long_{5, 1, 2, 1500, 4321, {}};
    // A label takes 4 + 16 = 20 bits here, so five take 100 and need four chunks of 28, 112 bits
    // in all. Chunk borders fall inside labels: the second label covers bits 20 to 39 and crosses
    // the border at 28.
    for (int i = 0; i < 5; ++i) long_.labels.push_back({10, static_cast<uint32_t>(0xA000 + i)});
    const std::vector<RdsBlocks> groups = RdsGroupWriter::MultiGroup(kPi, long_);
    ASSERT_EQ(groups.size(), 5u);
    const std::vector<RdsTmcRecord> five = FeedAll(decoder, RdsGroupWriter().Groups(groups).Str());
    ASSERT_EQ(five.size(), 1u);
    EXPECT_EQ(five[0].freeFormatBitCount, 112);
    EXPECT_EQ(five[0].direction, 1);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(FreeBits(five[0], i * 20, 4), 10u) << i;
        EXPECT_EQ(FreeBits(five[0], i * 20 + 4, 16), 0xA000u + i) << i;
    }
}

TEST(RdsGroupDecoderTest, BrokenMultiGroupSequencesAreDiscarded) {
    const RdsMultiMessage three{2, 0, 1, 55, 999, {{5, 200}, {6, 100}, {9, 2047}}};
    const std::vector<RdsBlocks> g = RdsGroupWriter::MultiGroup(kPi, three);
    ASSERT_EQ(g.size(), 3u);  // first, second (1 to come), third (0 to come)
    // The low three bits of block B are the continuity index. Like the two helpers after it, this
    // one changes a copy, so the groups in g stay as they are for the other cases.
    auto withCi = [](RdsBlocks b, uint16_t ci) {
        b.b = static_cast<uint16_t>((b.b & ~0x7u) | ci);
        return b;
    };
    // Bits 13 and 12 of block C count the groups still to come, so 3 is the largest count.
    auto withToCome = [](RdsBlocks b, uint16_t toCome) {
        b.c = static_cast<uint16_t>((b.c & ~0x3000u) | (toCome << 12));
        return b;
    };
    auto withSecondFlag = [](RdsBlocks b, bool on) {
        b.c = static_cast<uint16_t>(on ? (b.c | 0x4000u) : (b.c & ~0x4000u));
        return b;
    };
    struct Case {
        const char* name;
        std::vector<RdsBlocks> groups;
        size_t records;
    };
    // The first case shows that the groups decode as they stand, so a 0 elsewhere comes from the
    // change made to them. Repeating g[0] starts the message anew, and g[2] then arrives where the
    // second group is expected. After the count has reached 0, bit 0 of block D is flipped so that
    // the extra group is not dropped merely as a repetition.
    const Case cases[] = {
        {"whole", {g[0], g[1], g[2]}, 1},
        {"later group of another CI", {g[0], g[1], withCi(g[2], 3)}, 0},
        {"second group without its flag", {g[0], withSecondFlag(g[1], false), g[2]}, 0},
        {"third group with the second-group flag", {g[0], g[1], withSecondFlag(g[2], true)}, 0},
        {"count not going down by one", {g[0], withToCome(g[1], 2), g[2]}, 0},
        {"count going up", {g[0], g[1], withToCome(g[2], 1)}, 0},
        {"later groups without a first", {g[1], g[2]}, 0},
        {"first group lost in between", {g[0], g[1], g[0], g[2]}, 0},
        {"group after the count reached 0", {g[0], g[1], g[2], {kPi, g[2].b, g[2].c, static_cast<uint16_t>(g[2].d ^ 1)}}, 1},
        {"another station in between", {g[0], g[1], {0x1111, 0, 0, 0}, g[2]}, 0},
    };
    for (const Case& c : cases) {
        RdsGroupDecoder decoder;
        const std::vector<RdsTmcRecord> records = FeedAll(decoder, RdsGroupWriter().Groups(c.groups).Str());
        EXPECT_EQ(records.size(), c.records) << c.name;
    }

    // A sixth group cannot be announced (the count has two bits); a sequence of six later
    // groups whose counts still go down never yields more than one record.
    RdsGroupDecoder decoder;
    std::vector<RdsBlocks> six{g[0]};
    // Counts 3, 2, 1, 0 complete the message with four chunks, 4 x 28 = 112 bits, and the two
    // further zeros find no message to extend. The second-group flag is set only while the vector
    // holds nothing but g[0].
    for (uint16_t toCome : {3, 2, 1, 0, 0, 0}) {
        RdsBlocks later = withSecondFlag(withToCome(g[1], toCome), six.size() == 1);
        later.d = static_cast<uint16_t>(six.size());  // keep them distinct
        six.push_back(later);
    }
    const std::vector<RdsTmcRecord> records = FeedAll(decoder, RdsGroupWriter().Groups(six).Str());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].freeFormatBitCount, 112);
}

TEST(RdsGroupDecoderTest, ResetForgetsTheMessageInProgressAndTheLastGroup) {
    RdsGroupDecoder decoder;
    FeedAll(decoder, "D249800198653039\n");
    decoder.Reset();
    // This group would close the message begun above; with the first group forgotten it completes
    // nothing.
    EXPECT_TRUE(FeedAll(decoder, "D249800144280000\n").empty());

    EXPECT_EQ(FeedAll(decoder, kDecoderSingleLine).size(), 1u);
    decoder.Reset();
    EXPECT_EQ(FeedAll(decoder, kDecoderSingleLine).size(), 1u) << "a replay after a reset delivers again";

    // Half a line before the reset does not join the text after it.
    FeedOnce(decoder, "D249800A");
    decoder.Reset();
    // Joined to the first half, these digits would make D249800A1865303A, a group unlike the last
    // one delivered, so the mistake could not be hidden by the dropping of repetitions.
    EXPECT_TRUE(FeedAll(decoder, "1865303A\n").empty());
}

TEST(RdsGroupDecoderTest, RawLogHoldsExactlyTheBytesWrittenWhileItRuns) {
    TempDeviceRoot root;
    RdsGroupDecoder decoder;
    const auto raw = [](const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); };
    // The length 10 keeps the NUL and what follows it, which checks that the log is written by
    // length and not as a C string. The literal is cut because \03039 would begin with the octal
    // escape \030.
    const std::string before = "before\n", first = "D249800A", second = std::string("1865\0" "3039\n", 10);

    decoder.WriteRaw(raw(before), before.size());
    // Starting a log does not create its directory; without this step it would fail as it does for
    // the missing one at the end.
    root.MakeDirectory(L"\\Logs");
    ASSERT_TRUE(decoder.StartRawLog(L"\\Logs\\raw.txt"));
    decoder.WriteRaw(raw(first), first.size());
    decoder.WriteRaw(raw(second), second.size());
    decoder.StopRawLog();
    decoder.WriteRaw(raw(before), before.size());
    const std::vector<uint8_t> logged = root.ReadFile(L"\\Logs\\raw.txt");
    EXPECT_EQ(std::string(logged.begin(), logged.end()), first + second);

    // A second start begins the file afresh, and also closes a running log first.
    ASSERT_TRUE(decoder.StartRawLog(L"\\Logs\\raw.txt"));
    decoder.WriteRaw(raw(first), first.size());
    ASSERT_TRUE(decoder.StartRawLog(L"\\Logs\\raw.txt"));
    decoder.WriteRaw(raw(second), second.size());
    decoder.StopRawLog();
    const std::vector<uint8_t> again = root.ReadFile(L"\\Logs\\raw.txt");
    EXPECT_EQ(std::string(again.begin(), again.end()), second);

    EXPECT_FALSE(decoder.StartRawLog(L"\\Missing\\raw.txt"));
}

TEST(RdsGroupDecoderTest, HostileTextNeverYieldsARecordTheLayoutForbids) {
    // Every record must be well formed: the fields come from masked bits, so what can go
    // wrong is the free-format count and stray bits past it.
    auto checkRecords = [](const std::vector<RdsTmcRecord>& records, const char* name) {
        for (const RdsTmcRecord& r : records) {
            EXPECT_EQ(r.countryCode, r.piCode >> 12) << name;
            if (r.singleGroup) {
                EXPECT_EQ(r.freeFormatBitCount, 0) << name;
            } else {
                // A later group adds one chunk of 28 bits and at most four can follow the first,
                // so the count is 28, 56, 84 or 112.
                EXPECT_EQ(r.freeFormatBitCount % 28, 0) << name;
                EXPECT_GE(r.freeFormatBitCount, 28) << name;
                EXPECT_LE(r.freeFormatBitCount, 112) << name;
            }
            // From the count up to bit 111 the storage must be zero. For a single group the count
            // is 0, so the whole field is checked.
            for (size_t i = r.freeFormatBitCount; i < 112; ++i)
                ASSERT_EQ((r.freeFormatBits[i / 8] >> (7 - i % 8)) & 1, 0) << name;
        }
    };

    // The constant seed makes a failure come back with the same bytes on the next run.
    std::mt19937 random(41);
    std::string noise(1 << 20, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    std::string hexNoise(1 << 20, '\0');
    const char kHexAndBreaks[] = "0123456789ABCDEF\n";
    // The pick is among 17 characters, the 16 digits and the line feed; the array's closing NUL is
    // left out.
    for (char& c : hexNoise) c = kHexAndBreaks[random() % 17];

    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"random bytes", noise},
        {"hexadecimal digits and line breaks", hexNoise},
        {"NUL bytes", std::string(1 << 16, '\0')},
        {"endless digit run", std::string(1 << 20, '8') + "\n"},
    };
    for (const Case& c : cases) {
        RdsGroupDecoder decoder;
        checkRecords(FeedAll(decoder, c.text), c.name);
        // The parser is not left in a state that swallows good text.
        EXPECT_EQ(FeedAll(decoder, "\n" + kDecoderSingleLine).size(), 1u) << c.name;
    }
}

TEST(RdsGroupDecoderTest, MultiGroupsInAnyOrderGiveOnlyTheMessagesSent) {
    // Five labels of 4 bits with values of 5, 11, 16, 16 and 8 bits make 76 bits. They need three
    // chunks of 28, hence four groups with the first.
    const RdsMultiMessage one{1, 0, 1, 10, 100, {{2, 31}, {9, 2000}, {10, 0xBEEF}, {13, 0x1234}, {5, 255}}};
    const RdsMultiMessage two{2, 1, 4, 20, 200, {{4, 17}}};
    const std::vector<RdsBlocks> groupsOne = RdsGroupWriter::MultiGroup(kPi, one);
    const std::vector<RdsBlocks> groupsTwo = RdsGroupWriter::MultiGroup(kPi, two);
    ASSERT_EQ(groupsOne.size(), 4u);
    ASSERT_EQ(groupsTwo.size(), 2u);

    RdsGroupDecoder reference;
    const std::vector<RdsTmcRecord> expectedOne = FeedAll(reference, RdsGroupWriter().Groups(groupsOne).Str());
    const std::vector<RdsTmcRecord> expectedTwo = FeedAll(reference, RdsGroupWriter().Groups(groupsTwo).Str());
    ASSERT_EQ(expectedOne.size(), 1u);
    ASSERT_EQ(expectedTwo.size(), 1u);

    // Every order of message one's groups: a record only for the order it was sent in.
    std::vector<size_t> order{0, 1, 2, 3};
    // The indexes start sorted, so next_permutation runs through all 24 orders, and the do-while
    // form includes the sorted one.
    do {
        std::vector<RdsBlocks> shuffled;
        for (size_t i : order) shuffled.push_back(groupsOne[i]);
        RdsGroupDecoder decoder;
        const std::vector<RdsTmcRecord> records = FeedAll(decoder, RdsGroupWriter().Groups(shuffled).Str());
        const bool inOrder = std::is_sorted(order.begin(), order.end());
        // The second-group flag and the falling count leave one place for each group, so the other
        // 23 orders give nothing.
        ASSERT_EQ(records.size(), inOrder ? 1u : 0u);
        if (inOrder) {
            EXPECT_EQ(records[0], expectedOne[0]);
        }
    } while (std::next_permutation(order.begin(), order.end()));

    // Both messages interleaved at random, with repeats: only the two messages come out.
    std::mt19937 random(7);
    std::vector<RdsBlocks> pool = groupsOne;
    pool.insert(pool.end(), groupsTwo.begin(), groupsTwo.end());
    RdsGroupDecoder decoder;
    RdsGroupWriter mixed;
    for (int i = 0; i < 20000; ++i) mixed.Group(pool[random() % pool.size()]);
    const std::vector<RdsTmcRecord> records = FeedAll(decoder, mixed.Str());
    // Without this check the loop after it would also pass on no records at all.
    EXPECT_FALSE(records.empty());
    for (const RdsTmcRecord& r : records) EXPECT_TRUE(r == expectedOne[0] || r == expectedTwo[0]);
}
