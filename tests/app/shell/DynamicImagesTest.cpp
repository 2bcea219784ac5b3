#include "app/shell/DynamicImages.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "foundation/gfx/GUIBitmapPair.h"
#include "gui/framework/CGUIResourceManager.h"
#include "tests/support/gui/ErrorCapture.h"
#include "tests/support/gui/framework/HeadlessGfxWrap.h"

namespace {

class DynamicImagesTest : public ::testing::Test {
protected:
    void SetUp() override { CGUIResourceManager::CreateInstance(); }
    void TearDown() override { CGUIResourceManager::DeleteInstance(); }

    static int32_t Register() {
        auto entry = std::make_unique<GUIBitmapPair>();
        return RegisterDynamicImage(entry);
    }
    static bool Taken(int32_t id) { return CGfxWrap::GetInstance()->GetImage(id) != nullptr; }
    static int32_t Uses(int32_t id) { return CGUIResourceManager::GetInstance()->GetImageUseCount(id); }

    testsupport::HeadlessGfxWrap gfx;
    testsupport::ErrorCapture errors;
};

TEST_F(DynamicImagesTest, IDsAreHandedOutLowestFirstAndComeBackAfterTheLastUse) {
    EXPECT_EQ(Register(), 703);
    EXPECT_EQ(Register(), 704);
    EXPECT_EQ(Register(), 705);
    EXPECT_EQ(Uses(704), 1);

    CGUIResourceManager::GetInstance()->RequestImageResource(703);  // a second user
    FreeDynamicImage(703);
    EXPECT_TRUE(Taken(703));
    EXPECT_EQ(Register(), 706);
    FreeDynamicImage(703);
    EXPECT_FALSE(Taken(703));
    EXPECT_EQ(GetFreeDynamicImageID(), 703);
    EXPECT_EQ(Register(), 703);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(DynamicImagesTest, IDsOutsideTheRangeAreNotFreed) {
    auto entry = std::make_unique<GUIBitmapPair>();
    ASSERT_EQ(static_cast<CGfxWrapeGML*>(CGfxWrap::GetInstance())->SetImage(entry, 702), nullptr);
    CGUIResourceManager::GetInstance()->RequestImageResource(702);
    FreeDynamicImage(702);
    // Beyond the image table: the resource manager would refuse it.
    FreeDynamicImage(1704);
    EXPECT_TRUE(Taken(702));
    EXPECT_EQ(Uses(702), 1);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(DynamicImagesTest, WhenAllAreTakenNothingIsStoredAndTheEntryStaysTheCallers) {
    for (int32_t id = kFirstDynamicImageID; id <= kLastDynamicImageID; ++id) ASSERT_EQ(Register(), id);
    auto entry = std::make_unique<GUIBitmapPair>();
    EXPECT_EQ(RegisterDynamicImage(entry), 0);
    EXPECT_NE(entry, nullptr);
    EXPECT_EQ(errors.Errors(),
              std::vector<std::string>{"Unable to generate dynamic image ID. All IDs are in use.\n"});
    EXPECT_EQ(GetFreeDynamicImageID(), 0);
}

TEST_F(DynamicImagesTest, ThreadsRegisteringAtOnceNeverShareAnID) {
    constexpr int kThreads = 8;
    constexpr int kEach = 60;
    std::vector<std::vector<int32_t>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&got, t] {
            for (int i = 0; i < kEach; ++i) got[t].push_back(Register());
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::set<int32_t> distinct;
    for (const auto& ids : got) distinct.insert(ids.begin(), ids.end());
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kThreads * kEach));
    EXPECT_EQ(*distinct.begin(), kFirstDynamicImageID);
    EXPECT_EQ(*distinct.rbegin(), kFirstDynamicImageID + kThreads * kEach - 1);
}

}  // namespace
