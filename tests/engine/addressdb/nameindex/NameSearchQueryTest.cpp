// The name search query: bitmaps, stages, priority pass, ring, next characters, failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/addressdb/nameindex/NameSearchFeatures.h"
#include "engine/addressdb/nameindex/NameSearchIndex.h"
#include "engine/addressdb/results/NameSearchCursor.h"
#include "tests/engine/addressdb/nameindex/NameIndexTestBase.h"
#include "tests/support/AddressSearchFiles.h"

using testsupport::AddressRecord;
using testsupport::BuildNameIndex;
using testsupport::NameIndexRecord;

namespace {

constexpr uint32_t kPrefixOnly = 0x1;         // one stage: prefix, exact
// Sets bits 0 and 3 of the mask, yet results of the second mode report stage 1: stages count the
// modes that are switched on, not the bit positions.
constexpr uint32_t kPrefixThenWord = 0x9;     // prefix exact, then word start (with the flag)
constexpr uint32_t kWordsAtWordStarts = 0x40;  // every word at a word start

NextLetterSet Full() {
    NextLetterSet s;
    for (uint32_t v = 0; v < 256; ++v) s.Add(v);
    return s;
}

// An empty list gives a set that admits no value, the opposite of Full().
NextLetterSet Values(std::initializer_list<uint32_t> values) {
    NextLetterSet s;
    for (uint32_t v : values) s.Add(v);
    return s;
}

// The record number is relative to the selected block, not to the index. The defaulted comparison
// covers name, record and stage, so whole result lists can be compared, order included.
struct QueryFound {
    std::wstring name;
    uint32_t record;
    int stage;
    bool operator==(const QueryFound&) const = default;
};

class NameSearchQueryTest : public NameIndexTestBase {
protected:
    std::unique_ptr<NameSearchIndex> Open(const std::vector<NameIndexRecord>& records,
                                          testsupport::NameIndexOptions o = testsupport::AddressIndexOptions(),
                                          bool tree = false) {
        auto files = BuildNameIndex(records, o);
        // The tree has to be part of the files before they are written, since the index looks for
        // it while opening.
        if (tree) files.prefixTree = testsupport::WordStartPrefixTree(records);
        WriteFiles(files);
        auto index = NameSearchIndex::Create();
        EXPECT_TRUE(index->Open(kBase)) << LastCode();
        // A closed set or mask would hide records, so tests start with each attribute value and
        // records without a third attribute admitted. A test that needs less sets its own filters
        // afterwards.
        EXPECT_TRUE(index->SetFilters(Full(), Full(), Full(), true));
        // The first mask is for the priority pass and the second for the main pass.
        EXPECT_TRUE(index->SetMatchModes(kPrefixOnly, kPrefixOnly, true));
        return index;
    }

    static std::vector<QueryFound> All(NameSearchIndex& index, const std::wstring& key) {
        EXPECT_TRUE(index.Search(key, nullptr)) << LastCode();
        std::vector<QueryFound> out;
        // Next returns true with an empty pointer at the end and false on a failure. The loop
        // stops on both, so a failed read shows up here only as a shorter list.
        NameSearchResultPtr r;
        while (index.Next(r) && r) out.push_back({r->name, r->recordInBlock, r->stage});
        return out;
    }

