/*
 * Checks a binary index that narrows a map rectangle down to page numbers. Each test writes its
 * values to a file, loads it through an SFS stream, then follows the nodes or asks which cells
 * meet a query rectangle. The level's rectangle is not part of the file: the caller hands it to
 * CollectCells, which halves it on the way down. A file that does not parse leaves an empty tree,
 * and an empty tree yields no cells.
 */
#include "engine/mapdb/network/PageIndexTree.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/mapdb/network/SfsBufferStream.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/GraphWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

// Marks an inner node; the other values are leaves holding a page number. An inner node is
// followed by its low subtree, then by its high one.
constexpr uint16_t X = 0xFFFF;
const GeoRect kLevel{0.0f, 0.0f, 8.0f, 4.0f};

class PageIndexTreeTest : public ::testing::Test {
protected:
    void SetUp() override { SfsModuleInit::ResetForTesting(); }

    PageIndexTree LoadBytes(const std::vector<uint8_t>& bytes) {
        root_.WriteFile(L"\\index.idx", bytes);
        SfsBufferStream stream;
        EXPECT_TRUE(OpenPath(stream, L"\\index.idx", 0));
        PageIndexTree tree;
        // The result of Load is not examined here, because broken files are judged by the tree
        // they leave behind.
        tree.Load(stream);
        return tree;
    }
    PageIndexTree Load(const std::vector<uint16_t>& values) { return LoadBytes(testsupport::PageIndexFile(values)); }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
};

TEST_F(PageIndexTreeTest, PreOrderValuesGiveTheTree) {
    // The root takes leaf 3 as its low child; the second marker opens the high child, which takes
    // 7 and 9. ValueOf gives a page for a leaf and a node number otherwise, so IsLeaf has to be
    // asked before the value goes to GetNode.
    const PageIndexTree tree = Load({X, 3, X, 7, 9});
    ASSERT_FALSE(tree.IsEmpty());
    EXPECT_EQ(tree.TypeCode(), 2);
    const PageIndexTree::Node* root = tree.Root();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(PageIndexTree::IsLeaf(root->low));
    EXPECT_EQ(PageIndexTree::ValueOf(root->low), 3u);
    ASSERT_FALSE(PageIndexTree::IsLeaf(root->high));
    const PageIndexTree::Node* high = tree.GetNode(PageIndexTree::ValueOf(root->high));
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(PageIndexTree::ValueOf(high->low), 7u);
    EXPECT_EQ(PageIndexTree::ValueOf(high->high), 9u);
    EXPECT_TRUE(PageIndexTree::IsLeaf(high->low) && PageIndexTree::IsLeaf(high->high));
    EXPECT_EQ(tree.GetNode(1000), nullptr);
}

TEST_F(PageIndexTreeTest, DeepLowChainsParseInOrder) {
    // Root -> inner -> inner -> leaves 1 and 2, then the inner nodes' high leaves 3 and 4.
    const PageIndexTree tree = Load({X, X, X, 1, 2, 3, 4});
    ASSERT_FALSE(tree.IsEmpty());
    const auto* first = tree.GetNode(PageIndexTree::ValueOf(tree.Root()->low));
    const auto* second = tree.GetNode(PageIndexTree::ValueOf(first->low));
    EXPECT_EQ(PageIndexTree::ValueOf(second->low), 1u);
    EXPECT_EQ(PageIndexTree::ValueOf(second->high), 2u);
    EXPECT_EQ(PageIndexTree::ValueOf(first->high), 3u);
    EXPECT_EQ(PageIndexTree::ValueOf(tree.Root()->high), 4u);
}

TEST_F(PageIndexTreeTest, BrokenFilesLeaveTheIndexEmpty) {
    std::vector<uint16_t> allInner(2000, X);
    std::vector<uint16_t> longChain(20000, X);  // deep nesting: no recursion to overflow
    longChain.push_back(1);
    // In the case that ends inside the tree, 1 and 2 complete the inner node but the root still
    // lacks its high child. A file starting with a leaf is refused as well.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"three bytes", {0xFF, 0xFF, 0x01}},
        {"root is a leaf", testsupport::PageIndexFile({3, 4, 5})},
        {"ends inside the tree", testsupport::PageIndexFile({X, X, 1, 2})},
        {"only inner nodes", testsupport::PageIndexFile(allInner)},
        {"deep chain that never closes", testsupport::PageIndexFile(longChain)},
    };
    for (const Case& c : cases) {
        const PageIndexTree tree = LoadBytes(c.bytes);
        EXPECT_TRUE(tree.IsEmpty()) << c.what;
        EXPECT_TRUE(tree.CollectCells(kLevel, kLevel).empty()) << c.what;
    }
}

std::vector<uint16_t> Pages(const std::vector<PageIndexCell>& cells) {
    std::vector<uint16_t> pages;
    for (const auto& c : cells) pages.push_back(c.start.page);
    return pages;
}

TEST_F(PageIndexTreeTest, CollectsTheCellsThatMeetTheQuery) {
    // West half page 3; east half split by latitude: south page 7, north page 9.
    const PageIndexTree tree = Load({X, 3, X, 7, 9});
    EXPECT_EQ(Pages(tree.CollectCells(kLevel, kLevel)), (std::vector<uint16_t>{3, 7, 9}));
    const auto east = tree.CollectCells(GeoRect{5.0f, 0.5f, 7.0f, 3.5f}, kLevel);
    EXPECT_EQ(Pages(east), (std::vector<uint16_t>{7, 9}));
    EXPECT_EQ(east[0].rect, (GeoRect{4.0f, 0.0f, 8.0f, 2.0f}));
    EXPECT_EQ(east[1].rect, (GeoRect{4.0f, 2.0f, 8.0f, 4.0f}));
    EXPECT_EQ(east[0].start.offset, 0);
    EXPECT_EQ(Pages(tree.CollectCells(GeoRect{5.0f, 3.0f, 6.0f, 3.5f}, kLevel)), (std::vector<uint16_t>{9}));
    // A query touching the split line from the west only: the later start must lie below
    // the other's end.
    EXPECT_EQ(Pages(tree.CollectCells(GeoRect{1.0f, 1.0f, 4.0f, 1.5f}, kLevel)), (std::vector<uint16_t>{3}));
    EXPECT_TRUE(tree.CollectCells(GeoRect{9.0f, 1.0f, 10.0f, 2.0f}, kLevel).empty());
}

TEST_F(PageIndexTreeTest, NeighbouringLeavesOfOnePageGiveOneCell) {
    // Leaves merge when they follow one another in the walk: 3, 3, 5 gives 3, 5, while 3, 4, 3
    // below keeps both cells of page 3.
    const PageIndexTree tree = Load({X, 3, X, 3, 5});
    EXPECT_EQ(Pages(tree.CollectCells(kLevel, kLevel)), (std::vector<uint16_t>{3, 5}));
    const PageIndexTree apart = Load({X, X, 3, 4, 3});
    EXPECT_EQ(Pages(apart.CollectCells(kLevel, kLevel)), (std::vector<uint16_t>{3, 4, 3}));
}

}  // namespace
