/*
 * Builds a name search index in memory: data files with the records in groups, and an index file
 * with one bitmap column per feature. CollectFeatures numbers all attributes, characters, pairs
 * and trigrams found in the records, and RecordFeatures then lists the ones each record has.
 * BuildNameIndex turns these into bitmaps per block, picks the page size and fills one
 * NameIndexFiles object. WriteDataFiles must run before WriteIndexFile, because the index stores
 * the group offsets, file sizes, stride and largest group size that it computes.
 */
#include "tests/support/writers/NameIndexWriter.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

#include "foundation/text/CharTables.h"
#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

namespace {

constexpr uint32_t kHeaderWords = 88;
constexpr uint32_t kMinPage = 4096;
constexpr uint32_t kMaxPage = 32768;
constexpr uint32_t kMinStride = 4096;
constexpr uint32_t kMaxStride = 65536;
constexpr uint32_t kMaxTrigrams = 65536;
constexpr uint32_t kNoFeature = 0xFFFF;
constexpr int kLevels = 4;

// The sum is taken in 64 bits so it cannot wrap for 32-bit inputs; b must not be 0. CeilDiv(33,
// 32) is 2 and RoundUp(1500, 1024) is 2048.
uint32_t CeilDiv(uint64_t a, uint64_t b) { return static_cast<uint32_t>((a + b - 1) / b); }
uint32_t RoundUp(uint32_t v, uint32_t unit) { return CeilDiv(v, unit) * unit; }

using Bits256 = std::array<uint32_t, 8>;
// Value 65 sets bit 1 of word 2.
void SetBit(Bits256& b, uint32_t v) { b[v / 32] |= 1u << (v % 32); }

// Characters and pairs that occur in the names, and the features they were given.
struct LevelTable {
    std::set<uint8_t> unigrams;
    // A row is the character before, a column the character itself. Feature numbers follow the
    // sorted order of these sets.
    std::set<uint8_t> rows;
    std::set<uint8_t> columns;
    std::set<std::pair<uint8_t, uint8_t>> pairs;
    std::map<uint8_t, uint32_t> unigramFeature;
    std::map<std::pair<uint8_t, uint8_t>, uint32_t> pairFeature;
};

struct FeatureSet {
    // Feature 0 stands for a record without a third attribute. Attribute values are numbered from
    // 1, then each level's characters and pairs, then the trigrams from firstTrigram to count - 1.
    std::array<std::map<uint8_t, uint32_t>, 3> attributes;  // third, first, second
    std::array<LevelTable, kLevels> levels;
    std::vector<uint32_t> trigramKeys;
    uint32_t firstTrigram = 0;
    uint32_t count = 0;
};

// Calls visit(i, prev2, prev, c) for each character of the text; 0 stands before its start.
template <typename Visit>
void ForEachIndexChar(const std::string& text, Visit visit) {
    // Works on single bytes. The text "ab" gives visits (0, 0, 0, a) and (1, 0, a, b).
    uint8_t prev = 0;
    uint8_t prev2 = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<uint8_t>(text[i]);
        visit(i, prev2, prev, c);
        prev2 = prev;
        prev = c;
    }
}

// The record's texts at one level: its name, then that level's further spellings.
std::vector<const std::string*> TextsAtLevel(const NameIndexRecord& r, int level) {
    // The pointers lead into r, so the record must outlive the result.
    std::vector<const std::string*> out{&r.name};
    for (const std::string& s : r.spellings[static_cast<size_t>(level)]) out.push_back(&s);
    return out;
}

// Every text of the record once: trigram keys do not depend on the level.
std::set<std::string> AllTexts(const NameIndexRecord& r) {
    std::set<std::string> out{r.name};
    for (const auto& level : r.spellings) out.insert(level.begin(), level.end());
    return out;
}

