// Style records, record lists and MPL style files, read from files the MPL writer makes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/style/StyleFile.h"
#include "engine/render/style/StyleRecordList.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "tests/support/MemoryDataFile.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/MplWriter.h"
#include "tests/support/writers/PackedDibWriter.h"

namespace {

using namespace testsupport;

MplLineRecord Line(uint16_t id, float detail = 0.0f, float display = 0.0f) {
    MplLineRecord r;
    r.id = id;
    r.detailLimit = detail;
    r.displayLimit = display;
    r.width = 3;
    r.colour = 0x0000FF;
    return r;
}

MplIconRecord Icon(uint16_t id, float detail = 0.0f, float display = 0.0f) {
    MplIconRecord r;
    r.id = id;
    r.detailLimit = detail;
    r.displayLimit = display;
    return r;
}

// The key colour lies on one diagonal and plain colours on the other, so a mask made from it has
// both masked and opaque pixels in the top row.
std::vector<uint8_t> SmallIcon() {
    BmpImage image;
    image.width = 2;
    image.height = 2;
    image.bits = 24;
    image.pixels = {0x808000, 0xFF0000, 0x00FF00, 0x808000};  // RGB(128, 128, 0) is the key
    return WritePackedDib(image);
}

// Reads bytes through a style file, the thread's error record cleared first.
bool ReadStyle(StyleFile& style, std::vector<uint8_t> bytes) {
    // A record left by an earlier read could otherwise pass for the error of this one.
    ClearThreadErrorInfo();
    MemoryDataFile file(std::move(bytes));
    return style.Read(file);
}

// ASSERT_NE leaves only this helper, before the null record is used; the test that called it goes
// on.
void ExpectError(int code, int severity) {
    const IErrorInfo* info = GetThreadErrorInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetComponent(), 8);
    EXPECT_EQ(info->GetCode(), code);
    EXPECT_EQ(info->GetSeverity(), severity);
    EXPECT_EQ(info->GetLine(), -1);
}

TEST(StyleFileTest, HeadersThatAreNotMplOneToNineFail) {
    MplFile mpl;
    // A digit below the range, a wrong letter and small letters: the header is compared exactly,
    // case included.
    for (const char* header : {"MPL0", "MPX9", "mpl9"}) {
        mpl.header = header;
        StyleFile style;
        EXPECT_FALSE(ReadStyle(style, WriteMpl(mpl))) << header;
        ExpectError(10, 2);
    }
    StyleFile style;
    // Fewer than four bytes is a short read, code 8, and not a wrong header, code 10.
    EXPECT_FALSE(ReadStyle(style, {}));
    ExpectError(8, 2);
    EXPECT_FALSE(ReadStyle(style, {'M', 'P', 'L'}));
    ExpectError(8, 2);
}

TEST(StyleFileTest, VersionsLayOutBlocksAndBackground) {
    for (uint32_t version : {6u, 7u, 8u, 9u}) {
        // The blocks lie between the styles and the background, so a reader that took a wrong
        // length for them would read the colour and the areas from the wrong place.
        for (uint8_t hasBlocks : {0, 1}) {
            MplFile mpl;
            mpl.version = version;
            mpl.hasBlocks = hasBlocks;
            mpl.block1 = {1, 2, 3};
            mpl.block2 = {4};
            mpl.backgroundColour = 0x123456;
            mpl.lines.records = {Line(1020)};
            mpl.areas.records.push_back(MplAreaRecord{});
            mpl.areas.records[0].id = 2130;
            mpl.areas.records[0].colour = 0xABCDEF;
            mpl.areas.records[0].extra = 1;
            StyleFile style;
            ASSERT_TRUE(ReadStyle(style, WriteMpl(mpl))) << version << " " << int{hasBlocks};
            EXPECT_EQ(style.Version(), version);
            EXPECT_EQ(style.BackgroundColour(), 0x123456u);
            EXPECT_EQ(style.AreaStyles()->Find(2130).id, 2130);
            EXPECT_EQ(static_cast<const AreaStyleRecord&>(style.AreaStyles()->Find(2130)).colour, 0xABCDEFu);
        }
    }
    // Version 6 has no hasBlocks byte: one written there would be read as the background.
    MplFile v6;
    v6.version = 7;
    v6.hasBlocks = 0;
    v6.backgroundColour = 0x00000100;
    std::vector<uint8_t> bytes = WriteMpl(v6);
    // The file holds 00 for hasBlocks and then 00 01 00 00 for the colour. Read as version 6, the
    // colour takes the first four of these bytes, 00 00 01 00, which is 0x00010000 in
    // little-endian order.
    bytes[3] = '6';
    StyleFile style;
    ASSERT_TRUE(ReadStyle(style, bytes));
    EXPECT_EQ(style.BackgroundColour(), 0x00010000u);
}

