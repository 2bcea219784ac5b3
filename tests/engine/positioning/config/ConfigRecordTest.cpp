// Item rules of the configuration records: construction, Set, merges and the attachment.
#include <gtest/gtest.h>

#include <memory>

#include "engine/positioning/config/CanConnectionRecord.h"
#include "engine/positioning/config/ConnectionRecord.h"
#include "engine/positioning/config/ParserRecord.h"
#include "engine/positioning/config/PositionerRecord.h"
#include "engine/positioning/config/SimulationRecord.h"

namespace {

// Exercises the configuration records by themselves, with no service and no file behind them. Each
// test builds records in code, changes items through Set, Accept, SetDefaults or direct field
// writes, and then checks what MergeFrom and copying carry over. The attachment class keeps a
// count of its living instances in an int owned by the test: the constructor adds one and the
// destructor takes one away, so a forgotten deletion or a shared pointer shows up as a wrong
// number.
class CountedAttachment : public PositionerAttachment {
public:
    explicit CountedAttachment(int id, int* alive) : id_(id), alive_(alive) { ++*alive_; }
    ~CountedAttachment() override { --*alive_; }
    // Clones through the counting constructor. The implicit copy constructor would copy the
    // pointer without adding one, and the destructor would still subtract.
    std::unique_ptr<PositionerAttachment> Clone() const override {
        return std::make_unique<CountedAttachment>(id_, alive_);
    }
    int Id() const { return id_; }

private:
    int id_;
    // Borrowed from the test; it must outlive every attachment and clone, because the destructor
    // writes through it.
    int* alive_;
};

TEST(ConfigRecordTest, NewRecordsHoldOnlyInactiveMarkers) {
    SerialConnectionRecord connection(L"C");
    EXPECT_EQ(connection.GetSectionName(), L"C");
    EXPECT_EQ(connection.GetRecordType(), 7);
    EXPECT_EQ(connection.GetConnectionKind(), 1);
    EXPECT_FALSE(connection.port.active);
    // Markers differ from item to item: -2 for port, 0 for readMode.
    EXPECT_EQ(connection.port.value, -2);
    EXPECT_EQ(connection.readMode.value, 0);
    EXPECT_FALSE(connection.portPrefix.IsActive());
    connection.SetDefaults();
    EXPECT_EQ(connection.portPrefix.GetValue(), L"COM");
    EXPECT_EQ(connection.baudRate.value, 4800);
    EXPECT_TRUE(connection.baudRate.active);

    CanConnectionRecord can(L"C");
    can.SetDefaults();  // its own two items only
    EXPECT_TRUE(can.channel.active);
    EXPECT_FALSE(can.port.active);

    SimulationRecord simulation(L"S");
    EXPECT_EQ(simulation.speed.value, -1.0e-10f);
    EXPECT_EQ(simulation.replayPosition.value, INT32_MIN);
}

TEST(ConfigRecordTest, StringSetTakesOnlyValuesWithinItsBounds) {
    ConfigStringParam item(L"COM", L"", 10, 1, false);
    EXPECT_FALSE(item.Set(L""));  // the marker
    EXPECT_TRUE(item.Set(L"TTY"));
    EXPECT_TRUE(item.IsValid());
    // One character over the limit of 10. The refusal clears the active flag but not the text, so
    // callers must check IsActive before they use GetValue.
    EXPECT_FALSE(item.Set(L"ABCDEFGHIJK"));  // 11 characters
    EXPECT_FALSE(item.IsActive());
    EXPECT_EQ(item.GetValue(), L"TTY");  // a rejected value leaves the old one
    item.Reset();
    EXPECT_EQ(item.GetValue(), L"");
    EXPECT_TRUE(item.IsValid());  // nothing clears Valid

    ParserRecord parser(L"P");
    EXPECT_FALSE(parser.GetInput(0).IsActive());
    EXPECT_FALSE(NullStringParam().IsActive());
    // A copy, so the shared null item stays untouched. It refuses every text tried here.
    ConfigStringParam null = NullStringParam();
    EXPECT_FALSE(null.Set(L"x"));
    EXPECT_FALSE(null.Set(L""));
}

TEST(ConfigRecordTest, MergesTakeActiveValidValuesThroughTheRange) {
    SerialConnectionRecord stored(L"C");
    stored.SetDefaults();
    SerialConnectionRecord other(L"C");
    (void)other.baudRate.Accept(38400);
    other.port.value = 150;  // active and valid, but outside the stored range
    other.port.active = true;
    stored.MergeFrom(other);
    // 150 is refused as a refused Set would be: the flag drops while the old value 1 stays.
    EXPECT_FALSE(stored.port.active);
    EXPECT_EQ(stored.port.value, 1);
    EXPECT_EQ(stored.baudRate.value, 38400);
    EXPECT_EQ(stored.timeOut.value, 1);  // inactive in the other: unchanged
    EXPECT_TRUE(stored.timeOut.active);

    SerialConnectionRecord restored(L"C");
    restored.SetDefaults();
    (void)restored.port.Accept(9);
    SerialConnectionRecord inactive(L"C");
    restored.MergeFrom(inactive);
    EXPECT_EQ(restored.port.value, 9);
    EXPECT_TRUE(restored.port.active);

    // Active but not valid: not passed on.
    SerialConnectionRecord defaults(L"C");
    defaults.SetDefaults();
    // A default makes a text active but not valid, so the merge skips it.
    defaults.portPrefix.SetDefault();
    SerialConnectionRecord target(L"C");
    target.MergeFrom(defaults);
    EXPECT_FALSE(target.portPrefix.IsActive());
    EXPECT_TRUE(target.port.active);  // Port is valid from the start
}

TEST(ConfigRecordTest, PositionerAttachmentFollowsMergesAndCopies) {
    int alive = 0;
    {
        PositionerRecord stored(L"P");
        stored.SetAttachment(std::make_unique<CountedAttachment>(1, &alive));
        PositionerRecord other(L"P");
        other.SetAttachment(std::make_unique<CountedAttachment>(2, &alive));
        // Replaces attachment 1 with a clone of 2, so the count stays at 2: the original in other
        // and the clone in stored.
        stored.MergeFrom(other);
        ASSERT_NE(stored.GetAttachment(), nullptr);
        EXPECT_NE(stored.GetAttachment(), other.GetAttachment());
        EXPECT_EQ(static_cast<const CountedAttachment*>(stored.GetAttachment())->Id(), 2);
        EXPECT_EQ(alive, 2);

        const PositionerRecord copy(stored);
        EXPECT_EQ(alive, 3);
        // Unlike an inactive item, which leaves the target unchanged, a missing attachment deletes
        // the target's. What remains is other's and copy's.
        stored.MergeFrom(PositionerRecord(L"P"));  // none in the other: removed
        EXPECT_EQ(stored.GetAttachment(), nullptr);
        EXPECT_EQ(alive, 2);
        stored = copy;
        EXPECT_EQ(alive, 3);
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace
