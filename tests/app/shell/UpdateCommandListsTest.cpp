#include "app/shell/UpdateCommandLists.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUICommand.h"

namespace {

class NoCommand final : public CGUICommand {
public:
    void Do() override {}
};

// The removal index must follow every occurrence: several per list, several lists, list 0.
TEST(UpdateCommandListsTest, RemovalTakesOccurrencesLowestListFirst) {
    UpdateCommandLists lists(19);
    NoCommand a;
    NoCommand b;
    ASSERT_TRUE(lists.Add(3, &a));
    ASSERT_TRUE(lists.Add(1, &b));
    ASSERT_TRUE(lists.Add(3, &b));
    ASSERT_TRUE(lists.Add(3, &a));
    ASSERT_TRUE(lists.Add(1, &a));
    ASSERT_TRUE(lists.Add(0, &b));
    EXPECT_FALSE(lists.Add(19, &a));
    EXPECT_FALSE(lists.Add(-1, &a));
    EXPECT_FALSE(lists.Add(2, nullptr));

    const std::vector<std::vector<CGUICommand*>> expected = {
        {&a, &b, &a},  // a leaves list 1 first
        {&b, &a},      // then list 3's first a
        {&b},          // then its second
    };
    for (const auto& list3 : expected) {
        ASSERT_TRUE(lists.RemoveFirst(&a));
        EXPECT_EQ(lists.List(3), list3);
    }
    EXPECT_FALSE(lists.RemoveFirst(&a));
    EXPECT_TRUE(lists.RemoveFirst(&b));
    EXPECT_TRUE(lists.RemoveFirst(&b));
    // Only list 0 holds b now, which is never searched.
    EXPECT_FALSE(lists.RemoveFirst(&b));
    EXPECT_EQ(lists.List(0), (std::vector<CGUICommand*>{&b}));
    EXPECT_TRUE(lists.List(1).empty());
}

}  // namespace

namespace {

// Entries of commands that left every list are pruned in bulk; the commands still in a list
// keep theirs.
TEST(UpdateCommandListsTest, ManyCommandsComingAndGoingKeepTheIndexRight) {
    UpdateCommandLists lists(19);
    std::vector<NoCommand> commands(600);
    NoCommand stays;
    ASSERT_TRUE(lists.Add(7, &stays));
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < commands.size(); ++i) ASSERT_TRUE(lists.Add(1 + static_cast<int>(i % 18), &commands[i]));
        for (NoCommand& command : commands) ASSERT_TRUE(lists.RemoveFirst(&command));
        for (NoCommand& command : commands) ASSERT_FALSE(lists.RemoveFirst(&command));
    }
    EXPECT_TRUE(lists.RemoveFirst(&stays));
    EXPECT_FALSE(lists.RemoveFirst(&stays));
}

}  // namespace
