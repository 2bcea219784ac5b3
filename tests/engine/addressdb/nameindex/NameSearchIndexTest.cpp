/*
 * Builds small index files with known contents, writes them to a temporary device root and checks
 * what an opened index reads back from them. Expected values come from the records passed to the
 * writer or from the positions the writer reports, so the reader's address arithmetic is compared
 * with an independent source. Records are reached through ReadGroup followed by DecodeGroup, and
 * bitmap columns through ColumnAddress, ReadPage and PageWords, in that order. Selecting a block
 * changes the record count the index reports, while group numbers run through the whole index.
 */
#include "engine/addressdb/nameindex/NameSearchIndex.h"

#include <gtest/gtest.h>

#include "engine/addressdb/nameindex/NameGroupRecord.h"
#include "engine/addressdb/nameindex/NameIndexErrors.h"
#include "tests/engine/addressdb/nameindex/NameIndexTestBase.h"
#include "tests/support/writers/SfsArchiveWriter.h"

using testsupport::BuildNameIndex;
using testsupport::NameIndexOptions;
using testsupport::NameIndexRecord;

namespace {

class NameSearchIndexTest : public NameIndexTestBase {
protected:
    // Replaces the files at kBase on each call. A failed open is recorded without stopping the
    // test, so the returned pointer is set but the index may be closed.
    std::unique_ptr<NameSearchIndex> OpenIndex(const testsupport::NameIndexFiles& files) {
        WriteFiles(files);
        auto index = NameSearchIndex::Create();
        EXPECT_TRUE(index->Open(kBase)) << LastCode();
        return index;
    }

    // Every record of the index, read group by group.
    static std::vector<NameGroupRecord> ReadAll(NameSearchIndex& index) {
        std::vector<NameGroupRecord> out;
        for (uint32_t g = 0; g < index.Layout().groupCount; ++g) {
            NameGroup group;
            // DecodeGroup works on the group that ReadGroup loaded last, so the order inside the
            // && matters, and a failed read skips the decoding.
            EXPECT_TRUE(index.ReadGroup(g) && index.DecodeGroup(group)) << g;
            out.insert(out.end(), group.records.begin(), group.records.end());
        }
        return out;
    }