    static std::vector<std::wstring> Names(const std::vector<QueryFound>& found) {
        std::vector<std::wstring> out;
        for (const QueryFound& f : found) out.push_back(f.name);
        return out;
    }
};

// The position in the list is the record number the tests expect, so BREMEN is 8. The numbers are
// first, second and third attribute and the value. A third attribute of 0 makes a record without
// one, as with BERGEN, BERNAU and BREMEN. Inserting a town in the middle would shift the
// expectations of several tests.
std::vector<NameIndexRecord> Towns() {
    return {AddressRecord("BERLIN", 1, 10, 1, 100),  AddressRecord("AM BERG", 1, 10, 2, 101),
            AddressRecord("BERGEN", 2, 10, 0, 102),  AddressRecord("KOELN", 1, 11, 1, 103),
            AddressRecord("BERNAU", 1, 11, 0, 104),  AddressRecord("BAD BERKA", 1, 10, 2, 105),
            AddressRecord("BAHNHOF", 1, 10, 1, 106), AddressRecord("ULM", 3, 10, 3, 107),
            AddressRecord("BREMEN", 1, 10, 0, 108),  AddressRecord("BONN", 1, 10, 1, 109)};
}

TEST(NameSearchFeaturesTest, LevelsAndClassesFollowKindAndStrictness) {
    const struct {
        int kind;
        bool flag;
        // Kind 0 stays on level 0 whatever the flag. Kind 1 moves to level 1 only with the flag,
        // and kind 2 uses level 2 with it and level 3 without it.
        int level;
    } levels[] = {{0, false, 0}, {0, true, 0}, {1, false, 0}, {1, true, 1}, {2, false, 3}, {2, true, 2}};
    for (const auto& c : levels) EXPECT_EQ(FeatureLevelOfKind(c.kind, c.flag), c.level) << c.kind << c.flag;
    // The result is a bit mask of n-gram classes. Each step of strictness removes one: bit 1
    // first, then bit 2, and from 3 on only bit 0 is left, also for values above 3.
    EXPECT_EQ(ClassesOfStrictness(0), 0b1111u);
    EXPECT_EQ(ClassesOfStrictness(1), 0b1101u);
    EXPECT_EQ(ClassesOfStrictness(2), 0b1001u);
    for (int s : {3, 5}) EXPECT_EQ(ClassesOfStrictness(s), 0b0001u);
}

TEST(NameSearchFeaturesTest, KeyNgramsFallIntoTheirClasses) {
    std::vector<std::pair<int, std::string>> got;
    ForEachKeyNgram("BAD H", [&](const KeyNgram& g) {
        got.emplace_back(g.ngramClass, std::string(reinterpret_cast<const char*>(g.c), g.length));
    });
    // A zero byte marks the start of the name, so those strings need an explicit length or they
    // would be empty. The order is part of the check. Nothing marks the end after H, because the
    // key may still be continued, and H appears alone since its word has no pair yet.
    const std::vector<std::pair<int, std::string>> expected = {
        {kClassNameStart, std::string("\0B", 2)}, {kClassNameStart, std::string("\0BA", 3)},
        {kClassWordStart, " B"},  {kClassWordStart, " BA"}, {kClassInside, "BA"},  {kClassInside, "AD"},
        {kClassInside, "BAD"},    {kClassWordEnd, "AD "},   {kClassWordEnd, "D "}, {kClassWordEnd, "D H"},
        {kClassWordStart, " H"},  {kClassInside, "H"},
    };
    EXPECT_EQ(got, expected);
}

TEST_F(NameSearchQueryTest, EmptyKeyLeavesTheChoiceToFiltersAndMatcher) {
    auto index = Open(Towns());
    ASSERT_TRUE(index->SetFilters(Values({1}), Values({10}), Full(), true));
    const auto found = All(*index, L"");
    // An empty key has no n-grams, so no column is fetched and the attributes are checked record
    // by record. BREMEN passes despite its missing third attribute because the last filter
    // argument admits such records.
    EXPECT_TRUE(index->LastColumnFetches().empty());
    EXPECT_EQ(Names(found), (std::vector<std::wstring>{L"BERLIN", L"AM BERG", L"BAD BERKA", L"BAHNHOF", L"BREMEN",
                                                       L"BONN"}));
}

TEST_F(NameSearchQueryTest, TypingOnFetchesOnlyTheNewNgramsInAscendingOrder) {
    auto index = Open(Towns());
    ASSERT_TRUE(index->Search(L"BE", nullptr));
    // Copied because the next Search replaces the list.
    const std::vector<uint16_t> first = index->LastColumnFetches();
    const NameFeatureMaps& f = index->Features();
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
    // A prefix search also asks for the pair of name start and first letter, which the zero byte
    // stands for.
    EXPECT_NE(std::find(first.begin(), first.end(), f.BigramFeature(0, 'B', 0)), first.end());

    ASSERT_TRUE(index->Search(L"BER", nullptr));
    std::vector<uint16_t> added = index->LastColumnFetches();
    // Which of the two columns has the lower number depends on the remap, so both lists are sorted
    // before comparing. The order of fetching is checked separately on the unsorted list below.
    std::sort(added.begin(), added.end());
    std::vector<uint16_t> expected = {static_cast<uint16_t>(f.BigramFeature('E', 'R', 0)),
                                      static_cast<uint16_t>(f.TrigramFeature('B', 'E', 'R'))};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(added, expected);
    EXPECT_TRUE(std::is_sorted(index->LastColumnFetches().begin(), index->LastColumnFetches().end()));
    EXPECT_EQ(Names(All(*index, L"BER")), (std::vector<std::wstring>{L"BERLIN", L"BERGEN", L"BERNAU"}));

    // An earlier character changed: everything again.
    ASSERT_TRUE(index->Search(L"BA", nullptr));
    // Held by reference, so it has to be examined before All() searches again and changes the
    // list.
    const auto& reset = index->LastColumnFetches();
    EXPECT_NE(std::find(reset.begin(), reset.end(), f.BigramFeature(0, 'B', 0)), reset.end());
    EXPECT_EQ(Names(All(*index, L"BA")), (std::vector<std::wstring>{L"BAD BERKA", L"BAHNHOF"}));
}

TEST_F(NameSearchQueryTest, NoThirdAttributeAloneAndRepeatedCandidates) {
    // With a bucket of 4 one column bit stands for four records, so the bitmaps alone cannot tell
    // neighbours apart. The results must still equal those with one bit per record.
    for (uint32_t bucket : {1u, 4u}) {
        auto o = testsupport::AddressIndexOptions();
        o.bucketSize = bucket;
        auto index = Open(Towns(), o);
        // The third set is empty, so only the flag lets records through, and just those without a
        // third attribute remain. With the flag off nothing is left.
        ASSERT_TRUE(index->SetFilters(Full(), Full(), NextLetterSet(), true));
        EXPECT_EQ(Names(All(*index, L"")), (std::vector<std::wstring>{L"BERGEN", L"BERNAU", L"BREMEN"})) << bucket;
        ASSERT_TRUE(index->SetFilters(Full(), Full(), NextLetterSet(), false));
        EXPECT_TRUE(All(*index, L"").empty());

        ASSERT_TRUE(index->SetFilters(Full(), Full(), Full(), true));
        // The list sets the order and may repeat a record: 5 is returned twice, before and after
        // 3. Number 99 lies beyond the ten towns and is dropped without an error.
        ASSERT_TRUE(index->SetCandidateList({5, 3, 5, 99, 6}));
        std::vector<uint32_t> records;
        for (const QueryFound& f : All(*index, L"")) records.push_back(f.record);
        EXPECT_EQ(records, (std::vector<uint32_t>{5, 3, 5, 6})) << bucket;
        ASSERT_TRUE(index->ClearCandidateList());
    }
}

TEST_F(NameSearchQueryTest, PriorityPassStagesAndRecordOrder) {
    auto o = testsupport::AddressIndexOptions();
    o.priorities = {8};  // BREMEN
    auto index = Open(Towns(), o);
    ASSERT_TRUE(index->SetMatchModes(kPrefixThenWord, kPrefixThenWord, true));
    const auto found = All(*index, L"B");
    // The priority record comes first and is not repeated in the main pass. The rest of stage 0
    // follows in record order, and AM BERG comes last because only its second word starts with B.
    // BAD BERKA has two words with B but is reported once, at its earlier stage.
    const std::vector<QueryFound> expected = {
        {L"BREMEN", 8, 0},    {L"BERLIN", 0, 0}, {L"BERGEN", 2, 0}, {L"BERNAU", 4, 0}, {L"BAD BERKA", 5, 0},
        {L"BAHNHOF", 6, 0},   {L"BONN", 9, 0},   {L"AM BERG", 1, 1},
    };
    EXPECT_EQ(found, expected);

    // Without the priority mask the priority record takes its place in the main pass.
    ASSERT_TRUE(index->SetMatchModes(0, kPrefixThenWord, true));
    EXPECT_EQ(All(*index, L"BRE").front().name, L"BREMEN");
    // In plain record order BERLIN, BERGEN, BERNAU, BAD BERKA and BAHNHOF precede BREMEN, which
    // puts it at index 5.
    EXPECT_EQ(All(*index, L"B")[5].name, L"BREMEN");
}

TEST_F(NameSearchQueryTest, FiftiethResultReusesSlotSixteen) {
    std::vector<NameIndexRecord> records;
    for (int i = 0; i < 60; ++i) records.push_back(AddressRecord("B" + std::to_string(100 + i), 1, 1, 1, i));
    auto index = Open(records);
    ASSERT_TRUE(index->Search(L"B", nullptr));
    auto cursor = index->OpenCursor();
    ASSERT_TRUE(cursor && cursor->IsValid());
    // The cursor already stands on the first result when it is opened, so that slot is recorded
    // before the first Next.
    std::vector<size_t> slots = {index->LastResultSlot()};
    while (cursor->Next() && cursor->IsValid()) slots.push_back(index->LastResultSlot());
    ASSERT_EQ(slots.size(), 60u);
    EXPECT_EQ(slots[48], 48u);
    // Slots 0 to 48 are filled once, then writing goes on at 16, so the 50th result replaces the
    // 17th while the first 16 stay. The 60th lands in 16 + 10 = 26.
    EXPECT_EQ(slots[49], 16u);
    EXPECT_EQ(slots[59], 26u);
    // Once the cursor has moved past the last result, there is no current one.
    EXPECT_FALSE(cursor->GetCurrent());
}

TEST_F(NameSearchQueryTest, PrefixTreeAndScanGiveTheSameNextCharacters) {
    auto index = Open(Towns(), testsupport::AddressIndexOptions(), true);
    ASSERT_TRUE(index->HasPrefixTree());
    std::vector<uint32_t> all(Towns().size());
    for (uint32_t i = 0; i < all.size(); ++i) all[i] = i;
    const struct {
        uint32_t mask;
        const wchar_t* key;
        std::set<uint32_t> expected;
    } cases[] = {
        {kPrefixOnly, L"BE", {'R'}},
        {kPrefixOnly, L"B", {'A', 'E', 'O', 'R'}},
        {kWordsAtWordStarts, L"BER", {'G', 'K', 'L', 'N', ' '}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(index->SetMatchModes(c.mask, c.mask, true));
        std::set<uint32_t> sets[2];
        for (int scan = 0; scan < 2; ++scan) {
            // A candidate list rules out the tree, since the tree knows nothing of the list.
            // Listing all ten records forces the scan without changing which names can match.
            ASSERT_TRUE(scan == 0 ? index->ClearCandidateList() : index->SetCandidateList(all));
            NextLetterSet next;
            ASSERT_TRUE(index->Search(c.key, &next)) << LastCode();
            EXPECT_EQ(index->PrefixTreeAnswered(), scan == 0) << c.key;
            for (uint32_t ch = 0; ch < 256; ++ch) {
                if (next.Contains(ch)) sets[scan].insert(ch);
            }
        }
        EXPECT_EQ(sets[0], c.expected) << c.key;
        EXPECT_EQ(sets[1], c.expected) << c.key;
        // The counters are read after the second pass, where candidates had to be checked and
        // groups read to find the letters.
        EXPECT_GT(index->GetCandidatesChecked(), 0u);
        EXPECT_GT(index->GetGroupsRead(), 0u);
    }
    ASSERT_TRUE(index->ClearCandidateList());
}

TEST_F(NameSearchQueryTest, UnknownNgramsAndLongKeysAreNoErrors) {
    auto index = Open(Towns());
    ClearThreadErrorInfo();
    // No name contains the pair BQ. That means no result, not a failure, so the thread's error
    // code stays 0.
    EXPECT_TRUE(All(*index, L"BQ").empty());
    EXPECT_EQ(LastCode(), 0);
    // A trigram no name has is ignored; the bigrams decide.
    EXPECT_TRUE(All(*index, L"BERL").size() == 1);
    ASSERT_TRUE(index->SetMatchModes(0xFFF, 0xFFF, true));
    std::wstring key;
    // Each seventh character is a space, which gives many short words and n-grams of each class.
    // Together with twelve mode bits the search would want far more columns than the 96 it may
    // fetch.
    for (int i = 0; i < 300; ++i) key.push_back(i % 7 == 6 ? L' ' : static_cast<wchar_t>(L'A' + i % 26));
    ASSERT_TRUE(index->Search(key, nullptr));
    EXPECT_LE(index->LastColumnFetches().size(), 96u);
    EXPECT_TRUE(All(*index, key).empty());
    // The index stays usable after the long key, and nothing of that key affects the next search.
    EXPECT_EQ(Names(All(*index, L"BERLIN")), std::vector<std::wstring>{L"BERLIN"});
}

TEST_F(NameSearchQueryTest, ResultsCarryTheRecordsFields) {
    for (bool words : {false, true}) {
        auto o = testsupport::AddressIndexOptions();
        o.featureWords = words;
        // BERNAU, record 4, shares its bit with BAD BERKA, record 5. The search must tell them
        // apart by the records themselves, with and without feature words in the groups.
        o.bucketSize = 2;
        auto index = Open(Towns(), o);
        ASSERT_TRUE(index->Search(L"BERN", nullptr));
        NameSearchResultPtr r;
        ASSERT_TRUE(index->Next(r) && r);
        EXPECT_EQ(r->name, L"BERNAU");
        EXPECT_EQ(r->firstAttribute, 1);
        EXPECT_EQ(r->secondAttribute, 11);
        // BERNAU was given the third attribute 0, so it is reported as having none.
        EXPECT_EQ(r->noneFlag, 1);
        EXPECT_EQ(r->recordValue, 104u);
        EXPECT_EQ(r->recordInIndex, 4u);
        EXPECT_NE(r->matchValues[0] & 0xF, 0u);  // the four typed characters
        // With the last argument false, only records whose third attribute is really 2 pass.
        ASSERT_TRUE(index->SetFilters(Values({1}), Full(), Values({2}), false));
        EXPECT_EQ(Names(All(*index, L"")), (std::vector<std::wstring>{L"AM BERG", L"BAD BERKA"})) << words;
    }
}

// A block table or a trigram key table beyond a 4096-byte page: the writer takes a page that
// holds it, and every name is still found in its block.
TEST_F(NameSearchQueryTest, TablesBeyondOnePageKeepEveryNameFindable) {
    // A block table needs 1 + 5 * 210 = 1051 words and a 4096-byte page holds 1024. The trigram
    // case reaches the same limit through many different letter triples in one block.
    const struct {
        const char* what;
        const char* alphabet;  // few letters keep the many blocks' columns few
        size_t records;
        uint32_t blockSize;  // 0: one block
    } cases[] = {{"210 blocks", "ABCD", 840, 4}, {"trigram keys", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 400, 0}};
    for (const auto& c : cases) {
        std::vector<std::string> names;
        uint32_t seed = 11;
        const size_t letters = std::string(c.alphabet).size();
        for (size_t i = 0; i < c.records; ++i) {
            std::string name;
            for (int k = 0; k < 7; ++k) {
                seed = seed * 1103515245u + 12345u;
                name.push_back(c.alphabet[(seed >> 16) % letters]);
            }
            names.push_back(name);
        }
        const std::vector<NameIndexRecord> records = RecordsNamed(names);
        auto o = testsupport::AddressIndexOptions();
        // Equals the block size in the first case, so each block starts on a group boundary as the
        // index requires.
        o.groupSize = 4;
        // With a block size of 0 the condition fails at once, no block is added, and the step
        // never runs with 0.
        for (uint32_t first = 0; c.blockSize != 0 && first < c.records; first += c.blockSize)
            o.blocks.push_back({first / c.blockSize + 1, first, first + c.blockSize, 0, 0});
        const auto files = BuildNameIndex(records, o);
        const size_t table = c.blockSize != 0 ? 1 + 5 * o.blocks.size() : 1 + files.trigramKeys.size();
        ASSERT_GT(table, 1024u) << c.what;
        EXPECT_GE(files.pageSize, 4 * table) << c.what;
        EXPECT_EQ(files.pageSize % 1024, 0u) << c.what;
        // Builds the files a second time from the same records and options, so the page size and
        // tables checked on the first result apply to the opened index.
        auto index = Open(records, o);
        ASSERT_TRUE(index->IsOpen()) << c.what;
        EXPECT_EQ(index->Features().FeatureCount(), files.featureCount) << c.what;
        EXPECT_EQ(index->GetBlockCount(), o.blocks.size()) << c.what;
        for (uint32_t b = 0; b < o.blocks.size(); ++b) {
            EXPECT_EQ(index->GetBlockId(b), static_cast<int>(o.blocks[b].id)) << c.what;
            EXPECT_EQ(index->GetBlockFirstRecord(b), static_cast<int>(o.blocks[b].firstRecord)) << c.what;
        }
        for (size_t r = 0; r < c.records; ++r) {
            const uint32_t block = c.blockSize == 0 ? 0 : static_cast<uint32_t>(r / c.blockSize);
            // Without a block table even block 0 cannot be selected, so the call is skipped in
            // that case.
            ASSERT_TRUE(c.blockSize == 0 || index->SelectBlock(block)) << c.what << " " << r;
            const std::wstring key(names[r].begin(), names[r].end());
            const auto found = All(*index, key);
            // Results count from the start of the block: record 837 lies in block 837 / 4 = 209
            // and is number 837 - 836 = 1 there. With a single block, the number stays r.
            const auto inBlock = static_cast<uint32_t>(r - size_t{block} * c.blockSize);
            // Random names may occur more than once in a block, so the record is looked for among
            // the results instead of expected as the only one.
            EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                    [&](const QueryFound& f) { return f.name == key && f.record == inBlock; }))
                << c.what << " " << names[r];
        }
    }
}

