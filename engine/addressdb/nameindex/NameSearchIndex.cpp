/*
 * Opens a name index from its .stb file, the numbered .stc_ data files and a .trie file that may
 * be absent, then reads pages and groups on demand. OpenFiles has to run first, since its layout
 * sizes the buffers and bounds the tables that LoadTables reads. Table positions in the header
 * count 32-bit words, which PageCursor splits into a page and a word within it. One index page and
 * one group are cached, and a failed read leaves its cache marked empty. A failed open ends in
 * Close, which returns the object to a state that can be opened again.
 */
#include "engine/addressdb/nameindex/NameSearchIndex.h"

#include <algorithm>
#include <new>

#include "engine/addressdb/nameindex/NameGroupRecord.h"
#include "engine/addressdb/nameindex/NameIndexErrors.h"
#include "engine/addressdb/nameindex/PrefixTree.h"
#include "engine/addressdb/nameindex/PrefixTreeSection.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/SfsFile.h"
#include "foundation/files/Win32File.h"
#include "foundation/text/CharTables.h"
#include "foundation/util/ByteReader.h"

namespace {

// The fold and group tables are built before any index is opened.
[[maybe_unused]] const bool s_nameIndexTables = (CharTables::Init(), true);

// Id, first and end record, first and end priority entry, in the order LoadBlocks reads them.
constexpr uint32_t kBlockWords = 5;
constexpr uint32_t kNgramBitmaps = 12;
// Seek takes a signed 32-bit offset, so a larger one would turn negative in the cast.
constexpr uint32_t kSeekMax = 0x7FFFFFFFu;

CountedPtr<IDataFile> MakeArchiveFile() { return CountedPtr<IDataFile>(new (std::nothrow) SfsFile()); }
CountedPtr<IDataFile> MakePlainFile() { return CountedPtr<IDataFile>(new (std::nothrow) Win32File()); }

// 17 when no file object can be made, 18 when the file cannot be opened.
CountedPtr<IDataFile> OpenIndexFile(const std::wstring& path, CountedPtr<IDataFile> (*make)(), int& error) {
    CountedPtr<IDataFile> file = make();
    if (!file) {
        error = nameindex::kErrorLayout;
        return nullptr;
    }
    if (!file->Open(path, kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess)) {
        error = nameindex::kErrorFileAccess;
        return nullptr;
    }
    return file;
}

// Seeks to offset and reads exactly count bytes.
bool ReadIndexBytes(IDataFile& file, uint64_t offset, void* buffer, uint32_t count) {
    if (offset > kSeekMax) return false;
    // Comparing the returned position with the wanted one catches a failed seek before bytes from
    // the wrong place are read.
    if (file.Seek(static_cast<int32_t>(offset), 0) != offset) return false;
    return file.Read(buffer, count) == count;
}

// Reserves before assigning, so that lack of room is reported as false and assign finds its space
// ready.
template <class T>
bool TryAssign(std::vector<T>& v, size_t size, const T& value = T{}) {
    if (!streetfiles::Reserve(v, size)) return false;
    v.assign(size, value);
    return true;
}

}  // namespace

std::unique_ptr<NameSearchIndex> NameSearchIndex::Create() {
    return std::unique_ptr<NameSearchIndex>(new (std::nothrow) NameSearchIndex());
}

void NameSearchIndex::Destroy(std::unique_ptr<NameSearchIndex>& index) { index.reset(); }

NameSearchIndex::~NameSearchIndex() { Close(); }

bool NameSearchIndex::Open(const std::wstring& basePath) { return OpenWith(basePath, &MakeArchiveFile); }

bool NameSearchIndex::OpenPlain(const std::wstring& basePath) { return OpenWith(basePath, &MakePlainFile); }

