/*
 * Writes a small name tree with 100-byte pages to disk and opens it through the fixture's cache.
 * An iterator built from a position splits that position into page and offset. GetRecordFileOffset
 * joins the two again, but gives -1 for the list record and for an invalid iterator.
 */
#include <gtest/gtest.h>

#include "engine/mapdb/areas/AreaTree.h"
#include "engine/mapdb/places/NameFileIterator.h"
#include "tests/engine/mapdb/areas/AreaFixture.h"

namespace {

using areatest::kDir;

using testsupport::AreaTreeWriter;

class NameFileIteratorTest : public areatest::AreaDatabaseTestBase {
protected:
    void SetUp() override {
        AreaDatabaseTestBase::SetUp();
        // 100-byte pages: "L" (36 bytes) at 0, "49" (33 bytes) behind it at 36; "50" does not
        // fit behind that and starts page 1 at 100; "51" follows at 133.
        AreaTreeWriter w(false, 100);
        w.Add({0, -1, 0, {}, "L", {36}});
        w.Add({10, -1, 0, {}, "49", {}});
        w.Add({10, -1, 0, {}, "50", {}});
        w.Add({10, -1, 0, {}, "51", {}});
        Write(L"Names.tre", w.Build());
        ASSERT_TRUE(file_.Open(cache_, kDir + L"\\Names.tre", false, 100));
    }

    AreaTree file_{false};
};

TEST_F(NameFileIteratorTest, RecordFileOffsetIsPageTimesPageSizePlusOffset) {
    struct Case {
        int32_t position;
        bool valid;
        uint32_t page, offset;
        int32_t fileOffset;
    };
    // For 133 the split is page 133 / 100 = 1 and offset 133 - 100 = 33, and 1 * 100 + 33 leads
    // back to 133.
    const Case cases[] = {
        {36, true, 0, 36, 36},
        {100, true, 1, 0, 100},
        {133, true, 1, 33, 133},
        {0, true, 0, 0, -1},     // the list record: never an entry
        {166, false, 0, 0, -1},  // the unused rest of page 1
        {200, false, 0, 0, -1},  // past the file
        {-1, false, 0, 0, -1},
        {0x7FFFFFFF, false, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const NameFileIterator it(file_, c.position);
        EXPECT_EQ(it.IsValid(), c.valid);
        // The zeros in the invalid rows are fillers, so page and offset are compared for valid
        // iterators only.
        if (c.valid) {
            EXPECT_EQ(it.PageNumber(), c.page);
            EXPECT_EQ(it.OffsetInPage(), c.offset);
        }
        EXPECT_EQ(GetRecordFileOffset(it), c.fileOffset);
    }
    EXPECT_EQ(GetRecordFileOffset(NameFileIterator()), -1);
    EXPECT_EQ(NameFileIterator(file_, 133).Record().name, "51");
}

}  // namespace
