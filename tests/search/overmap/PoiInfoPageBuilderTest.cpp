// Page titles, pages of blocks and route files of one POI.
#include "search/overmap/PoiInfoPageBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/lists/CGUIObjectList.h"
#include "search/overmap/PoiInfoBlock.h"
#include "search/overmap/PoiInfoPage.h"
#include "tests/search/overmap/OvermapFixture.h"
#include "tests/support/writers/LocalisedTextFileWriter.h"

namespace overmaptest {
namespace {

using testsupport::SampleOvermap;

// An item that says which reader made it.
class TaggedItem final : public PoiPageElement {
public:
    explicit TaggedItem(std::string tag) : PoiPageElement(kText), tag(std::move(tag)) {}
    bool Load(int32_t, int32_t, int32_t, int32_t, int32_t) override { return true; }
    std::string tag;
};

// Block readers that find blocks[page] blocks of each kind; every call is recorded.
struct ScriptedReaders {
    std::map<int32_t, int32_t> generalBlocks;
    std::map<int32_t, int32_t> poiBlocks;
    std::vector<std::string> calls;
    std::vector<int32_t> languages;

    PoiPageReaders Make() {
        const auto reader = [this](const char* kind, std::map<int32_t, int32_t>& counts) {
            return [this, kind, &counts](PoiInfoBlock& block, int32_t poi, int32_t page, int32_t language,
                                         int32_t index, int32_t first) {
                calls.push_back(std::string(kind) + std::to_string(page) + "." + std::to_string(index));
                languages.push_back(language);
                EXPECT_EQ(poi, 7);
                EXPECT_EQ(first, 0);
                if (index >= counts[page]) return false;
                block.Items().PushBack(PoiPageElementPtr(new TaggedItem(calls.back())));
                return true;
            };
        };
        PoiPageReaders readers;
        readers.generalBlock = reader("g", generalBlocks);
        readers.poiBlock = reader("p", poiBlocks);
        readers.pageSound = [](int32_t, int32_t page, int32_t, std::wstring& file) {
            if (page != 2) return false;
            file = L"gong.wav";
            return true;
        };
        return readers;
    }
};

std::vector<std::string> Tags(const PoiInfoPage& page) {
    std::vector<std::string> tags;
    for (auto block = page.blocks.Begin(); block.IsValid(); block.Next()) {
        EXPECT_EQ(block.Get()->GetKind(), PoiPageElement::kBlock);
        for (auto item = block.Get()->Items().Begin(); item.IsValid(); item.Next()) {
            tags.push_back(static_cast<TaggedItem&>(*item.Get()).tag);
        }
    }
    return tags;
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
    ScriptedReaders script;
    // Two general pages and none of the POI's own; page 4 would have blocks but page 3
    // ends the list.
    script.generalBlocks = {{1, 2}, {2, 1}, {4, 1}};
    SetPoiPageReaders(script.Make());
    PoiInfoPageList pages;
    pages.PushBack(PoiInfoPagePtr(new PoiInfoPage));
    EXPECT_TRUE(Builder().BuildPages(7, 1, pages));
    ASSERT_EQ(pages.GetCount(), 2);
    EXPECT_EQ(Tags(**pages.At(0)), (std::vector<std::string>{"g1.0", "g1.1"}));
    EXPECT_EQ(Tags(**pages.At(1)), (std::vector<std::string>{"g2.0"}));
    EXPECT_EQ((*pages.At(0))->title, L"Exhibitions");
    EXPECT_EQ((*pages.At(1))->title, L"Opening hours");
    EXPECT_EQ((*pages.At(0))->soundFile, L"");
    EXPECT_EQ((*pages.At(1))->soundFile, L"gong.wav");
    // Each page asks both readers until each finds nothing; page 3 is the last asked.
    EXPECT_EQ(script.calls, (std::vector<std::string>{"g1.0", "g1.1", "g1.2", "p1.0", "g2.0", "g2.1", "p2.0",
                                                      "g3.0", "p3.0"}));
}

TEST_F(PoiInfoPageBuilderTest, GeneralBlocksThenThePoisOwn) {
    ScriptedReaders script;
    script.generalBlocks = {{1, 1}};
    script.poiBlocks = {{1, 2}, {2, 1}};
    SetPoiPageReaders(script.Make());
    PoiInfoPageList pages;
    EXPECT_TRUE(Builder().BuildPages(7, 2, pages));
    ASSERT_EQ(pages.GetCount(), 2);
    EXPECT_EQ(Tags(**pages.At(0)), (std::vector<std::string>{"g1.0", "p1.0", "p1.1"}));
    EXPECT_EQ(Tags(**pages.At(1)), (std::vector<std::string>{"p2.0"}));
}

TEST_F(PoiInfoPageBuilderTest, WithoutReadersThereAreNoPages) {
    PoiInfoPageList pages;
    EXPECT_TRUE(Builder().BuildPages(7, 1, pages));
    EXPECT_TRUE(pages.IsEmpty());
}

TEST_F(PoiInfoPageBuilderTest, ALanguageTheDataDoesNotOfferFallsBackToItsDefault) {
    ScriptedReaders script;
    script.generalBlocks = {{1, 1}};
    SetPoiPageReaders(script.Make());
    PoiInfoPageList pages;
    manager_->BuildPages(7, 5, pages);
    ASSERT_EQ(pages.GetCount(), 1);
    EXPECT_EQ((*pages.At(0))->title, L"Exhibitions");
    EXPECT_EQ(script.languages, std::vector<int32_t>(script.languages.size(), 1));
    manager_->BuildPages(7, 2, pages);
    EXPECT_EQ((*pages.At(0))->title, L"Ausstellungen");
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