// Gathers the distinct values of all records first and numbers them afterwards in sorted order, so
// the numbers do not depend on the order of the records.
FeatureSet CollectFeatures(const std::vector<NameIndexRecord>& records, const NameIndexOptions& o) {
    FeatureSet f;
    std::array<std::set<uint8_t>, 3> values;
    std::set<uint32_t> keys;
    for (const NameIndexRecord& r : records) {
        if (r.third != 0 && !r.noThird) values[0].insert(r.third);
        values[1].insert(r.first);
        values[2].insert(r.second);
        for (int k = 0; k < kLevels; ++k) {
            LevelTable& t = f.levels[k];
            for (const std::string* text : TextsAtLevel(r, k)) {
                ForEachIndexChar(*text, [&](size_t i, uint8_t, uint8_t prev, uint8_t c) {
                    if (c != 0) t.unigrams.insert(c);
                    // Without this option only level 0 gets pairs. The other levels keep empty
                    // rows and columns, which the numbering below and FeatureMapWords both skip.
                    if (k != 0 && !o.pairTablesAtEveryLevel) return;
                    t.rows.insert(prev);
                    t.columns.insert(c);
                    t.pairs.insert({prev, c});
                    // The first character then counts as following a space as well as following
                    // the 0 that marks the start.
                    if (i == 0 && o.nameStartIsWordStart) {
                        t.rows.insert(' ');
                        t.pairs.insert({' ', c});
                    }
                });
            }
        }
        if (!o.trigrams) continue;
        for (const std::string& text : AllTexts(r)) {
            ForEachIndexChar(text, [&](size_t i, uint8_t prev2, uint8_t prev, uint8_t c) {
                // A key needs two characters, so a one-character text has none. At i = 1 the first
                // part is the 0 before the start.
                if (i >= 1) keys.insert(NameIndexTrigramKey(prev2, prev, c));
                if (i == 1 && o.nameStartIsWordStart) keys.insert(NameIndexTrigramKey(' ', prev, c));
            });
        }
    }
    // Number 0 is already taken by "no third attribute". With thirds {5}, firsts {1, 2} and
    // seconds {0}, the numbers are 1, then 2 and 3, then 4, and level 0 starts at 5.
    uint32_t next = 1;
    for (int a = 0; a < 3; ++a) {
        for (uint8_t v : values[a]) f.attributes[a][v] = next++;
    }
    for (LevelTable& t : f.levels) {
        for (uint8_t c : t.unigrams) t.unigramFeature[c] = next++;
        if (t.rows.empty() || t.columns.empty()) continue;
        for (uint8_t r : t.rows) {
            for (uint8_t c : t.columns) {
                if (t.pairs.count({r, c}) != 0) t.pairFeature[{r, c}] = next++;
            }
        }
    }
    f.firstTrigram = next;
    f.trigramKeys.assign(keys.begin(), keys.end());
    // Keys are sorted, so the largest ones are dropped. RecordFeatures does not find these and
    // gives them no feature.
    if (f.trigramKeys.size() > kMaxTrigrams) f.trigramKeys.resize(kMaxTrigrams);
    f.count = next + static_cast<uint32_t>(f.trigramKeys.size());
    return f;
}