    // The column of one block as stored, slice by slice.
    static std::vector<uint32_t> ReadColumn(NameSearchIndex& index, uint32_t block, uint32_t column) {
        std::vector<uint32_t> words;
        ColumnPosition at;
        // The loop has no slice count of its own and ends when ColumnAddress refuses the next
        // slice. A column or block that does not exist therefore gives an empty vector and no
        // failure here, which callers have to notice themselves.
        for (uint32_t s = 0; index.ColumnAddress(block, s, column, at); ++s) {
            EXPECT_TRUE(index.ReadPage(at.page, false));
            // The words are copied out before the next turn reads another page.
            words.insert(words.end(), index.PageWords() + at.word, index.PageWords() + at.word + at.words);
        }
        return words;
    }
};

TEST_F(NameSearchIndexTest, WithoutBlockTableOneBlockCoversEveryRecordAndPriority) {
    NameIndexOptions o;
    o.priorities = {3, 1, 40};
    auto index = OpenIndex(BuildNameIndex(GeneratedRecords(45), o));
    EXPECT_TRUE(index->IsOpen());
    EXPECT_FALSE(index->HasBlocks());
    EXPECT_EQ(index->GetBlockCount(), 0u);
    // The implicit block shows up in Blocks() but not in the block functions: the count is 0, even
    // block 0 cannot be selected, and id and first record are -1. Callers must test HasBlocks
    // before selecting.
    for (uint32_t b : {0u, 1u, 7u}) EXPECT_FALSE(index->SelectBlock(b));
    EXPECT_EQ(index->GetBlockId(0), -1);
    EXPECT_EQ(index->GetBlockFirstRecord(0), -1);
    EXPECT_EQ(index->GetRecordCount(), 45u);
    ASSERT_EQ(index->Blocks().size(), 1u);
    EXPECT_EQ(index->Blocks()[0].endPriority, 3u);
    EXPECT_EQ(index->PriorityRecords(), (std::vector<uint32_t>{3, 1, 40}));
    EXPECT_FALSE(index->HasPrefixTree());
}

TEST_F(NameSearchIndexTest, BlockTableSelectsBlocks) {
    NameIndexOptions o;
    o.groupSize = 8;
    // Block starts fall on group boundaries: 16 and 40 are multiples of the group size 8.
    o.blocks = {{701, 0, 16, 0, 0}, {702, 16, 40, 0, 0}, {703, 40, 45, 0, 0}};
    auto index = OpenIndex(BuildNameIndex(GeneratedRecords(45), o));
    EXPECT_TRUE(index->HasBlocks());
    EXPECT_EQ(index->GetBlockCount(), 3u);
    EXPECT_EQ(index->GetBlockId(1), 702);
    EXPECT_EQ(index->GetBlockFirstRecord(2), 40);
    EXPECT_EQ(index->GetBlockId(3), -1);
    // Block 0 is selected right after the open, so the count is its 16 records and not the 45 of
    // the index.
    EXPECT_EQ(index->GetRecordCount(), 16u);
    ASSERT_TRUE(index->SelectBlock(2));
    EXPECT_EQ(index->GetRecordCount(), 5u);
    // A refused selection leaves the earlier one in force, which the next line checks.
    EXPECT_FALSE(index->SelectBlock(3));
    EXPECT_EQ(index->SelectedBlock(), 2u);
    // Group 5 starts at record 5 * 8 = 40 and holds the remaining five records. The group number
    // counts from the start of the index, not of the selected block.
    EXPECT_EQ(index->GroupRecordCount(5), 5u);  // the short last group of block 2
}

TEST_F(NameSearchIndexTest, OpenFindsDataFilesAndPrefixTree) {
    NameIndexOptions o;
    o.groupSize = 4;
    o.groupsPerDataFile = 2;
    const auto files = BuildNameIndex(GeneratedRecords(20), o);  // 5 groups in 3 data files
    ASSERT_EQ(files.data.size(), 3u);
    auto index = OpenIndex(files);
    EXPECT_EQ(index->Layout().dataFileCount, 3u);
    const auto records = ReadAll(*index);
    ASSERT_EQ(records.size(), 20u);
    // RecordsNamed gives record i the value 1000 + i, so 1019 in the last place shows that the
    // groups of the three files were joined in the right order.
    EXPECT_EQ(records[19].value, 1019u);
    EXPECT_EQ(records[9].name, GeneratedRecords(20)[9].name);

    // A second open is refused and the index stays as it was.
    EXPECT_FALSE(index->Open(kBase));
    EXPECT_EQ(LastCode(), nameindex::kErrorAlreadyOpen);
    EXPECT_TRUE(index->IsOpen());
    EXPECT_EQ(index->GetRecordCount(), 20u);

    // A missing second data file: 18; after the failure the index opens again.
    root_.WriteFile(kFolder + L"Other.stb", files.index);
    root_.WriteFile(kFolder + L"Other.stc_0", files.data[0]);
    root_.WriteFile(kFolder + L"Other.stc_2", files.data[2]);
    auto other = NameSearchIndex::Create();
    // Stating three data files in the index is enough to make the open need them all. The gap at
    // number 1 is noticed although number 2 exists.
    EXPECT_FALSE(other->Open(kFolder + L"Other"));
    EXPECT_EQ(LastCode(), nameindex::kErrorFileAccess);
    EXPECT_FALSE(other->IsOpen());
    EXPECT_EQ(other->GetRecordCount(), 0u);
    root_.WriteFile(kFolder + L"Other.stc_1", files.data[1]);
    // The same object is used again, so a failed open must leave nothing behind that would count
    // as already open.
    EXPECT_TRUE(other->Open(kFolder + L"Other"));

    // A present but invalid prefix tree: 20.
    root_.WriteFile(kFolder + L"Bad.stb", files.index);
    for (int i = 0; i < 3; ++i) {
        root_.WriteFile(kFolder + L"Bad.stc_" + std::to_wstring(i), files.data[static_cast<size_t>(i)]);
    }
    // The prefix tree is optional: Other opened without one. Once the file exists, however, its
    // contents must be valid or the whole open fails.
    root_.WriteFile(kFolder + L"Bad.trie", std::string("PTRIX\x01"));
    auto bad = NameSearchIndex::Create();
    EXPECT_FALSE(bad->Open(kFolder + L"Bad"));
    EXPECT_EQ(LastCode(), nameindex::kErrorPrefixTree);
}

TEST_F(NameSearchIndexTest, VariableGroupsReadNamesAsStored) {
    std::vector<NameIndexRecord> records = RecordsNamed({"ULM", "ESSEN", "KOENIGSWUSTERHAUSEN", "BONN", "KIEL"});
    // Stores a short length in the escaped form, so the reader has to accept the escape for
    // lengths that would fit in one byte.
    records[1].escapedLength = true;
    records[3].noThird = true;
    records.push_back(records[0]);
    records.back().name = std::string(300, 'X');  // a length that needs the escape
    records.back().value = 77;
    NameIndexOptions o;
    o.groupSize = 4;
    // Limits what the reader keeps, not what is stored. Decoding must still step over the full
    // stored length, or the names and values after a long name would be read from the wrong place.
    o.maxNameLength = 10;
    // Adds bytes to the data file behind the last group, so the stated size and the real file size
    // differ.
    o.dataFileSlack = 64;
    const auto files = BuildNameIndex(records, o);
    auto index = OpenIndex(files);
    const auto read = ReadAll(*index);
    ASSERT_EQ(read.size(), 6u);
    EXPECT_EQ(read[1].name, "ESSEN");
    EXPECT_EQ(read[2].name, "KOENIGSWUS");  // cut, and the next name still follows
    EXPECT_EQ(read[3].name, "BONN");
    EXPECT_TRUE(read[3].noThirdAttribute);
    EXPECT_FALSE(read[2].noThirdAttribute);
    // The array order is third, first, second attribute. Record 2 gets first 1 + 2 % 3 = 3, second
    // 10 + 2 % 2 = 10 and third 2 % 4 = 2.
    EXPECT_EQ(read[2].attributes, (std::array<uint8_t, 3>{2, 3, 10}));
    EXPECT_EQ(read[3].value, 1003u);
    EXPECT_EQ(read[5].name, std::string(10, 'X'));
    EXPECT_EQ(read[5].value, 77u);

    // The last group ends at the size the layout states, not at the end of the file.
    GroupPosition at;
    ASSERT_TRUE(index->GroupAddress(1, at));
    EXPECT_EQ(at.offset, files.groupOffset[1]);
    // A group normally ends where the next one starts. The last group has no successor, so its
    // length is taken from the data file size in the layout; using the real file size would add
    // the slack.
    EXPECT_EQ(at.length, files.dataFileSizes[0] - files.groupOffset[1]);
    // Compares with the group loaded last, which is group 1 because ReadAll ended there.
    EXPECT_EQ(index->GroupLength(), at.length);
}

TEST_F(NameSearchIndexTest, FixedGroupsLieAtStrideAndSlot) {
    NameIndexOptions o;
    o.groupSize = 4;
    o.fixedGroups = true;
    o.groupsPerDataPage = 3;
    o.groupsPerDataFile = 5;
    o.featureWords = true;
    const auto records = GeneratedRecords(36);  // 9 groups, data files of 5 and 4
    const auto files = BuildNameIndex(records, o);
    auto index = OpenIndex(files);
    const NameIndexLayout& l = index->Layout();
    EXPECT_FALSE(l.variableGroups);
    EXPECT_EQ(l.dataPageStride % 1024, 0u);
    for (uint32_t g : {0u, 2u, 3u, 4u, 5u, 8u}) {
        GroupPosition at;
        ASSERT_TRUE(index->GroupAddress(g, at));
        const uint32_t j = g % 5;
        EXPECT_EQ(at.dataFile, g / 5);
        // Inside a data file, groups fill pages of three slots. Group 4 is on page 1 in slot 1, at
        // stride + fixedGroupSize. Group 8 is number 3 of the second file, on page 1 in slot 0, at
        // exactly one stride.
        EXPECT_EQ(at.offset, (j / 3) * l.dataPageStride + (j % 3) * l.fixedGroupSize) << g;
        EXPECT_EQ(at.offset, files.groupOffset[g]);
        // The length is the same maximum for each group, however many bytes its names really use.
        EXPECT_EQ(at.length, l.maxGroupSize);
    }
    const auto read = ReadAll(*index);
    ASSERT_EQ(read.size(), 36u);
    for (size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i].name, records[i].name);