TEST_F(NameSearchQueryTest, FailedGroupReadEndsTheSearch) {
    auto files = BuildNameIndex(Towns(), testsupport::AddressIndexOptions());
    WriteFiles(files);
    auto index = NameSearchIndex::Create();
    ASSERT_TRUE(index->Open(kBase));
    ASSERT_TRUE(index->SetFilters(Full(), Full(), Full(), true) && index->SetMatchModes(1, 1, true));
    // Search succeeds while the data file is still whole and leaves the groups unread, so the
    // shrinking below is first noticed by Next.
    ASSERT_TRUE(index->Search(L"B", nullptr));
    // The data file shrinks under the open index.
    std::filesystem::resize_file(root_.LinuxPath("Card/Maps/Demo/Cities.stc_0"), 4);
    ClearThreadErrorInfo();
    NameSearchResultPtr r;
    EXPECT_FALSE(index->Next(r));
    EXPECT_FALSE(r);
    EXPECT_EQ(LastCode(), 18);
    // A group counts only once it has been read, so the failed attempt leaves the counter at 0.
    EXPECT_EQ(index->GetGroupsRead(), 0u);
    // The failure ended the search, so a further call reports the normal end instead of the same
    // error again. A caller that ignores the first false cannot tell the two apart.
    EXPECT_TRUE(index->Next(r));  // no search active any more
    EXPECT_FALSE(r);
}

}  // namespace

namespace {

TEST_F(NameSearchQueryTest, FailedColumnReadLeavesNoSearch) {
    auto index = Open(Towns());
    // The index file loses its column pages under the open index.
    std::filesystem::resize_file(root_.LinuxPath("Card/Maps/Demo/Cities.stb"), index->Layout().pageSize);
    ClearThreadErrorInfo();
    // The first page is kept and the tables were loaded at the open, so the n-grams of KOE are
    // still known. Only fetching their columns fails.
    EXPECT_FALSE(index->Search(L"KOE", nullptr));
    EXPECT_EQ(LastCode(), 18);
    NameSearchResultPtr r;
    // The failed Search leaves no half-built search behind: Next reports the end, and no candidate
    // was checked against incomplete bitmaps.
    EXPECT_TRUE(index->Next(r));
    EXPECT_FALSE(r);
    EXPECT_EQ(index->GetCandidatesChecked(), 0u);
}

}  // namespace