TEST(StyleFileTest, VersionsBelowSixFailInTheIconStyles) {
    for (uint32_t version : {1u, 3u, 5u}) {
        MplFile mpl;
        mpl.version = version;
        StyleFile style;
        EXPECT_FALSE(ReadStyle(style, WriteMpl(mpl))) << version;
        // The header passes, since the code is 8 and not 10, but the version is not kept after a
        // failed read.
        ExpectError(8, 2);
        EXPECT_EQ(style.Version(), 0u);
    }
}

TEST(StyleFileTest, TruncatedFilesAndBadBlocksFail) {
    MplFile mpl;
    mpl.version = 7;
    mpl.hasBlocks = 1;
    mpl.block1 = {1, 2};
    mpl.lines.records = {Line(1010), Line(1020)};
    mpl.icons.records = {Icon(3000)};
    mpl.icons.records[0].image = SmallIcon();
    mpl.areas.records.resize(2);
    const std::vector<uint8_t> whole = WriteMpl(mpl);
    StyleFile style;
    // The uncut file must load first, or the failures below would say nothing about the cuts.
    ASSERT_TRUE(ReadStyle(style, whole));
    // Every cut fails, in the styles (severity 2) or after them (1).
    for (size_t size = 0; size < whole.size(); ++size) {
        // The same object is read each time, so styles held from the good read must not let a cut
        // file succeed. Size 0 and cuts inside the header are covered too.
        EXPECT_FALSE(ReadStyle(style, std::vector<uint8_t>(whole.begin(), whole.begin() + size))) << size;
        const IErrorInfo* info = GetThreadErrorInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetComponent(), 8);
        EXPECT_EQ(info->GetCode(), 8) << size;
    }
    // A file block longer than the file fails after the styles.
    MplFile blocks;
    blocks.version = 7;
    blocks.hasBlocks = 1;
    blocks.block1 = {1, 2, 3, 4};
    std::vector<uint8_t> bytes = WriteMpl(blocks);
    // Block 1's length: before its 4 bytes, block 2's length, the background, the area list.
    const size_t blockAt = bytes.size() - 24 - 4 - 4 - 4 - 4;
    ASSERT_EQ(bytes[blockAt], 4);
    // The high byte of a little-endian length: 4 becomes 0x7F000004, far beyond the file yet still
    // positive as a signed number.
    bytes[blockAt + 3] = 0x7F;
    EXPECT_FALSE(ReadStyle(style, bytes));
    ExpectError(8, 1);
    // An icon block longer than the file fails the list.
    mpl.icons.records[0].imageLength = 100000;
    EXPECT_FALSE(ReadStyle(style, WriteMpl(mpl)));
    ExpectError(8, 2);
}

TEST(StyleFileTest, IconBlocksBecomeImagesWithMasks) {
    MplFile mpl;
    mpl.version = 6;
    mpl.icons.records = {Icon(3000), Icon(3001), Icon(3002)};
    mpl.icons.records[0].image = SmallIcon();  // no mask block: the key colour makes one
    mpl.icons.records[1].image = SmallIcon();
    BmpImage mask;
    mask.width = 2;
    mask.height = 2;
    mask.bits = 8;
    mask.palette = {0x000000, 0xFFFFFF};
    mask.coloursUsed = 2;
    // Index 1 is white, so the opaque pixels are the very ones the key colour would mask out. A
    // reader that ignored the mask block and used the key would give the opposite values.
    mask.pixels = {1, 0, 0, 1};
    mpl.icons.records[1].mask = WritePackedDib(mask);
    mpl.icons.records[2].image = {9, 9, 9};  // not a picture: skipped with its second block
    mpl.icons.records[2].mask = {7};
    StyleFile style;
    ASSERT_TRUE(ReadStyle(style, WriteMpl(mpl)));
    const auto& keyed = static_cast<const IconStyleRecord&>(style.IconStyles()->Find(3000));
    ASSERT_TRUE(keyed.image && keyed.image->GetKitBitmap());
    EXPECT_EQ(keyed.image->GetWidth(), 2);
    // A mask made from the key colour belongs to the image, while a mask block becomes the
    // record's own mask, as the next record shows. The key pixel at (0, 0) gets 0 and the blue one
    // beside it 0xFF.
    ASSERT_NE(keyed.image->GetMask(), nullptr);
    EXPECT_EQ(keyed.image->GetMask()->Pixels().GetPixel(0, 0), 0u);
    EXPECT_EQ(keyed.image->GetMask()->Pixels().GetPixel(1, 0), 0xFFu);
    const auto& masked = static_cast<const IconStyleRecord&>(style.IconStyles()->Find(3001));
    ASSERT_TRUE(masked.mask && masked.mask->GetKitBitmap());
    EXPECT_EQ(masked.mask->GetKitBitmap()->Format(), gfx::PixelFormat::A8);
    EXPECT_EQ(masked.mask->GetKitBitmap()->Pixels().GetPixel(0, 0), 0xFFu);
    EXPECT_EQ(masked.mask->GetKitBitmap()->Pixels().GetPixel(1, 0), 0u);
    // An unreadable picture does not fail the file: the record keeps its id and still has an image
    // object, of kind 0.
    const auto& broken = static_cast<const IconStyleRecord&>(style.IconStyles()->Find(3002));
    EXPECT_EQ(broken.id, 3002);
    EXPECT_EQ(broken.image->GetKind(), 0u);
}

