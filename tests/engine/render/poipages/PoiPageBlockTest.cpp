/*
 * Checks the text and picture blocks of a POI page against a source held in memory. A test puts
 * strings under the exact path keys it expects a block to ask for, calls Load or LoadForPoi, and
 * reads the result back through the getters. A wrongly built path therefore shows up as a missing
 * entry. Pictures go through the registry's global instance, which the fixture points at a fake
 * that records each request and each release.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/poipages/DynamicImageRegistry.h"
#include "engine/render/poipages/IPoiPageSource.h"
#include "engine/render/poipages/PoiPageBitmapBlock.h"
#include "engine/render/poipages/PoiPageTextBlock.h"

namespace {

using Document = IPoiPageSource::Document;

// The two documents as key-value tables.
class FakeSource final : public IPoiPageSource {
public:
    // The key must match character for character, since nothing parses the path. On a miss, out
    // keeps its old value.
    bool GetText(Document document, const std::wstring& key, std::wstring& out) override {
        const auto& table = document == Document::kPage ? page : poi;
        const auto it = table.find(key);
        if (it == table.end()) return false;
        out = it->second;
        return true;
    }
    // Goes through GetText, so a number is stored as text. std::stoi throws on text that does not
    // start with a number, so keys read this way need numeric entries.
    bool GetInt(Document document, const std::wstring& key, int32_t& out) override {
        std::wstring text;
        if (!GetText(document, key, text)) return false;
        out = std::stoi(text);
        return true;
    }
    std::wstring GetDataFolder() override { return L"\\Card\\Overmap"; }
    int32_t GetDefaultLanguage() override { return 1; }
    std::wstring GetLocalisedText(int32_t language, int32_t id) override {
        return L"text " + std::to_wstring(id) + L" in " + std::to_wstring(language);
    }

    std::map<std::wstring, std::wstring> page;
    std::map<std::wstring, std::wstring> poi;
};

// Registers every picture whose name ends in ".bmp".
class FakeImages final : public DynamicImageRegistry {
public:
    // The path is recorded before the answer is chosen, so requests that get 0, meaning no image,
    // appear in asked as well.
    int32_t GetDynamicImageID(const std::wstring& path) override {
        asked.push_back(path);
        return path.ends_with(L".bmp") ? 77 : 0;
    }
    bool ReleaseDynamicImage(const std::wstring& path) override {
        released.push_back(path);
        return true;
    }
    std::vector<std::wstring> asked;
    std::vector<std::wstring> released;
};

class PoiPageBlockTest : public ::testing::Test {
protected:
    // The registry keeps a bare pointer to images_. It is cleared in the destructor's body, before
    // the members go; blocks local to a test are destroyed earlier still, so their releases reach
    // the fake.
    PoiPageBlockTest() { DynamicImageRegistry::SetInstance(&images_); }
    ~PoiPageBlockTest() override { DynamicImageRegistry::SetInstance(nullptr); }

    FakeSource source_;
    FakeImages images_;
};

TEST_F(PoiPageBlockTest, PositionNamesAreExact) {
    PoiPageBitmapBlock block(source_);
    // Unknown, empty and wrongly cased names give 1, the same value as Left. On failure the
    // message shows just the length of the name.
    for (const auto& [text, position] : {std::pair{L"Left", 1}, {L"Right", 2}, {L"Top", 3}, {L"Bottom", 4},
                                         {L"top", 1}, {L"", 1}, {L"Middle", 1}}) {
        block.SetPosition(text);
        EXPECT_EQ(block.GetPosition(), position) << std::wstring(text).size();
    }
}

TEST_F(PoiPageBlockTest, MarkupTags) {
    struct Case {
        const wchar_t* text;
        const wchar_t* result;
        int32_t markup;
        bool tagged;
    };
    // Plain text has markup 8. The b tag gives 9, the u tag 12 and the i tag 2. Equal
    // three-character ends count as tagged even when unknown, as in xyzabxyz, but then text and
    // markup stay as they are. Differing ends, or nothing between the tags, are not tagged.
    for (const Case& c : {Case{L"[b]ab[b]", L"ab", 9, true}, Case{L"[u]ab[u]", L"ab", 12, true},
                          Case{L"[i]ab[i]", L"ab", 2, true}, Case{L"xyzabxyz", L"xyzabxyz", 8, true},
                          Case{L"[b]ab", L"[b]ab", 8, false}, Case{L"[b]abc[u]", L"[b]abc[u]", 8, false},
                          Case{L"[b][b]", L"[b][b]", 8, false}}) {
        source_.page[L"/PoiOvermap/Page@ID='1'/Block[0]/Text/Language@ID='2'"] = c.text;
        PoiPageTextBlock block(source_);
        // POI 5, page 1, language 2, block 0, as in the key above. Load succeeds for untagged
        // texts too.
        EXPECT_TRUE(block.Load(5, 1, 2, 0, 0));
        EXPECT_EQ(block.GetText(), c.result);
        EXPECT_EQ(block.GetMarkup(), c.markup) << c.text;
        EXPECT_EQ(block.ParseMarkup(c.text), c.tagged) << c.text;
    }
}

TEST_F(PoiPageBlockTest, TextsFallBackToTheDefaultLanguage) {
    source_.page[L"/PoiOvermap/Page@ID='1'/Block[0]/Text/Language@ID='1'"] = L"default";
    source_.poi[L"/PoiOvermap/POI@ID='5'/Page@ID='1'/Block[2]/Text/Language@ID='1'"] = L"own default";
    PoiPageTextBlock general(source_);
    // Language 3 has no entry, so the block falls back to the source's default language, 1.
    EXPECT_TRUE(general.Load(5, 1, 3, 0, 0));
    EXPECT_EQ(general.GetText(), L"default");
    PoiPageTextBlock own(source_);
    // The last argument is the block index, here Block[2] of the POI's own page.
    EXPECT_TRUE(own.LoadForPoi(5, 1, 3, 2));
    EXPECT_EQ(own.GetText(), L"own default");
    PoiPageTextBlock missing(source_);
    EXPECT_FALSE(missing.Load(5, 9, 3, 0, 0));
    EXPECT_EQ(missing.GetText(), L"");
}

TEST_F(PoiPageBlockTest, PoiTextsOfAGeneralPage) {
    // The page holds no text itself, only the id 4, which is then looked up under POI 5.
    source_.page[L"/PoiOvermap/Page@ID='1'/Block[0]/POIText"] = L"4";
    source_.poi[L"/PoiOvermap/POI@ID='5'/POIText@ID='4'/Language@ID='2'"] = L"[b]Hotel[b]";
    PoiPageTextBlock block(source_);
    EXPECT_TRUE(block.Load(5, 1, 2, 0, 0));
    EXPECT_EQ(block.GetText(), L"Hotel");
    EXPECT_EQ(block.GetMarkup(), 9);
    // A number under the POI's text id names a localised text.
    source_.poi[L"/PoiOvermap/POI@ID='5'/POIText@ID='4'"] = L"31";
    // The Hotel text is still in the table under the same id, so this also shows that the number
    // takes precedence over it.
    PoiPageTextBlock localised(source_);
    EXPECT_TRUE(localised.Load(5, 1, 2, 0, 0));
    EXPECT_EQ(localised.GetText(), L"text 31 in 2");
}

TEST_F(PoiPageBlockTest, PageWithoutFileTakesThePoiPicture) {
    source_.page[L"/PoiOvermap/Page@ID='1'/Block[0]/POIBitmap[1]/ID"] = L"6";
    source_.page[L"/PoiOvermap/Page@ID='1'/Block[0]/POIBitmap[1]/Position"] = L"Bottom";
    source_.poi[L"/PoiOvermap/POI@ID='5'/POIBitmap@ID='6'"] = L"pics\\front.bmp";
    {
        // The inner scope ends the block's life, so that the release can be checked below.
        PoiPageBitmapBlock block(source_);
        EXPECT_TRUE(block.Load(5, 1, 2, 0, 1));
        EXPECT_EQ(block.GetPath(), L"\\Card\\Overmap\\pics\\front.bmp");
        EXPECT_EQ(block.GetImageId(), 77);
        EXPECT_EQ(block.GetPosition(), PoiPageBitmapBlock::kBottom);
        EXPECT_EQ(block.GetKind(), 2);
    }
    EXPECT_EQ(images_.released, (std::vector<std::wstring>{L"\\Card\\Overmap\\pics\\front.bmp"}));
    // The id without a POI picture: not found.
    PoiPageBitmapBlock other(source_);
    // POI 7 has no POIBitmap entry with id 6, though the page still names that id.
    EXPECT_FALSE(other.Load(7, 1, 2, 0, 1));
    EXPECT_EQ(other.GetImageId(), 0);
}

TEST_F(PoiPageBlockTest, PoiPagePictures) {
    source_.poi[L"/PoiOvermap/POI@ID='5'/Page@ID='2'/Block[1]/Bitmap[0]/File"] = L"map.png";
    source_.poi[L"/PoiOvermap/POI@ID='5'/Page@ID='2'/Block[1]/Bitmap[0]/Position"] = L"Right";
    PoiPageBitmapBlock block(source_);
    EXPECT_TRUE(block.LoadForPoi(5, 2, 0, 1, 0));
    EXPECT_EQ(block.GetPosition(), PoiPageBitmapBlock::kRight);
    // Found, but no image could be made of it.
    EXPECT_EQ(block.GetImageId(), 0);
    EXPECT_EQ(block.GetPath(), L"\\Card\\Overmap\\map.png");
}

TEST_F(PoiPageBlockTest, PictureNamesLeavingTheDataFolderAreRefused) {
    // The names start with a step up, climb out after entering a subfolder, start at the root, or
    // carry a drive letter.
    for (const wchar_t* name : {L"..\\secret.bmp", L"pics\\..\\..\\x.bmp", L"\\Windows\\x.bmp", L"C:\\x.bmp"}) {
        PoiPageBitmapBlock block(source_);
        EXPECT_FALSE(block.LoadPicture(name));
        EXPECT_EQ(block.GetImageId(), 0);
        EXPECT_EQ(block.GetPath(), L"");
    }
    // All four names end in .bmp, so the fake would have answered 77. The empty lists show that
    // the refusal comes before the registry is asked.
    EXPECT_TRUE(images_.asked.empty());
    EXPECT_TRUE(images_.released.empty());
}

}  // namespace
