/*
 * Builds name files in memory, writes them into a temporary device root and reads the names back
 * through NameFile by the integer references the writer handed out. Names are added first, because
 * the file is built from the writer at the moment it is opened. The marker characters are static
 * state outside the reader, so the fixture sets them before and after a test. Further tests cover
 * a missing file, a file inside a mounted archive and records with broken lengths or end markers.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/names/NameFile.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/NameFileWriter.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::NameFileWriter;

const std::wstring kNameFileBase = L"\\Card\\Maps\\europe";

class NameFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        SfsModuleInit::ResetForTesting();
        // Error info left on the thread by an earlier test would otherwise be mistaken for that of
        // a failed Open.
        ClearThreadErrorInfo();
        NameMarkers::Set('/', '\\', '~', '|');
    }
    void TearDown() override {
        // The name file is closed before the mounts go, because it may still be reading from an
        // archive mounted by the test.
        names_.Close();
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
        NameMarkers::Set('/', '\\', '~', '|');
    }
    void OpenWith(const NameFileWriter& writer) {
        root_.WriteFile(kNameFileBase + L".nam", writer.Build());
        // Open takes the path without its extension; the file it has to find is the .nam written
        // above.
        ASSERT_TRUE(names_.Open(kNameFileBase));
    }
    std::wstring Name(int32_t ref, bool plain = false) {
        // A successful call that writes nothing shows up as "unchanged", and a failed one as
        // "<false>", so one string comparison covers both outcomes.
        std::wstring out = L"unchanged";
        if (!names_.GetName(ref, out, plain)) return L"<false>";
        return out;
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    // Must stay declared before names_, which is initialised from it; members are constructed in
    // declaration order.
    FileCachePtr cache_ = FileCache::Create(256);
    NameFile names_{cache_};
};

TEST_F(NameFileTest, NameRouteNameAndPlainName) {
    NameFileWriter w;
    const int32_t hauptstr = w.Add("Hauptstr./B27");
    const int32_t markt = w.Add("~Am Markt");
    const int32_t dorf = w.Add({{"Dorfweg", 1}, {"Alte Dorfstr.", 2}});
    const int32_t routeFirst = w.Add("/B27~Bundesstr.");
    OpenWith(w);

    EXPECT_EQ(Name(hauptstr), L"Hauptstr./B27");
    EXPECT_EQ(Name(hauptstr, true), L"Hauptstr.");
    std::wstring route;
    ASSERT_TRUE(names_.GetRouteName(hauptstr, route));
    EXPECT_EQ(route, L"B27");
    EXPECT_EQ(Name(markt), L"Am Markt");
    EXPECT_EQ(Name(markt, true), L"Am Markt");
    EXPECT_EQ(Name(dorf), L"Dorfweg");
    std::wstring all;
    ASSERT_TRUE(names_.GetNameWithAlternates(dorf, all));
    // The alternates are joined in file order by a single backslash, the second marker set in
    // SetUp.
    EXPECT_EQ(all, L"Dorfweg\\Alte Dorfstr.");
    // Plain cuts at the first marker after the leading one.
    EXPECT_EQ(Name(routeFirst, true), L"B27");

    // A failed call must leave its output as it was. dorf fails for the route name because it has
    // no '/' marker, the others because the reference is negative.
    std::wstring kept = L"kept";
    EXPECT_FALSE(names_.GetRouteName(dorf, kept));
    EXPECT_EQ(kept, L"kept");
    EXPECT_FALSE(names_.GetName(-1, kept, false));
    EXPECT_FALSE(names_.GetNameWithAlternates(-1, kept));
    std::list<NamePart> parts;
    EXPECT_FALSE(names_.GetNameParts(-1, parts, false, false));
    std::vector<uint8_t> raw;
    EXPECT_FALSE(names_.GetRawName(-1, raw));
    EXPECT_EQ(kept, L"kept");
    EXPECT_TRUE(parts.empty());
    EXPECT_TRUE(raw.empty());
}

TEST_F(NameFileTest, MarkersComeFromTheLastOpenedMap) {
    NameFileWriter w;
    w.endFlag = '!';
    const int32_t ref = w.Add({{"Ring#A1", 0}, {"Alt", 0}});
    OpenWith(w);
    // Set after Open on purpose: the lookups below must use the markers in force when they run,
    // not those from the time of opening.
    NameMarkers::Set('#', '\\', '~', '!');
    std::wstring route;
    ASSERT_TRUE(names_.GetRouteName(ref, route));
    EXPECT_EQ(route, L"A1");
    std::vector<uint8_t> raw;
    ASSERT_TRUE(names_.GetRawName(ref, raw));
    // A segment is a length byte, the text and one more byte: 1 + 7 + 1 for "Ring#A1" and 1 + 3 +
    // 1 for "Alt". The end flag makes it 15.
    EXPECT_EQ(raw.size(), 1u + 7 + 1 + 1 + 3 + 1 + 1);
    EXPECT_EQ(raw.back(), '!');
}

TEST_F(NameFileTest, NameParts) {
    NameFileWriter w;
    const int32_t plain = w.Add({{"Hauptstr./B27", 3}, {"Alt", 4}});
    const int32_t based = w.Add({{"Rue~Victor Hugo", 1}});
    // Two markers with no text between them must give the single part "Base" and no empty parts.
    const int32_t marked = w.Add({{"/~Base", 2}});
    OpenWith(w);
    struct Case {
        int32_t ref;
        bool selective;
        bool baseOnly;
        std::vector<std::pair<std::wstring, int16_t>> parts;
    };
    // Pieces of a name that holds a marker report the stored kind plus 100, so 3 becomes 103 for
    // both "Hauptstr." and "B27", while "Alt" has no marker and keeps 4.
    const Case cases[] = {
        {plain, false, false, {{L"Hauptstr.", 103}, {L"B27", 103}, {L"Alt", 4}}},
        {based, false, false, {{L"Rue", 101}}},  // a piece after a bare base marker is left out
        {based, true, false, {{L"Rue", 101}, {L"Victor Hugo", 101}}},
        {based, true, true, {{L"Victor Hugo", 101}}},
        {marked, false, false, {{L"Base", 102}}},
        {marked, true, true, {{L"Base", 102}}},
    };
    for (const Case& c : cases) {
        std::list<NamePart> out;
        ASSERT_TRUE(names_.GetNameParts(c.ref, out, c.selective, c.baseOnly));
        std::vector<std::pair<std::wstring, int16_t>> got;
        for (const NamePart& p : out) got.emplace_back(p.text, p.kind);
        EXPECT_EQ(got, c.parts) << c.ref << " " << c.selective << c.baseOnly;
    }
}

TEST_F(NameFileTest, MissingFileFailsWithError24) {
    EXPECT_FALSE(names_.Open(kNameFileBase));
    EXPECT_FALSE(names_.IsOpen());
    const IErrorInfo* info = GetThreadErrorInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetComponent(), errc::kMapDatabase);
    EXPECT_EQ(info->GetCode(), 24);
    EXPECT_EQ(info->GetSeverity(), 2);
    // The recorded line is compared literally, so a change to the value that Open reports breaks
    // this test.
    EXPECT_EQ(info->GetLine(), 118);
}

TEST_F(NameFileTest, ReadsFromAMountedArchive) {
    NameFileWriter w;
    // A filler takes 253 bytes (length, 250 characters, one byte, end flag). 32 of them take 8096,
    // and a 33rd would reach 8349, more than the 8192 offsets that the low 13 bits of a reference
    // can address.
    for (int i = 0; i < 33; ++i) w.Add(std::string(250, 'x'));
    const int32_t second = w.Add("Zweiter Block");
    EXPECT_EQ(second >> 13, 1);  // the 33rd filler did not fit the first block
    SfsArchiveWriter archive;
    archive.AddFile("europe.nam", w.Build());
    // No loose .nam file is written here, so the Open below can succeed only through the archive's
    // entry.
    root_.WriteFile(L"\\Card\\Maps\\europe.map", archive.Build());
    ASSERT_TRUE(GetSharedArchiveMount()->Mount(L"\\Card\\Maps\\europe.map"));
    ASSERT_TRUE(names_.Open(kNameFileBase));
    EXPECT_EQ(Name(second), L"Zweiter Block");
    EXPECT_EQ(Name(second + 20), L"<false>");  // past the end of the file
}

TEST_F(NameFileTest, DamagedRecordsStayInsideTheirBlock) {
    NameFileWriter w;
    const int32_t good = w.Add("Gut");
    // Segments without an end marker up to the block's end.
    std::vector<uint8_t> endless;
    while (endless.size() + 5 <= NameFileWriter::kBlockSize - 6) endless.insert(endless.end(), {3, 'a', 'b', 'c', 0});
    // "Gut" takes 6 bytes (length, three letters, one byte, end flag), so filler limited to
    // kBlockSize - 6 still fits into the same block.
    const int32_t noEnd = w.AddRaw(endless);
    w.EndBlock();
    // A length that runs past the block and the file.
    const int32_t tooLong = w.AddRaw({200, 'x', 'y'});
    OpenWith(w);
    // Block 1, offset 2: the 'y' of the record above. Read as a length it asks for 121 bytes where
    // the file has none left.
    const int32_t lastByte = (1 << 13) + 2;
    struct Case {
        const char* what;
        int32_t ref;
        bool nameRead;
    };
    const Case cases[] = {
        {"good", good, true},
        {"no end marker", noEnd, true},
        {"segment past the file", tooLong, false},
        {"last byte", lastByte, false},
        {"block past the file", 5 << 13, false},
        {"negative reference", static_cast<int32_t>(0x80000000u), false},
    };
    for (const Case& c : cases) {
        std::wstring out;
        EXPECT_EQ(names_.GetName(c.ref, out, true), c.nameRead) << c.what;
        std::wstring all;
        EXPECT_EQ(names_.GetNameWithAlternates(c.ref, all), c.nameRead) << c.what;
        std::list<NamePart> parts;
        EXPECT_EQ(names_.GetNameParts(c.ref, parts, false, false), c.nameRead) << c.what;
        std::vector<uint8_t> raw;
        static_cast<void>(names_.GetRawName(c.ref, raw));
        // Checked whatever the call returned: even a failed raw read must not collect more than
        // one block.
        EXPECT_LE(raw.size(), NameFileWriter::kBlockSize) << c.what;
    }
    // The name readers accept the segments found before the block ends, but a raw copy needs the
    // end flag and fails without it.
    std::vector<uint8_t> raw;
    EXPECT_FALSE(names_.GetRawName(noEnd, raw));
}

}  // namespace