    // Feature words: bit k of word c is set when record k has the feature of column c.
    NameGroup group;
    ASSERT_TRUE(index->ReadGroup(2) && index->DecodeGroup(group));
    ASSERT_EQ(group.featureWords.size(), l.featureCount);
    // Record 8 is the first of group 2, since 2 * 4 = 8, so its bit is bit 0. Its name is "D8", so
    // the column asked for is the one of 'D'.
    const uint32_t column = index->Features().UnigramFeature(static_cast<uint8_t>(records[8].name[0]), 0);
    EXPECT_TRUE(group.featureWords[column] & 1u);

    // Group reads count changes of data page and data file.
    index->ResetDataPageChanges();
    // Group 2 was read last, from page 0 of the first file. Groups 0 and 1 stay on that page,
    // group 3 moves to page 1 and group 5 moves to the second file, which makes two changes.
    ASSERT_TRUE(index->ReadGroup(0) && index->ReadGroup(1) && index->ReadGroup(3) && index->ReadGroup(5));
    EXPECT_EQ(index->DataPageChanges(), 2u);
}

TEST_F(NameSearchIndexTest, ColumnsPerPageAndSlicesFollowTheAddressRule) {
    // 70 records, one bit each, 4096-byte pages: 3 words per column, 341 columns per page.
    NameIndexOptions small;
    small.pageSize = 4096;
    std::vector<std::string> names;
    uint32_t seed = 7;
    for (int i = 0; i < 70; ++i) {
        std::string name;
        for (int k = 0; k < 8; ++k) {
            // A fixed seed gives the same names on each run, and the unsigned overflow is well
            // defined. The letter is taken from the upper bits because the low bits of such a
            // generator repeat after short periods.
            seed = seed * 1103515245u + 12345u;
            name.push_back("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[(seed >> 16) % 36]);
        }
        names.push_back(name);
    }
    auto index = OpenIndex(BuildNameIndex(RecordsNamed(names), small));
    // Column 341 must exist for the page change below to be tested at all, hence the assertion
    // instead of an expectation.
    ASSERT_GT(index->Layout().featureCount, 341u);
    EXPECT_EQ(index->Blocks()[0].bitmapWords, 3u);
    ColumnPosition at;
    ASSERT_TRUE(index->ColumnAddress(0, 0, 340, at));
    // 340 * 3 = 1020, so the last column of the page uses words 1020 to 1022. Word 1023 stays
    // unused because a column is not split when it fits in a page, and column 341 starts the next
    // page.
    EXPECT_EQ(at.word, 340u * 3);
    const uint32_t first = at.page;
    ASSERT_TRUE(index->ColumnAddress(0, 0, 341, at));
    EXPECT_EQ(at.page, first + 1);
    EXPECT_EQ(at.word, 0u);

    // A block longer than a page in slices, then a short block, then an empty one.
    NameIndexOptions o;
    o.pageSize = 2048;
    o.trigrams = false;
    o.groupSize = 32;
    o.bucketSize = 2;
    // With bucketSize 2 one bit stands for two records: 33024 records need 16512 bits, or 516
    // words, while a 2048-byte page holds 512. The second block has 64 records and needs a single
    // word per column. The third starts and ends at the same record.
    o.blocks = {{1, 0, 33024, 0, 0}, {2, 33024, 33088, 0, 0}, {3, 33088, 33088, 0, 0}};
    const auto files = BuildNameIndex(GeneratedRecords(33088), o);
    WriteFiles(files, kFolder + L"Large");
    auto large = NameSearchIndex::Create();
    ASSERT_TRUE(large->Open(kFolder + L"Large")) << LastCode();
    EXPECT_EQ(large->Blocks()[0].bitmapWords, 516u);  // slices of 512 and 4 words
    EXPECT_EQ(large->LargestBitmapWords(), 516u);
    for (uint32_t b = 0; b < 3; ++b) EXPECT_EQ(large->Blocks()[b].firstPage, files.blockFirstPage[b]) << b;
    // The short block's columns fit on one page, so the empty block's first page follows directly.
    // It still gets a page number although it has no column to address.
    EXPECT_EQ(large->Blocks()[2].firstPage, large->Blocks()[1].firstPage + 1);
    EXPECT_FALSE(large->ColumnAddress(2, 0, 0, at));
    for (uint32_t b = 0; b < 2; ++b) {
        for (uint32_t c = 0; c < files.featureCount; ++c) {
            // Reading across slices must give the same words as the column the writer recorded. An
            // assertion stops at the first difference, which avoids one message for each following
            // column.
            ASSERT_EQ(ReadColumn(*large, b, c), files.columns[b][c]) << b << " " << c;
        }
    }
}

TEST_F(NameSearchIndexTest, FeatureNumbersFollowTheMapsAndTheRemap) {
    std::vector<NameIndexRecord> records = RecordsNamed({"AB"});
    records[0].first = 5;
    records[0].second = 7;
    const auto files = BuildNameIndex(records, {});
    auto index = OpenIndex(files);
    const NameFeatureMaps& f = index->Features();
    // Attributes 5 and 7 take 1 and 2; each level's unigrams A and B, level 0's pairs (0,A)
    // and (A,B); then the one trigram; columns are handed out in reverse.
    EXPECT_EQ(f.FirstTrigramFeature(), 13u);
    EXPECT_EQ(f.FeatureCount(), 14u);
    // AttributeFeature returns the feature number before the remap, whereas the n-gram functions
    // checked below return the column after it. Mixing the two would read another feature's
    // column.
    EXPECT_EQ(f.AttributeFeature(NameAttribute::kFirst, 5), 1u);
    EXPECT_EQ(f.AttributeFeature(NameAttribute::kSecond, 7), 2u);
    EXPECT_EQ(f.AttributeFeature(NameAttribute::kThird, 0), kNoFeature);
    const struct {
        uint32_t got;
        uint32_t feature;
    } cases[] = {
        {f.UnigramFeature('A', 0), 3},  {f.UnigramFeature('B', 0), 4},      {f.BigramFeature(0, 'A', 0), 5},
        {f.BigramFeature('A', 'B', 0), 6}, {f.UnigramFeature('A', 3), 11}, {f.TrigramFeature(0, 'A', 'B'), 13},
    };
    // With 14 features handed out in reverse, feature n has column 13 - n: 'A' on level 0 is
    // feature 3 and column 10, and the trigram, feature 13, has column 0.
    for (const auto& c : cases) EXPECT_EQ(c.got, 13 - c.feature);
    // The order of a pair counts, pairs exist on level 0 only here, and level 4 is beyond the
    // levels present. RemapFeature passes kNoFeature through, so a failed lookup can be remapped
    // without a check in between.
    for (uint32_t none : {f.BigramFeature('B', 'A', 0), f.BigramFeature('A', 'B', 1), f.UnigramFeature('C', 0),
                          f.TrigramFeature('A', 'B', 'C'), f.UnigramFeature('A', 4), f.RemapFeature(kNoFeature)}) {
        EXPECT_EQ(none, kNoFeature);
    }
    EXPECT_EQ(f.RemapFeature(0), 13u);
    // Letters are folded before the key is formed: 0xE4 counts as 'A' and 'b' as 'B', while the
    // digit stays. The sum is 0x02414231.
    EXPECT_EQ(NameFeatureMaps::TrigramKey(0xE4, 'b', '1'), 0x02000000u + 'A' * 65536u + 'B' * 256u + '1');
}

TEST_F(NameSearchIndexTest, FeatureColumnsMarkTheRecordsThatHaveThem) {
    const auto records = RecordsNamed({"BERLIN", "BERN", "BREMEN", "ULM", "ESSEN"});
    auto index = OpenIndex(BuildNameIndex(records, {}));
    const NameFeatureMaps& f = index->Features();
    // Five records fit in one word, with record r in bit r. The at() throws if the column could
    // not be read at all.
    auto column = [&](uint32_t c) { return ReadColumn(*index, 0, c).at(0); };
    EXPECT_EQ(column(f.UnigramFeature('B', 0)), 0b00111u);
    // BREMEN is record 2 and ESSEN record 4, so bits 2 and 4 are set, which is 0b10100.
    EXPECT_EQ(column(f.BigramFeature('E', 'N', 0)), 0b10100u);
    EXPECT_EQ(column(f.TrigramFeature('E', 'R', 'N')), 0b00010u);
    // RecordsNamed sets the third attribute to i % 4, so records 0 and 4 have the value 0. The
    // feature number 0 has to go through the remap to become a column.
    EXPECT_EQ(column(f.RemapFeature(0)), 0b10001u);  // third attribute 0
}

TEST_F(NameSearchIndexTest, SuffixesNameTheFilesThatMustExist) {
    std::vector<std::wstring> suffixes = {L"old"};
    ASSERT_TRUE(NameSearchIndex::GetIndexFileSuffixes(suffixes));
    // The list passed in is replaced, not extended. The prefix tree and further data files are not
    // listed, as an index can do without them.
    EXPECT_EQ(suffixes, (std::vector<std::wstring>{L".stb", L".stc_0"}));
}

TEST_F(NameSearchIndexTest, ArchiveAndPlainFilesReadTheSame) {
    NameIndexOptions o;
    o.groupSize = 8;
    o.blocks = {{1, 0, 24, 0, 0}, {2, 24, 30, 0, 0}};
    const auto files = BuildNameIndex(GeneratedRecords(30), o);
    SfsArchiveWriter archive;
    for (const auto& [ending, bytes] : files.ByEnding()) {
        // The endings are wide strings but plain ASCII, so copying them character by character
        // into a narrow string loses nothing.
        archive.AddFile("Streets" + std::string(ending.begin(), ending.end()), bytes);
    }
    root_.WriteFile(kFolder + L"Demo.map", archive.Build());
    // The archive must be mounted before the open, because the Streets files exist only inside it.
    // The Cities files lie beside it as ordinary files with the same bytes.
    ASSERT_TRUE(GetSharedArchiveMount()->Mount((kFolder + L"Demo.map").c_str()));
    WriteFiles(files);

    auto archived = NameSearchIndex::Create();
    auto viaArchiveLayer = NameSearchIndex::Create();
    auto plain = NameSearchIndex::Create();
    ASSERT_TRUE(archived->Open(kFolder + L"Streets")) << LastCode();
    ASSERT_TRUE(viaArchiveLayer->Open(kBase));
    ASSERT_TRUE(plain->OpenPlain(kBase));
    EXPECT_FALSE(NameSearchIndex::Create()->OpenPlain(kFolder + L"Streets"));  // not a plain file
    for (NameSearchIndex* index : {viaArchiveLayer.get(), plain.get()}) {
        // Block 1 is selected in both indexes on each turn, so the record counts compared are
        // those of its six records. The groups read afterwards cover the whole index.
        ASSERT_TRUE(archived->SelectBlock(1) && index->SelectBlock(1));
        EXPECT_EQ(index->GetRecordCount(), archived->GetRecordCount());
        const auto a = ReadAll(*archived);
        const auto b = ReadAll(*index);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].name, b[i].name);
        EXPECT_EQ(ReadColumn(*archived, 1, 3), ReadColumn(*index, 1, 3));
    }
    NameSearchIndex::Destroy(archived);
    // Destroy resets the caller's pointer, so the index cannot be used through it afterwards.
    EXPECT_EQ(archived, nullptr);
}

}  // namespace
