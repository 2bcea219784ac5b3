/*
 * Reads external POI pages from a real archive written to the test device, where the other tests
 * use a fake page source. Two XML documents in the archive are combined: one holds the general
 * pages, the other the pages and texts of each POI. The manager behind the pages is a singleton
 * that registers pictures in a cache owned by the base fixture, which fixes the order of TearDown.
 */
#include "app/formatters/info/ExtPoiPages.h"

#include <gtest/gtest.h>

#include "foundation/sfs/SfsModuleInit.h"
#include "search/overmap/ExtPoiManager.h"
#include "tests/app/formatters/info/InfoFixture.h"
#include "tests/support/SampleOvermap.h"

namespace {

constexpr wchar_t kArchive[] = L"\\Card\\Museum\\museum.sfs";

class ExtPoiPagesTest : public infotest::InfoFormatterTest {
protected:
    void SetUp() override {
        InfoFormatterTest::SetUp();
        SfsModuleInit::ResetForTesting();
        // With no override in place, CurrentExtPoiPages answers from the manager instead of the
        // fake.
        OverrideExtPoiPagesForTesting(nullptr);
    }
    void TearDown() override {
        // Before the picture cache goes: the manager releases what it registered there.
        ExtPoiManager::DestroyInstance();
        SfsModuleInit::ResetForTesting();
        InfoFormatterTest::TearDown();
    }
    // POI 7: general page 1 with two text blocks, its own page 2 with a picture and a text.
    void WriteMuseum(bool headPicture) {
        const testsupport::OvermapGeneralDesc general;
        const std::string head = headPicture ? "<Head><Bitmap>head.bmp</Bitmap></Head>\n" : "";
        // The title of page 1 is the number 10, not a text. It refers to the POIText with ID 10 in
        // the other document, which is how the general page of POI 7 comes to be called "Hours".
        const std::string info = testsupport::OvermapDocumentXml(
            general, head +
                         "<Page ID=\"1\"><Title>10</Title>"
                         "<Block><Text><Language ID=\"1\">Open daily</Language></Text></Block>"
                         "<Block><Text><Language ID=\"1\">[b]Closed Mondays[b]</Language></Text></Block></Page>\n");
        const std::string data = testsupport::OvermapDocumentXml(
            general,
            "<POI ID=\"7\"><POIText ID=\"10\"><Language ID=\"1\">Hours</Language></POIText>\n"
            "<Page ID=\"2\"><Title><Language ID=\"1\">Tours</Language></Title>"
            "<Block><Bitmap><File>map.png</File></Bitmap><Text><Language ID=\"1\">Daily at ten</Language></Text>"
            "</Block></Page></POI>\n");
        device.WriteFile(kArchive,
                         testsupport::OvermapArchive().File("PoiInfo.xml", info).File("PoiData.xml", data).Build());
    }
    static std::vector<ExtPoiPageRow> PagesOf(int32_t poi, bool expectLoaded = true) {
        std::vector<ExtPoiPageRow> rows;
        EXPECT_EQ(CurrentExtPoiPages().GetPages(kArchive, poi, rows), expectLoaded);
        return rows;
    }
};

// Block texts are joined with a line break and the [b] marks are dropped. Both pages carry the
// header picture's id, even page 2, which has a picture in its own block.
TEST_F(ExtPoiPagesTest, TheManagersPagesCarryTheHeaderPictureAndTheBlockTexts) {
    WriteMuseum(true);
    const std::vector<ExtPoiPageRow> rows = PagesOf(7);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_STREQ(rows[0].title.GetUtf8(), "Hours");
    EXPECT_STREQ(rows[0].pageText.GetUtf8(), "Open daily\nClosed Mondays");
    EXPECT_STREQ(rows[1].title.GetUtf8(), "Tours");
    EXPECT_STREQ(rows[1].pageText.GetUtf8(), "Daily at ten");
    EXPECT_EQ(rows[0].imageId, 720u);
    EXPECT_EQ(rows[1].imageId, 720u);
    // A POI the data does not name still gets the general page.
    EXPECT_EQ(PagesOf(9).size(), 1u);
}

// Without a header picture the image id is 0 and the pages still load. An archive that does not
// exist gives false and leaves the list empty.
TEST_F(ExtPoiPagesTest, NoHeaderPictureOrNoArchive) {
    WriteMuseum(false);
    const std::vector<ExtPoiPageRow> rows = PagesOf(7);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].imageId, 0u);
    std::vector<ExtPoiPageRow> none;
    EXPECT_FALSE(CurrentExtPoiPages().GetPages(L"\\Card\\Missing\\gone.sfs", 7, none));
    EXPECT_TRUE(none.empty());
}

}  // namespace