// The at() calls need f to be collected from a set of records that includes r. The result is a
// set, so a character that occurs twice counts once.
std::set<uint32_t> RecordFeatures(const NameIndexRecord& r, const FeatureSet& f, bool nameStartIsWordStart) {
    std::set<uint32_t> out;
    out.insert(r.third != 0 && !r.noThird ? f.attributes[0].at(r.third) : 0);
    out.insert(f.attributes[1].at(r.first));
    out.insert(f.attributes[2].at(r.second));
    for (int k = 0; k < kLevels; ++k) {
        const LevelTable& t = f.levels[k];
        for (const std::string* text : TextsAtLevel(r, k)) {
            ForEachIndexChar(*text, [&](size_t i, uint8_t, uint8_t prev, uint8_t c) {
                if (auto u = t.unigramFeature.find(c); u != t.unigramFeature.end()) out.insert(u->second);
                if (auto p = t.pairFeature.find({prev, c}); p != t.pairFeature.end()) out.insert(p->second);
                if (auto p = t.pairFeature.find({' ', c}); i == 0 && nameStartIsWordStart && p != t.pairFeature.end()) {
                    out.insert(p->second);
                }
            });
        }
    }
    for (const std::string& text : AllTexts(r)) {
        ForEachIndexChar(text, [&](size_t i, uint8_t prev2, uint8_t prev, uint8_t c) {
            // Runs no pass for the first character and one for each later one. The second
            // character gets another pass with a space in front if the name start counts as a word
            // start: "ab" looks up (0, a, b) and (space, a, b).
            for (int start = 0; i >= 1 && start < (i == 1 && nameStartIsWordStart ? 2 : 1); ++start) {
                const uint32_t key = NameIndexTrigramKey(start == 0 ? prev2 : ' ', prev, c);
                // The binary search relies on trigramKeys being sorted, and the place found is
                // added to firstTrigram. With trigrams switched off the list is empty and nothing
                // matches.
                auto it = std::lower_bound(f.trigramKeys.begin(), f.trigramKeys.end(), key);
                if (it != f.trigramKeys.end() && *it == key) {
                    out.insert(f.firstTrigram + static_cast<uint32_t>(it - f.trigramKeys.begin()));
                }
            }
        });
    }
    return out;
}

void AppendBitmap(std::vector<uint32_t>& words, const Bits256& b) { words.insert(words.end(), b.begin(), b.end()); }

// Bitmaps come in the order in which CollectFeatures numbered the features, so counting set bits
// gives a feature's number; the row and column bitmaps only describe the pair table and are left
// out of that count. Without pairs this takes 15 bitmaps, or 120 words.
std::vector<uint32_t> FeatureMapWords(const FeatureSet& f) {
    std::vector<uint32_t> w;
    for (const auto& map : f.attributes) {
        Bits256 b{};
        for (const auto& [v, n] : map) SetBit(b, v);
        AppendBitmap(w, b);
    }
    for (const LevelTable& t : f.levels) {
        Bits256 u{}, rows{}, columns{};
        for (uint8_t c : t.unigrams) SetBit(u, c);
        for (uint8_t c : t.rows) SetBit(rows, c);
        for (uint8_t c : t.columns) SetBit(columns, c);
        AppendBitmap(w, u);
        AppendBitmap(w, rows);
        AppendBitmap(w, columns);
        if (t.rows.empty() || t.columns.empty()) continue;
        for (uint8_t r : t.rows) {
            Bits256 b{};
            for (uint8_t c : t.columns) {
                if (t.pairs.count({r, c}) != 0) SetBit(b, c);
            }
            AppendBitmap(w, b);
        }
    }
    return w;
}

// Words of the index file, with tables placed as the reader expects them.
class IndexImage {
public:
    // The zeroed header is reserved first and filled in later. The header word of a table that is
    // never placed stays 0, which no placed table can have as its position.
    explicit IndexImage(uint32_t pageWords) : pageWords_(pageWords) { words_.resize(kHeaderWords); }
    // A table that must not cross a page starts on the next page when it does not fit.
    uint32_t PlaceWhole(const std::vector<uint32_t>& table) {
        if (table.size() > pageWords_) throw std::runtime_error("name index writer: table larger than a page");
        // With pages of 1024 words, a 30-word table due at word 1000 moves to word 1024. Exactly
        // on a boundary the remainder is 0 and no padding is added.
        if (words_.size() % pageWords_ + table.size() > pageWords_) PadToPage();
        return Place(table);
    }
    uint32_t Place(const std::vector<uint32_t>& table) {
        // Positions are counted in words, not bytes.
        const auto at = static_cast<uint32_t>(words_.size());
        words_.insert(words_.end(), table.begin(), table.end());
        return at;
    }
    void PadToPage() { words_.resize(RoundUp(static_cast<uint32_t>(words_.size()), pageWords_), 0); }
    std::vector<uint32_t>& Words() { return words_; }

private:
    uint32_t pageWords_;
    std::vector<uint32_t> words_;
};