TEST(StyleRecordListTest, IndexFindAndLimits) {
    MplFile mpl;
    mpl.lines.records = {Line(1100, 500.0f, 0.0f), Line(1400), Line(2130, 1.0f, 8.0f)};
    StyleFile style;
    ASSERT_TRUE(ReadStyle(style, WriteMpl(mpl)));
    const LineStyleRecordList& lines = *style.LineStyles();
    // The index spans the lowest to the highest id, gaps included: 2130 - 1100 + 1 = 1031. Id 1200
    // falls in a gap and gets the default record itself, hence the compared addresses.
    EXPECT_EQ(lines.IndexSize(), 1031u);
    EXPECT_EQ(&lines.Find(1200), &lines.DefaultRecord());
    // A display limit of 0 is replaced by half the detail limit, 500 / 2 = 250; a limit that is
    // given, such as the 8 of 2130, stays.
    EXPECT_EQ(lines.Find(1100).displayLimit, 250.0f);
    EXPECT_EQ(lines.Find(2130).displayLimit, 8.0f);
    EXPECT_EQ(lines.Find(1400).width, 3);

    const TextStyleRecordList& empty = *style.TextStyles();
    // An empty list has no id range, so ids at both ends and in the middle must all lead to the
    // default record.
    for (uint32_t id : {0u, 1100u, 0xFFFFu, 0xFFFFFFFFu}) EXPECT_EQ(&empty.Find(id), &empty.DefaultRecord());
}

// A count n stands for n + 1 bytes of two-byte characters, and an odd last byte gives no
// character. A whole name therefore needs a count of twice its letters, while the writer's own
// count is just the number of letters.
TEST(StyleRecordListTest, FaceNamesKeepTheFormatsTruncation) {
    MplFile text;
    text.texts.records.resize(3);
    text.texts.records[0].id = 10;
    text.texts.records[0].faceName = u"Arial";          // n = 5: 6 bytes, 3 characters
    text.texts.records[1].id = 11;
    text.texts.records[1].faceName = u"Arial";
    text.texts.records[1].count = 6;                    // n + 1 = 7 bytes: 3 characters
    text.texts.records[2].id = 12;
    text.texts.records[2].faceName = u"Tahoma";
    text.texts.records[2].count = 12;                   // 13 bytes: the whole name, then zero
    text.texts.records[2].styleBits = 5;
    text.texts.records[2].value2 = 6;
    text.texts.records[2].value3 = 17;
    StyleFile style;
    ASSERT_TRUE(ReadStyle(style, WriteMpl(text)));
    const TextStyleRecordList& texts = *style.TextStyles();
    EXPECT_EQ(texts.Find(10).faceName, L"Ari");
    EXPECT_EQ(texts.Find(11).faceName, L"Ari");
    EXPECT_EQ(texts.Find(12).faceName, L"Tahoma");
    EXPECT_EQ(texts.Find(12).styleBits, 5);
    EXPECT_EQ(texts.Find(12).value2, 6);
    EXPECT_EQ(texts.Find(12).value3, 17);
    EXPECT_TRUE(texts.Find(12).IsTextRecord());

    // 2047 is the largest count accepted, which makes 2048 bytes. The 1100 letters fill 2200
    // bytes, enough for either count, so the count alone decides.
    text.texts.records[0].count = 2048;
    text.texts.records[0].faceName.assign(1100, u'x');
    EXPECT_FALSE(ReadStyle(style, WriteMpl(text)));
    text.texts.records[0].count = 2047;
    EXPECT_TRUE(ReadStyle(style, WriteMpl(text)));
}

