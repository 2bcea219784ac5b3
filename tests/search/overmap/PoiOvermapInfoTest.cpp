// Loading, selecting and unloading overmap documents, and their general values.
#include "search/overmap/PoiOvermapInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sfs/SfsArchiveRegistry.h"
#include "search/overmap/PoiOvermapDocuments.h"
#include "search/overmap/PoiOvermapKeys.h"
#include "tests/search/overmap/OvermapFixture.h"

namespace overmaptest {
namespace {

using testsupport::OvermapGeneralDesc;
using testsupport::SampleOvermap;

class PoiOvermapInfoTest : public OvermapFixture {
protected:
    PoiOvermapInfo& Info() { return manager_->Info(); }
    static bool Mounted(const std::wstring& archive) { return SfsArchiveRegistry::Instance()->Contains(archive); }
};

TEST_F(PoiOvermapInfoTest, LoadReadsBothDocumentsAndTheirGeneralValues) {
    EXPECT_EQ(Info().GetDocument(0), nullptr);
    EXPECT_EQ(PoiOvermapInfo::GetHeadText(Info().GetDocument(0)), -1);
    Write(kMuseum, SampleOvermap());
    ASSERT_TRUE(manager_->SelectEntry(kMuseum));
    ASSERT_NE(Info().GetCurrent(), nullptr);
    EXPECT_EQ(Info().GetCurrent()->directory, L"\\Card\\Museum");
    EXPECT_TRUE(Mounted(kMuseum));

    const PoiOvermapGeneral& general = Info().InfoGeneral();
    EXPECT_FLOAT_EQ(general.version, 1.5f);
    EXPECT_EQ(general.defaultLanguage, 1);
    EXPECT_EQ(general.stringMode, L"UTF8");
    EXPECT_EQ(general.languages, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Info().DataGeneral().languages, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(Info().HasLanguage(2));
    EXPECT_FALSE(Info().HasLanguage(3));

    XmlDocument* info = Info().GetDocument(PoiOvermapInfo::kInfoDocument);
    XmlDocument* data = Info().GetDocument(PoiOvermapInfo::kDataDocument);
    EXPECT_EQ(Info().GetDocument(2), nullptr);
    EXPECT_EQ(PoiOvermapInfo::GetHeadText(info), 1);
    EXPECT_EQ(PoiOvermapInfo::GetHeadText(data), -1);
    std::vector<std::wstring> files{L"kept"};
    EXPECT_TRUE(PoiOvermapInfo::GetValues(data, overmapkeys::Format(overmapkeys::kRouteFile, 7), files));
    EXPECT_EQ(files, (std::vector<std::wstring>{L"kept", L"tour.rte", L"..\\outside.rte", L"sub\\back.rte"}));
    // Missing values and documents leave the output alone.
    int32_t number = 42;
    std::wstring text = L"kept";
    EXPECT_FALSE(PoiOvermapInfo::GetInt(info, L"/PoiOvermap/Nothing", number));
    EXPECT_FALSE(PoiOvermapInfo::GetInt(nullptr, overmapkeys::kHeadText, number));
    EXPECT_FALSE(PoiOvermapInfo::GetValue(data, overmapkeys::kHeadBitmap, text));
    EXPECT_FALSE(PoiOvermapInfo::GetValues(data, overmapkeys::Format(overmapkeys::kRouteFile, 8), files));
    EXPECT_EQ(number, 42);
    EXPECT_EQ(text, L"kept");
    EXPECT_EQ(files.size(), 4u);
}

TEST_F(PoiOvermapInfoTest, LanguagesEndAtTheFirstWithoutValue) {
    OvermapGeneralDesc general;
    general.languages = {"3", "5", "", "7"};
    WriteDocuments(kMuseum, general);
    ASSERT_TRUE(manager_->SelectEntry(kMuseum));
    EXPECT_EQ(Info().InfoGeneral().languages, (std::vector<int32_t>{3, 5}));
}

// A file or archive that is not there: nothing loads and the current overmap stays.
TEST_F(PoiOvermapInfoTest, MissingFilesKeepTheCurrentOvermap) {
    Write(kMuseum, SampleOvermap());
    ASSERT_TRUE(manager_->SelectEntry(kMuseum));
    PoiOvermapDocuments* museum = Info().GetCurrent();
    for (const char* missing : {"PoiData.xml", "PoiInfo.xml"}) {
        Write(kTours, SampleOvermap().Remove(missing));
        EXPECT_FALSE(manager_->SelectEntry(kTours)) << missing;
        EXPECT_EQ(Info().GetCurrent(), museum) << missing;
        EXPECT_FALSE(Mounted(kTours)) << missing;
    }
    Write(kTours, SampleOvermap().File("PoiData.xml", ""));
    EXPECT_FALSE(manager_->SelectEntry(kTours));
    EXPECT_FALSE(manager_->SelectEntry(L"\\Card\\Nowhere\\none.sfs"));
    EXPECT_EQ(Info().GetCurrent(), museum);
    EXPECT_EQ(Info().InfoGeneral().stringMode, L"UTF8");
    EXPECT_EQ(Info().LoadedCount(), 1u);
}

TEST_F(PoiOvermapInfoTest, DocumentsThatDoNotParseDoNotLoad) {
    Write(kMuseum, SampleOvermap());
    ASSERT_TRUE(manager_->SelectEntry(kMuseum));
    PoiOvermapDocuments* museum = Info().GetCurrent();
    // Everything the general section needs comes before the damage.
    Write(kTours, SampleOvermap().File("PoiInfo.xml", testsupport::OvermapDocumentXml({}, "<Page ID=\"1\"><Title>")));
    EXPECT_FALSE(manager_->SelectEntry(kTours));
    EXPECT_EQ(Info().GetCurrent(), museum);
    EXPECT_FALSE(Mounted(kTours));
}

// Documents without one of the general values do not load, and no overmap is current
// until the next successful selection.
TEST_F(PoiOvermapInfoTest, MissingGeneralValuesLeaveNoOvermapCurrent) {
    Write(kMuseum, SampleOvermap());
    OvermapGeneralDesc noStringMode;
    noStringMode.stringMode.reset();
    OvermapGeneralDesc noVersion;
    noVersion.version.reset();
    OvermapGeneralDesc noDefault;
    noDefault.defaultLanguage.reset();
    for (const OvermapGeneralDesc& general : {noStringMode, noVersion, noDefault}) {
        ASSERT_TRUE(manager_->SelectEntry(kMuseum));
        WriteDocuments(kTours, general);
        EXPECT_FALSE(manager_->SelectEntry(kTours));
        EXPECT_EQ(Info().GetCurrent(), nullptr);
        EXPECT_EQ(Info().GetDocument(0), nullptr);
        EXPECT_FALSE(Info().HasLanguage(1));
        EXPECT_FALSE(Mounted(kTours));
        EXPECT_EQ(Info().LoadedCount(), 1u);
    }
    ASSERT_TRUE(manager_->SelectEntry(kMuseum));
    EXPECT_EQ(Info().InfoGeneral().languages, (std::vector<int32_t>{1, 2}));
}

TEST_F(PoiOvermapInfoTest, SelectingALoadedArchiveAgainReadsNothing) {
    Write(kMuseum, SampleOvermap());
    Write(kTours, SampleOvermap());
    ASSERT_TRUE(manager_->SelectEntry(kMuseum));
    PoiOvermapDocuments* museum = Info().GetCurrent();
    XmlDocument* museumInfo = Info().GetDocument(0);
    ASSERT_TRUE(manager_->SelectEntry(kTours));
    EXPECT_NE(Info().GetCurrent(), museum);
    // Loading it again would find the path taken and fail.
    ASSERT_TRUE(manager_->SelectEntry(kMuseum));
    EXPECT_EQ(Info().GetCurrent(), museum);
    EXPECT_EQ(Info().GetDocument(0), museumInfo);
    EXPECT_EQ(Info().LoadedCount(), 2u);
    EXPECT_EQ(Info().Select(L"\\card\\museum\\museum.sfs"), nullptr);  // exact path only
    EXPECT_FALSE(Info().MakeCurrent(nullptr));
    EXPECT_EQ(Info().GetCurrent(), museum);
}

TEST_F(PoiOvermapInfoTest, UnloadAllUnmountsEveryArchive) {
    Write(kMuseum, SampleOvermap());
    Write(kTours, SampleOvermap());
    ASSERT_TRUE(manager_->SelectEntry(kMuseum));
    ASSERT_TRUE(manager_->SelectEntry(kTours));
    EXPECT_TRUE(Info().UnloadAll());
    EXPECT_EQ(Info().LoadedCount(), 0u);
    EXPECT_EQ(Info().GetCurrent(), nullptr);
    EXPECT_EQ(Info().GetDocument(1), nullptr);
    EXPECT_FALSE(Mounted(kMuseum));
    EXPECT_FALSE(Mounted(kTours));
    EXPECT_EQ(manager_->GetLocalisedText(1, 1), L"");
    // And they load again.
    EXPECT_TRUE(manager_->SelectEntry(kMuseum));
}

// Without a byte-order mark a document is UTF-8 unless its declaration names the device's
// code page or its bytes are not UTF-8.
TEST_F(PoiOvermapInfoTest, DocumentTextEncodingByMarkDeclarationAndBytes) {
    const std::string umlautUtf8 = "M\xC3\xBCller \xE2\x82\xAC";
    const std::string umlautCp1252 = "M\xFCller \x80";
    const struct {
        const char* start;  // mark and declaration
        std::string name;
        const wchar_t* expected;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n", umlautUtf8, L"M\u00fcller \u20ac"},
        {"", umlautUtf8, L"M\u00fcller \u20ac"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", umlautUtf8, L"M\u00fcller \u20ac"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n", umlautUtf8, L"M\u00fcller \u20ac"},
        {"<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\n", umlautCp1252, L"M\u00fcller \u20ac"},
        {"<?xml version='1.0' encoding = 'ISO-8859-1'?>\n", umlautCp1252, L"M\u00fcller \u20ac"},
        {"<?xml version=\"1.0\"?>\n", umlautCp1252, L"M\u00fcller \u20ac"},  // not UTF-8
        {"", umlautCp1252, L"M\u00fcller \u20ac"},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n", umlautUtf8, L"M\u00c3\u00bcller \u00e2\u201a\u00ac"},
    };
    for (const auto& c : cases) {
        std::string document = testsupport::OvermapDocumentXml({}, "<Head><Name>" + c.name + "</Name></Head>\n");
        document = c.start + document.substr(document.find('\n') + 1);
        Write(kMuseum, testsupport::OvermapArchive().File("PoiInfo.xml", document).File("PoiData.xml", document));
        ASSERT_TRUE(manager_->SelectEntry(kMuseum)) << c.start;
        std::wstring name;
        EXPECT_TRUE(PoiOvermapInfo::GetValue(Info().GetDocument(0), L"/PoiOvermap/Head/Name", name)) << c.start;
        EXPECT_EQ(name, c.expected) << c.start << c.name;
        ASSERT_TRUE(Info().UnloadAll());
    }
}

// Overmaps that share a folder: one that fails to load, or all of the others unloaded,
// leave the loaded one readable.
TEST_F(PoiOvermapInfoTest, AnOvermapGoingLeavesTheOthersOfItsFolderReadable) {
    const std::wstring museum = L"\\Card\\Maps\\museum.sfs";
    const std::wstring tours = L"\\Card\\Maps\\tours.sfs";
    OvermapGeneralDesc noStringMode;
    noStringMode.stringMode.reset();
    const struct {
        const char* name;
        testsupport::OvermapArchive other;
    } cases[] = {
        {"general value missing", testsupport::OvermapArchive()
                                      .File("PoiInfo.xml", testsupport::OvermapDocumentXml(noStringMode, ""))
                                      .File("PoiData.xml", testsupport::OvermapDocumentXml(noStringMode, ""))},
        {"does not parse", testsupport::OvermapArchive()
                               .File("PoiInfo.xml", testsupport::OvermapDocumentXml({}, "<Page>"))
                               .File("PoiData.xml", testsupport::OvermapDocumentXml({}, "<Page>"))},
    };
    for (const auto& c : cases) {
        Write(museum, SampleOvermap());
        Write(tours, c.other);
        ASSERT_TRUE(manager_->SelectEntry(museum)) << c.name;
        EXPECT_FALSE(manager_->SelectEntry(tours)) << c.name;
        ASSERT_TRUE(manager_->SelectEntry(museum)) << c.name;
        EXPECT_TRUE(Mounted(museum)) << c.name;
        EXPECT_FALSE(Mounted(tours)) << c.name;
        EXPECT_EQ(manager_->GetLocalisedText(1, 1), L"Museum guide") << c.name;
        ASSERT_TRUE(Info().UnloadAll());
    }
}

}  // namespace
}  // namespace overmaptest