// The tables that the reader takes from one page each.
struct WholeTables {
    std::vector<uint32_t> blocks;  // empty: no block table
    std::vector<uint32_t> featureMaps;
    std::vector<uint32_t> trigramKeys;  // empty: no trigram features

    uint32_t LargestWords() const {
        return static_cast<uint32_t>(std::max({blocks.size(), featureMaps.size(), trigramKeys.size()}));
    }
};

WholeTables MakeWholeTables(const NameIndexOptions& o, const std::vector<NameIndexBlockDef>& blocks,
                            const FeatureSet& features) {
    WholeTables t;
    // Tests the caller's blocks, not the blocks parameter, which also holds the implied single
    // block. Two stated blocks give 1 + 2 * 5 = 11 words.
    if (!o.blocks.empty()) {
        t.blocks = {static_cast<uint32_t>(blocks.size())};
        for (const NameIndexBlockDef& b : blocks) {
            t.blocks.insert(t.blocks.end(), {b.id, b.firstRecord, b.endRecord, b.firstPriority, b.endPriority});
        }
    }
    t.featureMaps = FeatureMapWords(features);
    if (!features.trigramKeys.empty()) {
        t.trigramKeys = {static_cast<uint32_t>(features.trigramKeys.size())};
        t.trigramKeys.insert(t.trigramKeys.end(), features.trigramKeys.begin(), features.trigramKeys.end());
    }
    return t;
}

// From the bitmaps, then raised (past the maximum where need be) until every table that must
// not cross a page fits one: many blocks or trigram keys would otherwise have no valid layout.
uint32_t ChoosePageSize(uint32_t largestBitmapWords, uint32_t largestTableWords) {
    // A bitmap larger than the maximum page is divided into equal parts: 10000 words are 40000
    // bytes, so two parts of 20000, rounded up to 20480. A 6000-word table would raise that to
    // 24576.
    uint32_t parts = 1;
    while (CeilDiv(uint64_t{4} * largestBitmapWords, parts) > kMaxPage) ++parts;
    const uint32_t size = std::max(CeilDiv(uint64_t{4} * largestBitmapWords, parts), kMinPage);
    return std::max(std::min(RoundUp(size, 1024), kMaxPage), RoundUp(4 * largestTableWords, 1024));
}

void WriteName(ByteWriter& w, const NameIndexRecord& r) {
    // A leading 0 announces a 32-bit length, so an empty name cannot use the one-byte form and is
    // written as five zero bytes.
    if (r.name.size() >= 256 || r.escapedLength || r.name.empty()) {
        w.U8(0).U32(static_cast<uint32_t>(r.name.size()));
    } else {
        w.U8(static_cast<uint8_t>(r.name.size()));
    }
    w.Str(r.name);
}

}  // namespace

uint32_t NameIndexTrigramKey(uint8_t c1, uint8_t c2, uint8_t c3) {
    // Initialised here so that callers need no setup. A key depends on each character only through
    // its first GroupOf value, so characters that share that value share keys; values 1, 2 and 3
    // give 0x02010203.
    CharTables::Init();
    return 0x02000000u + CharTables::GroupOf(c1)[0] * 65536u + CharTables::GroupOf(c2)[0] * 256u +
           CharTables::GroupOf(c3)[0];
}

std::map<std::wstring, std::vector<uint8_t>> NameIndexFiles::ByEnding() const {
    std::map<std::wstring, std::vector<uint8_t>> out;
    out[L".stb"] = index;
    for (size_t i = 0; i < data.size(); ++i) out[L".stc_" + std::wstring(1, static_cast<wchar_t>(L'0' + i))] = data[i];
    if (!prefixTree.empty()) out[L".trie"] = prefixTree;
    return out;
}