TEST(StyleRecordListTest, WriteGivesTheWritersBytes) {
    for (uint32_t version : {6u, 9u}) {
        MplFile mpl;
        mpl.version = version;
        mpl.texts.records.resize(2);
        mpl.texts.records[0].id = 7;
        mpl.texts.records[0].faceName = u"Verdana";
        mpl.texts.records[0].count = 14;
        mpl.texts.records[0].styleBits = 3;
        mpl.texts.records[0].value1 = 0xFFFE;
        mpl.texts.records[0].haloColour = 0x010203;
        mpl.texts.records[1].id = 9;
        mpl.texts.records[1].flags = 0x8000;  // negative: not written
        const std::vector<uint8_t> whole = WriteMpl(mpl);
        StyleFile style;
        ASSERT_TRUE(ReadStyle(style, whole));
        MemoryDataFile out;
        ASSERT_TRUE(style.TextStyles()->Write(out, version));
        // Header, the empty line list (26-byte default record, count) and icon list (the
        // default record with an empty block in version 6), then the text list.
        const size_t at = 4 + 28 + (version == 6 ? 20 : 16);
        // The list writes the count of the whole name and n + 1 bytes, as the writer does.
        mpl.texts.records.pop_back();
        // "Verdana" was read whole with count 14, but goes out with count 7 and 8 bytes, which
        // hold only its first four letters.
        mpl.texts.records[0].count.reset();
        const std::vector<uint8_t> kept = WriteMpl(mpl);
        // Checked first because the iterators below would otherwise run past the end of kept.
        ASSERT_LE(at + out.Bytes().size(), kept.size());
        EXPECT_EQ(out.Bytes(), std::vector<uint8_t>(kept.begin() + static_cast<std::ptrdiff_t>(at),
                                                     kept.begin() + static_cast<std::ptrdiff_t>(at + out.Bytes().size())))
            << version;
        // The background colour and the empty area list follow.
        EXPECT_EQ(kept.size(), at + out.Bytes().size() + (version >= 7 ? 1 : 0) + 4 + 24) << version;
    }
}

TEST(StyleRecordListTest, VersionOneTextsAndEarlyAreas) {
    MplFile mpl;
    mpl.version = 1;
    mpl.texts.records.resize(1);
    mpl.texts.records[0].id = 20;
    mpl.texts.records[0].styleBits = 3;
    mpl.texts.records[0].value2 = 5;
    mpl.texts.records[0].textColour = 0x0A0B0C;
    mpl.areas.records.resize(1);
    mpl.areas.records[0].id = 2130;
    mpl.areas.records[0].colour = 0x0D0E0F;
    mpl.areas.records[0].extra = 1;  // not written below version 4
    const std::vector<uint8_t> bytes = WriteMpl(mpl);
    // A version 1 file stops at its icons; its text list starts after the header, the empty
    // line list (an 18-byte record and the count) and the empty icon list (6 and 2 bytes).
    MemoryDataFile file(bytes);
    ASSERT_EQ(file.Seek(4 + 20 + 8, 0), 32u);
    TextStyleRecordList texts;
    ASSERT_TRUE(texts.Read(file, 1));
    const TextStyleRecord& text = texts.Find(20);
    EXPECT_EQ(text.styleBits, 3);
    // The 5 set above does not come back from a version 1 text: the reader gives 1, and white for
    // the halo colour.
    EXPECT_EQ(text.value2, 1);
    EXPECT_EQ(text.textColour, 0x0A0B0Cu);
    EXPECT_EQ(text.haloColour, 0xFFFFFFu);
    uint32_t background = 0;
    // The lists are read here without a StyleFile, so the four background bytes between texts and
    // areas have to be taken by hand.
    ASSERT_EQ(file.Read(&background, 4), 4u);
    AreaStyleRecordList areas;
    ASSERT_TRUE(areas.Read(file, 1));
    EXPECT_EQ(areas.Find(2130).colour, 0x0D0E0Fu);
    // Moving by 0 from the current place returns that place. It equals the file's size only if the
    // lists took exactly their own bytes, with no extra field expected for the area.
    EXPECT_EQ(file.Seek(0, 1), bytes.size());
}

