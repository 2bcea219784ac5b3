// Page titles, pages of blocks and route files of one POI.
#include "search/overmap/PoiInfoPageBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/lists/CGUIObjectList.h"
#include "engine/render/poipages/PoiPageBitmapBlock.h"
#include "engine/render/poipages/PoiPageTextBlock.h"
#include "search/overmap/PoiInfoBlock.h"
#include "search/overmap/PoiInfoPage.h"
#include "tests/search/overmap/OvermapFixture.h"
#include "tests/support/writers/LocalisedTextFileWriter.h"

namespace overmaptest {
namespace {

using testsupport::SampleOvermap;

// Each block as its items joined by bars: pictures by their path below the overmap folder,
// texts by their text.
std::vector<std::wstring> Blocks(const PoiInfoPage& page, const std::wstring& folder) {
    std::vector<std::wstring> blocks;
    for (auto block = page.blocks.Begin(); block.IsValid(); block.Next()) {
        EXPECT_EQ(block.Get()->GetKind(), PoiPageElement::kBlock);
        std::wstring items;
        for (auto item = block.Get()->Items().Begin(); item.IsValid(); item.Next()) {
            if (!items.empty()) items += L"|";
            if (auto* picture = dynamic_cast<PoiPageBitmapBlock*>(item.Get().Get())) {
                items += picture->GetPath().substr(folder.size() + 1);
            } else if (auto* text = dynamic_cast<PoiPageTextBlock*>(item.Get().Get())) {
                items += text->GetText();
            }
        }
        blocks.push_back(items);
    }
    return blocks;
}

class PoiInfoPageBuilderTest : public OvermapFixture {
protected:
    PoiInfoPageBuilderTest() {
        Write(kMuseum, SampleOvermap());
        EXPECT_TRUE(manager_->SelectEntry(kMuseum));
    }
    PoiInfoPageBuilder& Builder() { return manager_->PageBuilder(); }
};

TEST_F(PoiInfoPageBuilderTest, PageTitles) {
    const struct {
        int32_t poi, page, language;
        std::wstring title;
    } cases[] = {
        {7, 1, 1, L"Exhibitions"},    // general page: the POI's text number, from the text file
        {7, 1, 2, L"Ausstellungen"},  // the same number in another language's file
        {7, 2, 2, L"Opening hours"},  // a text only in the default language
        {7, 3, 2, L"Anfahrt"},        // a page of the POI itself
        {7, 3, 1, L"Directions"},
        {7, 3, 9, L"Directions"},
        {7, 4, 1, L""},
        {8, 1, 1, L""},  // a POI without texts
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Builder().GetPageTitle(c.poi, c.page, c.language), c.title) << c.poi << "/" << c.page << "/" << c.language;
    }
}

TEST_F(PoiInfoPageBuilderTest, PoiPageTitleByNumber) {
    const std::string data = "<POI ID=\"4\"><Page ID=\"1\"><Title>2</Title></Page></POI>";
    Write(kTours, testsupport::OvermapArchive()
                      .File("PoiInfo.xml", testsupport::OvermapDocumentXml({}, ""))
                      .File("PoiData.xml", testsupport::OvermapDocumentXml({}, data))
                      .File("Lang_2.dat", testsupport::LocalisedTextFileWriter().Add("eins").Add("zwei").Build()));
    ASSERT_TRUE(manager_->SelectEntry(kTours));
    EXPECT_EQ(Builder().GetPageTitle(4, 1, 2), L"zwei");
    EXPECT_EQ(Builder().GetPageTitle(4, 1, 1), L"");  // no text file for language 1
}

TEST_F(PoiInfoPageBuilderTest, PagesUntilOneWithoutBlocks) {
    Write(kTours, testsupport::SamplePagesOvermap());
    ASSERT_TRUE(manager_->SelectEntry(kTours));
    const std::wstring folder = L"\\Card\\Tours";
    PoiInfoPageList pages;
    pages.PushBack(PoiInfoPagePtr(new PoiInfoPage));
    EXPECT_TRUE(Builder().BuildPages(7, 1, pages));
    const struct {
        std::vector<std::wstring> blocks;
        std::wstring title;
        std::wstring sound;
    } expected[] = {
        // The general blocks, then the POI's own.
        {{L"a.bmp|pics\\b.bmp|c.bmp|Welcome", L"Plain words", L"Own note"}, L"Exhibitions", L"intro.wav"},
        {{L"front.bmp|Open daily"}, L"Opening hours", L"bell.wav"},
        {{L"map.png|Route", L"Caf\u00e9"}, L"Directions", L"sounds\\own.wav"},
        // Its sound would lie outside the folder.
        {{L"Later"}, L"", L""},
    };
    ASSERT_EQ(pages.GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const PoiInfoPage& page = **pages.At(i);
        EXPECT_EQ(Blocks(page, folder), expected[i].blocks) << i;
        EXPECT_EQ(page.title, expected[i].title) << i;
        EXPECT_EQ(page.soundFile, expected[i].sound.empty() ? L"" : folder + L"\\" + expected[i].sound) << i;
    }
    // POI 8 has no POI text or picture for page 2, which ends its list before its own page 3.
    EXPECT_TRUE(Builder().BuildPages(8, 1, pages));
    ASSERT_EQ(pages.GetCount(), 1);
    EXPECT_EQ(Blocks(**pages.At(0), folder), (std::vector<std::wstring>{L"a.bmp|pics\\b.bmp|c.bmp|Welcome",
                                                                        L"Plain words"}));
}

TEST_F(PoiInfoPageBuilderTest, APoiWithoutBlocksHasNoPages) {
    PoiInfoPageList pages;
    EXPECT_TRUE(Builder().BuildPages(7, 1, pages));
    EXPECT_TRUE(pages.IsEmpty());
}

TEST_F(PoiInfoPageBuilderTest, ALanguageTheDataDoesNotOfferFallsBackToItsDefault) {
    Write(kTours, testsupport::SamplePagesOvermap());
    ASSERT_TRUE(manager_->SelectEntry(kTours));
    PoiInfoPageList pages;
    manager_->BuildPages(7, 5, pages);
    ASSERT_EQ(pages.GetCount(), 4);
    EXPECT_EQ((*pages.At(0))->title, L"Exhibitions");
    EXPECT_EQ(Blocks(**pages.At(0), L"\\Card\\Tours").front(), L"a.bmp|pics\\b.bmp|c.bmp|Welcome");
    manager_->BuildPages(7, 2, pages);
    EXPECT_EQ((*pages.At(0))->title, L"Ausstellungen");
    EXPECT_EQ(Blocks(**pages.At(0), L"\\Card\\Tours").front(), L"a.bmp|pics\\b.bmp|c.bmp|Willkommen");
}

TEST_F(PoiInfoPageBuilderTest, RouteFilesInDocumentOrderInsideTheFolder) {
    std::vector<std::wstring> files{L"earlier.rte"};
    EXPECT_FALSE(Builder().GetRouteFiles(8, files));
    EXPECT_EQ(files, std::vector<std::wstring>{L"earlier.rte"});
    EXPECT_TRUE(Builder().GetRouteFiles(7, files));
    EXPECT_EQ(files, (std::vector<std::wstring>{L"earlier.rte", L"tour.rte", L"sub\\back.rte"}));

    WriteDocuments(kTours, {}, "",
                   "<POI ID=\"1\"><POIRoute><File>\\Card\\x.rte</File><File>../y.rte</File></POIRoute></POI>");
    ASSERT_TRUE(manager_->SelectEntry(kTours));
    std::vector<std::wstring> none;
    EXPECT_FALSE(Builder().GetRouteFiles(1, none));
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace overmaptest