namespace {

// Groups (header, names, values) placed in their data files.
void WriteDataFiles(const std::vector<NameIndexRecord>& records, const NameIndexOptions& o,
                    const std::vector<NameIndexBlockDef>& blocks, const std::vector<std::set<uint32_t>>& columnsOf,
                    NameIndexFiles& out) {
    // Groups are encoded first and placed afterwards, because fixed slots need the size of the
    // largest one. Record bits are kept in 32-bit words, so groupSize must be from 1 to 32.
    const auto n = static_cast<uint32_t>(records.size());
    const uint32_t g = o.groupSize;
    const uint32_t m = out.featureCount;
    const uint32_t groupCount = CeilDiv(n, g);
    const uint32_t headerSize = o.featureWords ? 4 * m : 3 * g + 4;
    std::vector<std::vector<uint8_t>> groups(groupCount);
    uint32_t limit = 0;
    for (uint32_t gi = 0; gi < groupCount; ++gi) {
        const uint32_t first = gi * g;
        // A group ends at the end of its block, at the group size or at the last record, whichever
        // comes first. With 50 records and groups of 32 the groups are 0-31 and 32-49.
        uint32_t end = n;
        for (const NameIndexBlockDef& b : blocks) {
            if (first >= b.firstRecord && first < b.endRecord) end = b.endRecord;
        }
        end = std::min(end, first + g);
        ByteWriter w;
        if (o.featureWords) {
            std::vector<uint32_t> words(m, 0);
            for (uint32_t r = first; r < end; ++r) {
                // One word per column, with bit 0 for the group's first record.
                for (uint32_t c : columnsOf[r]) words[c] |= 1u << (r - first);
            }
            for (uint32_t x : words) w.U32(x);
        } else {
            uint32_t none = 0;
            for (uint32_t r = first; r < end; ++r) {
                w.U8(records[r].third).U8(records[r].first).U8(records[r].second);
                if (records[r].noThird) none |= 1u << (r - first);
            }
            // The mask of records without a third attribute sits at byte 3 * g even when the group
            // is short.
            w.PadTo(3 * g).U32(none);
        }
        for (uint32_t r = first; r < end; ++r) WriteName(w, records[r]);
        for (uint32_t r = first; r < end; ++r) w.U32(records[r].value);
        limit = std::max<uint32_t>(limit, static_cast<uint32_t>(w.Size()) - headerSize);
        groups[gi] = w.Data();
    }
    out.maxGroupSize = limit + headerSize;
    const uint32_t fixedSize = o.fixedGroups ? out.maxGroupSize : 0;
    const uint32_t perDataPage = o.fixedGroups ? o.groupsPerDataPage : 0;
    const uint32_t rawStride = perDataPage * out.maxGroupSize;
    // Four groups of 1500 bytes need 6000, rounded up to a stride of 6144. Packed groups have a
    // raw stride of 0 and get the minimum.
    out.stride = rawStride < kMinStride ? kMinStride : std::min(RoundUp(rawStride, 1024), kMaxStride);
    const uint32_t fileCount = o.groupsPerDataFile == 0 ? 1 : CeilDiv(groupCount, o.groupsPerDataFile);
    out.data.assign(fileCount, {});
    for (uint32_t gi = 0; gi < groupCount; ++gi) {
        const uint32_t file = o.groupsPerDataFile == 0 ? 0 : gi / o.groupsPerDataFile;
        const uint32_t j = o.groupsPerDataFile == 0 ? gi : gi % o.groupsPerDataFile;
        std::vector<uint8_t>& bytes = out.data[file];
        uint32_t offset = static_cast<uint32_t>(bytes.size());
        // With stride 6144, slots of 1500 bytes and 4 groups per page, group 5 of a file starts at
        // 6144 + 1500 = 7644. Fixed groups need groupsPerDataPage above 0, since it divides here.
        if (o.fixedGroups) offset = (j / perDataPage) * out.stride + (j % perDataPage) * fixedSize;
        if (bytes.size() < offset) bytes.resize(offset, 0);
        bytes.insert(bytes.end(), groups[gi].begin(), groups[gi].end());
        if (o.fixedGroups) bytes.resize(offset + fixedSize, 0);
        out.groupFile.push_back(file);
        out.groupOffset.push_back(offset);
    }
    for (std::vector<uint8_t>& bytes : out.data) {
        // The size is recorded before the slack is appended, so the index states the length
        // without it.
        out.dataFileSizes.push_back(static_cast<uint32_t>(bytes.size()));
        bytes.resize(bytes.size() + o.dataFileSlack, 0xEE);
    }

}

void WriteIndexFile(uint32_t n, const NameIndexOptions& o, const std::vector<NameIndexBlockDef>& blocks,
                    const WholeTables& tables, NameIndexFiles& out) {
    const uint32_t g = o.groupSize;
    const uint32_t m = out.featureCount;
    const uint32_t pageWords = out.pageSize / 4;
    const uint32_t fixedSize = o.fixedGroups ? out.maxGroupSize : 0;
    const uint32_t perDataPage = o.fixedGroups ? o.groupsPerDataPage : 0;
    IndexImage image(pageWords);
    // A reference to the image's own vector, so it follows the growth caused by placing tables. In
    // the assignments below the right side is evaluated first, as C++17 prescribes, so hw is
    // indexed only after a possible reallocation.
    std::vector<uint32_t>& hw = image.Words();
    hw[0] = 0x58444E49;  // not read
    hw[1] = kNameIndexLayoutWord;
    std::vector<uint32_t> layout = {0,
                                    out.pageSize,
                                    out.stride,
                                    o.groupsPerDataFile,
                                    o.bucketSize,
                                    g,
                                    fixedSize,
                                    perDataPage,
                                    out.maxGroupSize,
                                    o.maxNameLength,
                                    n,
                                    m,
                                    o.featureWords ? 1u : 0u,
                                    static_cast<uint32_t>(o.priorities.size())};
    layout.insert(layout.end(), out.dataFileSizes.begin(), out.dataFileSizes.end());
    // The layout has 14 fixed words plus one per data file, and all of them must fit in the
    // header.
    if (kNameIndexLayoutWord + layout.size() > kHeaderWords) throw std::runtime_error("name index writer: layout");
    std::copy(layout.begin(), layout.end(), hw.begin() + kNameIndexLayoutWord);
    if (!tables.blocks.empty()) hw[4] = image.PlaceWhole(tables.blocks);
    hw[5] = image.PlaceWhole(tables.featureMaps);
    if (!tables.trigramKeys.empty()) hw[7] = image.PlaceWhole(tables.trigramKeys);
    hw[8] = image.Place(std::vector<uint32_t>(out.remap.begin(), out.remap.end()));
    // Only packed groups need an offset table; the place of fixed ones follows from slot size and
    // stride.
    if (!o.fixedGroups) hw[9] = image.Place(out.groupOffset);
    if (!o.priorities.empty()) {
        // Word 0 of the table is a filler, so the first priority is at index 1.
        std::vector<uint32_t> table = {0};
        table.insert(table.end(), o.priorities.begin(), o.priorities.end());
        hw[11] = image.Place(table);
    }
    // The column area is addressed by page number, so it has to start on a page boundary.
    image.PadToPage();
    hw[10] = static_cast<uint32_t>(hw.size());
    out.columnAreaPage = hw[10] / pageWords;
    uint32_t page = 0;
    for (size_t bi = 0; bi < blocks.size(); ++bi) {
        // Stored before the check for an empty block, so such a block shares its page number with
        // the next one.
        out.blockFirstPage.push_back(page);
        const auto& cols = out.columns[bi];
        const auto length = static_cast<uint32_t>(cols.empty() ? 0 : cols[0].size());
        if (length == 0 || m == 0) continue;
        // Columns longer than a page are cut into slices. With 1024-word pages, length 1500 and 10
        // columns, slice 0 puts one column on each of pages 0-9, and slice 1, 476 words wide, puts
        // two on each of pages 10-14.
        const uint32_t slices = CeilDiv(length, pageWords);
        for (uint32_t s = 0; s < slices; ++s) {
            const uint32_t width = s + 1 < slices ? pageWords : length - s * pageWords;
            const uint32_t perPage = pageWords / width;
            for (uint32_t c = 0; c < m; ++c) {
                const uint32_t at = (out.columnAreaPage + page + s * m + c / perPage) * pageWords + (c % perPage) * width;
                // Columns do not always fill a page, so the jump to the next page leaves a gap
                // that is filled with zeros.
                if (hw.size() < at + width) hw.resize(at + width, 0);
                std::copy(cols[c].begin() + s * pageWords, cols[c].begin() + s * pageWords + width, hw.begin() + at);
            }
        }
        // Has to match the placement above: in the same example 10 + 9 / 2 + 1 = 15 pages. A
        // different sum would make blocks overlap or shift blockFirstPage.
        page += (slices - 1) * m + (m - 1) / (pageWords / (length - (slices - 1) * pageWords)) + 1;
    }
    image.PadToPage();
    ByteWriter bytes;
    for (uint32_t x : hw) bytes.U32(x);
    out.index = bytes.Data();
}

}  // namespace