TEST(StyleRecordListTest, SetIdInsertsAndRemoveRebuilds) {
    LineStyleRecordList list;
    // Setting position 2 of an empty list creates positions 0 and 1 as well, both without a style
    // id.
    list.SetId(2, 1020);
    ASSERT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.At(0).id, kNoStyleId);
    EXPECT_EQ(&list.Find(1020), &list.At(2));
    list.SetId(2, 1030);  // occupied: a new record goes in before it
    ASSERT_EQ(list.Count(), 4u);
    EXPECT_EQ(list.At(2).id, 1030);
    EXPECT_EQ(list.At(3).id, 1020);
    // The insertion moved 1020 from position 2 to 3, and the index has to follow it.
    EXPECT_EQ(&list.Find(1020), &list.At(3));
    list.At(3).flags = 7;
    EXPECT_EQ(list.MaxFlags(), 7);
    // Record 3 was the only one with flags, so removing it must drop both its id from the index
    // and the 7 from the maximum.
    list.Remove(3);
    EXPECT_EQ(&list.Find(1020), &list.DefaultRecord());
    EXPECT_EQ(list.MaxFlags(), 0);
}

TEST(StyleFileTest, VisibilityTableFromIconsThenLinesThenAreas) {
    MplFile mpl;
    mpl.icons.records = {Icon(1020, 3.0f, 0.0f), Icon(1500, 0.0f, 40.0f)};
    mpl.lines.records = {Line(1020, 7.0f, 9.0f)};
    mpl.areas.records.resize(1);
    mpl.areas.records[0].id = 2000;
    mpl.areas.records[0].displayLimit = 60.0f;
    StyleFile style;
    ASSERT_TRUE(ReadStyle(style, WriteMpl(mpl)));
    VisibilityTable table;
    BuildVisibilityTable(table, style);
    // Entries are reached by id itself, so the highest id, 2000, needs 2001 of them.
    EXPECT_EQ(table.Count(), 2001u);
    // Both an icon and a line have class 1020. Lines are applied after icons, so the entry holds
    // the line's 7 and 9, while majorRoads keeps the icon's 3, half of it as display limit, and
    // twice that half.
    EXPECT_EQ(table.entries[1020].detailLimit, 7.0f);
    EXPECT_EQ(table.entries[1020].displayLimit, 9.0f);
    ASSERT_EQ(table.majorRoads.count(1020), 1u);
    EXPECT_EQ(table.majorRoads[1020].detailLimit, 3.0f);
    EXPECT_EQ(table.majorRoads[1020].displayLimit, 1.5f);
    EXPECT_EQ(table.majorRoads[1020].doubleDisplayLimit, 3.0f);
    EXPECT_EQ(table.maxDetailLimit, 7.0f);
    EXPECT_EQ(table.maxDisplayLimit, 60.0f);
    EXPECT_TRUE(IsMajorRoadClass(1040));
    EXPECT_FALSE(IsMajorRoadClass(1050));

    // Only the icon records give the map entry.
    MplFile iconsOnly;
    iconsOnly.icons.records = {Icon(1020, 3.0f, 0.0f)};
    ASSERT_TRUE(ReadStyle(style, WriteMpl(iconsOnly)));
    VisibilityTable fresh;
    BuildVisibilityTable(fresh, style);
    // With no line record to replace them, the icon's values stay in the entry too: 3 / 2 = 1.5,
    // doubled again to 3.
    EXPECT_EQ(fresh.entries[1020].doubleDisplayLimit, 3.0f);
    EXPECT_EQ(fresh.entries[1020].displayLimit, 1.5f);
}

TEST(StyleFileTest, LoadsPlainFilesAndReportsMissingOnes) {
    TempDeviceRoot root;
    MplFile mpl;
    mpl.lines.records = {Line(1010)};
    root.WriteFile(L"\\Styles\\Day.mpl", WriteMpl(mpl));
    StyleFile style;
    // The file was written as Day.mpl, so the path must be matched without regard to case.
    EXPECT_TRUE(style.Load(L"\\Styles\\DAY.MPL"));
    EXPECT_EQ(style.LineStyles()->Find(1010).id, 1010);
    // Load does not go through ReadStyle, so the error record is cleared here. A missing file has
    // its own code, 7, apart from 8 for short data and 10 for a bad header.
    ClearThreadErrorInfo();
    EXPECT_FALSE(style.Load(L"\\Styles\\Night.mpl"));
    ExpectError(7, 2);
}

}  // namespace