// Also cleans up after a half-finished open, so it has to cope with members that were never set.
// The section goes before its tree and the tree before its file, users ahead of what they use.
void NameSearchIndex::Close() {
    prefixSection_ = nullptr;
    prefixTree_.reset();
    prefixFile_ = nullptr;
    for (auto& f : dataFiles_) f = nullptr;
    indexFile_ = nullptr;
    blocks_.clear();
    groupOffsets_.clear();
    priorityRecords_.clear();
    priorityReported_.clear();
    page_.clear();
    groupBuffer_.clear();
    nameBuffer_.clear();
    bitmaps_.clear();
    features_ = NameFeatureMaps{};
    layout_ = NameIndexLayout{};
    pageNumber_ = kNoPage;
    group_ = kNoGroup;
    hadGroup_ = false;
    hasBlockTable_ = false;
    selected_ = 0;
    largestBitmapWords_ = 0;
    open_ = false;
}

bool NameSearchIndex::OpenWith(const std::wstring& basePath, FileMaker make) {
    // Opening twice is refused before anything is touched, so the index already open stays usable.
    if (open_) return nameindex::Fail(nameindex::kErrorAlreadyOpen);
    basePath_ = basePath;
    if (OpenFiles(basePath, make) && OpenPrefixTree(basePath, make) && LoadTables()) return true;
    Close();
    return false;
}

bool NameSearchIndex::OpenFiles(const std::wstring& basePath, FileMaker make) {
    int error = 0;
    indexFile_ = OpenIndexFile(basePath + L".stb", make, error);
    if (!indexFile_) return nameindex::Fail(error);
    std::array<uint8_t, kIndexHeaderWords * 4> bytes{};
    if (!ReadIndexBytes(*indexFile_, 0, bytes.data(), static_cast<uint32_t>(bytes.size()))) {
        return nameindex::Fail(nameindex::kErrorFileAccess);
    }
    ByteReader in(bytes.data(), bytes.size());
    // The 352 header bytes are decoded as little-endian words; the buffer holds exactly as many as
    // header_, so the reads can't run short.
    for (uint32_t& w : header_) (void)in.ReadU32LE(w);
    indexFileSize_ = indexFile_->GetSize();
    if (indexFileSize_ == kDataFileSizeFailed) return nameindex::Fail(nameindex::kErrorFileAccess);
    if (!ParseIndexLayout(header_, indexFileSize_, layout_)) return nameindex::Fail(nameindex::kErrorLayout);
    for (uint32_t i = 0; i < layout_.dataFileCount; ++i) {
        // One digit is enough for the ten files that kMaxDataFiles names, .stc_0 to .stc_9.
        const std::wstring path = basePath + L".stc_" + static_cast<wchar_t>(L'0' + i);
        dataFiles_[i] = OpenIndexFile(path, make, error);
        if (!dataFiles_[i]) return nameindex::Fail(error);
        // Groups are bounded by the stated size, so it must not promise more than the file holds.
        const uint32_t size = dataFiles_[i]->GetSize();
        if (size == kDataFileSizeFailed) return nameindex::Fail(nameindex::kErrorFileAccess);
        if (layout_.dataFileSizes[i] > size) return nameindex::Fail(nameindex::kErrorLayout);
    }
    return true;
}

bool NameSearchIndex::OpenPrefixTree(const std::wstring& basePath, FileMaker make) {
    int error = 0;
    prefixFile_ = OpenIndexFile(basePath + L".trie", make, error);
    if (!prefixFile_) {
        // Without a prefix tree the query scans names; only a missing file object is fatal.
        return error == nameindex::kErrorFileAccess || nameindex::Fail(error);
    }
    prefixTree_.reset(new (std::nothrow) PrefixTree());
    if (!prefixTree_) return nameindex::Fail(nameindex::kErrorLayout);
    // A tree file that opens but can't be loaded fails the whole open, unlike one that can't be
    // opened.
    if (!prefixTree_->Load(prefixFile_)) return nameindex::Fail(nameindex::kErrorPrefixTree);
    prefixSection_ = prefixTree_->OpenSection(0);
    if (!prefixSection_) return nameindex::Fail(nameindex::kErrorPrefixTree);
    return true;
}

