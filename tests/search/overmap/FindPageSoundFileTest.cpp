// The sound file of a page: the information document's, the POI's named sound, the POI's own.
#include "search/overmap/FindPageSoundFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/search/overmap/PoiPagesFixture.h"

namespace overmaptest {
namespace {

using Document = IPoiPageSource::Document;

// Counts the lookups in each document of the source it passes them to.
class CountingSource final : public IPoiPageSource {
public:
    explicit CountingSource(IPoiPageSource& inner) : inner_(inner) {}
    bool GetText(Document document, const std::wstring& key, std::wstring& out) override {
        ++(document == Document::kPage ? pageLookups : poiLookups);
        return inner_.GetText(document, key, out);
    }
    bool GetInt(Document document, const std::wstring& key, int32_t& out) override {
        ++(document == Document::kPage ? pageLookups : poiLookups);
        return inner_.GetInt(document, key, out);
    }
    std::wstring GetDataFolder() override { return inner_.GetDataFolder(); }
    int32_t GetDefaultLanguage() override { return inner_.GetDefaultLanguage(); }
    std::wstring GetLocalisedText(int32_t language, int32_t id) override {
        return inner_.GetLocalisedText(language, id);
    }

    int pageLookups = 0;
    int poiLookups = 0;

private:
    IPoiPageSource& inner_;
};

using FindPageSoundFileTest = PoiPagesFixture;

TEST_F(FindPageSoundFileTest, SoundsByPageAndLanguage) {
    const struct {
        int32_t poi, page, language;
        const wchar_t* file;  // below the folder; null for none
        int poiLookups;
    } cases[] = {
        // The information document's own sound: the data document is not asked.
        {7, 1, 2, L"intro.wav", 0},
        // The POI sound the page names, in the language, else in the default language.
        {7, 2, 1, L"bell.wav", 1},
        {7, 2, 2, L"bell.wav", 2},
        // A POI without that sound has none; its own page's sound is not taken instead.
        {8, 2, 1, nullptr, 2},
        // A page of the POI itself.
        {7, 3, 1, L"sounds\\own.wav", 1},
        // Values that would leave the folder end the search without a sound.
        {8, 3, 1, nullptr, 1},
        {7, 4, 1, nullptr, 0},
        {7, 9, 1, nullptr, 1},
        {INT_MIN, INT_MAX, INT_MIN, nullptr, 1},
    };
    for (const auto& c : cases) {
        CountingSource counting(source_);
        std::wstring file = L"old";
        EXPECT_EQ(FindPageSoundFile(counting, c.poi, c.page, c.language, file), c.file != nullptr) << c.page;
        EXPECT_EQ(file, c.file != nullptr ? kToursFolder + L"\\" + c.file : L"") << c.page;
        EXPECT_EQ(counting.poiLookups, c.poiLookups) << c.poi << "/" << c.page << "/" << c.language;
    }
}

TEST_F(FindPageSoundFileTest, NoCurrentDocumentsNoSound) {
    ASSERT_TRUE(manager_->Info().UnloadAll());
    std::wstring file;
    EXPECT_FALSE(FindPageSoundFile(source_, 7, 1, 1, file));
    EXPECT_EQ(file, L"");
}

}  // namespace
}  // namespace overmaptest
