#include <gtest/gtest.h>

#include "engine/mapdb/areas/AreaTree.h"
#include "engine/mapdb/cache/FileCache.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/AreaFilesWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::AreaRecordDef;
using testsupport::AreaTreeWriter;

TEST(AreaTreeRawRecordTest, RecordsAreBoundedByTheirLengthAndTheirPage) {
    SfsModuleInit sfs;
    TempDeviceRoot root;
    constexpr uint32_t kPage = 256;
    AreaTreeWriter writer(true, kPage);
    AreaRecordDef plain{20, -1, 0, {1, 2, 3, 4}, "Weiler", {}};
    plain.element = 77;
    writer.Add(plain);
    // States more bytes than its page holds, and its name runs to the page end.
    AreaRecordDef overlong{20, -1, 0, {}, std::string(200, 'x'), {}};
    overlong.statedLength = 60000;
    overlong.newPage = true;
    writer.Add(overlong);
    const std::vector<int32_t> positions = writer.Positions();
    std::vector<uint8_t> bytes = writer.Build();
    bytes[static_cast<size_t>(positions[1]) + kPage - 1 - (positions[1] % kPage)] = 'x';  // no terminator
    root.WriteFile(L"\\maps\\NAreaI.tre", bytes);

    FileCachePtr cache = FileCache::Create(64);
    AreaTree tree(true);
    ASSERT_TRUE(tree.Open(cache, L"\\maps\\NAreaI.tre", false, kPage));
    // Pages must be given back before their file closes.
    AreaRawRecord raw;
    ASSERT_TRUE(tree.ReadRawRecord(positions[0], raw));
    EXPECT_EQ(raw.size, 34u + 7u);
    EXPECT_EQ(raw.data[14], 77);
    ASSERT_TRUE(tree.ReadRawRecord(positions[1], raw));
    EXPECT_EQ(raw.size, kPage - static_cast<uint32_t>(positions[1]) % kPage);
    // The padding after the first record has a zero length word; past the file there is nothing.
    EXPECT_FALSE(tree.ReadRawRecord(positions[0] + 41, raw));
    EXPECT_FALSE(tree.ReadRawRecord(static_cast<int32_t>(bytes.size()), raw));
    EXPECT_FALSE(tree.ReadRawRecord(-1, raw));
    raw = AreaRawRecord();
    tree.Close();
}

}  // namespace