bool NameSearchIndex::LoadTables() {
    // The page buffer has to exist first, because every table below is read through ReadPage,
    // which refuses an empty buffer.
    if (!TryAssign(page_, layout_.pageWords)) return nameindex::Fail(nameindex::kErrorLayout);
    // AssignColumnPages needs the record ranges from LoadBlocks and sets the largest bitmap size
    // used for the buffers below.
    if (!LoadBlocks() || !AssignColumnPages()) return false;
    const uint32_t bitmapWords = largestBitmapWords_;
    // The priority table lies in the index file: a count the file cannot hold is a broken
    // layout, not buffers to make.
    if (uint64_t{layout_.priorityCount} * 4 > indexFileSize_) return nameindex::Fail(nameindex::kErrorLayout);
    const bool buffers = TryAssign(groupBuffer_, layout_.maxGroupSize) &&
                         TryAssign(nameBuffer_, size_t{std::min(layout_.maxNameLength, layout_.maxGroupSize)} + 1) &&
                         TryAssign(priorityRecords_, layout_.priorityCount) &&
                         TryAssign(priorityReported_, layout_.priorityCount) && TryAssign(bitmaps_, 2 + kNgramBitmaps);
    if (!buffers) return nameindex::Fail(nameindex::kErrorLayout);
    // Each bitmap is sized for the largest block, so selecting another block needs no new memory.
    for (auto& b : bitmaps_) {
        if (!TryAssign(b, bitmapWords)) return nameindex::Fail(nameindex::kErrorLayout);
    }
    if (!LoadFeatureMaps() || !LoadGroupOffsets() || !LoadPriorities()) return false;
    group_ = kNoGroup;
    hadGroup_ = false;
    open_ = true;
    selected_ = 0;
    if (blocks_.empty()) {
        open_ = false;
        return nameindex::Fail(nameindex::kErrorLayout);
    }
    return true;
}

// Gives a reader from a word position to the end of its page, not beyond. With W 1024, position
// 2050 is word 2 of page 2 and leaves 1022 words. The reader points into page_, so the next page
// read changes the data under it.
bool NameSearchIndex::PageCursor(uint32_t position, ByteReader& in) {
    if (!ReadPage(position / layout_.pageWords, false)) return false;
    const uint32_t word = position % layout_.pageWords;
    in = ByteReader(reinterpret_cast<const uint8_t*>(page_.data()) + size_t{word} * 4,
                    size_t{layout_.pageWords - word} * 4);
    return true;
}

bool NameSearchIndex::LoadBlocks() {
    const uint32_t position = header_[kHeaderBlockTable];
    hasBlockTable_ = position != 0;
    // Without a table one block spans all records and priorities, so the other methods need no
    // special case.
    if (!hasBlockTable_) {
        NameIndexBlock single;
        single.endRecord = layout_.recordCount;
        single.endPriority = layout_.priorityCount;
        blocks_.push_back(single);
        return true;
    }
    // The forced read puts the page in the cache, so the PageCursor call that follows finds it
    // there and its result can be ignored.
    if (!ReadPage(position / layout_.pageWords, true)) return nameindex::Fail(nameindex::kErrorFileAccess);
    ByteReader in;
    (void)PageCursor(position, in);
    uint32_t count = 0;
    // The table has to end within its page. With W 1024 and the count in word 0, 4092 bytes
    // remain, room for 204 blocks of 20 bytes. This also means the reads in the loop can't run
    // out.
    if (!in.ReadU32LE(count) || count == 0 || count > in.Remaining() / (4 * kBlockWords)) {
        return nameindex::Fail(nameindex::kErrorLayout);
    }
    blocks_.resize(count);
    for (NameIndexBlock& b : blocks_) {
        (void)(in.ReadU32LE(b.id) && in.ReadU32LE(b.firstRecord) && in.ReadU32LE(b.endRecord) &&
               in.ReadU32LE(b.firstPriority) && in.ReadU32LE(b.endPriority));
        // Blocks have to start on a group boundary, since groups are numbered through the whole
        // index and VerifyGroup divides by G. An empty block is allowed.
        const bool valid = b.firstRecord <= b.endRecord && b.endRecord <= layout_.recordCount &&
                           b.firstRecord % layout_.groupSize == 0 && b.firstPriority <= b.endPriority &&
                           b.endPriority <= layout_.priorityCount;
        if (!valid) return nameindex::Fail(nameindex::kErrorLayout);
    }
    return true;
}

