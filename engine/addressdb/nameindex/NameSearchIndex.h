#pragma once
// A name search index ("Cities", "CStreets"): the index file (".stb") with its bitmap
// columns and feature tables, one to ten data files (".stc_0" ...) with the names in groups,
// and an optional prefix tree (".trie"). Only one page of the index file and one group are
// held in memory; the tables every query needs are loaded at open. One thread at a time.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/nameindex/Forward.h"
#include "engine/addressdb/nameindex/NameFeatureMaps.h"
#include "engine/addressdb/nameindex/NameIndexBlock.h"
#include "engine/addressdb/nameindex/NameIndexLayout.h"
#include "engine/addressdb/nameindex/NameSearchState.h"
#include "foundation/pointers/CountedPtr.h"

class IDataFile;
struct NameGroup;

class NameSearchIndex {
public:
    // A closed index; empty when memory runs out.
    static std::unique_ptr<NameSearchIndex> Create();
    // Closes the files and frees every buffer; the holder is empty afterwards.
    static void Destroy(std::unique_ptr<NameSearchIndex>& index);
    ~NameSearchIndex();

    // Opens "<base>.stb", the data files and "<base>.trie" through the archive layer, so the
    // base may lie in a mounted archive. Errors: 17, 18, 20, 21 (see NameIndexErrors.h).
    [[nodiscard]] bool Open(const std::wstring& basePath);
    // The same through plain files only.
    [[nodiscard]] bool OpenPlain(const std::wstring& basePath);
    bool IsOpen() const { return open_; }

    // Block table queries; an index without a block table reports no blocks.
    uint32_t GetBlockCount() const { return HasBlocks() ? static_cast<uint32_t>(blocks_.size()) : 0; }
    int64_t GetBlockId(uint32_t block) const;
    int64_t GetBlockFirstRecord(uint32_t block) const;
    [[nodiscard]] bool SelectBlock(uint32_t block);
    bool HasBlocks() const { return open_ && hasBlockTable_; }
    uint32_t GetRecordCount() const;

    // The endings of the files an index cannot do without.
    [[nodiscard]] static bool GetIndexFileSuffixes(std::vector<std::wstring>& suffixes);
    void ForgetGroup() { group_ = kNoGroup; }

    // For the query.
    const NameIndexLayout& Layout() const { return layout_; }
    const NameFeatureMaps& Features() const { return features_; }
    const std::vector<NameIndexBlock>& Blocks() const { return blocks_; }
    uint32_t SelectedBlock() const { return selected_; }
    uint32_t LargestBitmapWords() const { return largestBitmapWords_; }
    const std::vector<uint32_t>& PriorityRecords() const { return priorityRecords_; }
    std::vector<uint8_t>& PriorityReported() { return priorityReported_; }
    // The query's working bitmaps (0 and 1) and n-gram bitmaps (2 to 13), each of the largest
    // block bitmap length.
    std::vector<uint32_t>& WorkingBitmap(size_t i) { return bitmaps_[i]; }
    bool HasPrefixTree() const { return static_cast<bool>(prefixSection_); }
    const PrefixTreeSectionPtr& PrefixTreeOfIndex() const { return prefixSection_; }

    // Reads a page of the index file into the page buffer (18 on failure).
    [[nodiscard]] bool ReadPage(uint32_t page, bool force);
    const uint32_t* PageWords() const { return page_.data(); }
    uint32_t PageInBuffer() const { return pageNumber_; }
    // Reads group g into the group buffer (18 on failure).
    [[nodiscard]] bool ReadGroup(uint32_t group);
    const std::vector<uint8_t>& GroupBuffer() const { return groupBuffer_; }
    uint32_t GroupLength() const { return groupLength_; }
    // The records of the group in the buffer (17 when they run past it).
    [[nodiscard]] bool DecodeGroup(NameGroup& group) const;
    uint32_t GroupRecordCount(uint32_t group) const;
    // Counts group reads that changed data file or data page.
    uint32_t DataPageChanges() const { return dataPageChanges_; }
    void ResetDataPageChanges() { dataPageChanges_ = 0; }

    [[nodiscard]] bool ColumnAddress(uint32_t block, uint32_t slice, uint32_t column, ColumnPosition& at) const;
    [[nodiscard]] bool GroupAddress(uint32_t group, GroupPosition& at) const;

