/*
 * Checks the formatter's state and value for a table of positions, one fresh formatter per row.
 * The position reaches the formatter through a callback, which returns null when the row has no
 * position.
 */
#include <gtest/gtest.h>

#include "app/shell/controller/CStatusGPSFormatter.h"
#include "tests/app/shell/controller/FakeGpsPosition.h"

namespace shelldevicetest {
namespace {

TEST(CStatusGPSFormatterTest, StateAndReceptionByFixKindAndQuality) {
    struct Case {
        bool present;
        int kind;
        int16_t quality;
        int32_t state;
        int32_t value;
    };
    // Kind 2 passes the count of 7 on, with state 4 for quality 1 and state 2 for quality 0 or 2.
    // The other rows give value 0.
    const Case cases[] = {
        {false, 2, 1, 1, 0},  // no position object
        {true, 0, 1, 0, 0},   {true, 2, 1, 4, 7}, {true, 2, 0, 2, 7},
        {true, 2, 2, 2, 7},   {true, 1, 1, 1, 0}, {true, 3, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.present << " kind " << c.kind << " quality " << c.quality);
        quor::RefCntPtr<FakeGpsPosition> position;
        if (c.present) {
            position = quor::RefCntPtr<FakeGpsPosition>(new FakeGpsPosition(c.kind));
            position->quality = c.quality;
            position->data.count = 7;
        }
        CStatusGPSFormatter formatter([&] { return quor::MakeIntfPtr<IGPSPosition>(position); });
        StatusGPSRecord record;
        // A preset that no row expects, so a field GetData fails to write shows up.
        record.state = record.value = -9;
        EXPECT_TRUE(formatter.GetData(record));
        EXPECT_EQ(record.state, c.state);
        EXPECT_EQ(record.value, c.value);
    }
}

}  // namespace
}  // namespace shelldevicetest