// Lays the blocks' bitmap columns out in pages. A bitmap is cut into slices of W words; a full
// slice takes one page per column, while the narrower last slice packs several columns into a
// page. With W 1024, F 100 and 1100 bitmap words there are 2 slices, the last 76 words wide and 13
// to a page: 100 + 99 / 13 + 1 = 108 pages.
bool NameSearchIndex::AssignColumnPages() {
    const uint32_t w = layout_.pageWords;
    const uint32_t f = layout_.featureCount;
    uint64_t page = 0;
    uint64_t vector = 0;
    largestBitmapWords_ = 0;
    for (NameIndexBlock& b : blocks_) {
        b.bitmapWords = layout_.BitmapWords(b.endRecord - b.firstRecord);
        // The 64-bit sums were checked at the end of the previous round, so these casts lose
        // nothing.
        b.vectorStart = static_cast<uint32_t>(vector);
        b.firstPage = static_cast<uint32_t>(page);
        vector += b.bitmapWords;
        largestBitmapWords_ = std::max(largestBitmapWords_, b.bitmapWords);
        // For an empty bitmap or no columns, slices - 1 or f - 1 would wrap to a huge page count.
        if (b.bitmapWords != 0 && f != 0) {
            const uint32_t slices = (b.bitmapWords + w - 1) / w;
            const uint32_t lastWidth = b.bitmapWords - (slices - 1) * w;
            page += uint64_t{slices - 1} * f + (f - 1) / (w / lastWidth) + 1;
        }
        // Pages past what the file can number are a broken layout.
        if (page > 0xFFFFFFFFu || vector > 0xFFFFFFFFu) return nameindex::Fail(nameindex::kErrorLayout);
    }
    return true;
}

// Finds where one slice of a column lies, following the same packing as AssignColumnPages; the two
// have to change together. In the example there, slice 1 of column 30 lies 100 + 2 pages after the
// block's first page, at word 4 * 76 = 304.
bool NameSearchIndex::ColumnAddress(uint32_t block, uint32_t slice, uint32_t column, ColumnPosition& at) const {
    if (block >= blocks_.size() || column >= layout_.featureCount) return false;
    const NameIndexBlock& b = blocks_[block];
    const uint32_t w = layout_.pageWords;
    const uint32_t slices = (b.bitmapWords + w - 1) / w;
    // An empty block has no slices and leaves here, so width is at least 1 in the division below.
    if (slice >= slices) return false;
    const uint32_t width = slice + 1 < slices ? w : b.bitmapWords - slice * w;
    const uint32_t perPage = w / width;
    // The column area counts from the start of the page that holds its header position; the word
    // within that page is dropped.
    const uint64_t page = uint64_t{header_[kHeaderColumnArea] / w} + b.firstPage + uint64_t{slice} * layout_.featureCount +
                          column / perPage;
    if (page > 0xFFFFFFFFu) return false;
    at.page = static_cast<uint32_t>(page);
    at.word = (column % perPage) * width;
    at.words = width;
    return true;
}

bool NameSearchIndex::LoadFeatureMaps() {
    ByteReader in;
    if (!PageCursor(header_[kHeaderFeatureMaps], in)) return nameindex::Fail(nameindex::kErrorFileAccess);
    if (!features_.ReadMaps(in)) return nameindex::Fail(nameindex::kErrorLayout);
    // Trigram keys are optional, and position 0 means there are none.
    if (header_[kHeaderTrigramKeys] != 0) {
        if (!PageCursor(header_[kHeaderTrigramKeys], in)) return nameindex::Fail(nameindex::kErrorFileAccess);
        if (!features_.ReadTrigramKeys(in)) return nameindex::Fail(nameindex::kErrorLayout);
    }
    std::vector<uint32_t> words;
    // The remap table has one word per feature, so the maps have to be read before its length is
    // known.
    if (!ReadWords(header_[kHeaderRemap], features_.FeatureCount(), words)) return false;
    std::vector<uint16_t> columns;
    if (!TryAssign(columns, words.size())) return nameindex::Fail(nameindex::kErrorLayout);
    // The column number is the low 16 bits of each word.
    for (size_t i = 0; i < words.size(); ++i) columns[i] = static_cast<uint16_t>(words[i] & 0xFFFF);
    features_.SetRemap(std::move(columns));
    return true;
}

