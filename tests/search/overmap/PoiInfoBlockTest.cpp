// Blocks of the general and the POI's own page layouts, and the pictures' images.
#include "search/overmap/PoiInfoBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/poipages/PoiPageBitmapBlock.h"
#include "engine/render/poipages/PoiPageTextBlock.h"
#include "foundation/lists/CGUIObjectList.h"
#include "search/overmap/PoiInfoPage.h"
#include "tests/search/overmap/PoiPagesFixture.h"

namespace overmaptest {
namespace {

// One item as kind, then the picture's file below the folder and its position, or the
// text and its markup.
std::wstring Describe(PoiPageElement& item) {
    if (auto* picture = dynamic_cast<PoiPageBitmapBlock*>(&item)) {
        return L"2 " + picture->GetPath().substr(kToursFolder.size() + 1) + L" " +
               std::to_wstring(picture->GetPosition());
    }
    auto& text = dynamic_cast<PoiPageTextBlock&>(item);
    return std::to_wstring(item.GetKind()) + L" " + text.GetText() + L" " + std::to_wstring(text.GetMarkup());
}

std::vector<std::wstring> Items(const PoiInfoBlock& block) {
    std::vector<std::wstring> items;
    for (auto item = block.Items().Begin(); item.IsValid(); item.Next()) items.push_back(Describe(*item.Get()));
    return items;
}

using PoiInfoBlockTest = PoiPagesFixture;

TEST_F(PoiInfoBlockTest, GeneralLayout) {
    const struct {
        int32_t poi, page, language, block, first;
        bool found;
        std::vector<std::wstring> items;
    } cases[] = {
        // Pictures in order, then the text; an unknown position is left.
        {7, 1, 1, 0, 0, true, {L"2 a.bmp 2", L"2 pics\\b.bmp 3", L"2 c.bmp 1", L"1 Welcome 9"}},
        {7, 1, 2, 0, 1, true, {L"2 pics\\b.bmp 3", L"2 c.bmp 1", L"1 Willkommen 9"}},
        // A text alone; in a language without it, the default language's.
        {7, 1, 2, 1, 0, true, {L"1 Plain words 8"}},
        // The POI's picture and text named by the page.
        {7, 2, 2, 0, 0, true, {L"2 front.bmp 4", L"1 Taeglich 8"}},
        // Neither pictures nor a text.
        {7, 1, 1, 2, 0, false, {}},
        {8, 2, 1, 0, 0, false, {}},
        {7, 3, 1, 0, 0, false, {}},
    };
    for (const auto& c : cases) {
        PoiInfoBlock block(source_);
        EXPECT_EQ(block.Load(c.poi, c.page, c.language, c.block, c.first), c.found) << c.page << "/" << c.block;
        EXPECT_EQ(Items(block), c.items) << c.page << "/" << c.block;
        EXPECT_EQ(block.GetKind(), 3);
    }
}

TEST_F(PoiInfoBlockTest, PoiLayoutGivesTheSameAnswers) {
    const struct {
        int32_t poi, page, language, block;
        bool found;
        std::vector<std::wstring> items;
    } cases[] = {
        {7, 3, 1, 0, true, {L"2 map.png 1", L"1 Route 12"}},
        {7, 3, 2, 0, true, {L"2 map.png 1", L"1 Anfahrt 12"}},
        // A localised text number.
        {7, 3, 1, 1, true, {L"1 Caf\u00e9 8"}},
        {7, 1, 1, 0, true, {L"1 Own note 8"}},
        {7, 3, 1, 2, false, {}},
        {7, 2, 1, 0, false, {}},
    };
    for (const auto& c : cases) {
        PoiInfoBlock block(source_);
        EXPECT_EQ(LoadPoiBlock(block, c.poi, c.page, c.language, c.block, 0), c.found) << c.page << "/" << c.block;
        EXPECT_EQ(Items(block), c.items) << c.page << "/" << c.block;
    }
}

TEST_F(PoiInfoBlockTest, LoadingAgainReplacesTheItems) {
    PoiInfoBlock block(source_);
    ASSERT_TRUE(block.Load(7, 1, 1, 0, 0));
    ASSERT_TRUE(block.Load(7, 1, 1, 1, 0));
    EXPECT_EQ(Items(block), std::vector<std::wstring>{L"1 Plain words 8"});
    EXPECT_FALSE(LoadPoiBlock(block, 7, 9, 1, 0, 0));
    EXPECT_TRUE(block.Items().IsEmpty());
}

TEST_F(PoiInfoBlockTest, WithoutDocumentsBlocksAreEmpty) {
    ASSERT_TRUE(manager_->Info().UnloadAll());
    PoiInfoBlock block(source_);
    EXPECT_FALSE(block.Load(7, 1, 1, 0, 0));
    EXPECT_FALSE(LoadPoiBlock(block, 7, 3, 1, 0, 0));
    EXPECT_TRUE(block.Items().IsEmpty());
    EXPECT_EQ(images_.requests, 0);
}

TEST_F(PoiInfoBlockTest, EveryRegisteredImageIsReleasedOnceWithItsPicture) {
    {
        PoiInfoPageList pages;
        manager_->BuildPages(7, 1, pages);
        ASSERT_EQ(pages.GetCount(), 4);
        // a, b, c, front, map.png
        EXPECT_EQ(images_.requests, 5);
        EXPECT_TRUE(images_.released.empty());
    }
    std::vector<std::wstring> released = images_.released;
    std::sort(released.begin(), released.end());
    const std::wstring folder = kToursFolder + L"\\";
    EXPECT_EQ(released, (std::vector<std::wstring>{folder + L"a.bmp", folder + L"c.bmp", folder + L"front.bmp",
                                                   folder + L"map.png", folder + L"pics\\b.bmp"}));
    EXPECT_TRUE(images_.ids.empty());

    // Pictures that gave no image (id 0) release nothing.
    images_.refuse = true;
    images_.released.clear();
    {
        PoiInfoBlock block(source_);
        ASSERT_TRUE(block.Load(7, 1, 1, 0, 0));
        EXPECT_EQ(block.Items().GetCount(), 4);
    }
    EXPECT_TRUE(images_.released.empty());
}

}  // namespace
}  // namespace overmaptest