NameIndexFiles BuildNameIndex(const std::vector<NameIndexRecord>& records, const NameIndexOptions& o) {
    const auto n = static_cast<uint32_t>(records.size());
    const uint32_t g = o.groupSize;
    std::vector<NameIndexBlockDef> blocks = o.blocks;
    // With no blocks given, one implied block covers all records and priorities, so the code below
    // needs no special case.
    if (blocks.empty()) blocks.push_back({0, 0, n, 0, static_cast<uint32_t>(o.priorities.size())});
    for (size_t i = 0; i < blocks.size(); ++i) {
        const bool last = i + 1 == blocks.size();
        // Groups are cut at multiples of g, so a block that started elsewhere would split one.
        // Only the last block may end inside a group: with g = 32, blocks 0-64 and 64-70 are
        // accepted.
        if (blocks[i].firstRecord % g != 0 || (!last && blocks[i].endRecord % g != 0)) {
            throw std::runtime_error("name index writer: blocks must end on group boundaries");
        }
    }

    NameIndexFiles out;
    const FeatureSet features = CollectFeatures(records, o);
    const uint32_t m = features.count;
    out.featureCount = m;
    out.firstTrigram = features.firstTrigram;
    out.trigramKeys = features.trigramKeys;
    out.remap.resize(m);
    for (uint32_t f = 0; f < m; ++f) out.remap[f] = static_cast<uint16_t>(m - 1 - f);  // columns in reverse
    // Holds columns, not features, so the bitmaps and group words need no further mapping. With m
    // = 5, feature 0 is in column 4.
    std::vector<std::set<uint32_t>> columnsOf(n);
    for (uint32_t r = 0; r < n; ++r) {
        for (uint32_t f : RecordFeatures(records[r], features, o.nameStartIsWordStart)) columnsOf[r].insert(out.remap[f]);
    }

    // Bitmaps per block and column.
    uint32_t largest = 0;
    for (const NameIndexBlockDef& b : blocks) {
        // One bit per bucket, counted from the block's first record: 1000 records in buckets of 4
        // give 250 bits, or 8 words. A set bit means that at least one record of the bucket has
        // the feature.
        const uint32_t words = CeilDiv(CeilDiv(b.endRecord - b.firstRecord, o.bucketSize), 32);
        largest = std::max(largest, words);
        std::vector<std::vector<uint32_t>> cols(m, std::vector<uint32_t>(words, 0));
        for (uint32_t r = b.firstRecord; r < b.endRecord; ++r) {
            const uint32_t bucket = (r - b.firstRecord) / o.bucketSize;
            for (uint32_t c : columnsOf[r]) cols[c][bucket / 32] |= 1u << (bucket % 32);
        }
        out.columns.push_back(std::move(cols));
    }
    const WholeTables tables = MakeWholeTables(o, blocks, features);
    // The whole tables are built first because their size can raise the page size. A page size
    // given by the caller is used as it is, and PlaceWhole throws if a table does not fit it.
    out.pageSize = o.pageSize != 0 ? o.pageSize : ChoosePageSize(largest, tables.LargestWords());
    WriteDataFiles(records, o, blocks, columnsOf, out);
    WriteIndexFile(n, o, blocks, tables, out);

    return out;
}

}  // namespace testsupport