// Reads a table that may cross pages, unlike the single-page readers above. With W 1024, 50 words
// from position 1000 come as 24 from page 0 and 26 from page 1.
bool NameSearchIndex::ReadWords(uint32_t position, uint32_t count, std::vector<uint32_t>& words) {
    // A table can only be as long as the file that holds it.
    const uint64_t end = uint64_t{position} + count;
    // The 64-bit end can't wrap, and it bounds both the memory reserved for count words and
    // position + i in the loop.
    if (end * 4 > indexFileSize_) return nameindex::Fail(nameindex::kErrorLayout);
    if (!TryAssign(words, count)) return nameindex::Fail(nameindex::kErrorLayout);
    for (uint32_t i = 0; i < count;) {
        ByteReader in;
        // A cursor starts inside its page and so yields at least one word, which keeps the loop
        // moving.
        if (!PageCursor(position + i, in)) return nameindex::Fail(nameindex::kErrorFileAccess);
        while (i < count && in.ReadU32LE(words[i])) ++i;
    }
    return true;
}

bool NameSearchIndex::LoadGroupOffsets() {
    if (!layout_.variableGroups) return true;
    if (!ReadWords(header_[kHeaderGroupOffsets], layout_.groupCount, groupOffsets_)) return false;
    for (uint32_t g = 0; g < layout_.groupCount; ++g) {
        const uint32_t file = layout_.DataFileOfGroup(g);
        // Offsets count from the start of their own data file, so the order is checked within a
        // file and starts afresh at the next. Together with the size check this keeps the
        // subtraction in GroupAddress from wrapping.
        const bool ordered = g == 0 || layout_.DataFileOfGroup(g - 1) != file || groupOffsets_[g - 1] <= groupOffsets_[g];
        if (!ordered || groupOffsets_[g] > layout_.dataFileSizes[file]) return nameindex::Fail(nameindex::kErrorLayout);
    }
    return true;
}

bool NameSearchIndex::LoadPriorities() {
    if (layout_.priorityCount == 0) return true;
    const uint32_t position = header_[kHeaderPriorities];
    // The list starts one word after the header position, and for this value position + 1 would
    // wrap to 0.
    if (position == 0xFFFFFFFFu) return nameindex::Fail(nameindex::kErrorLayout);
    if (!ReadWords(position + 1, layout_.priorityCount, priorityRecords_)) return false;
    for (uint32_t record : priorityRecords_) {
        if (record >= layout_.recordCount) return nameindex::Fail(nameindex::kErrorLayout);
    }
    return true;
}

// Keeps one page and rereads it only when forced or when another is wanted.
bool NameSearchIndex::ReadPage(uint32_t page, bool force) {
    if (!force && page == pageNumber_) return true;
    // Forgotten before the read, since a failed read may have overwritten part of the buffer that
    // the old number describes.
    pageNumber_ = kNoPage;
    if (!indexFile_ || page_.empty()) return nameindex::Fail(nameindex::kErrorFileAccess);
    if (!ReadIndexBytes(*indexFile_, uint64_t{page} * layout_.pageSize, page_.data(), layout_.pageSize)) {
        return nameindex::Fail(nameindex::kErrorFileAccess);
    }
    pageNumber_ = page;
    return true;
}

// Translates an index-wide group number into data file, byte offset and length. Variable groups
// use the offset table, where a group ends at the next one's start or at the stated end of its
// file; fixed groups are computed.
bool NameSearchIndex::GroupAddress(uint32_t group, GroupPosition& at) const {
    if (group >= layout_.groupCount) return false;
    at.dataFile = layout_.DataFileOfGroup(group);
    if (layout_.variableGroups) {
        if (group >= groupOffsets_.size()) return false;
        at.offset = groupOffsets_[group];
        const bool lastOfFile = group + 1 == layout_.groupCount || layout_.DataFileOfGroup(group + 1) != at.dataFile;
        const uint32_t end = lastOfFile ? layout_.dataFileSizes[at.dataFile] : groupOffsets_[group + 1];
        at.length = std::min(end - at.offset, layout_.maxGroupSize);
        return true;
    }
    // With 1000 groups per file, 4 per page, stride 4096 and group size 1000, group 2007 is j 7 in
    // file 2: page 1, place 3, offset 4096 + 3000 = 7096.
    const uint32_t j = layout_.groupsPerDataFile == 0 ? group : group % layout_.groupsPerDataFile;
    const uint64_t offset = uint64_t{j / layout_.groupsPerDataPage} * layout_.dataPageStride +
                            uint64_t{j % layout_.groupsPerDataPage} * layout_.fixedGroupSize;
    if (offset > 0xFFFFFFFFu) return false;
    at.offset = static_cast<uint32_t>(offset);
    at.length = layout_.maxGroupSize;
    return true;
}