    // The query (NameSearchQuery.cpp): settings first, then Search, then a cursor or Next.
    [[nodiscard]] bool SetFilters(const NextLetterSet& first, const NextLetterSet& second, const NextLetterSet& third,
                                  bool includeNone);
    [[nodiscard]] bool SetMatchModes(uint32_t maskA, uint32_t maskB, bool flag);
    [[nodiscard]] bool SetCandidateList(const std::vector<uint32_t>& records);
    [[nodiscard]] bool ClearCandidateList();
    // With a set, also fills it with the characters that may follow (the caller clears it).
    [[nodiscard]] bool Search(const std::wstring& name, NextLetterSet* next);
    // Positioned on the first result; empty when a read failed or memory ran out.
    NameSearchCursorPtr OpenCursor();
    // The next result, null at the end; false on a read error or without memory.
    [[nodiscard]] bool Next(NameSearchResultPtr& result);
    // Of the last search's next-character scan; false and 0 without an active search.
    bool PrefixTreeAnswered() const;
    uint32_t GetCandidatesChecked() const;
    uint32_t GetGroupsRead() const;
    uint32_t GetDataPagesChanged() const;
    // Test hooks: n-gram columns fetched by the last Search in order, all columns read, and
    // the ring slot of the last result handed out.
    const std::vector<uint16_t>& LastColumnFetches() const { return search_.fetchLog; }
    uint32_t ColumnsRead() const { return search_.columnsRead; }
    size_t LastResultSlot() const { return search_.lastReadSlot; }

private:
    bool BuildAttributeBitmap(const NameSearchSettings& s, uint32_t bitmapWords);
    bool ReadColumnInto(uint32_t column, std::vector<uint32_t>& target, bool admit);
    void CollectNgrams(const std::string& key);
    bool FetchPending();
    bool CollectNextCharacters(const std::string& key, NextLetterSet& next);
    bool RunStages();
    bool WalkList(const uint32_t* const* bitmaps, size_t bitmapCount, bool& finished);
    bool WalkBitmaps(const uint32_t* const* bitmaps, size_t bitmapCount, bool& finished);
    bool AddRecord(uint32_t record, bool& stop);
    bool VerifyGroup(uint32_t group, uint32_t mask);
    void AdvanceStage();
    void EndSearch() { search_.active = false; }

    static constexpr uint32_t kNoPage = 0xFFFFFFFFu;
    static constexpr uint32_t kNoGroup = 0xFFFFFFFFu;
    using FileMaker = CountedPtr<IDataFile> (*)();

    NameSearchIndex() = default;
    bool OpenWith(const std::wstring& basePath, FileMaker make);
    bool OpenFiles(const std::wstring& basePath, FileMaker make);
    bool OpenPrefixTree(const std::wstring& basePath, FileMaker make);
    bool LoadTables();
    bool LoadBlocks();
    bool LoadFeatureMaps();
    bool AssignColumnPages();
    bool LoadGroupOffsets();
    bool LoadPriorities();
    // count words from word position `position`, continuing across pages.
    bool ReadWords(uint32_t position, uint32_t count, std::vector<uint32_t>& words);
    // A cursor over the page holding `position`, from that word to the page end.
    bool PageCursor(uint32_t position, ByteReader& in);
    void Close();

    std::wstring basePath_;
    CountedPtr<IDataFile> indexFile_;
    CountedPtr<IDataFile> prefixFile_;
    std::array<CountedPtr<IDataFile>, kMaxDataFiles> dataFiles_;
    std::unique_ptr<PrefixTree> prefixTree_;
    PrefixTreeSectionPtr prefixSection_;

    std::array<uint32_t, kIndexHeaderWords> header_{};
    uint32_t indexFileSize_ = 0;
    NameIndexLayout layout_;
    std::vector<NameIndexBlock> blocks_;
    bool hasBlockTable_ = false;
    uint32_t selected_ = 0;
    uint32_t largestBitmapWords_ = 0;
    NameFeatureMaps features_;
    std::vector<uint32_t> groupOffsets_;
    std::vector<uint32_t> priorityRecords_;
    std::vector<uint8_t> priorityReported_;

    std::vector<uint32_t> page_;
    uint32_t pageNumber_ = kNoPage;
    std::vector<uint8_t> groupBuffer_;
    uint32_t group_ = kNoGroup;
    uint32_t groupLength_ = 0;
    GroupPosition lastGroupAt_{};
    bool hadGroup_ = false;
    uint32_t dataPageChanges_ = 0;
    std::vector<char> nameBuffer_;
    // Working bitmaps of the query: two, then three times four for the n-grams.
    std::vector<std::vector<uint32_t>> bitmaps_;
    bool open_ = false;
    NameSearchState search_;
};