// Fills groupBuffer_ for DecodeGroup and keeps the last group, so asking for it again costs no
// read.
bool NameSearchIndex::ReadGroup(uint32_t group) {
    if (group == group_ && group_ != kNoGroup) return true;
    GroupPosition at;
    if (!open_ || !GroupAddress(group, at)) return nameindex::Fail(nameindex::kErrorFileAccess);
    // Counts moves to another data file or data page between successful reads; the first read
    // after opening has nothing to compare with.
    if (hadGroup_ && (at.dataFile != lastGroupAt_.dataFile ||
                      at.offset / layout_.dataPageStride != lastGroupAt_.offset / layout_.dataPageStride)) {
        ++dataPageChanges_;
    }
    // As with pages, the old number is dropped before its bytes can be overwritten. Length and
    // position are updated after a full read.
    group_ = kNoGroup;
    if (!ReadIndexBytes(*dataFiles_[at.dataFile], at.offset, groupBuffer_.data(), at.length)) {
        return nameindex::Fail(nameindex::kErrorFileAccess);
    }
    group_ = group;
    groupLength_ = at.length;
    lastGroupAt_ = at;
    hadGroup_ = true;
    return true;
}

// A group ends with its block, not with the index. For a block of records 0 to 99 and G 32, group
// 3 starts at 96 and has 4 records. A group in no block is cut at the record count.
uint32_t NameSearchIndex::GroupRecordCount(uint32_t group) const {
    const uint64_t first = uint64_t{group} * layout_.groupSize;
    uint64_t end = layout_.recordCount;
    for (const NameIndexBlock& b : blocks_) {
        if (first >= b.firstRecord && first < b.endRecord) end = b.endRecord;
    }
    if (first >= end) return 0;
    return static_cast<uint32_t>(std::min<uint64_t>(layout_.groupSize, end - first));
}

// Works on the group that the last ReadGroup left in the buffer and fails when there is none.
bool NameSearchIndex::DecodeGroup(NameGroup& group) const {
    if (group_ == kNoGroup) return nameindex::Fail(nameindex::kErrorFileAccess);
    if (!DecodeNameGroup(groupBuffer_.data(), groupLength_, layout_, GroupRecordCount(group_), group)) {
        return nameindex::Fail(nameindex::kErrorLayout);
    }
    return true;
}

// The 64-bit result has room for every 32-bit id beside -1 for a block that doesn't exist.
int64_t NameSearchIndex::GetBlockId(uint32_t block) const {
    return block < GetBlockCount() ? int64_t{blocks_[block].id} : -1;
}

int64_t NameSearchIndex::GetBlockFirstRecord(uint32_t block) const {
    return block < GetBlockCount() ? int64_t{blocks_[block].firstRecord} : -1;
}

// An index without a block table refuses any selection, even block 0, and stays on its single
// block. A refused call leaves the selection as it was.
bool NameSearchIndex::SelectBlock(uint32_t block) {
    if (!HasBlocks() || block >= blocks_.size()) return false;
    selected_ = block;
    return true;
}

// Counts the records of the selected block, not of the whole index.
uint32_t NameSearchIndex::GetRecordCount() const {
    if (!open_) return 0;
    const NameIndexBlock& b = blocks_[selected_];
    return b.endRecord - b.firstRecord;
}

// The list is fixed and needs no open index; running out of memory gives false instead of an
// exception.
bool NameSearchIndex::GetIndexFileSuffixes(std::vector<std::wstring>& suffixes) {
    try {
        suffixes = {L".stb", L".stc_0"};
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}
